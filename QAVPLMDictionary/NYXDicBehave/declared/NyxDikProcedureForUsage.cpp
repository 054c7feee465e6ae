#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikProcedureForUsage.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikHref.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicProcedure.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicUsage.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/component/QAVRef.h"

namespace {

constexpr char kUsageHrefTag[] = "Usage_href";
constexpr char kUsageHrefMember[] = "_usageHref";
constexpr char kUsedProcedureHrefTag[] = "UsedProcedure_href";
constexpr char kUsedProcedureHrefMember[] = "_usedProcedureHref";

}  // namespace

NyxDicUsage* NyxDikProcedureForUsage::getUsage() const {
  if (!_usage) NYX_ERROR("_usage data member is NULL for '" << GetXNLSTag() << "'");
  return _usage.get();
}

NyxDicProcedure* NyxDikProcedureForUsage::getProcedure() const {
  if (_usedProcedure) return _usedProcedure.get();
  if (!_localProcedure) {
    NYX_ERROR("both _usedProcedure and _localProcedure data members are NULL for '" << GetXNLSTag() << "'");
  }
  return _localProcedure.get();
}

// Resolution

HRESULT NyxDikProcedureForUsage::solveHref() {
  if (SUCCEEDED(bindUsage()) && SUCCEEDED(bindProcedure())) return S_OK;

  NYX_ERROR("Failed to process '" << GetXNLSTag() << "'");
  if (NyxDictionary* registry = dictionary(); registry && registry->isBuildTime()) {
    registry->logCheckError("FailedOnObject", GetXNLSTag(), QAVListValQAVUnicodeString{_usageHref});
  }
  return E_FAIL;
}

HRESULT NyxDikProcedureForUsage::bindUsage() {
  auto* usage = NyxDikHref(_usageHref, kUsageHrefMember).find<NyxDicUsage>(NyxDikHref::kMethodFile, "Usage");
  if (!usage) return E_FAIL;
  _usage = usage;
  return S_OK;
}

HRESULT NyxDikProcedureForUsage::bindProcedure() {
  if (_usedProcedureHref.empty()) return makeLocalProcedure();

  const NyxDikHref href(_usedProcedureHref, kUsedProcedureHrefMember);
  auto* procedure = href.find<NyxDicProcedure>(NyxDikHref::kProcedureFile, "Procedure");
  if (!procedure) return E_FAIL;
  _usedProcedure = procedure;
  return S_OK;
}

HRESULT NyxDikProcedureForUsage::makeLocalProcedure() {
  if (_code.fileLocation.empty()) return NYX_ERROR("_fileLocation data member is NULL");
  // The former one goes first: it gives up its entry in the index by name, which the new one then takes.
  _localProcedure.reset();
  _localProcedure = QAVMakeRef<NyxDicProcedure>(_code.fileLocation, _code.language).get();
  return S_OK;
}

// Reading, writing and removal

HRESULT NyxDikProcedureForUsage::setAttribute(std::string_view tag, std::string_view value) {
  if (_code.set(tag, value)) return S_OK;
  if (tag == kUsedProcedureHrefTag) return setUsedProcedureHref(value);
  if (tag != kUsageHrefTag) return NyxDicElement::setAttribute(tag, value);

  _usageHref.assign(value);
  setName(NyxDikHref::nameFrom(value));
  return dictionary() ? dictionary()->addPendingRefBy_href(*this) : E_FAIL;
}

HRESULT NyxDikProcedureForUsage::setUsedProcedureHref(std::string_view href) {
  _usedProcedureHref.assign(href);
  // Only the file is queued: the reference itself is solved along with that of the usage.
  const std::size_t hash = href.find('#');
  if (hash == 0 || hash == std::string_view::npos) return S_OK;
  const QAVUnicodeString fileName(href.substr(0, hash));
  return dictionary() ? dictionary()->addProcedurePackageToBeLoaded(fileName) : E_FAIL;
}

HRESULT NyxDikProcedureForUsage::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  if (tag == kUsageHrefTag) {
    value = _usageHref;
  } else if (tag == kUsedProcedureHrefTag) {
    value = _usedProcedureHref;
  } else if (!_code.get(tag, value)) {
    return NyxDicElement::getAttribute(tag, value);
  }
  return S_OK;
}

HRESULT NyxDikProcedureForUsage::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  _code.listIn(attributes);
  return S_OK;
}

HRESULT NyxDikProcedureForUsage::writeCache(NyxDicTagWriter& writer) const {
  writeCacheOpenTag(writer);
  writer.beginChildren();
  const HRESULT rc = NyxDikHref(_usageHref, kUsageHrefMember).write(writer, "Usage", *this);
  if (!_usedProcedureHref.empty()) {
    NyxDikHref(_usedProcedureHref, kUsedProcedureHrefMember).write(writer, "UsedProcedure", *this);
  }
  return closeElement(writer, rc);
}

HRESULT NyxDikProcedureForUsage::FlushAll() {
  _usage.reset();
  _usedProcedure.reset();
  _localProcedure.reset();
  return NyxDicElement::FlushAll();
}
