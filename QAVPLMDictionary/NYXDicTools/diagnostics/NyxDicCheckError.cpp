/*
 * Builds the readable text of a check finding from a catalogue entry and the finding's own
 * parameters. Both message getters look the identifier up first and fall back on the plain
 * property list when the catalogue gives nothing, so a missing entry still shows what was found.
 * Substitution goes through one helper, which the static lookup for arbitrary keys shares.
 */
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicCheckError.h"

#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVMsgCatalog.h"

namespace {

QAVUnicodeString checkErrorText(const QAVUnicodeString& key) {
  return QAVMsgCatalog::BuildMessage("NyxDicCheckErrors", key);
}

/// Takes off `text` its longest leading number that is between 1 and `count`; gives 0 when there is none.
int takePosition(std::string_view& text, int count) {
  int position = 0;
  while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
    const int longer = position * 10 + (text.front() - '0');
    // Stops before the digit that would leave the range, and leaves that digit in the text. With
    // three parameters, "12" gives 1 and keeps "2"; a leading "0" gives 0 and takes nothing.
    if (longer < 1 || longer > count) break;
    position = longer;
    text.remove_prefix(1);
  }
  return position;
}

/// One pass, so that a parameter that itself holds "&2" stays as it is.
QAVUnicodeString fillPlaceholders(std::string_view text, const QAVListValQAVUnicodeString& parameters) {
  QAVUnicodeString filled;
  while (!text.empty()) {
    const char c = text.front();
    text.remove_prefix(1);
    // Position 0 means that no digit was taken, so the "&" is copied as an ordinary character and
    // whatever follows it comes through unchanged. Positions count from 1 and index the list as
    // they are.
    if (const int position = c == '&' ? takePosition(text, parameters.Size()) : 0) {
      filled.Append('\'').Append(parameters[position]).Append('\'');
    } else {
      filled += c;
    }
  }
  return filled;
}

}  // namespace

NyxDicCheckError::NyxDicCheckError(const QAVUnicodeString& errorId, const QAVUnicodeString& objectId,
                                   const QAVListValQAVUnicodeString& parameters)
    : _errorId(errorId), _objectId(objectId), _parameters(parameters) {
  NYX_TRACE(3, getAllProperties());
}

QAVUnicodeString NyxDicCheckError::getAllProperties() const {
  QAVUnicodeString text = "errorId='" + _errorId + "', objId='" + _objectId + "'";
  if (!_parameters.empty()) text += ", msgParams=['" + concatNameList(_parameters, "','") + "']";
  return text;
}

QAVUnicodeString NyxDicCheckError::getNlsError() const {
  const QAVUnicodeString text = checkErrorText(_errorId);
  if (text.empty()) {
    NYX_TRACE(0, "--- WARNING --- No message was found for NyxDicCheckError '" << _errorId << "'");
    return getAllProperties();
  }
  return fillPlaceholders(text, _parameters);
}

QAVUnicodeString NyxDicCheckError::getNlsMessage() const {
  const QAVUnicodeString text = checkErrorText(_errorId);
  if (text.empty()) {
    NYX_WARNING("No message was found for NyxDicCheckError '" << _errorId << "'");
    return getAllProperties();
  }
  const QAVUnicodeString prefix =
      _objectId.empty() ? QAVUnicodeString() : fillPlaceholders(checkErrorText("FailedOnObject"), {_objectId});
  return prefix + " " + fillPlaceholders(text, _parameters);
}

QAVUnicodeString NyxDicCheckError::getPackageName() const {
  // Without a blank, `find` gives `npos`, and adding 1 wraps to 0, so the whole identifier is
  // used. "Class Pkg.Item" gives "Pkg.Item" here and "Pkg" below; without a "." the rest is kept
  // whole.
  const std::string_view qualifiedName = _objectId.view().substr(_objectId.view().find(' ') + 1);
  return QAVUnicodeString(qualifiedName.substr(0, qualifiedName.find('.')));
}

QAVUnicodeString NyxDicCheckError::catalogueText(const QAVUnicodeString& key,
                                                 const QAVListValQAVUnicodeString& parameters) {
  return fillPlaceholders(checkErrorText(key), parameters);
}
