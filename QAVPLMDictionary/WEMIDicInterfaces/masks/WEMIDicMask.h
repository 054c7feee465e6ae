#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/masks/QAVAnonymousUsingAttributeMaskDefinition.h"

/// The attributes of a class that one operation shows, in order, each with its access.
class WEMIDicMask : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicMask, WEMIDicElement, "{AF1CC056-A5E8-0000-0280-031109000000}");

  /// The name of the operation.
  virtual HRESULT GetOperation(QAVUnicodeString* operation) = 0;
  /// The class that is masked.
  virtual HRESULT GetTarget(WEMIDicClass** target) = 0;
  /// The same, for a class of any sort.
  virtual HRESULT GetTarget(WEMIDicElement** target) = 0;
  /// Sets the class that is masked.
  virtual HRESULT SetTarget(const WEMIDicGenericClass* target) = 0;
  /// Appends an entry.
  virtual HRESULT CreateUsingAttributeMask(const QAVUnicodeString* name, const QAVDbBinary* uuid,
                                           WEMIDicUsingAttributeMask** created) = 0;
  /// The entries for simple attributes or, when `volatiles` is not 0, those for volatile ones.
  virtual HRESULT GetElements(QAVListPtrIUnknown* entries, int volatiles) const = 0;
  /// Names the operation.
  virtual HRESULT SetOperation(const QAVUnicodeString* operation) = 0;
  /// The mask's own attribute mask for an attribute, made at the first request.
  virtual HRESULT CreateAnonymousAttributeMask(WEMIDicElement* target, WEMIDicAttributeMask** created) = 0;
  /// Appends an entry without a name. The result is the entry's position, not S_OK.
  virtual HRESULT CreateAnonymousUsingAttributeMask(WEMIDicAttributeMask* attributeMask,
                                                    QAVAnonymousUsingAttributeMaskDefinition& definition) = 0;
  /// Writes the mask to the traces.
  virtual void dump() const = 0;
};

inline constexpr const IID& IID_WEMIDicMask = WEMIDicMask::interfaceId;
