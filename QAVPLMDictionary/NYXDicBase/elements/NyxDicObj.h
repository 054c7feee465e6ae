#pragma once

#include <string_view>
#include <vector>

#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofObject.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicIdentity.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicXMLAttributes.h"
#include "QAVPLMDictionary/NYXDicTools/NyxReadAhead.h"
#include "platform/collections/QAVOmxIter.h"
#include "platform/collections/QAVOmxVector.h"

class NyxDicObj;
class NyxDicPackage;
class NyxDicTagWriter;
class NyxDictionary;
class NyxHashList;
class QAVDbBinary;

using QAVListPtrNyxDicObj = QAVListPtr<NyxDicObj>;

/// The position of an XML attribute in an element's set of explicitly given ones. Only positions 0 to 7 are recorded.
using NyxExplicitlyValuatedParameter = int;

/// An object that the dictionary registers: every element of a package, the package, and the dictionary itself.
///
/// Its owner creates it, calls `Init` and then `setOwnedByAndInsert`; from then on the dictionary holds its only
/// lasting reference, until `RemoveFromDictionary`. A caller's handle keeps a removed object alive: it still has its
/// name and uuid, but no owner, package or dictionary.
///
/// A new kind of element overrides `listXMLAttributes`, `getNestedDeclarations`, `writeCache` and `FlushAll`.
class NyxDicObj : public NyxDicEmofObject {
  QAV_DECLARE_CLASS(NyxDicObj, NyxDicEmofObject);

 public:
  using NyxDicEmofObject::NyxDicEmofObject;

  // Kind, name and uuid

  bool isNyxDicObj() const override { return true; }
  WEMDicTYPE Type() const { return kind(); }
  HRESULT GetType(WEMDicTYPE* type) const;

  /// Takes name and uuid, where the class keeps them.
  virtual void Init(const NyxDicIdentity& identity);

  /// "UNDEFINED", and the uuid of the creation number (`QAVUuid::ofSeries`), unless the class has its own.
  NyxDicIdentificator getName() const override;
  QAVUuid getUuid() const override;
  HRESULT GetName(QAVString* name) const;
  HRESULT GetUuid(QAVDbBinary* uuid) const;

  /// Change the object alone: no list or registry is told.
  virtual HRESULT setName(const NyxDicIdentificator& name);
  virtual HRESULT setUuid(const QAVUuid& uuid);

  /// Change the object and every list that knows it by that key. `E_FAIL`, and nothing changes, when the key is taken.
  HRESULT SetName(const QAVString* name);
  HRESULT SetUuid(const QAVDbBinary* uuid);

  /// Records "DuplicateName" when another class, extension or discipline has this one's name; `S_OK` even then.
  HRESULT checkNameUniqueness() const;

  /// True for a class or extension made from a discipline, and for a discipline made from a class: the two share a
  /// name by design.
  virtual bool isMadeFromNamesake() const { return false; }

  /// What a caller that has looked this element up by name is likely to have it read next, beyond the element itself:
  /// the registry asks for it as soon as it has found the element. None by default.
  virtual NyxReadAhead lookupReadAhead() const { return {}; }

  // How messages and catalogues name it

  /// The key of the object's label in its package's message catalogue.
  virtual QAVUnicodeString GetNLSTag() const;

  /// The name of the object in messages.
  virtual QAVUnicodeString GetXNLSTag() const;

  /// Replaces the characters that a catalogue key cannot hold by "_".
  HRESULT CheckNLSTag(QAVUnicodeString& tag) const;

  /// "[4,Class] 'Part'".
  QAVUnicodeString getTypeAndName() const;
  void dump(QAVOmxTextStream& stream, unsigned indent) const override;

  /// The 80-byte address of an element: the package name padded to 40 bytes, the uuid, and 24 bytes 0xFF.
  static HRESULT buildURL(std::string_view packageName, const QAVUuid& uuid, QAVDbBinary& url);

  // Place in the tree

  NyxDicObj* getOwnedBy() const;

  /// The package on the owner chain, this object included; null when there is none.
  NyxDicPackage* getPackage() const;

  /// The package's name, or "?".
  QAVString get_PackageName() const;

  /// The dictionary of the package. Null for an object that is not attached yet or has been removed.
  virtual NyxDictionary* dictionary() const;

  /// Any owner is accepted, unless the class says otherwise.
  virtual HRESULT acceptOwner(const NyxDicObj* owner) const;

  /// Attaches the object to an owner that it accepts.
  HRESULT setOwnedBy(const NyxDicObj* owner);

  /// Attaches the object and registers it. The dictionary takes the caller's reference, even when it refuses the
  /// object; only when the attachment fails does the caller keep it. `NyxDicObjAdopt` hides that difference.
  HRESULT setOwnedByAndInsert(const NyxDicObj* owner);

  // Removal

  /// Removes the children, drops the links and leaves the lists that others keep of this object. An override ends by
  /// calling its base's.
  HRESULT FlushAll() override;

  /// Flushes the object and takes it out of the dictionary, which destroys it unless a handle or link holds it.
  /// `S_FALSE` when it was removed already.
  HRESULT RemoveFromDictionary();

  /// These remove children of this object, and go on after a failure. A null child is passed over.
  HRESULT RemoveFromDictionary(NyxDicObj* child);
  HRESULT RemoveFromDictionary(const QAVOmxIter<NyxDicObj>& children);
  HRESULT RemoveFromDictionary(const QAVListPtrNyxDicObj& children);  ///< Leaves the list as it is.
  HRESULT RemoveFromDictionary(QAVOmxVector<NyxDicObj>& children);    ///< Empties the vector.
  HRESULT RemoveFromDictionary(NyxHashList& children);                ///< Takes each removed child out of the list.

