#include "QAVPLMDictionary/NYXDicBase/dictionary/NameUniqueness.h"

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

/// Fails, listing them, when several of the elements of these kinds have the name.
HRESULT checkUniqueAmong(const NyxDictionary& dictionary, const NyxDicIdentificator& name,
                         std::initializer_list<WEMDicTYPE> kinds, const char* kindNames, const char* ellipsis) {
  std::vector<const NyxDicObj*> namesakes;
  for (const WEMDicTYPE kind : kinds) {
    for (const NyxDicObj* element : dictionary.searchByName(kind, name, true)) {
      if (!element->isMadeFromNamesake()) namesakes.push_back(element);
    }
  }
  if (namesakes.size() < 2) return S_OK;

  NYX_ERROR("The Name '" << name << "' is supposed to be unique among " << kindNames);
  NYX_ERROR("However, the Name '" << name << "' is used by the following elements:" << ellipsis);
  for (const NyxDicObj* element : namesakes) {
    NYX_ERROR("... " << element->GetXNLSTag() << " [" << element->getUuid() << "]");
  }
  return E_FAIL;
}

/// Another attribute of that name among those of `type`, own and inherited, or null. The full list holds each name
/// once, so what an own attribute hides is found in the list of the super.
const NyxDicObj* findNamesake(NyxDicGenericWithAttributes& type, const NyxDicObj& attribute) {
  const NyxDicIdentificator name = attribute.getName();
  const NyxDicObj* own = type.ownAttribute(name.view());
  if (own && own != &attribute) return own;
  const NyxDicObj* inherited = type.superElement() ? type.superElement()->findAttribute(name.view()) : nullptr;
  return inherited == &attribute ? nullptr : inherited;
}

/// Reports the attribute of `type` that has the name of `attribute`, and counts it.
int countNameUniqueness(NyxDicGenericWithAttributes& type, const NyxDicObj& attribute, const char* qualifier) {
  const NyxDicObj* namesake = findNamesake(type, attribute);
  if (!namesake) return 0;

  const auto report = [&attribute](const QAVUnicodeString& line) {
    if (attribute.GetNLSTag() == SiteData::kAttributeWithExpectedDuplicates) {
      NYX_TRACE(0, "*** WARNING *** " << line);
    } else {
      NYX_ERROR(line);
    }
  };
  const QAVUnicodeString name = attribute.getName().asQUS();
  report("The Name '" + name + "' is supposed to be unique " + qualifier);
  report("However, the Name '" + name + "' is used by the following elements:..");
  report("... " + attribute.GetXNLSTag());
  report("... " + namesake->GetXNLSTag());
  return 1;
}

/// An extension without a scope may come to extend any class.
void checkAgainstExtendedClasses(const NyxDicExtension& extension, const NyxDicObj& attribute) {
  QAVListPtrNyxDicObj classes;
  extension.getScopes(classes, true, false);
  if (classes.empty()) {
    for (const NyxDicPackage* package : extension.dictionary()->getPackages()) package->getClasses(&classes);
  }
  for (NyxDicObj* extended : classes) {
    countNameUniqueness(*nyx_element_cast<NyxDicGenericWithAttributes>(extended), attribute,
                        "among local attributes and extended Class attributes");
  }
}

HRESULT checkAttributeName(const NyxDicObj& element) {
  const auto* attribute = nyx_element_cast<NyxDicAttribute>(&element);
  if (attribute && attribute->isSystemAttribute()) return S_OK;

  NyxDicObj* owner = element.getOwnedBy();
  if (!owner) return NYX_ERROR("Internal error: NyxDicAttribute::getOwnedBy() failed for " << element.GetXNLSTag());
  auto* type = nyx_element_cast<NyxDicGenericClass>(owner);
  if (!type) {
    return NYX_ERROR("Internal error: element '" << element.GetXNLSTag() << "' is unexpectedly owned by '"
                                                 << owner->GetXNLSTag() << "'");
  }

  countNameUniqueness(*type, element, "among local and inherited attributes");
  if (const auto* extension = nyx_element_cast<NyxDicExtension>(type)) checkAgainstExtendedClasses(*extension, element);
  return S_OK;
}

}  // namespace

HRESULT reportDuplicateNames(const NyxDictionary& dictionary, const NyxDicObj& element) {
  switch (element.kind()) {
    case WEMDicCLASS:
    case WEMDicEXTENSION:
    case WEMDicDISCIPLINE:
      return checkUniqueAmong(dictionary, element.getName(), {WEMDicCLASS, WEMDicEXTENSION, WEMDicDISCIPLINE},
                              "Class, Extension and Discipline", "...");
    case WEMDicENUM: return checkUniqueAmong(dictionary, element.getName(), {WEMDicENUM}, "Enum", "..");
    case WEMDicSIMPLE: return checkAttributeName(element);
    default: return S_OK;
  }
}
