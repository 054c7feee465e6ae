#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "QAVPLMDictionary/NYXDicEmof/NyxDicIdentificator.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/WEMDicTYPE.h"
#include "platform/collections/QAVLists.h"
#include "platform/component/QAVBaseUnknown.h"
#include "platform/system/QAVOmxMemoryManager.h"
#include "platform/system/QAVUuid.h"

class NyxDicEmofObject;
using QAVListPtrNyxDicEmofObject = QAVListPtr<NyxDicEmofObject>;

/// The root of everything the dictionary keeps as an object: the elements of packages (`NyxDicObj`) and those of
/// behaviour files. It holds the reference count, the kind, a creation number and the owner.
///
/// An object is born with one reference, its creator's. Owners and children point to each other without counting;
/// any other pointer to an element is a `NyxDicLink`.
class NyxDicEmofObject : public QAVBaseUnknown, public QAVOmxPooled {
  QAV_DECLARE_CLASS(NyxDicEmofObject, QAVBaseUnknown);

 public:
  explicit NyxDicEmofObject(WEMDicTYPE kind);

  /// Both refuse, with an error line, an object whose count has reached 0.
  std::uint32_t AddRef() final;
  std::uint32_t Release() final;
  /// What holds the object now: enough to tell whether those who are letting go of it are the only ones.
  std::uint32_t referenceCount() const { return m_cRef; }

  // Identity

  WEMDicTYPE kind() const { return static_cast<WEMDicTYPE>(_kind); }
  virtual HRESULT getMetaClass(WEMDicTYPE* kind) const;
  virtual bool isNyxDicObj() const;
  virtual NyxDicIdentificator getName() const;
  virtual QAVUuid getUuid() const;

  /// The 16-bit hash of the name.
  virtual unsigned hash() const;

  /// Unique in the process, and increasing in order of creation. Sixty-four bits, so that a process never runs out of
  /// them: at ten million objects a second the count would take some sixty thousand years to wrap.
  std::uint64_t sequenceNumber() const { return _sequenceNumber; }

  /// Makes `next` the creation number of the next object, so that a test can reach the numbers of a long-lived
  /// process. Only tests call it: set below a number given out already, it gives numbers twice, as no process does.
  static void setNextSequenceNumberForTesting(std::uint64_t next);

  /// The XML tag: the name of the kind, except for range clauses, paths and customer extensions.
  virtual QAVUnicodeString GetTag() const;

  /// The owner's label tag, "." and the name (the XML tag when there is no name).
  virtual QAVUnicodeString getNLSTag() const;

  /// The XML tag and the label tag: how messages name an element.
  QAVUnicodeString getXNLSTag() const;
  QAVUnicodeString WhatIsIt() const { return getXNLSTag(); }

  virtual void dump(QAVOmxTextStream& stream, unsigned indent) const;

  // Place in the tree

  NyxDicEmofObject* getOwnedBy() const { return _ownedBy; }

  /// Stores the owner. A second owner is refused with an error line.
  HRESULT setOwnedBy(const NyxDicEmofObject* owner);

  /// Forgets the owner. Whoever lets go of an object that a caller may still hold calls it.
  void clearOwner() { _ownedBy = nullptr; }

  /// The name of the outermost package of any sort on the owner chain; empty when there is none.
  virtual NyxDicIdentificator getPackageName() const;

  /// Appends the children that are written inside this element.
  virtual HRESULT getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const;

  /// Lets go of children and links. The root's form marks the object removed.
  virtual HRESULT FlushAll();

  // State

  /// Whether the object has been taken out of the dictionary.
  bool isNull() const { return _isRemoved; }
  void setRemoved(bool isRemoved) { _isRemoved = isRemoved; }

  /// False for what the system makes on its own, which is never written to a file or a cache.
  bool isDeclared() const { return _isDeclared; }
  void setDeclared(bool isDeclared) { _isDeclared = isDeclared; }

  bool isUuidExplicit() const { return _isUuidExplicit; }

  /// True while the name is the one given at creation, so that every list knows the object by it.
  bool keepsFirstName() const { return _keepsFirstName; }

