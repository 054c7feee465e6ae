// The line that describes a NyxDicGenericClass in the metadata index.

#include "QAVPLMDictionary/NYXDicBase/classes/IndexRecordBuilder.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

char kindLetter(const NyxDicGenericClass& type) {
  switch (type.kind()) {
    case WEMDicCLASS: return 'C';
    case WEMDicEXTENSION: return 'E';
    case WEMDicRELATIONCLASS: return 'R';
    default: NYX_ERROR("this='" << type.GetXNLSTag() << "', unexpected objet type=" << int{type.kind()}); return '?';
  }
}

char natureLetter(const NyxDicGenericClass& type) {
  const NyxDicNature nature = type.GetNature();
  switch (nature) {
    case NyxDicNature::Standard: return 'P';
    case NyxDicNature::Extension: return 'S';
    case NyxDicNature::Customization: return 'C';
    case NyxDicNature::DeploymentExtension: return 'D';
  }
  NYX_ERROR("this='" << type.GetXNLSTag() << "', unexpected Nature=" << static_cast<int>(nature));
  return '?';
}

QAVUnicodeString newableField(const NyxDicGenericClass& type) {
  if (type.getPropertyValue("NewableForSubTypesOnly", false) == "Yes") return "N";
  const QAVUnicodeString newable = type.getPropertyValue("Newable", false);
  if (newable.empty() || newable == "No") return "N";
  return newable == "Yes" ? "Y" : newable;
}

}  // namespace

QAVUnicodeString NyxDicGenericClass::getIndexData() const {
  const auto own = [this](const char* property) { return getPropertyValue(property, false); };
  const bool isDeprecated = own("Deprecated") == "Yes";
  const bool isExposed = isPublic() && !isForProgrammersOnly() && !isDeprecated;
  const QAVUnicodeString icon(ownIconName());
  const NyxDicPackage* package = getPackage();

  IndexRecordBuilder fields;
  fields.add(name().view());
  fields.addLetter(kindLetter(*this));
  fields.add(GetPackageName());
  fields.addLetter(modelerLetter(modelerType()));
  fields.addOptional(declaredSuperName().view());
  fields.addFlag(isExposed);
  fields.add(isExposed ? newableField(*this) : "N");
  fields.addFlag(isExposed && own("Searchable") != "No");
  fields.addOptional(package ? package->getModelerName() : "");
  fields.addOptional(isDeprecated && icon.GetLengthInChar() > 1 ? "" : icon.view());
  fields.addFlag(GetAbstractStatus());
  fields.addLetter(natureLetter(*this));
  fields.addOptional(own("GroupingType"));
  fields.add(indexedScopes());
  fields.addOptional(own("InstantiationOwnerTypes"));

  NYX_TRACE(2, "indexData='" << fields.record() << "'");
  return fields.record();
}
