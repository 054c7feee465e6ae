#include "QAVPLMDictionary/NYXDicBase/admin/files/AdminWriting.h"

#include "QAVPLMDictionary/NYXDicBase/admin/AdminTags.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminDomain.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminEnvironment.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminProject.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminRegistry.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicFile.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/SafeName.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVFileSystem.h"
#include "platform/system/QAVPath.h"

namespace {

/// The local site is left out.
void writeObjects(const NyxDicAdminRegistry& admin, NyxDicTagWriter& writer) {
  if (admin.project()) admin.project()->writeXML(writer);
  for (const auto* domain : admin.all<NyxDicAdminDomain>()) domain->writeXML(writer);
  for (const auto* environment : admin.all<NyxDicAdminEnvironment>()) environment->writeXML(writer);
}

void writeDocument(const NyxDicAdminRegistry& admin, NyxDicTagWriter& writer) {
  writer.raw(R"(<?xml version="1.0" encoding="UTF-8"?>)");
  writer.open(kAdminRootTag);
  writer.attribute("xmlns", "WEMAdmin");
  writer.beginChildren();
  writer.alignChildren();
  writeObjects(admin, writer);
  writer.close();
  writer.raw("\n");
}

HRESULT writeAdminFile(const NyxDicAdminRegistry& admin, const QAVUnicodeString& path,
                       void (*writeContent)(const NyxDicAdminRegistry&, NyxDicTagWriter&)) {
  NyxDicFile file(MQYSysPath(path), NyxDicFile::Create);
  if (!file.isOpen()) return NYX_ERROR("Could not create file " << path);
  NyxDicTagWriter writer(file.descriptor());
  writeContent(admin, writer);
  const HRESULT written = writer.flush();
  return SUCCEEDED(file.close()) && SUCCEEDED(written) ? S_OK : NYX_ERROR("Could not write file " << path);
}

const char* dumpLabelOf(NyxDicAdminEvent event) {
  switch (event) {
    case NyxDicAdminEvent::DocumentRead: return "_NyxDicAdminXMLSAX2Handler_EndDocument";
    case NyxDicAdminEvent::CustoPackageAdded: return "_NyxDicAdminEnvironment_AddCustoPackage_";
    case NyxDicAdminEvent::EnvironmentCreated: return "_NyxDictionary_CreateEnvironment_";
    case NyxDicAdminEvent::EnvironmentRemoved: return "_NyxDictionary_RemoveEnvironment_";
  }
  return "";
}

QAVUnicodeString dumpDirectoryOf(NyxDicAdminEvent event) {
  if (event == NyxDicAdminEvent::DocumentRead || event == NyxDicAdminEvent::CustoPackageAdded) {
    return NyxDicEnvVarMgr::getInstance().outputDirectory();
  }
  const QAVUnicodeString& configured = NyxDicLoadSwitches::get().temporaryDirectory;
  return configured.empty() ? QAVGetTempDirectory() : configured;
}

}  // namespace

HRESULT NyxDictionary::SaveAdminAsXMLFile(const QAVUnicodeString& fileName) const {
  return writeAdminFile(*_admin, fileName, writeDocument);
}

HRESULT NyxDictionary::dumpAdminAsXMLFile() const {
  static const QAVUnicodeString directory = variableValue("PWX_RQT_OUT");
  if (directory.empty()) return E_FAIL;
  if (!_admin->project() || _admin->all<NyxDicAdminDomain>().empty() || _admin->all<NyxDicAdminEnvironment>().empty()) {
    return NYX_ERROR("Admin is probably not loaded !");
  }
  return writeAdminFile(*_admin, directory + "/CurrentAdmin.adm", writeObjects);
}

void dumpAdminAfter(const NyxDictionary& dictionary, NyxDicAdminEvent event, std::string_view subject) {
  static int countDumpAdmin = 0;
  if (!NyxDicEnvVarMgr::getInstance().dumpAdminAfterParsing()) return;
  const QAVUnicodeString path = dumpDirectoryOf(event) + "/WEMAdmin_" + std::to_string(++countDumpAdmin) +
                                dumpLabelOf(event) + toSafeFileNamePart(subject) + "." + kAdminExtension;
  NYX_TRACE(0, "Now dumping admin data into '" << path << "'");
  dictionary.SaveAdminAsXMLFile(path);
}
