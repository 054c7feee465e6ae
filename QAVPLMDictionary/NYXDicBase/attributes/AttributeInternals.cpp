#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeInternals.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"

namespace AttributeInternals {

NyxDicModelerType modelerTypeOf(const NyxDicObj& element) {
  const NyxDicPackage* package = element.getPackage();
  return package ? package->modelerType() : NyxDicModelerType::Unknown;
}

bool mayDeclareMandatory(const NyxDicAttribute& attribute) {
  const NyxDicPackage* package = attribute.getPackage();
  return package && package->IsDeployment() && attribute.getOwnedBy()->kind() == WEMDicEXTENSION;
}

bool isStrictlyChecked(const NyxDicAttribute& attribute) {
  if (NyxDicEnvVarMgr::getInstance().dumpCheckError()) return true;
  const NyxDictionary* dictionary = attribute.dictionary();
  return dictionary && dictionary->isBuildTime() && dictionary->isPackageToBeChecked(attribute.GetPackageName());
}

}  // namespace AttributeInternals
