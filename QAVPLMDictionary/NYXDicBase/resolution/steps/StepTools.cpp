/*
 * Small helpers that the solvers share for reporting failures, and one that types a relationship
 * as "any object". They log the problem and hand a result back, so a solver can return the call
 * directly.
 */
#include "QAVPLMDictionary/NYXDicBase/resolution/steps/StepTools.h"

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicPrimitive.h"

namespace ResolutionSteps {

// The code passes through unchanged; only a failure is logged, so S_FALSE stays silent.
HRESULT explained(HRESULT rc, std::string_view failure) {
  if (FAILED(rc)) NYX_ERROR(failure);
  return rc;
}

HRESULT refuseUsage(const Reference& reference, std::string_view tag) {
  return NYX_ERROR("Invalid usage of " << tag << " attribute in element " << reference.source);
}

HRESULT pointToAnyObject(const Reference& reference, std::string_view tag) {
  auto* const relationship = sourceAs<NyxDicAttribute>(reference, WEMDicRELATIONSHIP);
  if (!relationship) return refuseUsage(reference, tag);

  const NyxDicPrimitive* const anyObject = reference.dictionary.getPrimitive(WEMDicPRIMITIVE_ANYOBJECT);
  // A missing primitive and a failed setType end in the same message and failure code.
  const HRESULT rc = anyObject ? relationship->setType(anyObject) : E_FAIL;
  if (FAILED(rc)) NYX_ERROR("Could not process AnyObject for " << tag << " attribute in element " << *relationship);
  return rc;
}

}  // namespace ResolutionSteps
