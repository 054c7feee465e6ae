/*
 * Both lists are filled by the same scan of the loaded packages, which takes the test to apply as
 * a pointer to member.
 */
#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicQualifyingPackages.h"

#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"

const QAVListValQAVUnicodeString& NyxDicQualifyingPackages::authoring() {
  return fillOnce(_authoringPackageNames, &NyxDicPackage::isAuthoring);
}

const QAVListValQAVUnicodeString& NyxDicQualifyingPackages::usable() {
  return fillOnce(_usablePackageNames, &NyxDicPackage::isUsable);
}

const QAVListValQAVUnicodeString& NyxDicQualifyingPackages::fillOnce(QAVListValQAVUnicodeString& names,
                                                                     bool (NyxDicPackage::*qualifies)() const) {
  // An empty list also means not filled yet, so a scan that finds nothing is repeated at the next
  // call.
  if (!names.empty()) return names;
  for (const NyxDicPackage* package : _loadedPackages.as<NyxDicPackage>()) {
    if ((package->*qualifies)()) names.Append(package->name().asQUS());
  }
  return names;
}
