// How the handler reports an element that it cannot build and a document that the reader refuses.

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicFileName.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicModelerType.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicCheckError.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLSAX2Handler.h"
#include "platform/host/QAVHost.h"

namespace {

using mq::string_algo::toString;

// Callers give only the end of the key: "ErrorMsg" is looked up as
// "MetadataLoadingError_ErrorMsg". The key that reportLoadingError receives is already whole and
// does not pass through here.
QAVUnicodeString loadingErrorText(const char* key, const QAVListValQAVUnicodeString& parameters = {}) {
  return NyxDicCheckError::catalogueText(QAVUnicodeString("MetadataLoadingError_") + key, parameters);
}

/// File, line and column, and on a second line the open elements.
QAVUnicodeString describePlace(const QAVISAXLocator_var& locator, const NyxDicParentStack& stack) {
  // Three entries are there even without a locator, so that place[1] below exists and the message
  // gets its three parameters.
  QAVListValQAVUnicodeString place{"", "", ""};
  if (locator)
    place = {locator->GetSystemId(), toString(locator->GetLineNumber()), toString(locator->GetColumnNumber())};
  // Without a locator the line number is empty, and the text for a stream from the server takes
  // its place.
  if (place[1].empty()) place[1] = loadingErrorText("StreamFromServer");
  return loadingErrorText("Location", place) + "\n" + stack.path();
}

}  // namespace

QAVUnicodeString NyxDicXMLSAX2Handler::GetMessageFromException(QAVSAXParseException* exception) {
  // Null gives an empty text, so the error callbacks hand on their pointer without a test.
  if (!exception) return {};
  return "File: " + exception->GetSystemId() + ". Line: " + toString(exception->GetLineNumber()) +
         ". Column: " + toString(exception->GetColumnNumber()) + ". Message: " + exception->GetMessage();
}

HRESULT NyxDicXMLSAX2Handler::Warning(QAVSAXParseException* exception) {
  NYX_TRACE(0, "Error was found ! " << GetMessageFromException(exception));
  // A warning is only traced: it neither sets _ParseExceptionFound nor stops the reader.
  return S_OK;
}

HRESULT NyxDicXMLSAX2Handler::Error(QAVSAXParseException* exception) {
  NYX_TRACE(0, "QAVSAXParseException ! " << CleanString(GetMessageFromException(exception)));
  const NyxDicObj* open = GetFromStack();
  if (open) {
    NYX_ERROR("QAVSAXParseException was encountered while processing an element of '" << open->GetXNLSTag() << "'. "
                                                                                      << location());
  }
  // Set in both modes. With integrity checks on, the callback returns S_OK, so this flag is what
  // still tells that the document had an error.
  _ParseExceptionFound = true;
  // Without integrity checks the error goes back to the reader as a failure. With them it is
  // recorded in the dictionary and S_OK lets the parse go on, so that one run can collect several
  // errors.
  if (!_CheckIntegrity) return E_FAIL;

  QAVUnicodeString object = "**undef**";
  QAVListValQAVUnicodeString parameters;
  if (exception) {
    // The package is named after the last part of the system id's path. This name is used only
    // when no element is open; without an exception it stays "**undef**".
    object = "Package " + NyxDicFileName::parse(mq::string_algo::pathLeaf(exception->GetSystemId())).name;
    parameters = {toString(exception->GetLineNumber()), toString(exception->GetColumnNumber()),
                  exception->GetMessage()};
  }
  _Dictionary->logCheckError("QAVSAXParseException", open ? open->GetXNLSTag() : object, parameters);
  return S_OK;
}

HRESULT NyxDicXMLSAX2Handler::FatalError(QAVSAXParseException* exception) {
  NYX_ERROR("Fatal error was found ! " << CleanString(GetMessageFromException(exception)));
  // Unlike Error, this does not look at _CheckIntegrity: a fatal error is reported as a loading
  // error in both modes and ends with E_FAIL.
  reportLoadingError("MetadataLoadingError_ParserException",
                     {exception ? CleanString(exception->GetMessage()) : "NyxDicXMLSAX2Handler::FatalError"});
  return E_FAIL;
}

