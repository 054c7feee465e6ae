#pragma once

#include <vector>

#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/WEMDicTYPE.h"
#include "platform/text/QAVUnicodeString.h"

class NyxDicGenericClass;
class NyxDictionary;

/// How the platform names the type of an object. The modeler and the package may be empty. The core type is one that
/// many classes share, or else the name of the class itself.
struct NyxDicTypeId {
  const QAVUnicodeString& modelerName;
  const QAVUnicodeString& packageName;
  const QAVUnicodeString& coreTypeName;
};

/// Finds the types of a type id: in its package, else in the root package of its modeler, else by the name alone. Any
/// step may load a package. Results are borrowed, and an extension counts as a class.
class NyxDicTypeIdLookup {
 public:
  using Types = std::vector<NyxDicGenericClass*>;

  explicit NyxDicTypeIdLookup(NyxDictionary& dictionary) : _dictionary(dictionary) {}

  /// The first of that core type, or null.
  NyxDicGenericClass* getClassFromTypeId(const NyxDicTypeId& id) const;
  /// When the id names a package, nothing else is tried.
  NyxDicGenericClass* getRelationClassFromTypeId(const NyxDicTypeId& id) const;
  /// A class, else a relation class. The two instance core types are sought further, without the package.
  NyxDicGenericClass* getGenericClassFromTypeId(const NyxDicTypeId& id) const;

  /// All the classes, else all the relation classes. The name alone is tried only for an id that has nothing else.
  Types getListOfGenericClassFromTypeId(const NyxDicTypeId& id) const;

 private:
  // `kind` is `WEMDicCLASS` or `WEMDicRELATIONCLASS`.
  NyxDicGenericClass* byName(WEMDicTYPE kind, const NyxDicTypeId& id) const;
  NyxDicGenericClass* byPackage(WEMDicTYPE kind, const QAVUnicodeString& packageName, const NyxDicTypeId& id) const;
  NyxDicGenericClass* byModeler(WEMDicTYPE kind, const NyxDicTypeId& id) const;
  Types listByPackage(WEMDicTYPE kind, const QAVUnicodeString& packageName, const NyxDicTypeId& id) const;
  Types listByModeler(WEMDicTYPE kind, const NyxDicTypeId& id) const;
  Types list(WEMDicTYPE kind, const NyxDicTypeId& id) const;

  /// Empty after a failure, which is reported.
  QAVUnicodeString rootPackageOf(const QAVUnicodeString& modelerName) const;

  NyxDictionary& _dictionary;
};
