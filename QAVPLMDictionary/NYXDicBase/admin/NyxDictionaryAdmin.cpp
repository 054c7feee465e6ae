// The dictionary's operations on administration objects. Loading and saving are in "files".

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminDomain.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminEnvironment.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminLocalSite.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminProject.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminRegistry.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVUuid.h"

namespace {

template <class Object>
HRESULT createAndDeclare(NyxDicAdminRegistry& admin, const QAVUnicodeString& name, const QAVUnicodeString& oid,
                         Object** created) {
  const auto object = QAVMakeRef<Object>(name, oid);
  const HRESULT rc = admin.declare(object.get());
  if (SUCCEEDED(rc) && created) *created = object.get();
  return rc;
}

}  // namespace

bool NyxDictionary::IsAdminLoaded() const { return fromFactory_ || _admin->project(); }

HRESULT NyxDictionary::declareAdminObject(NyxDicAdminObj* object) { return _admin->declare(object); }

HRESULT NyxDictionary::undeclareAdminObject(NyxDicAdminObj* object) { return _admin->undeclare(object); }

NyxDicAdminObj* NyxDictionary::getAdminObjectByName(WEMDicADMINTYPE type, const QAVUnicodeString& name) const {
  return _admin->named(type, name);
}

NyxDicAdminObj* NyxDictionary::getAdminObjectByOid(WEMDicADMINTYPE type, const QAVUnicodeString& oid) const {
  return _admin->withOid(type, oid);
}

NyxDicAdminDomain* NyxDictionary::getAdminDomain(const QAVUnicodeString& name) const {
  return _admin->named<NyxDicAdminDomain>(name);
}

NyxDicAdminEnvironment* NyxDictionary::getAdminEnvironment(const QAVUnicodeString& name) const {
  return _admin->named<NyxDicAdminEnvironment>(name);
}

QAVUnicodeString NyxDictionary::computeAdminOid(WEMDicADMINTYPE type, const QAVUnicodeString& name) const {
  return _admin->computeOid(type, name);
}

QAVUnicodeString NyxDictionary::computeUuid() { return QAVUuid::generate().ComputeHexaDCE(); }

QAVUnicodeString NyxDictionary::computeOid() {
  constexpr int kLastGroupStart = 19;
  constexpr int kOidLength = 16;
  return computeUuid().SubString(kLastGroupStart, kOidLength);
}

HRESULT NyxDictionary::createAdminProject(const QAVUnicodeString& name, const QAVUnicodeString& oid,
                                          NyxDicAdminProject** created) {
  if (!IsAdminLoaded()) return createAndDeclare(*_admin, name, oid, created);
  return NYX_ERROR("An Admin is already loaded: illegal creation attempt of NyxDicAdminProject object: Name='"
                   << name << "', Oid='" << oid << "'");
}

HRESULT NyxDictionary::createAdminDomain(const QAVUnicodeString& name, const QAVUnicodeString& oid,
                                         NyxDicAdminDomain** created) {
  return createAndDeclare(*_admin, name, oid, created);
}

HRESULT NyxDictionary::createAdminEnvironment(const QAVUnicodeString& name, const QAVUnicodeString& oid,
                                              NyxDicAdminEnvironment** created) {
  return createAndDeclare(*_admin, name, oid, created);
}

HRESULT NyxDictionary::createAdminLocalSite(const QAVUnicodeString& name, const QAVUnicodeString& oid,
                                            NyxDicAdminLocalSite** created) {
  return createAndDeclare(*_admin, name, oid, created);
}

HRESULT NyxDictionary::removeAdminProject() { return _admin->removeProject(); }

HRESULT NyxDictionary::removeAdminDomain(NyxDicAdminDomain* domain) { return _admin->removeDomain(domain); }

HRESULT NyxDictionary::removeAdminEnvironment(NyxDicAdminEnvironment* environment) {
  return _admin->removeEnvironment(environment);
}

HRESULT NyxDictionary::removeAdminLocalSite() { return _admin->removeLocalSite(); }

HRESULT NyxDictionary::solveAdminPendingReferences() { return _admin->solvePendingReferences(); }
