/*
 * Turns SAX events into dictionary elements: a start tag is looked up, built through a
 * `NyxDicXMLNode` and pushed on the parent stack, character data gathers in the top entry, and the
 * end tag hands that text over and pops. Two counters pair start and end tags that have no entry
 * of their own: `_SkipDepth` for ignored subtrees, `notPushedCount` for nodes that only add to
 * their parent. A failing event returns its code without unwinding the stack, which the next
 * `StartDocument` resets.
 */
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLSAX2Handler.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicComment.h"
#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicFileName.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicRangeClause.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicProfiling.h"
#include "QAVPLMDictionary/NYXDicTools/NyxHash.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTracer.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicBuilderTable.h"

namespace {

constexpr char kDocumentTimer[] = "NyxDicXMLSAX2Handler";

// The elements that are ignored with all they hold.
constexpr std::string_view kNeverRead[] = {
    "Category",        "Unique",           "Inverse",         "InterfaceImplementation", "ContextKey",
    "InputParameters", "OutputParameters", "ReturnParameter", "SimpleParameter",         "ApplicationServiceReference",
};
constexpr std::string_view kReadAtBuildTimeOnly[] = {"FlatTable", "SubTable", "Column"};
constexpr std::string_view kBehaviourElements[] = {
    "Function",          "Implementation",    "Signature", "Parameter",     "Method",
    "RealizeMethodType", "ProcedureForUsage", "Usage",     "UsedProcedure",
};
constexpr std::string_view kCommentElements[] = {"Comment", "OBRComment"};

// The set keeps views and not copies, so the tags must outlive the handler, as the literals in the
// arrays above do.
void addAll(NyxOrderedSet<std::string_view>& set, std::span<const std::string_view> tags) {
  for (const std::string_view tag : tags) set.insert(tag);
}

// Only silences the warning of `SkippedElement`, and does not decide what is skipped. `Role` and
// `ShortRole` are in none of the arrays above, so they get there only inside a skipped subtree.
bool isCommentLike(std::string_view tag) {
  return tag == "Comment" || tag == "OBRComment" || tag == "Role" || tag == "ShortRole";
}

bool hasFreeText(WEMDicTYPE kind) { return kind == WEMDicCOMMENT || kind == WEMDicROLE || kind == WEMDicSHORTROLE; }

}  // namespace

QAVUnicodeString CleanString(std::string_view text) {
  std::string kept(text);
  // Erases before stripping, so that blanks behind a line feed at either end go too. Nothing
  // replaces an erased character: "\n a\tb " becomes "ab".
  std::erase_if(kept, [](char c) { return c == '\r' || c == '\n' || c == '\t'; });
  return QAVUnicodeString(std::move(kept)).Strip(QAVUnicodeString::QAVStripModeBoth);
}

NyxDicXMLSAX2Handler::NyxDicXMLSAX2Handler(NyxDictionary& dictionary)
    : _Dictionary(QAVRef<NyxDictionary>::retain(&dictionary)),
      _CheckIntegrity(dictionary.isBuildTime()),
      _SolveRefByName(dictionary.isSolveRefByName()),
      _charactersOptimize(!isVariableSet("NYXDIC_XMLParser_Forget_Characters_Optimize")) {
  addAll(_ElementToBeSkipped, kNeverRead);
  if (!_CheckIntegrity) addAll(_ElementToBeSkipped, kReadAtBuildTimeOnly);
  if (NyxDicLoadSwitches::get().forgetBehaveDictionary) addAll(_ElementToBeSkipped, kBehaviourElements);
}

NyxDicXMLSAX2Handler::~NyxDicXMLSAX2Handler() = default;

HRESULT NyxDicXMLSAX2Handler::SetCurrentPackageFileName(const QAVUnicodeString& name) {
  _CurrentPackageFileName = name;
  return S_OK;
}

HRESULT NyxDicXMLSAX2Handler::SetCurrentPackageLevel(const QAVUnicodeString& level) {
  _CurrentPackageLevel = level;
  return S_OK;
}

HRESULT NyxDicXMLSAX2Handler::SetCurrentPackageFileExtension(const QAVUnicodeString& extension) {
  return extension == kMetadataExtension ? S_OK : E_FAIL;
}

