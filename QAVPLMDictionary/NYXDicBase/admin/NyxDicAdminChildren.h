#pragma once

#include <vector>

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminObj.h"
#include "platform/component/QAVRef.h"

/// The children of a project, a domain or an environment, in order of creation.
class NyxDicAdminChildList {
 public:
  /// Takes the child in, and declares it in the owner's dictionary. Fails when the owner has been removed.
  HRESULT add(const NyxDicAdminObj& owner, NyxDicAdminObj& child);
  /// Undeclares and releases every child. Fails when there is none.
  HRESULT FlushAll();
  void writeXML(NyxDicTagWriter& writer) const;

 protected:
  std::vector<QAVRef<NyxDicAdminObj>> _children;
};

/// The same, with the children's class.
template <class Child>
class NyxDicAdminChildren : public NyxDicAdminChildList {
 public:
  /// `*added` is only set on success.
  HRESULT add(const NyxDicAdminObj& owner, Child& child, Child** added) {
    const HRESULT rc = NyxDicAdminChildList::add(owner, child);
    if (SUCCEEDED(rc) && added) *added = &child;
    return rc;
  }

  QAVListPtr<Child> all() const {
    QAVListPtr<Child> children;
    for (const auto& child : _children) children.Append(static_cast<Child*>(child.get()));
    return children;
  }

  /// The first child of exactly that name. A miss leaves `*found` alone.
  HRESULT find(const QAVUnicodeString& name, Child** found) const {
    for (const auto& child : _children) {
      if (child->getName() != name) continue;
      if (found) *found = static_cast<Child*>(child.get());
      return S_OK;
    }
    return E_FAIL;
  }
};