  /// Set on an element whose name is the value of `NyxDebugName`, for conditional breakpoints.
  bool hasDebugMark() const { return _hasDebugMark; }

  // Handing out

  /// Hands the object out as the interface of `kind` (of its own kind for `WEMDicUNDEF`), with one reference for the
  /// caller. A refusal writes error lines. `mq::bind_Interface` is the typed form.
  HRESULT bind_Interface(WEMDicTYPE kind, void** out) const;

 protected:
  /// The label tag that children put before their names.
  virtual QAVUnicodeString labelTagAsOwner() const { return getNLSTag(); }
  QAVUnicodeString ownerLabelTag() const { return _ownedBy ? _ownedBy->labelTagAsOwner() : QAVUnicodeString(); }

  void setUuidExplicit(bool isExplicit) { _isUuidExplicit = isExplicit; }
  /// Whether the object keeps a uuid other than the one of its creation number, where its class keeps one.
  bool hasGivenUuid() const { return _hasGivenUuid; }
  void setHasGivenUuid(bool hasOne) { _hasGivenUuid = hasOne; }
  bool hasAnnotations() const { return _hasAnnotations; }
  void setHasAnnotations() const { _hasAnnotations = true; }
  void setDebugMark() { _hasDebugMark = true; }
  void setKeepsFirstName(bool keeps) { _keepsFirstName = keeps; }

  /// Four bytes for a field of a kind's own, which a named element has anyway as padding after its creation number:
  /// an attribute keeps its length there, a package its modeler type. 0 until the kind sets it.
  std::int32_t kindField() const { return _kindField; }
  void setKindField(std::int32_t value) { _kindField = value; }

 private:
  friend class NyxDicObj;

  HRESULT queryKindInterface(WEMDicTYPE kind, void** out) const;

  std::uint8_t _kind;
  std::uint8_t _explicitParameters = 0;
  bool _isDeclared : 1 = true;
  bool _isUuidExplicit : 1 = false;
  bool _isRemoved : 1 = false;
  bool _hasDebugMark : 1 = false;
  bool _keepsFirstName : 1 = false;
  bool _hasGivenUuid : 1 = false;
  mutable bool _hasAnnotations : 1 = false;
  /// Fills the byte of the flags: with a bit left unset, a constructor would read the byte to keep that bit, and the
  /// first touch of a new element's memory would then be a read that waits for it rather than a write.
  bool _unusedFlag : 1 = false;
  NyxDicEmofObject* _ownedBy = nullptr;
  std::uint64_t _sequenceNumber;
  std::int32_t _kindField = 0;
};

/// The element's `dump`; "**null**" for a null pointer.
QAVOmxTextStream& operator<<(QAVOmxTextStream& stream, const NyxDicEmofObject& element);
QAVOmxTextStream& operator<<(QAVOmxTextStream& stream, const NyxDicEmofObject* element);

/// The element as a `Target`, or null when it is null or of another class. The only way down the hierarchy: a kind code
/// does not tell the class, since several codes are shared by two.
template <class Target, class Source>
auto* nyx_element_cast(Source* element) {
  using Result = std::conditional_t<std::is_const_v<Source>, const Target, Target>;
  // A cast up the hierarchy needs no check, and so does not read the element: a walk of a list of elements, which casts
  // each, reads none of them.
  if constexpr (std::is_base_of_v<Target, std::remove_const_t<Source>>) return static_cast<Result*>(element);
  if (!element) return static_cast<Result*>(nullptr);
  // Nearly every cast asks for the very class of the element, or for a base of the class that the cast met last, and
  // one comparison settles either. A full search compares the names of the classes on the way up.
  static std::atomic<const std::type_info*> lastFound = nullptr;
  const std::type_info* const type = &typeid(*element);
  if (type == &typeid(Target) || type == lastFound.load(std::memory_order_relaxed)) {
    return static_cast<Result*>(element);
  }
  Result* const found = dynamic_cast<Result*>(element);
  if (found) lastFound.store(type, std::memory_order_relaxed);
  return found;
}

namespace mq::string_algo {

/// The element's `getXNLSTag`.
QAVUnicodeString toString(const NyxDicEmofObject& element);

}  // namespace mq::string_algo
