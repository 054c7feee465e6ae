// A NyxDicGenericClass in the tree of knowledge types: its super and sub types, attributes and properties.
//
// A chain of super types is as long as a file likes, so each question goes up the dictionary's own classes in a loop,
// and is handed on only to the library's type at the top.

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/knowledge/NyxDicKnowledgeType.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/collections/QAVOmxMlkTrackerInfoPrinter.h"
#include "platform/knowledge/QAVKnowledge.h"

NyxDicKnowledgeType& NyxDicGenericClass::knowledge() {
  if (!_knowledge) _knowledge = std::make_unique<NyxDicKnowledgeType>(*this);
  return *_knowledge;
}

void NyxDicGenericClass::cleanJyrCache() {
  if (_knowledge) _knowledge->cleanJyrCache();
}

void NyxDicGenericClass::RefreshAttributesIfNecessary() {
  if (_knowledge) _knowledge->RefreshAttributesIfNecessary();
}

HRESULT NyxDicGenericClass::MlkTrackerPrettyPrint(const IUnknown& object, QAVOmxMlkTrackerInfoPrinter& printer) {
  if (const auto* type = nyx_element_cast<NyxDicGenericClass>(object.GetImpl()))
    printer.Print("Name", type->name().view());
  return S_OK;
}

// Super and sub types

QAVIType* NyxDicGenericClass::SuperType() { return knowledge().superType().detach(); }

unsigned char NyxDicGenericClass::IsaSortOf(const QAVIType_var& type) {
  if (!type) return true;
  const QAVBaseUnknown* sought = type->GetImpl();
  for (NyxDicGenericClass* level = this; level != sought; level = level->knowledge().superClass()) {
    if (level->knowledge().superClass()) continue;
    const QAVIType_var& top = level->knowledge().librarySuperType();
    return top && top->IsaSortOf(type);
  }
  return true;
}

HRESULT NyxDicGenericClass::ScanSubTypes(QAVListValQAVIType_var& types) {
  std::vector<NyxDicGenericClass*> toVisit;  // The next one stands last.
  const auto enter = [&](const NyxDicGenericClass& super) {
    const auto waiting = std::ssize(toVisit);
    for (NyxDicObj* element : super.subElements()) {
      if (auto* sub = nyx_element_cast<NyxDicGenericClass>(element)) toVisit.push_back(sub);
    }
    std::reverse(toVisit.begin() + waiting, toVisit.end());
  };

  enter(*this);
  while (!toVisit.empty()) {
    NyxDicGenericClass* sub = toVisit.back();
    toVisit.pop_back();
    if (sub->isPublic()) {
      types.push_back(sub);
    } else {
      enter(*sub);
    }
  }
  return S_OK;
}

QAVIType_var NyxDicGenericClass::GetFirstExposedTypeInHierarchy() {
  const QAVIType_var super = knowledge().superType();
  return isPublic() ? QAVIType_var(this) : super;
}

QAVUnicodeString NyxDicGenericClass::getKnowledgeSuperTypeHierarchyAsString() {
  QAVListValQAVUnicodeString names;
  for (QAVIType_var super = knowledge().superType(); super; super = QAVSuperTypeOf(*super)) names.Append(super->Name());
  return "jyrSuperTypeNames[" + GetXNLSTag() + "] = '" + concatNameList(names) + "'";
}

// Attribute descriptions

HRESULT NyxDicGenericClass::List(QAVListValQAVAttributeInfos* attributes, unsigned char withInheritance) {
  if (!attributes) return E_FAIL;
  for (NyxDicGenericClass* level = this; level; level = level->knowledge().superClass()) {
    attributes->Append(level->knowledge().attributes().list());
    if (!withInheritance) break;
    if (const QAVIAttributesDescription_var top = level->knowledge().librarySuperType()) top->List(attributes, true);
  }
  return S_OK;
}

HRESULT NyxDicGenericClass::FindByName(const QAVUnicodeString& name, QAVAttributeInfos*& found) {
  return _FindByNameAndExactType(name, false, found, nullptr);
}

HRESULT NyxDicGenericClass::FindByNLSName(const QAVUnicodeString& label, QAVAttributeInfos*& found) {
  return _FindByNameAndExactType(label, true, found, nullptr);
}

HRESULT NyxDicGenericClass::FindByNameAndExactType(const QAVUnicodeString& name, QAVAttributeInfos*& found,
                                                   QAVIAttributesDescription_var& exactType) {
  return _FindByNameAndExactType(name, false, found, &exactType);
}

HRESULT NyxDicGenericClass::_FindByNameAndExactType(const QAVUnicodeString& name, bool byLabel,
                                                    QAVAttributeInfos*& found,
                                                    QAVIAttributesDescription_var* exactType) {
  found = nullptr;
  for (NyxDicGenericClass* level = this; level; level = level->knowledge().superClass()) {
    NyxDicTypeAttributes& attributes = level->knowledge().attributes();
    const QAVAttributeInfos* description = nullptr;
    if (byLabel) {
      description = attributes.findByLabel(name, this);
    } else if (FAILED(attributes.findByName(name, description))) {
      return NYX_ERROR("Two attributes of '" << level->GetXNLSTag() << "' have one name: cannot search for '" << name
                                             << "'");
    }
    if (description) {
      found = new QAVAttributeInfos(*description);
      if (exactType) *exactType = level;
      return S_OK;
    }

    if (const QAVIAttributesDescription_var top = level->knowledge().librarySuperType()) {
      return byLabel ? top->FindByNLSName(name, found) : top->FindByName(name, found);
    }
    if (level->name() == SiteData::CoreTypes::kBusinessRoot) {
      NYX_ERROR("Failed to process iName='" << name << "' upon this='" << GetXNLSTag() << "'");
      break;
    }
  }
  if (exactType) *exactType = nullptr;
  return E_FAIL;
}

// Properties

HRESULT NyxDicGenericClass::FindPropertyByName(const QAVUnicodeString& name, QAVUnicodeString& value) {
  return knowledge().properties().find(name, value);
}

HRESULT NyxDicGenericClass::SetProperty(const QAVUnicodeString& name, const QAVUnicodeString& value) {
  return name.empty() ? E_FAIL : knowledge().properties().set(name, value);
}

QAVListValQAVBaseUnknown_var NyxDicGenericClass::ListProperties() { return knowledge().properties().asParameters(); }

HRESULT NyxDicGenericClass::FindPropertyByNameWithInheritance(const QAVUnicodeString& name, QAVUnicodeString& value) {
  std::vector<NyxDicKnowledgeType*> unaware;
  NyxDicGenericClass* level = this;
  for (; level && !level->knowledge().properties().knows(name); level = level->knowledge().superClass()) {
    unaware.push_back(&level->knowledge());
  }

  QAVUnicodeString answer;
  HRESULT rc = S_FALSE;
  if (level) {
    rc = level->FindPropertyByName(name, answer);
  } else if (const QAVITypeExtension_var top = unaware.back()->librarySuperType()) {
    rc = top->FindPropertyByNameWithInheritance(name, answer);
  }
  for (NyxDicKnowledgeType* type : unaware) {
    if (rc == S_OK) type->properties().set(name, answer);
    if (rc == S_FALSE) type->properties().markAbsent(name);
  }
  value = std::move(answer);
  return rc;
}
