/*
 * Checks the language of a procedure's implementations, separating a violation, which is recorded,
 * from input that cannot be examined, which fails.
 */
#include "QAVPLMDictionary/NYXDicError/NyxDicProcedureConstraints.h"

#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicImplementation.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicProcedure.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT ProcedureConstraint1::check(NyxDicEmofObject* objToVerify) {
  if (!objToVerify) return NYX_ERROR(couldNotVerify() << " because procedureObjToVerify is NULL");
  const auto* procedure = nyx_element_cast<NyxDicProcedure>(objToVerify);
  if (!procedure) return NYX_ERROR(couldNotVerify() << " because object to verify is not a Procedure " << objToVerify);

  QAVListPtrNyxDicEmofElement implementations;
  if (FAILED(procedure->getImplementations(implementations))) {
    return NYX_ERROR(couldNotVerify() << " because could not get the list of Implementations of " << objToVerify);
  }
  for (const NyxDicEmofElement* entry : implementations) {
    // An "href" can bind an element of any kind here.
    const auto* implementation = nyx_element_cast<NyxDicImplementation>(entry);
    if (!implementation) {
      return NYX_ERROR(couldNotVerify() << " because could not get the language of an implementation of "
                                        << objToVerify);
    }
    // The first implementation in another language ends the loop, so the order of the list
    // matters. If an entry of the wrong kind comes after it, the violation is recorded; if that
    // entry comes first, the check fails and records nothing.
    if (!implementation->isTLQ()) return throwConstraintError(objToVerify);
  }
  // A procedure without implementations also gets here and passes.
  return S_OK;
}
