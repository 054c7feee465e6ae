/*
 * Keeps the names that a unique key declares beside links to the class, the extension and the
 * attributes that they resolve to. Declaring the class or the attributes registers the key with
 * the dictionary as pending. `solveClassName` has to succeed in finding the class before
 * `solveAttributeNames` can work, since the attributes are looked up in it. When links are lost,
 * `bindLostLinks` resolves them again from the names, which outlive the links.
 */
#include "QAVPLMDictionary/NYXDicBase/relations/keys/NyxDicUniqueKey.h"

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeWords.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/InterfaceLists.h"
#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicRelationClass.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicSimple.h"

// Resolution

HRESULT NyxDicUniqueKey::solveClassName() {
  NyxDictionary* const model = dictionary();
  // The class comes first because `bindExtension` compares the scopes of the extension with it.
  if (model && SUCCEEDED(bindClass(*model)) && SUCCEEDED(bindExtension(*model))) return S_OK;
  return NYX_ERROR("Failed to process '" << GetXNLSTag() << "'");
}

HRESULT NyxDicUniqueKey::bindClass(NyxDictionary& dictionary) {
  if (_className.empty()) return NYX_ERROR("_className is NULL for " << GetXNLSTag());

  NyxDicGenericClass* keyed = dictionary.getClass(_className, false, true);
  // The name may be that of a class or of a relation class, so a result of any other kind is
  // dropped and the relation classes are searched.
  if (!keyed || keyed->kind() != WEMDicCLASS) keyed = dictionary.searchRelationClassByName(_className);
  // Assigned before the test, so a failed search also clears an earlier link.
  _class = keyed;
  if (keyed) return keyed->addUniqueKey(this);

  dictionary.logCheckError("FailedToProcessTag", GetXNLSTag(), QAVListValQAVUnicodeString{"ClassName", _className});
  return NYX_ERROR("Could not find any Class or RelationClass named '"
                   << _className << "' while processing 'ClassName' tag of '" << GetXNLSTag() << "'");
}

HRESULT NyxDicUniqueKey::bindExtension(NyxDictionary& dictionary) {
  // The extension is optional: a key that names none succeeds here.
  if (_extensionName.empty()) return S_OK;
  _extension = dictionary.getExtension(_extensionName, false, true);
  if (!_extension) return NYX_ERROR("Could not find any Extension for _extensionName '" << _extensionName << "'");

  QAVListPtrNyxDicObj scopes;
  _extension->getScopes(scopes, /*includingSuper=*/true, /*loadPackageIfNeeded=*/false);
  // The extension has to apply to the keyed class: one scope, inherited ones included, that
  // `_class` is a sort of is enough. Without one the result is `E_FAIL`, and the extension does
  // not list the key.
  for (const NyxDicObj* scope : scopes) {
    if (_class && _class->IsaSortOfName(scope->getName().asQUS())) return _extension->addUniqueKey(this);
  }
  return E_FAIL;
}

HRESULT NyxDicUniqueKey::solveAttributeNames() {
  // Emptied first, so that solving again does not list an attribute twice.
  _attributes.clear();
  if (!_class) return NYX_ERROR("Data member _class is NULL for '" << GetXNLSTag() << "'");

  const QAVListValQAVUnicodeString names = parseNameList(_attributeNames);
  std::vector<QAVUnicodeString> missing;
  // Positions start at 1 and are taken from the last to the first: for the names a, b, c the list
  // becomes c, b, a. The missing names are gathered in the same order. `listXMLAttributes` and
  // `reportMissingAttributes` both turn it round again.
  for (int position = names.Size(); position > 0; --position) {
    NyxDicAttribute* attribute = _class->getSimple(names[position]);
    // The extension is asked second, so the class wins when both have an attribute of that name.
    if (!attribute && _extension) attribute = _extension->getSimple(names[position]);
    if (attribute) {
      _attributes.emplace_back(attribute);
    } else {
      missing.push_back(names[position]);
    }
  }
  // One missing name makes the whole call fail, but the attributes that were found stay in the
  // list.
  return missing.empty() ? S_OK : reportMissingAttributes(missing);
}

bool NyxDicUniqueKey::hasLostLinks() const {
  return _class.isLost() || _extension.isLost() ||
         std::ranges::any_of(_attributes, [](const auto& attribute) { return attribute.isLost(); });
}

HRESULT NyxDicUniqueKey::bindLostLinks() {
  NyxDictionary* const model = dictionary();
  if (!model) return S_FALSE;
  const bool isBound = _class && (_extensionName.empty() || _extension) &&
                       std::ranges::none_of(_attributes, [](const auto& attribute) { return attribute.isLost(); });
  if (isBound) return S_OK;

  // Everything is looked up before anything is bound. `bindClass` and `solveAttributeNames` report
  // a missing name as an error, whereas here it may just not be loaded yet: the answer is then
  // `S_FALSE`, and the links stay as they are for a later attempt.
  NyxDicGenericClass* keyed = model->getClass(_className, false, false);
  if (!keyed || keyed->kind() != WEMDicCLASS) keyed = model->searchRelationClassByName(_className);
  NyxDicExtension* extension = _extensionName.empty() ? nullptr : model->getExtension(_extensionName, false, false);
  if (!keyed || (!_extensionName.empty() && !extension)) return S_FALSE;
  for (const QAVUnicodeString& attributeName : parseNameList(_attributeNames)) {
    if (!keyed->getSimple(attributeName) && !(extension && extension->getSimple(attributeName))) return S_FALSE;
  }

  // A class or an extension that stayed keeps the key where it lists it.
  const bool isClassBound = _class || SUCCEEDED(bindClass(*model));
  const bool isExtensionBound = _extensionName.empty() || _extension || SUCCEEDED(bindExtension(*model));
  // The attributes are solved last, as they need the class and the extension, and all of them are
  // solved again, those that were not lost included.
  return isClassBound && isExtensionBound && SUCCEEDED(solveAttributeNames()) ? S_OK : S_FALSE;
}