  /// Removes each child of a vector of any element class, and empties it.
  template <class Child>
  HRESULT RemoveFromDictionary(std::vector<Child*>& children) {
    HRESULT result = S_OK;
    for (Child* child : std::exchange(children, {})) {
      if (FAILED(removeListedChild(child))) result = E_FAIL;
    }
    return result;
  }

  // Links into other packages

  /// Whether a link that this object bound from a declared name or uuid reads null, because its target was removed.
  /// Such an object waits, until a later load brings a match, as if the packages had been loaded in order.
  virtual bool hasLostLinks() const { return false; }

  /// Whether a list of an element of another package places this one by the load order of packages: only a package
  /// that a removal took, while the load that brings it again lasts, has entries to put back among those of later
  /// packages; and so has an element of a package that stayed, while it binds again what that removal took from it.
  bool isPlacedByLoadOrder() const;
  /// Whether this element goes ahead of `listed` in such a list: its package was first loaded before that of `listed`,
  /// and one of the two packages is one that the loads under way brought. False for null.
  bool goesAheadOf(const NyxDicObj* listed) const;
  /// Binds those links again from what they were declared with, keeping the declared order, and loads nothing. `S_OK`
  /// once all are bound, `S_FALSE` while a name has no match, which is no fault: the package may never come back.
  virtual HRESULT bindLostLinks() { return S_OK; }

  // XML attributes

  /// `S_OK` when the attribute at that position was given explicitly, else `S_FALSE`.
  HRESULT isParameterExplicit(NyxExplicitlyValuatedParameter position) const;
  HRESULT addExplicitParameter(NyxExplicitlyValuatedParameter position);

  /// Adds the object's XML attributes: here "Name", and "Uuid" when it is explicit. `GetAllAttributes` and both written
  /// forms are made from it.
  virtual HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const;

  /// Appends what `listXMLAttributes` gives.
  HRESULT GetAllAttributes(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values, int isDetailed) const;

  /// Adds the attributes by which another element refers to this one: "TargetRef" for an explicit uuid, "TargetName"
  /// otherwise, and both in a detailed list.
  void FeedAsTargetName(NyxDicXMLAttributes& attributes) const;
  HRESULT FeedAsTargetName(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values, int isDetailed) const;

  /// Adds a value that a package marked XML-unsafe lists in escaped form (raw under `NYXDIC_forgetEscapeNameToXML`).
  /// In any other package it is an ordinary value.
  void addUnderUnsafeRule(NyxDicXMLAttributes& attributes, std::string_view name, std::string_view value) const;

  // Writing

  /// Write the object as in a package file, and as in a cache. `E_NOTIMPL` unless the class has that form.
  virtual HRESULT writeXML(NyxDicTagWriter& writer) const;
  virtual HRESULT writeCache(NyxDicTagWriter& writer) const;

  /// `writeXML` to an open file, and `writeCache` to the end of a text.
  HRESULT BuildXMLFile(unsigned file, unsigned indent) const;
  HRESULT buildCacheBuffer(QAVUnicodeString& buffer) const;

  /// Write the declared elements of a range of element pointers, going on after a failure; the last failure is the
  /// result.
  template <class Elements>
  static HRESULT writeXMLOf(const Elements& elements, NyxDicTagWriter& writer) {
    return writeDeclared(elements, writer, &NyxDicObj::writeXML);
  }
  template <class Elements>
  static HRESULT writeCacheOf(const Elements& elements, NyxDicTagWriter& writer) {
    return writeDeclared(elements, writer, &NyxDicObj::writeCache);
  }
  static HRESULT BuildXMLFileIter(const QAVOmxIter<NyxDicObj>& elements, unsigned file, unsigned indent);
  static HRESULT buildCacheBufferIter(const QAVOmxIter<NyxDicObj>& elements, QAVUnicodeString& buffer);

 protected:
  using Lists = std::vector<NyxHashList*>;

  /// Adds the lists in which this object keeps children by name. `SetName` re-keys a child in those of its owner.
  virtual void collectChildLists(Lists& lists);

  /// Adds the lists, other than its owner's, that know this object by name: a class is in its super's sub classes.
  virtual void collectForeignLists(Lists& lists);
  /// Told by `SetName` once a child has its new name.
  virtual void childRenamed(const NyxDicObj& /*child*/) {}

  /// Told by `RemoveFromDictionary` that a child has left the dictionary without its owner, once its own children are
  /// gone. This takes it out of the lists of `collectChildLists`; an owner that keeps children anywhere else, or keeps
  /// what it derived from them, forgets them there too, for the child may be destroyed as soon as this returns.
  virtual void childRemoved(const NyxDicObj& child);
  /// For an owner that keeps a child in a field of its own: clears `kept` when it is that child.
  template <class Child>
  static void forgetChild(Child*& kept, const NyxDicObj& child) {
    if (kept == &child) kept = nullptr;
  }

  QAVUnicodeString labelTagAsOwner() const override { return GetNLSTag(); }

 private:
  HRESULT removeListedChild(NyxDicObj* child);
  /// The object of kind package on the owner chain, this object included; null when an owner is missing.
  NyxDicObj* packageOnOwnerChain() const;

  template <class Elements>
  static HRESULT writeDeclared(const Elements& elements, NyxDicTagWriter& writer,
                               HRESULT (NyxDicObj::*write)(NyxDicTagWriter&) const) {
    HRESULT result = S_OK;
    for (const NyxDicObj* element : elements) {
      if (!element || !element->isDeclared()) continue;
      if (const HRESULT rc = (element->*write)(writer); FAILED(rc)) result = rc;
    }
    return result;
  }
};
