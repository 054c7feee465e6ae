// Writing a loaded package back as a package file.

#include <filesystem>

#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheFile.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicSearchPaths.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicLabelFile.h"
#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicFileName.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicFile.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/SafeName.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVFileSystem.h"
#include "platform/system/QAVPath.h"
#include "platform/system/QAVTime.h"

namespace {

/// A file that takes the place of another keeps who may read and write it.
void takeModeOf(const QAVUnicodeString& path, const QAVUnicodeString& draftPath) {
  std::error_code error;
  const std::filesystem::file_status earlier = std::filesystem::status(std::string(path.view()), error);
  if (error || !std::filesystem::exists(earlier)) return;
  std::filesystem::permissions(std::string(draftPath.view()), earlier.permissions(), error);
}

/// A file written under a fresh name, which it exchanges for its own once it is whole: an export that fails leaves the
/// earlier one as it was.
class ExportFile {
 public:
  explicit ExportFile(const QAVUnicodeString& path)
      : _path(path),
        _draftPath(NyxDicCacheFile::draftPathOf(path)),
        _file(_draftPath, NyxDicFile::Create),
        _isCreated(_file.isOpen()) {}
  ExportFile(const ExportFile&) = delete;
  ExportFile& operator=(const ExportFile&) = delete;
  ~ExportFile() {
    if (!_isInPlace) QAVDeleteFile(_draftPath);
  }

  bool isOpen() const { return _file.isOpen(); }
  unsigned descriptor() const { return _file.descriptor(); }
  HRESULT write(std::string_view text) { return _file.write(text); }
  /// Fails when the text did not all reach the file, or when the file could not take its name.
  HRESULT close() {
    if (FAILED(_file.close())) return E_FAIL;
    _isWritten = true;
    takeModeOf(_path, _draftPath);
    if (FAILED(QAVRenameFile(_draftPath, _path))) return E_FAIL;
    _isInPlace = true;
    return S_OK;
  }
  /// After a failure: what could not be done to the file.
  const char* failure() const { return _isCreated && !_isWritten ? "Could not write file " : "Could not create file "; }

 private:
  QAVUnicodeString _path;
  QAVUnicodeString _draftPath;
  NyxDicFile _file;
  const bool _isCreated;
  bool _isWritten = false;
  bool _isInPlace = false;
};

QAVUnicodeString buildPackageFileName(const QAVUnicodeString& directory, const QAVUnicodeString& name,
                                      const QAVUnicodeString& extension) {
  return QAVMakePath(directory, NyxDicFileName{name, extension}.text());
}

/// The package's name, marked with its level when that is not the platform's.
QAVUnicodeString exportNameOf(const NyxDicPackage& package, const QAVUnicodeString& serverLevel) {
  QAVUnicodeString level;
  package.GetVersionReleaseLevel(&level);
  const QAVUnicodeString name = package.name().asQUS();
  return level.empty() || level == serverLevel ? name : name + "_" + level;
}

/// The elements add their label lines as they write themselves as XML, a form that the export does not otherwise
/// write.
HRESULT writeLabelFile(const NyxDicPackage& package, const QAVUnicodeString& path) {
  ExportFile labels(path);
  if (!labels.isOpen()) return NYX_ERROR(labels.failure() << path);
  {
    const NyxDicLabelFile target(labels.descriptor());
    QAVUnicodeString discarded;
    NyxDicTagWriter writer(discarded, 0, NyxDicTagWriter::Layout::Indented);
    package.writeXML(writer);
  }
  // A line that could not be written leaves the file unable to close.
  return FAILED(labels.close()) ? NYX_ERROR(labels.failure() << path) : S_OK;
}

QAVUnicodeString exportHeader() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- NYXORA DICTIONARY  -->\n" +
         QAVTime::GetCurrentLocalTime().ConvertToString("<!-- File generated on %Y-%m-%d at %H.%M.%S -->\n");
}

}  // namespace

HRESULT NyxDictionary::BuildXMLFile(const QAVUnicodeString& packageName, const QAVUnicodeString& directory,
                                    QAVUnicodeString& path) const {
  if (packageName.empty() || directory.empty()) return NYX_ERROR(_INVALID_INPUT);
  const QAVUnicodeString name = NyxDicFileName::parse(packageName).name;
  const NyxDicPackage* package = findPackage(name);
  if (!package) return NYX_ERROR("Could not find Package " << name);

  QAVUnicodeString extension;
  package->GetFileExtension(&extension);
  const QAVUnicodeString exportName = exportNameOf(*package, paths().serverLevel());
  const QAVUnicodeString filePath = buildPackageFileName(directory, exportName, extension);
  // The name of a package may come from a stream, and must not lead out of the directory.
  if (!isSafeFileNamePart(exportName + extension)) return NYX_ERROR("Could not create file " << filePath);

  // What can be written is: the package file without its label file, the part of its text that could be built.
  const HRESULT labelsWritten = NyxDicLoadSwitches::get().buildNlsResourceFile
                                    ? writeLabelFile(*package, buildPackageFileName(directory, exportName, "QAVNls"))
                                    : S_OK;

  ExportFile file(filePath);
  if (!file.isOpen()) return NYX_ERROR(file.failure() << filePath);
  NYX_TRACE(0, "--- INFO --- NyxDicPackage::BuildXMLFile() is replaced by buildCacheBuffer() while processing '"
                   << package->GetXNLSTag() << "'");

  QAVUnicodeString text = exportHeader();
  const HRESULT rc = package->buildCacheBuffer(text);
  path = filePath;
  if (FAILED(file.write(text)) || FAILED(file.close())) return NYX_ERROR(file.failure() << filePath);
  return FAILED(labelsWritten) ? labelsWritten : rc;
}

HRESULT NyxDictionary::SaveXml(const QAVString* directory, const QAVString* packageName) const {
  QAVUnicodeString target = directory ? QAVUnicodeString(directory->view()) : QAVUnicodeString();
  if (!directory) {
    const QAVListValQAVUnicodeString installation = QAVSplitPathList(variableValue("QAVDictionaryPath"));
    if (installation.empty()) return NYX_ERROR("Could not get file path");
    target = installation[1];
  }
  QAVUnicodeString path;
  return BuildXMLFile(packageName ? QAVUnicodeString(packageName->view()) : "", target, path);
}

HRESULT NyxDictionary::SavePackageToDir(const QAVString* directory, const QAVString* packageName,
                                        WEMDicPERSISTENT mode) const {
  if (!packageName || !findPackage(*packageName)) {
    return NYX_ERROR("Could not get pointer to WEMIDicPackage named " << (packageName ? packageName->view() : ""));
  }
  if (mode == WEMDicPERSISTENT_EXPRESS) return NYX_ERROR("The express mode is not available anymore");
  return mode == WEMDicPERSISTENT_XML ? SaveXml(directory, packageName) : E_FAIL;
}
