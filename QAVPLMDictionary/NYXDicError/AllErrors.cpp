#include "QAVPLMDictionary/NYXDicError/AllErrors.h"

#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicError/ReportFile.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVFile.h"
#include "platform/system/QAVStackTrace.h"

namespace {

constexpr char kXMLReportName[] = "NYXDicCheckMetadataResults.xml";
constexpr char kXMLReportHeader[] =
    "<?xml-stylesheet type=\"text/xsl\" href=\"PLMDictionaryErrors.xsl\"?>\n<AllErrors>\n";

constexpr char kHTMLReportNotice[] =
    R"(<hr><font face="arial" size="+2" color="#ff0000"><b>WARNING</b></font><br><font face="arial">)"
    "This page is under re-design process. Therefore, the information given below might not be accurate, nor complete."
    "<br>Please consult <b>NYXDicCheckMetadata.log</b> file to get valid check results.</font><hr>";

std::string htmlReportHeader() {
  return "<html><header><title>NYXDicCheckMetadata results</title></header><body><h2><a href=\"" +
         NyxDicTagWriter::escape(NyxDicEnvVarMgr::getInstance().metadataCheckHelpAddress()) +
         "\">NYXDicCheckMetadata</a> results</h2>\n";
}

std::unique_ptr<AllErrors>& processCollector() {
  // Never destroyed: a host may still write its reports from an exit hook.
  static auto& collector = *new std::unique_ptr<AllErrors>;
  return collector;
}

HRESULT withCallStackOnFailure(HRESULT rc) {
  if (FAILED(rc)) QAVStackTrace().Print();
  return rc;
}

}  // namespace

AllErrors* AllErrors::getInstance() {
  if (!processCollector()) processCollector() = std::make_unique<AllErrors>();
  return processCollector().get();
}

HRESULT AllErrors::reset() {
  processCollector().reset();
  return S_OK;
}

HRESULT AllErrors::check(NyxDicPackage* packageToVerify, bool runtimeCheckOnly) {
  if (!packageToVerify) return withCallStackOnFailure(NYX_ERROR("objToVerify is NULL !"));
  return withCallStackOnFailure(
      check(packageToVerify, runtimeCheckOnly, packageToVerify->getDeclarationModelVersion()));
}

HRESULT AllErrors::check(const QAVListPtrNyxDicObj& objsToVerify, bool runtimeCheckOnly, int version) {
  HRESULT result = S_OK;
  for (int position = 1; position <= objsToVerify.Size(); ++position) {
    if (!objsToVerify[position]) return withCallStackOnFailure(NYX_ERROR("objsToVerify[" << position << "] is null"));
    const HRESULT rc = check(objsToVerify[position], runtimeCheckOnly, version);
    if (FAILED(rc)) return withCallStackOnFailure(NYX_ERROR("checking objsToVerify[" << position << "] failed"));
    if (rc == S_FALSE) result = S_FALSE;
  }
  return result;
}

HRESULT AllErrors::check(NyxDicEmofObject* objToVerify, bool runtimeCheckOnly, int version) {
  return version == kVersion ? _constraintErrorsV1.check(objToVerify, runtimeCheckOnly) : E_FAIL;
}

HRESULT AllErrors::writeHTMLReport(const QAVString& outputFilePath) const {
  if (outputFilePath.empty()) return NYX_ERROR("outputFilePath is NULL ");
  return writeReportFile(outputFilePath, [this](unsigned int file) { return writeHTMLReport(file); });
}

HRESULT AllErrors::writeXMLReport(const QAVString& outputDir) const {
  if (outputDir.empty()) return NYX_ERROR("outputDir is NULL ");
  return writeReportFile(outputDir.str() + kXMLReportName, [this](unsigned int file) { return writeXMLReport(file); });
}

HRESULT AllErrors::writeHTMLReport(unsigned int file) const {
  if (FAILED(QAVFWrite(file, htmlReportHeader()))) return NYX_ERROR("Could not write into the file");
  QAVFWrite(file, kHTMLReportNotice);
  if (FAILED(_constraintErrorsV1.writeHTMLReport(file))) {
    return NYX_ERROR("Could not write the HTML report for _constraintErrorsV1");
  }
  return SUCCEEDED(QAVFWrite(file, "</body></html>")) ? S_OK : NYX_ERROR("Could not write into the file");
}

HRESULT AllErrors::writeXMLReport(unsigned int file) const {
  if (FAILED(QAVFWrite(file, kXMLReportHeader))) return NYX_ERROR("Could not write header into the file (1)");
  if (FAILED(_constraintErrorsV1.writeXMLReport(file)))
    return NYX_ERROR("writeXMLReport failed for _constraintErrorsV1");
  return SUCCEEDED(QAVFWrite(file, "</AllErrors>")) ? S_OK : NYX_ERROR("Could not write trailer into the file (1)");
}

HRESULT AllErrors::writeShellReport() const {
  if (SUCCEEDED(_constraintErrorsV1.writeShellReport())) return S_OK;
  return NYX_ERROR("Could not write the Shell report for _constraintErrorsV1");
}
