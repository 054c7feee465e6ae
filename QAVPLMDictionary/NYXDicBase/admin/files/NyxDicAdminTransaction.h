#pragma once

#include <set>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminObj.h"
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheIdentity.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicNonCopyable.h"
#include "platform/component/QAVRef.h"

/// An administration read under way. Unless it is committed, its end removes the objects that the read added, with
/// their children, and puts back the administration cache id and the local site that were there before: the document
/// read again, or a corrected one, then loads as if the failed one had never been read.
///
/// A read creates its data stores, business domains and environment domains in the project, domains and environments
/// that it creates itself, so those owners are all that it has to remove.
class NyxDicAdminTransaction : public NyxDicNonCopyable {
 public:
  explicit NyxDicAdminTransaction(NyxDictionary& dictionary);
  ~NyxDicAdminTransaction() override;

  void commit();

 private:
  void undo();

  NyxDictionary& _dictionary;
  NyxDicCacheIdentity::IdScope _cacheIdBefore;
  /// A project is created only where there is none.
  const bool _hadProject;
  const QAVRef<NyxDicAdminObj> _localSiteBefore;
  /// The domains and environments, held so that no object that the read creates can take the address of one.
  std::vector<QAVRef<NyxDicAdminObj>> _ownersBefore;
  std::set<const NyxDicAdminObj*> _isOwnerBefore;
  bool _isCommitted = false;
};
