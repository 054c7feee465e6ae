// The XML attributes of a dictionary object, and the ways in to its two written forms.

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObj.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

// Positions 0 to 7 have a bit each in `_explicitParameters`; higher ones are accepted but not
// remembered.
constexpr int recordedParameters = 8;

// Picks the kinds whose `Name` goes through `addUnderUnsafeRule` in `listXMLAttributes`; for the
// others it is added in the ordinary way.
bool hasNameUnderUnsafeRule(WEMDicTYPE kind) {
  switch (kind) {
    case WEMDicSIMPLE:
    case WEMDicCLASS:
    case WEMDicEXTENSION:
    case WEMDicPROPERTY:
    case WEMDicRELATIONCLASS:
    case WEMDicPATHTYPE: return true;
    default: return false;
  }
}

/// `rc` when it is a failure, else whether everything reached the file.
HRESULT afterFlush(HRESULT rc, NyxDicTagWriter& writer) {
  // The flush runs even when writing failed, but the earlier failure is the one reported. With
  // `rc` `S_OK` and a failed flush, the flush's code is returned; with `rc` `E_NOTIMPL`, that
  // stays.
  const HRESULT written = writer.flush();
  return FAILED(rc) || SUCCEEDED(written) ? rc : written;
}

}  // namespace

HRESULT NyxDicObj::isParameterExplicit(NyxExplicitlyValuatedParameter position) const {
  // The range is tested before the shift, since shifting by a negative or too large count is
  // undefined. With the bits at 5 (binary 101), position 2 gives `S_OK` and position 1 gives
  // `S_FALSE`.
  const bool isExplicit = position >= 0 && position < recordedParameters && (_explicitParameters >> position & 1) != 0;
  return isExplicit ? S_OK : S_FALSE;
}

// Position 3 sets the bit of value 8. Position 8 or above returns `S_OK` without storing anything,
// so `isParameterExplicit` goes on answering `S_FALSE` for it.
HRESULT NyxDicObj::addExplicitParameter(NyxExplicitlyValuatedParameter position) {
  if (position < 0) return E_INVALIDARG;
  if (position < recordedParameters) _explicitParameters |= 1 << position;
  return S_OK;
}

HRESULT NyxDicObj::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  if (const NyxDicIdentificator name = getName(); !name.IsNull()) {
    if (hasNameUnderUnsafeRule(kind())) {
      addUnderUnsafeRule(attributes, "Name", name.view());
    } else {
      attributes.add("Name", name);
    }
  }
  // A uuid that was not given explicitly is never listed, so the name is then the only attribute
  // from here.
  if (!isUuidExplicit()) return S_OK;

  const QAVUnicodeString uuid = getUuid().ComputeHexaDCE();
  // Without a package the dictionary is not asked, and the explicit uuid is listed as it is.
  const NyxDictionary* registry = getPackage() ? dictionary() : nullptr;
  // The uuid is left out only if both hold: the dictionary solves references by name, and it knows
  // this uuid as depreciated.
  const bool isPlaceholder = registry && registry->isSolveRefByName() && registry->isDepreciatedUuid(uuid);
  if (!isPlaceholder) attributes.add("Uuid", uuid);
  return S_OK;
}

HRESULT NyxDicObj::GetAllAttributes(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values,
                                    int isDetailed) const {
  NyxDicXMLAttributes attributes(isDetailed != 0);
  const HRESULT rc = listXMLAttributes(attributes);
  // Runs whatever `rc` is, so attributes collected before a failure still reach the caller's
  // lists.
  attributes.appendTo(names, values);
  return rc;
}

// Gives at least one of the two attributes: only `TargetRef` for an explicit uuid, both when the
// listing is detailed too, and only `TargetName` without an explicit uuid.
void NyxDicObj::FeedAsTargetName(NyxDicXMLAttributes& attributes) const {
  if (isUuidExplicit()) attributes.add("TargetRef", getUuid().ComputeHexaDCE());
  if (!isUuidExplicit() || attributes.isDetailed()) attributes.add("TargetName", getName());
}

HRESULT NyxDicObj::FeedAsTargetName(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values,
                                    int isDetailed) const {
  NyxDicXMLAttributes attributes(isDetailed != 0);
  FeedAsTargetName(attributes);
  attributes.appendTo(names, values);
  return S_OK;
}

// The rule applies only when the package is marked as unsafe XML and has a dictionary; otherwise
// the value takes the ordinary `add`.
void NyxDicObj::addUnderUnsafeRule(NyxDicXMLAttributes& attributes, std::string_view name,
                                   std::string_view value) const {
  const NyxDicPackage* package = getPackage();
  NyxDictionary* registry = package && package->isXMLUnsafe() ? package->dictionary() : nullptr;
  if (!registry) return attributes.add(name, value);

  // Escaping works on this copy, so the element's own name or value stays as it was. When the
  // setting turns escaping off, the text is still added verbatim, unchanged.
  QAVUnicodeString text(value);
  if (!NyxDicEnvVarMgr::getInstance().forgetEscapeNameToXML()) registry->EscapeNameToXML(text);
  attributes.addVerbatim(name, text);
}

// The fallback for kinds without an XML form. It writes nothing and fails, so `BuildXMLFile`
// returns `E_NOTIMPL` for them.
HRESULT NyxDicObj::writeXML(NyxDicTagWriter& /*writer*/) const {
  NYX_ERROR("xml persistency is not implemented for '" << GetXNLSTag() << "' element !");
  return E_NOTIMPL;
}

HRESULT NyxDicObj::writeCache(NyxDicTagWriter& /*writer*/) const {
  // An application service gets only a trace here where other kinds get an error line, but the
  // caller receives `E_NOTIMPL` in both cases.
  if (kind() == WEMDicAPPLICATIONSERVICE) {
    NYX_TRACE(3, "--- Info--- cache persistency is not implemented for element '" << GetXNLSTag() << "'");
  } else {
    NYX_ERROR("cache persistency is not implemented for element '" << GetXNLSTag() << "'");
  }
  return E_NOTIMPL;
}

HRESULT NyxDicObj::BuildXMLFile(unsigned file, unsigned indent) const {
  NyxDicTagWriter writer(file, indent);
  // `writeXML` is an argument, so it has finished before `afterFlush` starts to flush the writer.
  return afterFlush(writeXML(writer), writer);
}

// Returns the result of `writeCache` alone; the flush check is made only for the forms that go to
// a file.
HRESULT NyxDicObj::buildCacheBuffer(QAVUnicodeString& buffer) const {
  NyxDicTagWriter writer(buffer);
  return writeCache(writer);
}

// All elements share one writer, hence one starting indent and a single flush at the end.
HRESULT NyxDicObj::BuildXMLFileIter(const QAVOmxIter<NyxDicObj>& elements, unsigned file, unsigned indent) {
  NyxDicTagWriter writer(file, indent);
  return afterFlush(writeXMLOf(elements, writer), writer);
}

HRESULT NyxDicObj::buildCacheBufferIter(const QAVOmxIter<NyxDicObj>& elements, QAVUnicodeString& buffer) {
  NyxDicTagWriter writer(buffer);
  return writeCacheOf(elements, writer);
}