HRESULT NyxDicXMLSAX2Handler::SetProcessComment(int processComment) {
  _ProcessComment = processComment != 0;
  if (!_ProcessComment) addAll(_ElementToBeSkipped, kCommentElements);
  // `isSkipped` trusts these cached tags before it looks at the skipped set, so a `Comment` read
  // earlier would still be opened if they were kept.
  _readTags = {};
  return S_OK;
}

bool NyxDicXMLSAX2Handler::isCheckingPackage() const {
  return _CheckIntegrity && _Dictionary->isPackageToBeChecked(_CurrentPackageName);
}

void NyxDicXMLSAX2Handler::enterPackage(std::string_view name, const QAVUnicodeString& namespaceURI) {
  _CurrentPackageName.assign(name);
  if (!namespaceURI.empty()) _CurrentNamespace = namespaceURI;
}

QAVUnicodeString NyxDicXMLSAX2Handler::location() const { return " " + NyxDicTracer::location(_Locator); }

HRESULT NyxDicXMLSAX2Handler::SetDocumentLocator(const QAVISAXLocator_var& locator) {
  _Locator = locator;
  return S_OK;
}

HRESULT NyxDicXMLSAX2Handler::StartDocument() {
  // A document that failed has left elements open, which may have been removed since.
  _ParentStack.reset();
  // A document that broke off inside a skipped subtree leaves this above 0, and the next one would
  // be ignored from its root on.
  _SkipDepth = 0;
  if (NyxDicLoadSwitches::get().timeSAX2Handler) NyxDicProfiling::StepIn(kDocumentTimer);
  return S_OK;
}

HRESULT NyxDicXMLSAX2Handler::EndDocument() {
  // Comes before the failure below, so that the step opened in `StartDocument` is closed on both
  // ways out.
  if (NyxDicLoadSwitches::get().timeSAX2Handler) NyxDicProfiling::StepOut(kDocumentTimer);
  if (_ParseExceptionFound) {
    return NYX_ERROR("a QAVSAXParseException was encountered while processing '" << location() << "'");
  }
  _Dictionary->SetLastModTimestamp();
  return S_OK;
}

HRESULT NyxDicXMLSAX2Handler::StartElement(const QAVUnicodeString& iURI, const QAVUnicodeString& iLocalName,
                                           const QAVUnicodeString& iQualifiedName,
                                           const QAVISAXAttributes_var& attributes) {
  // The depth is tested first: inside a skipped subtree no tag is looked up, whatever its name. A
  // skipped child also leaves before the parent's `isDataExpected` is cleared, so the parent's
  // text goes on gathering.
  if (_SkipDepth > 0 || isSkipped(iQualifiedName)) return SkippedElement(iQualifiedName);
  if (!attributes) return NYX_ERROR(_INVALID_INPUT << location());
  if (_charactersOptimize) _ParentStack.top().isDataExpected = false;

  NyxDicXMLNode node(*this, _nodeBuffers, iURI, iQualifiedName, *attributes);
  // Valid only because `isSkipped` has just answered false, which leaves this tag and its builder
  // at `_lastRead`.
  const NyxDicBuilderTable::Builder builder = lastRead().builder;
  const HRESULT rc =
      builder ? builder(node)
              : NYX_ERROR(" Unknown element: iLocalName=" << iLocalName << ", iQualifiedName=" << iQualifiedName
                                                          << " iURI=" << iURI << location());
  if (FAILED(rc)) {
    reportFailedElement(iQualifiedName, *attributes);
    return rc;
  }
  // Only after the builder has succeeded: until then the top of the stack is still the parent.
  PushInStack(node);
  return S_OK;
}

