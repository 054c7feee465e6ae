// What any element, an enumeration and a volatile attribute answer to the knowledge library.

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicVolatile.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicClass.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicRelationClass.h"
#include "platform/knowledge/QAVKnowledge.h"

namespace {

/// A published type, else a class or a relation class that is loaded, exposed or not.
QAVIType_var FindTypeInJYRorPLM(const QAVUnicodeString& name, NyxDictionary* dictionary) {
  QAVIType_var type;
  // The order decides between equal names: the type dictionary comes first, then classes, then
  // relation classes. Without a dictionary, or with an empty name, the search ends after the first
  // step.
  if (SUCCEEDED(QAVGlobalFunctions::GetTypeDictionary()->FindType(name, type)) || !dictionary || name.empty())
    return type;
  if (WEMIDicClass_var found; SUCCEEDED(dictionary->GetClass(name, found, false)) && found) return found;
  WEMIDicRelationClass_var found;
  dictionary->GetRelationClass(name, found, false);
  return found;
}

}  // namespace

// Any element

unsigned char NyxDicElement::Isa(const QAVIHwoType_var& type) const { return type && type->Name() == name().view(); }

unsigned char NyxDicElement::IsaKindOf(const QAVIHwoType_var& type) { return IsaSortOf(type); }

unsigned char NyxDicElement::IsaKindOf(const QAVUnicodeString& typeName) {
  QAVIType_var type;
  // A name that the type dictionary cannot find answers false, without a search among the loaded
  // classes.
  return SUCCEEDED(QAVGlobalFunctions::GetTypeDictionary()->FindType(typeName, type)) && IsaSortOf(type);
}

QAVIHwoUnit_var NyxDicElement::MKS() const { return QAVHwoGlobalFunctions::GetVolatileFactory()->GetNoUnit(); }

QAVIHwoType_var NyxDicElement::GetValueType() const { return this; }

// Enumerations

HRESULT NyxDicEnum::ProjectInJYRDico() const {
  NyxDicPackage* package = getPackage();
  if (!package) return NYX_ERROR("'" << GetXNLSTag() << "' has no package to be published in");
  // Passes true where a class passes whether it is free of deprecation, so the properties of an
  // enumeration play no part here.
  return package->AddInJyrDico(this, true);
}

QAVIType* NyxDicEnum::SuperType() {
  // detach takes the pointer out of the handle without a release, so the reference passes to the
  // caller.
  return QAVIType_var(QAVHwoGlobalFunctions::GetParmDictionary()->GetEnumereType()).detach();
}

unsigned char NyxDicEnum::IsaSortOf(const QAVIType_var& type) {
  // Besides itself, an enumeration is a sort of the library's enumeration type and of whatever
  // that type derives from.
  return type == this || QAVHwoGlobalFunctions::GetParmDictionary()->GetEnumereType()->IsaSortOf(type);
}

HRESULT NyxDicEnum::FindByName(const QAVUnicodeString&, QAVAttributeInfos*& found) const {
  // The search by name fails for every name; the pointer is cleared so that the caller does not
  // read an old one.
  found = nullptr;
  return E_FAIL;
}

// Volatile attributes

HRESULT NyxDicVolatile::ProduceJyrAttribute(QAVAttributeInfos*& description) const {
  description = nullptr;
  QAVIType_var type = FindTypeInJYRorPLM(_typeName, dictionary());
  // Double is the one name with a fallback, used when the search above finds nothing under it.
  if (!type && _typeName == "Double") type = QAVHwoGlobalFunctions::GetParmDictionary()->GetRealType();
  if (!type) {
    // One attribute of an unknown type must not cost its class the others.
    NYX_ERROR("FindTypeInJYRorPLM('" << _typeName << "') failed for '" << GetXNLSTag() << "'");
    // Success with a null description: the caller has to test the pointer as well as the code.
    return S_OK;
  }
  description =
      new QAVAttributePLMInfos(type, Name(), _accessMode == "ReadWrite", _accessor.empty() ? "None" : _accessor);
  return S_OK;
}
