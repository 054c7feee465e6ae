// The dictionary's modes, and the services built on what it read at start-up.

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicSearchPaths.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicStartupLists.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicXMLEscapes.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

/// The packages that come with any first load, and that a change of level may therefore remove.
bool isRemovableForLevelChange(const QAVString& package) {
  return package == SiteData::kGlobalFunctionsPackage || package == SiteData::kRelationEnumsPackage ||
         (package == SiteData::kAdminSchemaPackage && NyxDicLoadSwitches::get().rememberWEMAdminSchema);
}

HRESULT emptyForLevelChange(NyxDictionary& dictionary, const QAVUnicodeString& level) {
  constexpr int mostRemovablePackages = 3;
  const auto refuse = [&] { return NYX_ERROR("Dictionary is not empty! Level cannot be changed to " << level); };

  if (dictionary.packages().Size() > mostRemovablePackages) return refuse();
  for (const NyxDicObj* package : dictionary.packages()) {
    const QAVString name = package->getName().asInefficientQAVString();
    if (!isRemovableForLevelChange(name)) return refuse();
    if (const HRESULT rc = dictionary.RemovePackage(&name); FAILED(rc)) {
      NYX_ERROR("Could not remove " << name << " Package");
      return rc;
    }
  }
  return S_OK;
}

}  // namespace

void NyxDictionary::setBuildTimeMode() {
  _isBuildTime = true;
  NYX_TRACE(1, "_isBuildTime=true, _SRV_Level='" << _paths->serverLevel() << "', _VR_Level='" << _paths->releaseLevel()
                                                 << "'");
}

HRESULT NyxDictionary::GetCheckIntegrity(unsigned char& isBuildTime) const {
  isBuildTime = _isBuildTime;
  return S_OK;
}

unsigned char NyxDictionary::isActiveMode(const QAVUnicodeString& mode) {
  if (mode == "EmptyStringAsDefaultValue") return NyxDicLoadSwitches::get().emptyStringAsDefaultValueText == "1";
  NYX_ERROR("Unknown mode: " << mode);
  return false;
}

HRESULT NyxDictionary::IsApplicationServiceAvailable(const char* name) const {
  if (!name) {
    NYX_TRACE(2, "Could not search for the Application Service ");
    return S_FALSE;
  }
  if (searchByName(WEMDicAPPLICATIONSERVICE, name, true).empty()) {
    NYX_TRACE(2, "Unfound Application Service " << name);
    return S_FALSE;
  }
  if (_startupLists->isDeactivated(name)) {
    NYX_TRACE(2, "Application Service " << name << " has been deactivated with environment variable");
    return E_NOTIMPL;
  }
  NYX_TRACE(2, "Application Service " << name << " has been found");
  return S_OK;
}

QAVUnicodeString NyxDictionary::getReleaseLevel() const { return _paths->releaseLevel(); }

QAVUnicodeString NyxDictionary::getRunTimeViewDirectories() const { return _paths->runTimeViewDirectories(); }

QAVUnicodeString NyxDictionary::getStarterPackagesNames() const { return _startupLists->starterPackageNames(); }

HRESULT NyxDictionary::SetDictionaryLevel(const QAVUnicodeString& level) {
  if (level.empty()) return NYX_ERROR("Invalid Version/Release code level");
  if (!NyxDicLoadSwitches::get().allowDictionaryLevel && level != _paths->serverLevel()) {
    NYX_WARNING("Deprecated functionality (September 21, 2007)! Dictionary level cannot be changed to " << level);
    return S_FALSE;
  }
  if (level == _paths->releaseLevel()) return S_FALSE;

  if (const HRESULT rc = emptyForLevelChange(*this, level); FAILED(rc)) return rc;
  _paths->setReleaseLevel(level);
  return S_OK;
}

HRESULT NyxDictionary::SetDictionaryLevel(const QAVROLevelInfo& info) {
  return SetDictionaryLevel(NyxDicSearchPaths::levelText(info));
}

HRESULT NyxDictionary::SetDictionaryLevel() { return SetDictionaryLevel(_paths->serverLevel()); }

void NyxDictionary::EscapeToXML(QAVUnicodeString& text) const { _escapes->apply(text); }
