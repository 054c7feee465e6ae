/*
 * Collects the places where one kind of mistake was found and writes them as HTML, XML or plain
 * lines. Recording only appends; each writer walks the list afresh and leaves it unchanged, so
 * reports can be written repeatedly and in any order. The HTML and XML writers build their text in
 * memory and pass it on in one call.
 */
#include "QAVPLMDictionary/NYXDicError/MetadataError.h"

#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/Output.h"
#include "platform/system/QAVFile.h"

namespace {

// Goes around each inserted value and not around the finished text, whose own tags have to stay
// markup. A message that contains tags is therefore shown literally.
constexpr auto escaped = NyxDicTagWriter::escape;

HRESULT writeOccurrences(unsigned int file, std::string_view markup) {
  return SUCCEEDED(QAVFWrite(file, markup)) ? S_OK : NYX_ERROR("Could not write in the file");
}

}  // namespace

HRESULT MetadataError::addOccurence(QAVUnicodeString uuid, QAVUnicodeString elementName, QAVUnicodeString metadata) {
  _occurrences.push_back({std::move(uuid), std::move(elementName), std::move(metadata)});
  return S_OK;
}

// Used by the HTML and shell reports. The XML report gives the number and the warning flag as
// separate attributes instead.
QAVUnicodeString MetadataError::label() const { return (isWarning() ? "[WARNING " : "[ERROR ") + getErrorNo() + "]"; }

HRESULT MetadataError::writeHTMLReport(unsigned int file) const {
  if (_occurrences.empty()) return S_OK;

  std::string html = "<b>" + escaped(label()) + " " + escaped(getErrorMSG()) + "</b><br>\n";
  html += "This <a href=\"" + escaped(getExplanationURL()) + "\">" + (isWarning() ? "Warning" : "Error") +
          "</a> occured in the following file(s) :<br>\n<ul>\n";
  for (const auto& [uuid, elementName, metadata] : _occurrences) {
    html += "<font size=\"-1\"><li>Metadata Name:" + escaped(metadata) + ", Element Name: " + escaped(elementName) +
            ", Uuid: " + escaped(uuid) + "</li></font>\n";
  }
  return writeOccurrences(file, html + "</ul>\n");
}

HRESULT MetadataError::writeXMLReport(unsigned int file) const {
  if (_occurrences.empty()) return S_OK;

  // The layout is fixed down to the double blanks, which the tag writer would not produce.
  const std::string start =
      "\t<Error errorNo=\"" + escaped(getErrorNo()) + "\" isWarning=\"" + (isWarning() ? "Yes" : "No") + "\"";
  // Each occurrence becomes an element of its own that repeats number and flag, so three
  // occurrences give three Error lines. No enclosing element is written here.
  std::string xml;
  for (const auto& [uuid, elementName, metadata] : _occurrences) {
    xml += start + " uuid=\"" + escaped(uuid) + "\"  metadata=\"" + escaped(metadata) + "\"  elementName=\"" +
           escaped(elementName) + "\"/>\n";
  }
  return writeOccurrences(file, xml);
}

HRESULT MetadataError::writeShellReport() const {
  // Drops the caption together with an empty value: error C001 with only the uuid 42 gives "[ERROR
  // C001] at Uuid = 42".
  const auto field = [](const char* caption, const QAVUnicodeString& value) {
    return value.empty() ? value : caption + value;
  };
  for (const auto& [uuid, elementName, metadata] : _occurrences) {
    writeLineToStandardOutput(label() + " at" + field(" ElementName = ", elementName) + field(" Uuid = ", uuid) +
                              field(" File = ", metadata));
  }
  return S_OK;
}
