#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// One end of a relation class: "from" and "to" name classes, "fromrel" and "torel" relation classes.
class WEMIDicSubClause : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicSubClause, WEMIDicElement, "{AB7642E6-65CB-4F84-B997-1050601283B8}");

  /// The classes that this end may connect.
  virtual HRESULT GetTargetClasses(QAVListValWEMIDicGenericClass_var& classes) const = 0;
  /// What happens to a connection when the object at this end gets a minor revision.
  virtual WEMDicSUBCLAUSEBEHAVIOR GetMinorRevisionBehavior() = 0;
  /// What happens to a connection when the object at this end is cloned.
  virtual WEMDicSUBCLAUSEBEHAVIOR GetCloneBehavior() = 0;
  /// How many connections this end allows.
  virtual WEMDicCARDINALITY GetCardinality() = 0;
  /// Whether a change of the connection counts as a change of the object at this end.
  virtual unsigned char PropagatesMofify() const = 0;
  /// Whether making or cutting a connection counts as a change of the object at this end.
  virtual unsigned char PropagatesConnection() const = 0;
  /// Obsolete: always E_FAIL, with an error line and, on the first call in the process, the call stack on standard
  /// error; `target` is left as it was. Use GetTargetClasses.
  virtual HRESULT GetTargetClass(WEMIDicClass** target) const = 0;
  /// Obsolete as GetTargetClass: always E_FAIL, `name` left as it was. Use GetTargetClasses, or GetTargetElementName
  /// for the name of the first target.
  virtual HRESULT GetTargetClassName(QAVUnicodeString& name) const = 0;
  /// The first target, class or relation class; S_FALSE when there is none.
  virtual HRESULT GetTargetElement(WEMIDicElement** target) const = 0;
  /// The name of the first target; E_FAIL when there is none.
  virtual HRESULT GetTargetElementName(QAVUnicodeString& name) const = 0;
};

inline constexpr const IID& IID_WEMIDicSubClause = WEMIDicSubClause::interfaceId;
