#pragma once

#include <vector>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicUsingAttributeMask.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"
#include "platform/component/QAVRef.h"

class NyxDicGenericClass;
struct QAVAnonymousUsingAttributeMaskDefinition;

/// Which attributes of a class one operation shows, and how: an ordered list of entries. It answers `WEMIDicMask`.
///
/// A mask belongs to its package, and its class may be in another. Entries are only ever appended, so the mask and a
/// position, counted from 1, name an entry for as long as the mask is in the dictionary.
class NyxDicMask : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicMask, NyxDicElement);

 public:
  NyxDicMask();
  ~NyxDicMask() override;

  // Operation and class

  /// "Undefined" until it is set.
  const QAVUnicodeString& getOperation() const { return _operation; }
  /// Empty until it is set.
  HRESULT GetOperation(QAVUnicodeString* operation) const;
  HRESULT SetOperation(const QAVUnicodeString* operation);
  /// Whether `GetOperation` gives that text.
  bool isForOperation(std::string_view operation) const { return operationOrEmpty() == operation; }

  NyxDicGenericClass* getTarget() const;
  /// `E_FAIL` without a class. The first form also fails for a relation class.
  HRESULT GetTarget(WEMIDicClass** target) const;
  HRESULT GetTarget(WEMIDicElement** target) const;

  /// Adds the mask to those of the class. An earlier target goes on listing it.
  HRESULT setTarget(NyxDicGenericClass* target);
  HRESULT SetTarget(const WEMIDicGenericClass* target);

  // Entries

  int entryCount() const { return static_cast<int>(_ATTRIBUTES.size()); }
  /// A blank entry for a position that the mask does not have.
  const NyxDicUsingAttributeMask& get_UsingAttributeMask(int position) const;
  /// Null for a position that the mask does not have. Good until the next entry is appended.
  NyxDicUsingAttributeMask* editUsingAttributeMask(int position);

  /// Appends an entry and gives its position. `attributeMask` may be null.
  int createUsingAttributeMask(const NyxDicIdentificator& name, const NyxDicAttributeMask* attributeMask, int order,
                               WEMDicSmartNaming naming);
  /// Entries have no uuid: it is ignored.
  HRESULT CreateUsingAttributeMask(const QAVUnicodeString* name, const QAVDbBinary* uuid,
                                   WEMIDicUsingAttributeMask** created);
  /// The result is the position of the new entry.
  HRESULT CreateAnonymousUsingAttributeMask(WEMIDicAttributeMask* attributeMask,
                                            QAVAnonymousUsingAttributeMaskDefinition& definition);

  /// Appends an entry for each of the attributes that a default mask shows, numbered from 1.
  HRESULT buildDefaultMask(const QAVOmxIter<NyxDicObj>& attributes);

  /// Appends the entries on volatile attributes, or all the others; `S_FALSE` when there is none.
  HRESULT GetElements(QAVListPtrIUnknown* entries, int volatiles) const;

  // Anonymous attribute masks, which narrow an attribute in this mask without being declared

  /// The one for that attribute, made at the first request. Null for anything but a simple or volatile attribute.
  NyxDicAttributeMask* anonymousAttributeMask(NyxDicElement* target);
  HRESULT CreateAnonymousAttributeMask(WEMIDicElement* target, WEMIDicAttributeMask** created);

  // Writing and removal. Entries are no elements: they are not written, and no cache holds a mask.

  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  HRESULT getNestedDeclarations(QAVListPtrNyxDicEmofObject&) const override { return E_NOTIMPL; }
  bool hasNestedDeclarations() const override { return !_ATTRIBUTES.empty(); }
  HRESULT writeXML(NyxDicTagWriter& writer) const override;

  /// Traces the mask and its entries, at level 0.
  void dump() const;
  using NyxDicElement::dump;

  HRESULT FlushAll() override;
  /// Its class, the attribute masks of its entries, and what its anonymous attribute masks narrow.
  bool hasLostLinks() const override;
  HRESULT bindLostLinks() override;

 private:
  std::string_view operationOrEmpty() const;
  bool hasEntry(int position) const { return position >= 1 && position <= entryCount(); }
  void releaseAnonymousAttributeMasks();
  bool bindTargetAgain(NyxDictionary& model);

  QAVUnicodeString _operation;
  NyxDicLink<NyxDicGenericClass> _targetClass;
  NyxOrderedSet<NyxDicLink<NyxDicGenericClass>> _listingClasses;  ///< The target, and the earlier ones.
  std::vector<NyxDicUsingAttributeMask> _ATTRIBUTES;
  std::vector<QAVRef<NyxDicAttributeMask>> _anonymousAttributeMasks;
};
