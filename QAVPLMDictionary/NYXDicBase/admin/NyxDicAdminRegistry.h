#pragma once

#include <array>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminIndex.h"
#include "platform/component/QAVRef.h"

class NyxDicAdminDomain;
class NyxDicAdminEnvironment;
class NyxDicAdminProject;

/// The administration of a dictionary: its project, its local site, and an index for each other type of object. It
/// keeps an object alive for as long as that is declared.
class NyxDicAdminRegistry {
 public:
  explicit NyxDicAdminRegistry(NyxDictionary& dictionary) : _dictionary(dictionary) {}
  ~NyxDicAdminRegistry() { clear(); }

  /// A project or a local site takes the place of the former one.
  HRESULT declare(NyxDicAdminObj* object);
  /// Not for the project and the local site. Links to the object read as null afterwards.
  HRESULT undeclare(NyxDicAdminObj* object);

  /// Each removes an object with its children. The first fails for a project that had none.
  HRESULT removeProject();
  HRESULT removeDomain(NyxDicAdminDomain* domain);
  HRESULT removeEnvironment(NyxDicAdminEnvironment* environment);
  HRESULT removeLocalSite();
  /// All four in that order, up to the first failure.
  HRESULT FlushAll();
  /// Removes whatever is left.
  void clear();

  NyxDicAdminProject* project() const;
  NyxDicAdminObj* localSite() const { return _localSite.get(); }

  /// The typed lookups, for data stores, business domains, domains, environments and environment domains. Names match
  /// without regard to case, oids exactly.
  template <class Object>
  Object* named(std::string_view name) const {
    return static_cast<Object*>(_indexes[Object::kType].named(name));
  }
  template <class Object>
  Object* withOid(const QAVUnicodeString& oid) const {
    return static_cast<Object*>(_indexes[Object::kType].withOid(oid));
  }
  /// In order of declaration.
  template <class Object>
  std::vector<Object*> all() const {
    std::vector<Object*> objects;
    for (NyxDicAdminObj* object : _indexes[Object::kType].objects()) objects.push_back(static_cast<Object*>(object));
    return objects;
  }
  /// The same by type. An empty text, or a type that has no index, gets an error line.
  NyxDicAdminObj* named(WEMDicADMINTYPE type, const QAVUnicodeString& name) const;
  NyxDicAdminObj* withOid(WEMDicADMINTYPE type, const QAVUnicodeString& oid) const;

  /// An unused oid of at most 16 characters, made from the name where it can be. Empty for a type of object that only
  /// a document creates.
  QAVUnicodeString computeOid(WEMDicADMINTYPE type, const QAVUnicodeString& name) const;

  /// Resolves every object, and stops at the first that fails.
  HRESULT solvePendingReferences();

  /// The name of the file that was loaded with success; empty until then.
  const QAVString& fileName() const { return _fileName; }
  void setFileName(const QAVString& name) { _fileName = name; }

 private:
  const NyxDicAdminIndex* indexToSearch(WEMDicADMINTYPE type, const QAVUnicodeString& key, const char* keyName) const;
  template <class Owner>
  HRESULT removeOwner(Owner* owner);
  static void retire(NyxDicAdminObj& object);
  static void replace(QAVRef<NyxDicAdminObj>& single, NyxDicAdminObj* object);

  NyxDictionary& _dictionary;
  QAVString _fileName;
  QAVRef<NyxDicAdminObj> _AdminProject;
  QAVRef<NyxDicAdminObj> _localSite;
  /// By type. Those of the types that have no objects of their own, and the project's, stay empty.
  std::array<NyxDicAdminIndex, WEMDicADMINTYPE_BUSINESSDOMAIN + 1> _indexes;
};