HRESULT NyxDicUniqueKey::reportMissingAttributes(const std::vector<QAVUnicodeString>& lastFirst) const {
  NYX_ERROR("this='" << GetXNLSTag() << "', failed to solve 'AttributeNames'");
  int number = 0;
  // Goes backwards through the list to report the names in declared order. The number counts the
  // missing names and is not the position in the declaration: when a and c are missing from a, b,
  // c, they are reported as [1] and [2]. `_class` is set, since `solveAttributeNames` checks it
  // before calling.
  for (auto name = lastFirst.rbegin(); name != lastFirst.rend(); ++name) {
    NYX_ERROR("... [" << ++number << "] attribute '" << *name << "' does NOT belong to '" << _class->GetXNLSTag()
                      << "'");
    if (_extension) NYX_ERROR("...     nor to '" << _extension->GetXNLSTag() << "'");
  }
  return E_FAIL;
}

// Attributes

HRESULT NyxDicUniqueKey::getUKAttributes(QAVListPtrNyxDicObj& attributes) const {
  attributes.RemoveAll();
  // A link without an attribute is passed over. The others come in the order of `_attributes`, the
  // last declared first.
  for (const auto& attribute : _attributes) {
    if (attribute) attributes.Append(attribute.get());
  }
  return okUnlessEmpty(attributes);
}

HRESULT NyxDicUniqueKey::GetUKAttributes(QAVListValWEMIDicSimple_var& attributes) const {
  attributes.RemoveAll();
  for (const auto& attribute : _attributes) {
    if (!attribute || SUCCEEDED(mq::appendInterface(attribute.get(), attributes))) continue;
    return NYX_ERROR(" bind_Interface(WEMDicSIMPLE) failed for object '" << attribute->GetNLSTag() << "'");
  }
  return okUnlessEmpty(attributes);
}

// Declaration, writing and removal

HRESULT NyxDicUniqueKey::setAttribute(std::string_view tag, std::string_view value) {
  NyxDictionary* const model = dictionary();
  // Without a dictionary every tag is refused, because the class and the attribute names have to
  // be registered there to be solved later.
  if (!model) return E_FAIL;

  if (tag == "ClassName") {
    _className.assign(value);
    return model->addPendingRefBy_ClassName(*this);
  }
  if (tag == "AttributeNames") {
    _attributeNames.assign(value);
    return model->addPendingRefBy_AttributeNames(*this);
  }
  if (tag == "ExtensionName") {
    // Registers nothing: the extension is solved together with the class, by `solveClassName`.
    _extensionName.assign(value);
  } else if (tag == "IncludesComposer") {
    if (AttributeWords::isYes(value)) _isIncludingComposer = true;
  } else if (tag != "Uuid") {
    // "Uuid" does not get this far: it is accepted without being stored or passed on.
    return NyxDicElement::setAttribute(tag, value);
  }
  return S_OK;
}

// Gives the names as they were declared, bound or not, whereas `listXMLAttributes` takes them from
// the objects that are bound.
HRESULT NyxDicUniqueKey::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) {
  if (tag == "ClassName") {
    value = _className;
  } else if (tag == "ExtensionName") {
    value = _extensionName;
  } else if (tag == "AttributeNames") {
    value = _attributeNames;
  } else if (tag == "IncludesComposer") {
    value.assign(AttributeWords::yesOrNo(_isIncludingComposer));
  } else {
    return NyxDicElement::getAttribute(tag, value);
  }
  return S_OK;
}

HRESULT NyxDicUniqueKey::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  if (const HRESULT rc = NyxDicElement::listXMLAttributes(attributes); FAILED(rc)) return rc;
  // A class or extension that is not bound is left out, even when its name was declared.
  if (_class) attributes.add("ClassName", _class->name());
  if (_extension) attributes.add("ExtensionName", _extension->name());
  if (_isIncludingComposer) attributes.add("IncludesComposer", "Yes");

  // The resolved list runs from the last name to the first: the names go back in the order in which they were
  // declared, so that reading the text again gives the same key.
  QAVUnicodeString names;
  // Each name is followed by a separator, the last one too: a list that holds c, b, a is written
  // as "a;b;c;".
  for (auto attribute = _attributes.rbegin(); attribute != _attributes.rend(); ++attribute) {
    if (*attribute) names.Append((*attribute)->name().view()).Append(';');
  }
  if (!names.empty()) attributes.add("AttributeNames", names);
  return S_OK;
}

HRESULT NyxDicUniqueKey::GetNLSTag(QAVUnicodeString& tag) const {
  if (const NyxDicObj* owner = getOwnedBy()) tag = owner->GetNLSTag();
  // A key "K" whose owner has the tag "O" gets "O.K", which `CheckNLSTag` then checks.
  tag.Append('.').Append(name().view());
  return CheckNLSTag(tag);
}

HRESULT NyxDicUniqueKey::FlushAll() {
  // The links are the way to the lists that hold this key, so it is taken out of both before they
  // are reset. In the other order the class and the extension would go on listing a removed key.
  if (_class) _class->removeUniqueKey(*this);
  if (_extension) _extension->removeUniqueKey(*this);
  _class.reset();
  _extension.reset();
  _attributes.clear();
  return NyxDicElement::FlushAll();
}
