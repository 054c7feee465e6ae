#pragma once

#include <string_view>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicLinkList.h"

class NyxDicGenericClass;

/// One end of a relation class, with the types that may stand there: its targets. It answers `WEMIDicSubClause`.
///
/// Its name says what they are: classes for "from" and "to", relation classes for "fromrel" and "torel". The end of the
/// load binds the targets that are loaded, and a missing one is no error: the later load that brings it binds it. When
/// loading is incremental, the first question about the targets looks for the others, and may load packages.
class NyxDicSubClause : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicSubClause, NyxDicElement);

 public:
  /// The target name of an end at which anything may stand.
  static constexpr std::string_view kEveryTarget = "all";

  NyxDicSubClause() : NyxDicElement(WEMDicSUBCLAUSE) {}

  // ---- Targets ------------------------------------------------------------------------------------------------------

  /// As declared, separated by ";".
  const QAVUnicodeString& targetNames() const { return _TargetNames; }

  /// Binds the targets that are loaded, and leaves the sub clause waiting for the others. The result is that of the
  /// last name: `S_FALSE` when that one is missing.
  HRESULT solveTargetNames();
  /// Neither adds a target whose name is there already; the second says so with `S_FALSE`.
  HRESULT setTarget(const NyxDicElement* target);
  HRESULT addTarget(NyxDicGenericClass* target);

  QAVListPtrNyxDicObj getTargets() const;
  /// Replaces the list by the targets that are bound. Never loads.
  HRESULT GetTargetClasses(QAVListValWEMIDicGenericClass_var& classes) const;

  /// Whether it has a target.
  bool isValid() const;
  /// Whether its names are "all" or mention a root type, bound or not.
  bool isValidForAll() const;
  /// Whether its relation class lists it.
  bool isShown() const { return isValid() || isValidForAll(); }
  /// Whether a name that it declares has no target yet, as while the package of that type is not loaded, or since a
  /// removal took it. "all" waits for nothing.
  bool waitsForATarget() const;
  /// Whether its relation class writes it: one that waits is written too, with the declared names, so that what is
  /// written binds the same targets when it is read.
  bool isWritten() const { return isShown() || waitsForATarget(); }

  // ---- From the time of single targets ------------------------------------------------------------------------------

  /// The first target. While none is bound it looks for them, and may load packages in any mode.
  NyxDicElement* getTarget() const;
  /// Without a target the first answers `S_FALSE`, and the second `E_FAIL`.
  HRESULT GetTargetElement(WEMIDicElement** target) const;
  HRESULT GetTargetElementName(QAVUnicodeString& name) const;
  /// Withdrawn: both always fail.
  HRESULT GetTargetClass(WEMIDicClass** target) const;
  HRESULT GetTargetClassName(QAVUnicodeString& name) const;

  // ---- Behaviour, from the properties -------------------------------------------------------------------------------

  WEMDicCARDINALITY GetCardinality() const;
  WEMDicSUBCLAUSEBEHAVIOR GetCloneBehavior() const { return behavior("clone"); }
  WEMDicSUBCLAUSEBEHAVIOR GetMinorRevisionBehavior() const { return behavior("minorrevision"); }
  unsigned char PropagatesConnection() const { return getPropertyValue("propagateconnection") == "Yes"; }
  unsigned char PropagatesMofify() const { return getPropertyValue("propagatemodify") == "Yes"; }

  // ---- Declaration, writing and removal -----------------------------------------------------------------------------

  /// Takes the targets in both forms that `listXMLAttributes` gives.
  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const override;
  /// "TargetName" with the targets that are bound, or with the declared names while one of them waits; when none is
  /// bound, "TargetNames" with the declared names.
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;

  using NyxDicElement::GetNLSTag;
  HRESULT GetNLSTag(QAVUnicodeString& tag) const override;

  HRESULT writeCache(NyxDicTagWriter& writer) const override { return writeCacheElement(writer, properties()); }
  HRESULT FlushAll() override;
  bool hasLostLinks() const override { return _Targets.hasLost(); }
  HRESULT bindLostLinks() override;

 private:
  bool namesClasses() const { return name() == "from" || name() == "to"; }
  bool namesRelationClasses() const { return name() == "fromrel" || name() == "torel"; }

  HRESULT declareTargets(std::string_view names);
  NyxDicGenericClass* findTarget(const QAVUnicodeString& targetName, bool mayLoad) const;
  void traceMissingTarget(const QAVUnicodeString& targetName) const;
  void loadTargets() const;
  void completeTargets() const;
  /// Lists the loaded targets in the declared order, without loading any. True when none is missing.
  bool bindLoadedTargets() const;

  WEMDicSUBCLAUSEBEHAVIOR behavior(const char* property) const;
  void traceDeprecatedCall() const;
  HRESULT refuseObsoleteCall(bool& isFirstCall) const;

  QAVUnicodeString _TargetNames;
  // The first question may complete the targets.
  mutable NyxDicLinkList<NyxDicElement> _Targets;
  mutable bool _areTargetsComplete = false;
};
