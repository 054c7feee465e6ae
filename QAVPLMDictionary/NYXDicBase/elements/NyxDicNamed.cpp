#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicNamed.h"

#include <unordered_map>

#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

/// The uuids that objects were given, as few are: each of them pays an entry here, rather than every object a field.
/// Never destroyed, since objects may outlive the statics at exit.
std::unordered_map<const NyxDicNamed*, QAVUuid>& givenUuids() {
  static auto& uuids = *new std::unordered_map<const NyxDicNamed*, QAVUuid>;
  return uuids;
}

}  // namespace

NyxDicNamed::NyxDicNamed(WEMDicTYPE kind) : NyxDicObj(kind), _name(NyxDicObj::getName()) {}

NyxDicNamed::~NyxDicNamed() {
  if (hasGivenUuid()) givenUuids().erase(this);
}

QAVUuid NyxDicNamed::getUuid() const { return hasGivenUuid() ? givenUuids().at(this) : NyxDicObj::getUuid(); }

void NyxDicNamed::Init(const NyxDicIdentity& identity) {
  storeName(identity.name);
  setKeepsFirstName(true);
  if (identity.isUuidExplicit || !identity.uuid.IsNull()) NyxDicNamed::setUuid(identity.uuid);
  setUuidExplicit(identity.isUuidExplicit);
}

HRESULT NyxDicNamed::setName(const NyxDicIdentificator& name) {
  NYX_TRACE(3, "iName='" << name << "'");
  storeName(name);
  setKeepsFirstName(false);
  return S_OK;
}

HRESULT NyxDicNamed::setUuid(const QAVUuid& uuid) {
  const bool isGiven = uuid != NyxDicObj::getUuid();
  if (isGiven) givenUuids()[this] = uuid;
  if (!isGiven && hasGivenUuid()) givenUuids().erase(this);
  setHasGivenUuid(isGiven);
  return S_OK;
}

void NyxDicNamed::storeName(const NyxDicIdentificator& name) {
  _name = name;
  const QAVUnicodeString& debugName = NyxDicLoadSwitches::get().debugName;
  if (!debugName.empty() && name == debugName) setDebugMark();
}
