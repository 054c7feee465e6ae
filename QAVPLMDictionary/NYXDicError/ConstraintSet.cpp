/*
 * Runs checks and reports over a tree of rules. A set is itself a rule, so nested sets and single
 * rules are reached through the same virtual calls. The check filters by kind of element, passes
 * the declaration to the children and merges their answers. Violations are recorded by the child
 * that finds them, and the writers let the children report their own.
 */
#include "QAVPLMDictionary/NYXDicError/ConstraintSet.h"

#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVFile.h"

void ConstraintSet::addConstraint(std::unique_ptr<Constraint> constraint) {
  if (constraint) _constraints.push_back(std::move(constraint));
}

HRESULT ConstraintSet::check(NyxDicEmofObject* objToVerify, bool runtimeCheckOnly) {
  if (!objToVerify) return NYX_ERROR("Input argument objToVerify is NULL");
  // Nested sets narrow each other: inside a set for Class, a set for Package answers S_OK without
  // running a child, because a declaration has to match both.
  if (_applyOn != WEMDicUNDEF && _applyOn != objToVerify->kind()) return S_OK;

  HRESULT result = S_OK;
  int position = 0;
  for (const auto& constraint : _constraints) {
    ++position;
    const HRESULT rc = constraint->check(objToVerify, runtimeCheckOnly);
    if (FAILED(rc))
      return NYX_ERROR("((Constraint*)_constraints[" << position << "])->check failed for " << objToVerify);
    // S_FALSE is not a failure to FAILED, so the loop goes on and later rules can still record
    // violations. A later S_OK does not reset it: S_OK, S_FALSE, S_OK gives S_FALSE.
    if (rc == S_FALSE) result = S_FALSE;
  }
  return result;
}

HRESULT ConstraintSet::writeHTMLReport(unsigned int file) const {
  const std::string heading = "<br><h3>Checking the <a href=\"" + NyxDicTagWriter::escape(getExplanationURL()) + "\">" +
                              NyxDicTagWriter::escape(getName()) + "</a></h3>\n";
  if (FAILED(QAVFWrite(file, heading))) return NYX_ERROR("Could not write commentary");
  for (const auto& constraint : _constraints) {
    if (FAILED(constraint->writeHTMLReport(file)))
      return NYX_ERROR("Could not write the HTML report for _constraint[i]");
  }
  return S_OK;
}

HRESULT ConstraintSet::writeXMLReport(unsigned int file) const {
  for (const auto& constraint : _constraints) {
    if (FAILED(constraint->writeXMLReport(file))) return NYX_ERROR("Could not write the XML report for _constraint[i]");
  }
  return S_OK;
}

HRESULT ConstraintSet::writeShellReport() const {
  int position = 0;
  for (const auto& constraint : _constraints) {
    ++position;
    if (FAILED(constraint->writeShellReport())) {
      return NYX_ERROR("Could not write the Shell report for _constraint[i]" << position);
    }
  }
  return S_OK;
}
