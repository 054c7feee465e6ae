/*
 * Splits a reference text into file name, type and id, and follows it to an element of a behaviour
 * file. The typed search checks that the text is given and that the file type fits, then asks the
 * behaviour dictionary for the package and the package for the id. Each failed step writes its own
 * error line and ends the search with null.
 */
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikHref.h"

#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofPackage.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxEmofDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

std::string_view textAfterLast(char separator, std::string_view text) {
  const std::size_t position = text.rfind(separator);
  return position == text.npos ? "" : text.substr(position + 1);
}

}  // namespace

NyxDicIdentificator NyxDikHref::nameFrom(std::string_view text) {
  // The first "#" counts here, but the last one in fileName and id: "A#B#C" gives the name "B#C",
  // the file "A#B" and the id "C".
  const std::size_t hash = text.find('#');
  return NyxDicIdentificator(hash == text.npos || hash == 0 ? text : text.substr(hash + 1));
}

std::string_view NyxDikHref::fileName() const {
  const std::size_t hash = _text.rfind('#');
  return hash == _text.npos ? "" : _text.substr(0, hash);
}

std::string_view NyxDikHref::id() const { return textAfterLast('#', _text); }

// Looks at the file name alone, so a dot in the id does not matter: "Geo.meth#Area.v2" still has
// the type "meth".
std::string_view NyxDikHref::fileType() const { return textAfterLast('.', fileName()); }

HRESULT NyxDikHref::checkGiven() const { return _text.empty() ? NYX_ERROR(_member << " data member is NULL") : S_OK; }

NyxDicEmofElement* NyxDikHref::findElement() const {
  NyxEmofDictionary* behaviour = NyxEmofDictionary::getInstance();
  if (!behaviour) {
    NYX_ERROR("NyxEmofDictionary::getInstance() failed !");
    return nullptr;
  }

  NyxDicEmofPackage* package = nullptr;
  behaviour->getPackage(QAVUnicodeString(fileName()), package);
  if (!package) {
    NYX_ERROR("BehavePackage '" << fileName() << "' was not found (" << _member << "='" << _text << "')");
    return nullptr;
  }

  NyxDicEmofElement* element = nullptr;
  package->getElementByID(QAVString(id()), &element);
  if (!element) NYX_ERROR("NyxDicEmofPackage::getElementByID('" << id() << "') failed !");
  return element;
}

NyxDicEmofElement* NyxDikHref::findInFileOfType(std::string_view expectedFileType) const {
  if (FAILED(checkGiven())) return nullptr;
  // The type is compared before the search, so a reference of the wrong type loads no file.
  if (fileType() == expectedFileType) return findElement();
  NYX_ERROR("File type '" << fileType() << "' is invalid in " << _member << "='" << _text << "'");
  return nullptr;
}

void NyxDikHref::reportIllegalTarget(const NyxDicEmofElement& target, const char* expectedTag) {
  NYX_ERROR("Illegal reference to '" << target.getXNLSTag() << "' when a '" << expectedTag << "' element is expected");
}

HRESULT NyxDikHref::write(NyxDicTagWriter& writer, std::string_view tag, const NyxDicObj& holder) const {
  // Tested here and not by checkGiven, so that the error line can name the holder.
  if (_text.empty()) return NYX_ERROR(_member << " data member is NULL for '" << holder.GetXNLSTag() << "'");
  return NyxDicEmofElement::writeReference(writer, tag, _text);
}
