/*
 * Keeps the environments of factory mode in an ordered map and hands them out as plain pointers or
 * through `QueryInterface`. The two writers, `addUsable` and `addAuthoring`, go through the
 * creating overload, while the lookups and both `complete` methods leave the map as it is. New
 * environments are given the `_names` table, so that a package name has one number across them
 * until `clear` starts a new table.
 */
#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicEnvironments.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/Output.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/manager/WEMIDicEnvironment.h"
#include "platform/system/QAVStackTrace.h"

namespace {

void printCallStackToStandardOutput() {
  NYX_TRACE(0, "Starting call stack print >>>");
  const QAVStackTrace stack;
  // An empty frame marks the end of the stack, so no count of frames is needed.
  for (int frame = 0; !stack.GetFrame(frame).empty(); ++frame) writeLineToStandardOutput(stack.GetFrame(frame));
  NYX_TRACE(0, "Stoping call stack print <<<");
}

}  // namespace

NyxDicEnvironment& NyxDicEnvironments::createEnvironment(const QAVUnicodeString& name) {
  if (NyxDicEnvironment* known = getEnvironment(name)) return *known;
  const auto created = QAVRef<NyxDicEnvironment>::adopt(new NyxDicEnvironment(_owner, name, _names));
  // The map keeps its own reference, so the returned one outlives `created` and stays valid until
  // the entry is removed or cleared.
  _environments.insert({name, created});
  return *created;
}

HRESULT NyxDicEnvironments::createEnvironment(const QAVUnicodeString& name, WEMIDicEnvironment** environment) {
  // Both tests come before the creation, so a call without an out pointer leaves no environment
  // behind.
  if (!environment || _environments.contains(name)) return E_FAIL;
  createEnvironment(name);
  return getEnvironment(name, environment);
}

HRESULT NyxDicEnvironments::removeEnvironment(const QAVUnicodeString& name) {
  return _environments.erase(name) ? S_OK : E_FAIL;
}

NyxDicEnvironment* NyxDicEnvironments::getEnvironment(const QAVUnicodeString& name) const {
  const auto* entry = _environments.find(name);
  return entry ? entry->value.get() : nullptr;
}

HRESULT NyxDicEnvironments::getEnvironment(const QAVUnicodeString& name, WEMIDicEnvironment** environment) const {
  NyxDicEnvironment* found = getEnvironment(name);
  if (!found || !environment) return E_FAIL;
  return found->QueryInterface(IID_WEMIDicEnvironment, reinterpret_cast<void**>(environment));
}

QAVListValQAVUnicodeString NyxDicEnvironments::getEnvironmentNames() const {
  QAVListValQAVUnicodeString names;
  for (const auto& entry : _environments) names.Append(entry.key);
  // With B, A and then the leading environment created in that order, the result is the leading
  // one, B, A.
  moveToFront(names, SiteData::kLeadingEnvironment);
  return names;
}

void NyxDicEnvironments::addUsable(const QAVUnicodeString& environmentName, const NyxDicIdentificator& packageName) {
  createEnvironment(environmentName).addUsable(packageName);
}

void NyxDicEnvironments::addAuthoring(const QAVUnicodeString& environmentName, const NyxDicIdentificator& packageName) {
  static bool isFirstCall = true;
  // The exchange is evaluated first, so the flag is used up by the first call even when level 2 is
  // not traced. Raising the level later prints nothing.
  if (std::exchange(isFirstCall, false) && NYX_IS_TRACED(2)) printCallStackToStandardOutput();
  createEnvironment(environmentName).addAuthoring(packageName);
}

void NyxDicEnvironments::complete(const QAVUnicodeString& environmentName, NyxDicPackage& package) const {
  if (NyxDicEnvironment* environment = getEnvironment(environmentName)) package.complete(*environment);
}

void NyxDicEnvironments::completeAll(NyxDicPackage& package) const {
  for (const auto& entry : _environments) package.complete(*entry.value);
}
