/*
 * Works out which label a member shows when it is seen through a given class. Calls that bring an
 * interface first turn it into a context and check that this context has the member. The label
 * then comes from the declaring class or from a climb through the supers, with the message
 * catalogues as the source. Unless the setting turns caching off, declared and inherited labels
 * are kept apart in the member's label cache.
 */
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicClassElement.h"

#include <vector>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicLabelCache.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicProfiling.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicClass.h"
#include "platform/host/QAVHost.h"
#include "platform/system/QAVMsgCatalog.h"

namespace {

/// The class whose labels `context` shows where it has none of its own. Paths inherit no label.
const NyxDicGenericClass* labelSourceOf(const NyxDicGenericWithAttributes& context) {
  // A super element that is not a `NyxDicGenericClass` gives null, which ends the climb in
  // `inheritedLabel`.
  return nyx_element_cast<NyxDicGenericClass>(context.superElement());
}

}  // namespace

NyxDicClassElement::NyxDicClassElement(WEMDicTYPE kind) : NyxDicElement(kind) {}

NyxDicClassElement::~NyxDicClassElement() = default;

HRESULT NyxDicClassElement::acceptOwner(const NyxDicObj* owner) const {
  const WEMDicTYPE ownerKind = owner ? owner->kind() : WEMDicUNDEF;
  return ownerKind == WEMDicCLASS || ownerKind == WEMDicEXTENSION || ownerKind == WEMDicRELATIONCLASS ? S_OK : E_FAIL;
}

HRESULT NyxDicClassElement::GetOrigin(WEMIDicClass** origin) const {
  return origin ? mq::bind_Interface(get_Class(), origin) : E_FAIL;
}

QAVUnicodeString NyxDicClassElement::GetNLSTag() const {
  QAVUnicodeString tag;
  // The qualified call bypasses overrides of the virtual `getNLSTag`, so a member that names
  // itself differently in a context still gets its plain tag here.
  NyxDicElement::getNLSTag(tag, nullptr);
  return tag;
}

HRESULT NyxDicClassElement::getNLSTag(QAVUnicodeString& tag, const NyxDicGenericWithAttributes* context) const {
  if (FAILED(checkSeenFrom(context))) return E_FAIL;
  return NyxDicElement::getNLSTag(tag, context);
}

HRESULT NyxDicClassElement::GetNLSTag(QAVUnicodeString& tag, const WEMIDicGenericClass* context) const {
  // Without a class: the tag that the own label is kept under, which no mapping of the name changes.
  if (!context) return NyxDicElement::getNLSTag(tag, nullptr);
  const auto* seenFrom = mq::nyx_cast<NyxDicGenericWithAttributes*>(context);
  if (!seenFrom) return NYX_ERROR("Oops, mq::nyx_cast<NyxDicClass*> failed!");
  return getNLSTag(tag, seenFrom);
}

HRESULT NyxDicClassElement::GetNLSValue(QAVUnicodeString& label, const WEMIDicGenericClass* context) const {
  const auto* seenFrom = mq::nyx_cast<NyxDicGenericWithAttributes*>(context);
  if (FAILED(checkSeenFrom(seenFrom))) return E_FAIL;
  label = getNLSValue(seenFrom);
  return label.empty() ? E_FAIL : S_OK;
}

HRESULT NyxDicClassElement::checkSeenFrom(const NyxDicGenericWithAttributes* context) const {
  const NyxDicObj* const origin = get_Class();
  if (!context || context == origin || context->HasSuperClass(nyx_element_cast<NyxDicGenericWithAttributes>(origin))) {
    return S_OK;
  }
  return NYX_ERROR(" " << context << " does not inherit from " << origin << " and therefore does not contain " << this
                       << ".");
}

QAVUnicodeString NyxDicClassElement::getNLSValue(const NyxDicGenericWithAttributes* context) const {
  NYX_TIMED_IF(NyxDicEnvVarMgr::getInstance().dumpPerfoTimerGetNLSValue(), "NyxDicClassElement::getNLSValue");
  const NyxDicObj* owner = getOwnedBy();
  if (!owner) {
    NYX_ERROR("getOwnedBy() failed for '" << GetXNLSTag() << "'");
    return {};
  }
  // Naming the owner as context is the same as giving none: both lead to the one declared label.
  QAVUnicodeString label = context && context != owner ? inheritedLabel(*context) : declaredLabel();
  if (NYX_IS_TRACED(NyxDicTrace::kDetailLevel)) dumpLocalNLSCache();
  return label;
}

void NyxDicClassElement::dumpLocalNLSCache() const { labels().dump(GetXNLSTag()); }

QAVUnicodeString NyxDicClassElement::declaredLabel() const {
  if (!NyxDicEnvVarMgr::getInstance().cacheNLSValue()) {
    return QAVMsgCatalog::BuildMessage(getPackageName().view(), NyxDicClassElement::GetNLSTag());
  }
  NyxDicLabelCache& cache = labels();
  // Tests for presence, not for content: an empty answer from the catalogue counts as known and is
  // not asked for again.
  if (!cache.declared()) {
    cache.setDeclared(QAVMsgCatalog::BuildMessage(getPackageName().view(), NyxDicClassElement::GetNLSTag()));
  }
  return *cache.declared();
}

QAVUnicodeString NyxDicClassElement::inheritedLabel(const NyxDicGenericWithAttributes& context) const {
  NyxDicLabelCache* cache = NyxDicEnvVarMgr::getInstance().cacheNLSValue() ? &labels() : nullptr;
  const NyxDicObj* owner = getOwnedBy();

  // Climb to the first class that has an answer. Every class on the way then shows the same label.
  QAVUnicodeString label;
  std::vector<const NyxDicGenericWithAttributes*> asked;
  // Say D derives from C, C from the owner B, and only C has a label of its own. D is asked and
  // gives nothing, C answers, and the loop stops before B. The label is then cached for both D and
  // C, so the next call for either is a single lookup.
  for (const auto* seenFrom = &context; seenFrom && label.empty(); seenFrom = labelSourceOf(*seenFrom)) {
    // The owner has to be caught before the lookup below, because its label is kept in the
    // declared slot and not under a class.
    if (seenFrom == owner) {
      label = declaredLabel();
      break;
    }
    if (const QAVUnicodeString* known = cache ? cache->find(*seenFrom) : nullptr) {
      label = *known;
    } else {
      label = labelGivenBy(*seenFrom);
      asked.push_back(seenFrom);
    }
  }

  // Only classes that were really asked are in here, not the one whose cached label ended the
  // climb. An empty label is not cached, so a later call climbs again.
  for (; !asked.empty(); asked.pop_back()) {
    if (!label.empty()) {
      if (cache) cache->add(*asked.back(), label);
    } else if (QAVDevelopmentStage()) {
      NYX_TRACE(0, "--- WARNING --- No NLS defined for '" << GetXNLSTag() << "'");
    }
  }
  return label;
}

QAVUnicodeString NyxDicClassElement::labelGivenBy(const NyxDicGenericWithAttributes& context) const {
  QAVUnicodeString tag;
  getNLSTag(tag, &context);
  // The catalogue is the part of the tag before the first dot: "Pack.Type.Member" is looked up in
  // "Pack". Without a dot, the whole tag names the catalogue. The view points into `tag`, which
  // must therefore outlive it.
  const std::string_view catalog = tag.view().substr(0, tag.view().find('.'));
  return QAVMsgCatalog::BuildMessage(catalog, tag);
}
