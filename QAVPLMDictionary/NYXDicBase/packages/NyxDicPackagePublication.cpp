/*
 * Registers a package and its types with the knowledge type dictionary under one name. `declare`
 * settles that name and adds the package; `publishAll` runs it on each pass that it makes,
 * `publish` only while the name is still empty. Types are filed after that, since they need the
 * name.
 */
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackagePublication.h"

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/knowledge/OwnProperty.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/knowledge/QAVKnowledge.h"

namespace {

bool isExposedToKnowledge(const NyxDicElement& element) {
  // Starts as false, so an element that leaves the flag untouched counts as not exposed.
  unsigned char isExposed = false;
  element.IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE_KNOWLEDGE, isExposed);
  return isExposed;
}

}  // namespace

void NyxDicPackagePublication::publishAll(const NyxDicPackage& package, bool force) {
  if (_isJyrPublished && !force) {
    NYX_TRACE(2, "'" << package.GetXNLSTag() << "' is already JyrPublished");
    return;
  }
  // Set before the types are filed, so a type that fails does not make a later call without
  // `force` start again.
  _isJyrPublished = true;

  const QAVITypeDictionary_var types = QAVGlobalFunctions::GetTypeDictionary();
  declare(package);
  for (const WEMDicTYPE kind : {WEMDicCLASS, WEMDicRELATIONCLASS, WEMDicEXTENSION, WEMDicENUM}) {
    for (NyxDicObj* child : package.children().ofKind(kind)) {
      auto* element = nyx_element_cast<NyxDicElement>(child);
      if (!element || !isExposedToKnowledge(*element)) continue;
      // The cached knowledge type has to go before the element is handed to the dictionary below.
      if (auto* type = force ? nyx_element_cast<NyxDicGenericClass>(element) : nullptr) type->cleanJyrCache();
      if (FAILED(types->AddTypeForPackage(element, _publishedName, !isDeprecatedByProperty(*element)))) {
        NYX_ERROR("QAVITypeDictionary->AddTypeForPackage('" << element->GetXNLSTag() << "','" << _publishedName
                                                            << "') failed ! ");
      }
    }
  }
}

void NyxDicPackagePublication::publish(const NyxDicPackage& package, const QAVIType_var& type, bool isListed) {
  if (_publishedName.empty()) declare(package);
  QAVGlobalFunctions::GetTypeDictionary()->AddTypeForPackage(type, _publishedName, isListed);
}

void NyxDicPackagePublication::declare(const NyxDicPackage& package) {
  _publishedName = package.getModelerName();
  // A modeler name of "-" counts as none, and the package's own name takes its place.
  if (_publishedName.empty() || _publishedName == "-") _publishedName.assign(package.name().view());
  QAVGlobalFunctions::GetTypeDictionary()->AddPackage(_publishedName, {});
}
