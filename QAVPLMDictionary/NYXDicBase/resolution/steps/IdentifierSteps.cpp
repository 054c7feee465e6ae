// The members of identifier sets as older files give them. No load resolves these; a caller has to ask.

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericWithAttributes.h"
#include "QAVPLMDictionary/NYXDicBase/classes/identifiers/NyxDicIdentifierSet.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/steps/StepTools.h"
#include "QAVPLMDictionary/NYXDicTools/UuidTools.h"
#include "platform/text/QAVToken.h"

namespace ResolutionSteps {
namespace {

/// Adds to the source what `find` gives for each word of the list.
template <class Finder>
HRESULT addIdentifiers(const Reference& reference, std::string_view tag, std::string_view list, Finder find) {
  auto* const set = sourceAs<NyxDicIdentifierSet>(reference, WEMDicIDENTIFIERSET);
  if (!set) return refuseUsage(reference, tag);

  QAVToken words(list);
  // An empty word marks the end, so an empty list adds nothing and returns S_OK.
  for (QAVUnicodeString word = words.GetNextToken(); !word.empty(); word = words.GetNextToken()) {
    auto* const attribute = nyx_element_cast<NyxDicAttribute>(find(word));
    // The walk stops at the first bad word and takes nothing back. For "a b c" with b unknown, a
    // is already in the set and c is never looked at.
    if (!attribute) return NYX_ERROR("No attribute was found for '" << word << "'");

    // Set beforehand, because the result of GetMultiValuated is not checked: if the call writes
    // nothing, the attribute counts as single-valued.
    unsigned char isMultiValuated = false;
    attribute->GetMultiValuated(&isMultiValuated);
    if (isMultiValuated) return NYX_ERROR(attribute->GetXNLSTag() << " is multivalued, and cannot be an identifier");
    if (const HRESULT rc = set->addElement(attribute); FAILED(rc)) return rc;
  }
  return S_OK;
}

}  // namespace

HRESULT SolvePendingRefBy_IdentifierUuids(const Reference& reference) {
  // The uuid field is read as text that may hold several words, each of which is wrapped and
  // searched on its own.
  return addIdentifiers(reference, "IdentifierUuids", reference.entry.uuid.view(), [&](const QAVUnicodeString& uuid) {
    return reference.dictionary.search_Obj(mq::uuid_util::wrap(uuid));
  });
}

HRESULT SolvePendingRefBy_IdentifierNames(const Reference& reference) {
  // Names are looked up among the attributes of the set's owner, not in the whole dictionary.
  // Without such an owner the first word already fails.
  auto* const owner = nyx_element_cast<NyxDicGenericWithAttributes>(reference.source.getOwnedBy());
  return addIdentifiers(reference, "IdentifierNames", reference.entry.name.view(),
                        [&](const QAVUnicodeString& name) { return owner ? owner->findAttribute(name) : nullptr; });
}

}  // namespace ResolutionSteps
