#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicNamed.h"

#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

NyxDicNamed::NyxDicNamed(WEMDicTYPE kind) : NyxDicObj(kind), _name(NyxDicObj::getName()) {}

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
  _givenUuid = uuid == NyxDicObj::getUuid() ? nullptr : std::make_unique<const QAVUuid>(uuid);
  return S_OK;
}

void NyxDicNamed::storeName(const NyxDicIdentificator& name) {
  _name = name;
  const QAVUnicodeString& debugName = NyxDicLoadSwitches::get().debugName;
  if (!debugName.empty() && name == debugName) setDebugMark();
}
