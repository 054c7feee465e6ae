#include "QAVPLMDictionary/NYXDicBase/admin/files/NyxDicAdminTransaction.h"

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminDomain.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminEnvironment.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminRegistry.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"

NyxDicAdminTransaction::NyxDicAdminTransaction(NyxDictionary& dictionary)
    : _dictionary(dictionary),
      _cacheIdBefore(dictionary.cacheIdentity(), WEMDicCACHETYPE_ADMIN),
      _hadProject(dictionary.admin().project() != nullptr),
      _localSiteBefore(QAVRef<NyxDicAdminObj>::retain(dictionary.admin().localSite())) {
  const NyxDicAdminRegistry& admin = dictionary.admin();
  const auto hold = [this](NyxDicAdminObj* owner) {
    _ownersBefore.push_back(QAVRef<NyxDicAdminObj>::retain(owner));
    _isOwnerBefore.insert(owner);
  };
  for (NyxDicAdminDomain* domain : admin.all<NyxDicAdminDomain>()) hold(domain);
  for (NyxDicAdminEnvironment* environment : admin.all<NyxDicAdminEnvironment>()) hold(environment);
}

NyxDicAdminTransaction::~NyxDicAdminTransaction() {
  if (_isCommitted) return;
  undo();
}

void NyxDicAdminTransaction::commit() {
  _isCommitted = true;
  _cacheIdBefore.keep();
}

void NyxDicAdminTransaction::undo() {
  const NyxDicAdminRegistry& admin = _dictionary.admin();
  if (!_hadProject && admin.project()) _dictionary.removeAdminProject();
  for (NyxDicAdminDomain* domain : admin.all<NyxDicAdminDomain>()) {
    if (!_isOwnerBefore.contains(domain)) _dictionary.removeAdminDomain(domain);
  }
  for (NyxDicAdminEnvironment* environment : admin.all<NyxDicAdminEnvironment>()) {
    if (!_isOwnerBefore.contains(environment)) _dictionary.removeAdminEnvironment(environment);
  }
  if (admin.localSite() == _localSiteBefore.get()) return;
  if (_localSiteBefore) {
    _dictionary.declareAdminObject(_localSiteBefore.get());
  } else {
    _dictionary.removeAdminLocalSite();
  }
}
