// Packages that come as text, and not from the dictionary's own files.

#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheFile.h"
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheIdentity.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicFileName.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicFile.h"
#include "QAVPLMDictionary/NYXDicTools/SafeName.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicStreamXMLSAX2Handler.h"
#include "QAVPLMDictionary/NYXDicXMLParser/StreamReader.h"
#include "platform/system/QAVFileSystem.h"
#include "platform/system/QAVPath.h"

namespace {

// Loads packages that arrive as one XML text by cutting the text into one temporary file per
// package and passing each file to the ordinary XML loading. LoadStream() chooses the directory,
// has the text split, loads the files in the order of the text and deletes them once all have
// loaded. Writing and deleting build their paths through the same helper, so a name leads to the
// same file both times. Apart from that, the dictionary hands out a SAX reader whose handler is
// tied to it and is told whether to build a cache.
QAVUnicodeString temporaryPathOf(const QAVUnicodeString& directory, const QAVUnicodeString& packageName) {
  return QAVMakePath(directory, NyxDicFileName{packageName}.text());
}

/// The value of the first "Name" in the text, whichever element it belongs to.
std::optional<QAVUnicodeString> firstNameIn(std::string_view text) {
  constexpr std::string_view marker = "Name=\"";
  const std::size_t at = text.find(marker);
  if (at == text.npos) return std::nullopt;
  // Dropping everything up to the opening quote makes the next search stop at the closing one. In
  // <Package Name="Foo"> the marker is at 9 and 6 long, so 15 characters go and the length found
  // is 3.
  text.remove_prefix(at + marker.size());
  const std::size_t length = text.find('"');
  if (length == text.npos) return std::nullopt;
  return QAVUnicodeString(text.substr(0, length));
}

HRESULT writeTemporaryPackage(const QAVUnicodeString& directory, const QAVUnicodeString& name, std::string_view text) {
  const QAVUnicodeString path = temporaryPathOf(directory, name);
  std::optional<NyxDicFile> file;
  // The name comes from the text and becomes part of a path, so it is checked first; a refused
  // name never reaches emplace() and no file is created.
  if (!isSafeFileNamePart(name) || !file.emplace(path, NyxDicFile::Create).isOpen()) {
    return NYX_ERROR("Could not create temp file " << path << " for Package " << name);
  }
  // The slice starts at its Package tag, so the declaration has to be put in front for the file to
  // be a document of its own.
  file->write(kXMLDeclarationLine);
  file->write(text);
  return FAILED(file->close()) ? NYX_ERROR("Could not write Package '" << name << "' in tmp file " << path) : S_OK;
}

/// Writes each package of the text into a file of its own, and lists their names. The text is scanned, not parsed.
HRESULT splitIntoPackageFiles(std::string_view text, const QAVUnicodeString& directory,
                              QAVListValQAVUnicodeString& names) {
  // The trailing space keeps longer tag names, such as <Packages>, from matching.
  constexpr std::string_view startMarker = "<Package ";
  constexpr std::string_view endMarker = "</Package>";
  for (std::size_t start = text.find(startMarker); start != text.npos; start = text.find(startMarker)) {
    text.remove_prefix(start);
    const std::size_t end = text.find(endMarker);
    if (end == text.npos) return NYX_ERROR("Missing tag:" << endMarker);
    if (const std::optional<QAVUnicodeString> name = firstNameIn(text)) {
      // Listed before the file is written, so after a failed write the list is not empty and the
      // caller returns the write error.
      names.Append(*name);
      if (FAILED(writeTemporaryPackage(directory, *name, text.substr(0, end + endMarker.size())))) return E_FAIL;
    }
    // What remains begins with the end tag, which the start marker cannot match, so the next
    // search moves on to the following package.
    text.remove_prefix(end);
  }
  return S_OK;
}

}  // namespace

HRESULT NyxDictionary::GetStreamParser(QAVISAXXMLReader_var& reader) const {
  return getStreamParser(reader, /*buildCache=*/_cacheIdentity->hasServerId());
}

HRESULT NyxDictionary::getStreamParser(QAVISAXXMLReader_var& reader, bool buildCache) const {
  const auto handler = QAVMakeRef<NyxDicStreamXMLSAX2Handler>(*dictionary());
  handler->setBuildCache(buildCache);
  return createStreamReader(*handler, reader);
}

HRESULT NyxDictionary::LoadStream(const QAVUnicodeString& stream) {
  NYX_TRACE(0, "*** WHAT ? ***  This method is actualy used ?");
  NYX_CALL_STACK();
  const QAVUnicodeString& configured = NyxDicLoadSwitches::get().temporaryDirectory;
  const QAVUnicodeString directory = configured.empty() ? QAVGetTempDirectory() : configured;
  if (FAILED(QAVCreateDirectory(directory)))
    return NYX_ERROR("Could not access/create temporay directory " << directory);

  QAVListValQAVUnicodeString names;
  HRESULT rc = splitIntoPackageFiles(stream, directory, names);
  // Tested before rc, so a text whose first package has no end tag ends here as well.
  if (names.empty()) return NYX_ERROR("No Package was found in Stream");

  const QAVString directories(directory.view());
  // Positions in these lists start at 1. A failed split leaves rc failed and nothing is loaded;
  // otherwise the first package that fails stops the rest.
  for (int position = 1; position <= names.Size() && SUCCEEDED(rc); ++position) {
    const QAVString name(names[position].view());
    rc = LoadXml(&directories, &name, WEMDicCONTENT_ALL, /*processComments=*/0, 0);
  }
  // The files stay for whoever has to find out what went wrong.
  if (FAILED(rc) || NYX_IS_TRACED(2)) return rc;
  for (const QAVUnicodeString& name : names) QAVDeleteFile(temporaryPathOf(directory, name));
  return rc;
}
