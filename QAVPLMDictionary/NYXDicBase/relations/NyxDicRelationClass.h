#pragma once

#include <string_view>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"

class NyxDicSubClause;

/// A kind of relation between objects, declared by a `RelationClass` element. It answers `WEMIDicRelationClass`.
///
/// To a generic class it adds its sub clauses, the ends of the relation. Most operations pass over those that are not
/// shown (see `NyxDicSubClause::isShown`), and so may load packages when loading is incremental. Operations that fill a
/// list append to it.
class NyxDicRelationClass : public NyxDicGenericClass {
  QAV_DECLARE_CLASS(NyxDicRelationClass, NyxDicGenericClass);

 public:
  /// Elements without repetition, in the order first met.
  using Targets = NyxOrderedSet<NyxDicObj*>;

  /// In a question about targets: every sub clause, or every relation class.
  static constexpr std::string_view kEveryName = "*";

  NyxDicRelationClass() : NyxDicGenericClass(WEMDicRELATIONCLASS) {}

  // ---- Sub clauses --------------------------------------------------------------------------------------------------

  /// A name may be used twice. `created` is untouched after a failure.
  HRESULT createSubClause(const QAVString* name, NyxDicSubClause** created);

  /// The first own one of that name that is shown; `E_FAIL` when there is none.
  HRESULT getSubClause(const QAVUnicodeString& name, NyxDicSubClause** found) const;
  /// The own ones, in order of creation.
  QAVOmxIter<NyxDicObj> getSubClauseList() const;
  HRESULT getSubClauseList(QAVListPtrNyxDicObj& subClauses, bool shownOnly) const;
  /// The own ones that are shown.
  HRESULT GetSubClauseList(QAVListPtrIUnknown* subClauses) const;
  /// Shown or not, the own first. A name may repeat.
  HRESULT GetSubClauses(QAVListValWEMIDicSubClause_var& subClauses, unsigned char withInherited) const;
  /// The names of those that are shown, the own first, unless the list holds them already.
  HRESULT GetSubClauseNameList(QAVListValQAVUnicodeString& names, unsigned char withInherited) const;

  // ---- What may stand at an end -------------------------------------------------------------------------------------
  // Only the own sub clauses count, and the name "*" stands for all of them. The target "all" stands for the core types
  // and the direct sub classes of the business root. `WEMDicUNDEF` keeps targets of every kind.

  void collectTargets(std::string_view subClauseName, WEMDicTYPE kind, Targets& targets) const;
  /// Both answer `S_OK` even when there is no target. The first appends none that the list holds.
  HRESULT getTargetListBySubClause(const QAVUnicodeString& subClauseName, QAVListPtrNyxDicObj& targets,
                                   WEMDicTYPE kind) const;
  HRESULT GetClassListBySubClause(const QAVUnicodeString& subClauseName, QAVListValWEMIDicClass_var& classes) const;

  // ---- The super ----------------------------------------------------------------------------------------------------

  NyxDicRelationClass* RealSuperRelationClass() const;
  using NyxDicGenericClass::GetSuperRelationClass;
  /// `S_FALSE` when there is none.
  HRESULT GetSuperRelationClass(WEMIDicRelationClass** super) const;
  /// Nearest first.
  HRESULT GetSuperRelationClasses(QAVListValWEMIDicRelationClass_var& supers) const;
  HRESULT SetSuperRelationClass(const WEMIDicRelationClass* super);

  // ---- Members and storage ------------------------------------------------------------------------------------------

  /// The simple attributes, the volatile ones, then the own sub clauses that are shown; or only those of `kind`. `all`
  /// adds the inherited attributes. `E_FAIL` for any other kind.
  HRESULT GetElementList(QAVListPtrIUnknown* elements, unsigned char all, WEMDicTYPE kind);
  HRESULT GetMaskList(QAVListPtrIUnknown* masks) const { return GetMasks(masks); }
  /// The name under which relations are stored. With the own property "OptionalRelationPrefix" a leading "Relation." is
  /// dropped, which `S_FALSE` tells.
  HRESULT GetPersistentName(QAVString& name) const;

  // ---- Writing and removal ------------------------------------------------------------------------------------------

  /// Sub clauses that are neither shown nor wait for a target are not written (see `NyxDicSubClause::isWritten`).
  HRESULT getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const override;
  bool hasNestedDeclarations() const override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override;
  HRESULT FlushAll() override;

 private:
  QAVListPtrNyxDicObj shownSubClauses() const;
  QAVListPtrNyxDicObj writtenSubClauses() const;

  std::vector<NyxDicSubClause*> _subClauses;
};