bool NyxDicXMLSAX2Handler::isSkipped(const QAVUnicodeString& tag) {
  if (nyxIsSameText(tag.view(), lastRead().tag.view())) return false;
  // Turns to the older of the two entries, which is either the match or the one to overwrite. For
  // the tags X, Y, X from a new handler, X goes to entry 1, Y to entry 0, and the second X is
  // found in entry 1 without a search.
  _lastRead ^= 1;
  if (nyxIsSameText(tag.view(), lastRead().tag.view())) return false;
  // Leaves the index turned but both entries intact, so a skipped tag never pushes out a cached
  // one.
  if (_ElementToBeSkipped.contains(tag.view())) return true;
  ReadTag& read = _readTags[_lastRead];
  read.tag.assign(tag);
  read.builder = NyxDicBuilderTable::get().find(tag);
  return false;
}

HRESULT NyxDicXMLSAX2Handler::SkippedElement(const QAVUnicodeString& name) {
  if (const NyxDicObj* open = GetFromStack(); open && !isCommentLike(name)) {
    NYX_WARNING("'" << name << "' element is skipped while processing '" << open->GetXNLSTag() << "'" << location());
  }
  // Counts nested elements as well: a skipped element with one child goes 1, 2, then back to 1 and
  // 0 through `EndElement`.
  ++_SkipDepth;
  return S_OK;
}

HRESULT NyxDicXMLSAX2Handler::Characters(const QAVUnicodeString& iCharacters) {
  if (_SkipDepth > 0) return S_OK;
  NyxDicParentStack::Entry& open = _ParentStack.top();
  // The parser may deliver one text in several pieces, hence the appending; cleaning waits for the
  // end tag.
  if (open.isDataExpected) {
    open.text += iCharacters;
  } else if (!_charactersOptimize && _ProcessComment && open.element && !CleanString(iCharacters).empty()) {
    NYX_WARNING(" Unexpected free text was found for element type " << open.kind);
  }
  return S_OK;
}

HRESULT NyxDicXMLSAX2Handler::EndElement(const QAVUnicodeString&, const QAVUnicodeString&, const QAVUnicodeString&) {
  if (_SkipDepth > 0) {
    --_SkipDepth;
    return S_OK;
  }
  NyxDicParentStack::Entry& open = _ParentStack.top();
  // This end tag belongs to a node that was not pushed. If A holds such a B, which holds a pushed
  // C, the end of C pops C, the end of B takes A's count from 1 to 0, and the end of A pops A.
  if (open.notPushedCount > 0) {
    --open.notPushedCount;
    return S_OK;
  }
  // With `_charactersOptimize`, a child that was read has cleared the flag, so text around
  // children is dropped here.
  const HRESULT rc = open.isDataExpected && open.element ? handOverText(open) : S_OK;
  return FAILED(rc) ? rc : PullOutStack();
}

HRESULT NyxDicXMLSAX2Handler::handOverText(const NyxDicParentStack::Entry& entry) const {
  const QAVUnicodeString cleaned = CleanString(entry.text);
  // Stands before the comment test because a clause takes its value even when comments are not
  // processed, and even when the text is empty.
  if (auto* clause = nyx_element_cast<NyxDicRangeClause>(entry.element)) return clause->setValue(cleaned);
  if (!_ProcessComment || cleaned.empty()) return S_OK;

  auto* comment = nyx_element_cast<NyxDicComment>(entry.element);
  if (comment && hasFreeText(entry.kind)) return comment->SetFreeText(_charactersOptimize ? &cleaned : &entry.text);
  if (_charactersOptimize) {
    NYX_WARNING(" Unexpected free text was found for element telement '" << entry.element->GetXNLSTag() << "'");
  } else {
    NYX_WARNING(" Unexpected free text was found for element type " << entry.kind);
  }
  return S_OK;
}

void NyxDicXMLSAX2Handler::PushInStack(const NyxDicXMLNode& node) {
  if (node.isPushed()) {
    _ParentStack.push(node.element(), node.kind(), node.takesText());
  } else {
    // The entry on top is the enclosing element, whose `EndElement` branch takes this back.
    ++_ParentStack.top().notPushedCount;
  }
}

HRESULT NyxDicXMLSAX2Handler::PullOutStack() {
  if (_ParentStack.pop()) return S_OK;
  _ParentStack.PrintStack("End tag without an open element:");
  return NYX_ERROR(
      "Argh ! il y a une belle cagaille dans mes listes _ParentTypeStack, _ParentStack et _ParentStackImpl !"
      << location());
}