void NyxDicXMLSAX2Handler::reportFailedElement(const QAVUnicodeString& tag, const QAVISAXAttributes& attributes) const {
  const NyxDicObj* open = GetFromStack();
  if (open) {
    NYX_ERROR("Error was encountered while processing element " << open->GetTag() << " '" << open->GetNLSTag() << "'"
                                                                << location());
  }
  // An integrity check gets no loading error report here. The call stack is written unless the
  // current namespace is kCurrentModelNamespace and the package is being checked.
  if (_CheckIntegrity) {
    if (_CurrentNamespace != kCurrentModelNamespace || !isCheckingPackage()) NYX_CALL_STACK();
    return;
  }

  const std::string_view name = attributes.valueOf("Name");
  // A tag "Class" with the Name "Foo" is reported as "Class Foo", and without a Name as "Class"
  // alone.
  const QAVUnicodeString failing = name.empty() ? tag : tag + " " + name;
  if (open) {
    reportLoadingError("MetadataLoadingError_FailedToProcessDefinedIn",
                       {failing, open->GetTag() + " " + open->GetNLSTag()});
  } else {
    reportLoadingError("MetadataLoadingError_FailedToProcess", {failing});
  }
}

void NyxDicXMLSAX2Handler::DisplayMsgBoxAndAssert(const QAVUnicodeString& iMsgTag,
                                                  const QAVUnicodeString& iMsgParams) const {
  // The parameters arrive in one text. They are split at semicolons only, so that a parameter may
  // contain blanks.
  reportLoadingError(iMsgTag, parseNameList(iMsgParams, /*semicolonOnly=*/1));
}

// Composes the texts once and sends them to the error lines, to the dictionary's abend information
// and, if allowed, to a message box. The two switches and the open elements are written first,
// before any catalogue text is fetched.
void NyxDicXMLSAX2Handler::reportLoadingError(const QAVUnicodeString& key,
                                              const QAVListValQAVUnicodeString& parameters) const {
  const bool isInteractive = NyxDicEnvVarMgr::getInstance().isInteractive();
  const bool isFromCache = _Dictionary->isMetadataLoadedFromCache();
  NYX_ERROR("_isInteractive=" << toString(isInteractive) << ", _fromCache=" << toString(isFromCache));
  NYX_ERROR("getParentStackTags()='" << _ParentStack.getParentStackTags() << "'");
  NYX_ERROR("getParentStackNames()='" << _ParentStack.getParentStackNames() << "'");

  const QAVUnicodeString reason = NyxDicCheckError::catalogueText(key, parameters);
  // If the catalogue gives no text, the key itself is shown, so that the reader still has
  // something to search for.
  const QAVUnicodeString errorMsg = loadingErrorText("ErrorMsg") + (reason.empty() ? key : reason);
  const QAVUnicodeString headline = loadingErrorText("FatalError");
  const QAVUnicodeString place = describePlace(_Locator, _ParentStack);
  const QAVUnicodeString advice = loadingErrorText("ContactAdmin");
  // Resuming is announced only when the session is interactive and the metadata came from the
  // cache. Either condition alone leads to the abort text.
  const QAVUnicodeString outlook =
      loadingErrorText(isInteractive && isFromCache ? "ApplicationResume" : "ApplicationAbort");

  // The switch forces the box even in a session that is not interactive.
  if (isInteractive || NyxDicLoadSwitches::get().forceDisplayMsgBox) {
    QAVShowMessageBox(loadingErrorText("Title"), headline + (key.empty() ? "" : "\n\n" + errorMsg) + "\n\n" + place +
                                                     "\n\n" + advice + "\n" + outlook);
  }

  constexpr std::size_t kBannerWidth = 73;
  const std::string rule(kBannerWidth, '*');
  NYX_ERROR(rule);
  NYX_ERROR(headline);
  // An empty key drops the reason from the error lines, as it does from the box.
  if (!key.empty()) NYX_ERROR(errorMsg << " [" << key << "]");
  NYX_ERROR(place);
  NYX_ERROR(advice);
  NYX_ERROR(outlook);
  NYX_ERROR(rule);
  NYX_CALL_STACK();
  // Persistent, unlike the note that the file reader leaves for each file it starts.
  _Dictionary->AddAbendInfo(errorMsg + " " + location(), /*persistent=*/true);
}
