#pragma once

#include <string_view>
#include <vector>

#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofObject.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicXLink.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicXMLAttributes.h"
#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"
#include "platform/component/QAVRef.h"

class NyxDicEmofElement;
class NyxDicTagWriter;
using QAVListPtrNyxDicEmofElement = QAVListPtr<NyxDicEmofElement>;

/// An element of a behaviour file. Its XML attributes arrive as text properties; its nested XML elements are held under
/// properties named after their tags, either contained (this element is their owner) or, for an "href", only
/// referenced.
///
/// A reference is bound whatever its target is, so the value of a property is of a known class only after a checked
/// cast. Elements are handed out without a reference, and live until the behaviour dictionary is flushed or lets go of
/// their package: hold a reference to keep one beyond that.
class NyxDicEmofElement : public NyxDicEmofObject {
  QAV_DECLARE_CLASS(NyxDicEmofElement, NyxDicEmofObject);

 public:
  explicit NyxDicEmofElement(WEMDicTYPE kind) : NyxDicEmofObject(kind) {}
  ~NyxDicEmofElement() override;

  bool isNyxDicObj() const override { return false; }
  const NyxDicIdentificator& id() const { return _id; }
  virtual HRESULT getId(QAVString& id) const;
  /// The owner's label tag, "." and the id; failing that the name, or the XML tag.
  QAVUnicodeString getNLSTag() const override;
  void dump(QAVOmxTextStream& stream, unsigned indent) const override;

  /// Flushes the contained elements, and lets go of the referenced ones.
  HRESULT FlushAll() override;

  // Properties

  /// Takes an XML attribute: here only "id". Any other gives an error line and `E_NOTIMPL`.
  virtual HRESULT addPropertyValue(std::string_view name, std::string_view value);
  /// Appends an element to a property. One that has an owner already cannot be contained.
  HRESULT addPropertyValue(std::string_view name, NyxDicEmofElement* element, bool isContained);
  /// Creates and contains the element that a nested tag stands for. The base knows no tag.
  virtual HRESULT createPropertyElement(std::string_view name, NyxDicEmofElement*& created, std::string_view type);
  /// Has the current factory create the element, and contains it. `created` is null after a failure.
  HRESULT createAndAddPropertyElement(std::string_view name, const char* metaClass, NyxDicEmofElement*& created);

  /// The first element of a property; `S_FALSE` when there is none. `*element` must be null.
  HRESULT getPropertyValue(std::string_view name, NyxDicEmofElement** element) const;
  /// Appends the elements of a property; `S_FALSE` when there is none.
  HRESULT getPropertyValues(std::string_view name, QAVListPtrNyxDicEmofElement& elements) const;
  /// Property by property.
  std::vector<NyxDicEmofElement*> containedElements() const;
  /// Every value of every property, contained or referenced: once for each reference that the element holds.
  std::vector<NyxDicEmofElement*> heldElements() const;
  HRESULT getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const override;

  // Cross references

  /// Records a reference, which the behaviour dictionary binds at the end of the load.
  virtual HRESULT addPendingHypertextReference(const QAVUnicodeString& href, const QAVUnicodeString& propertyName);
  /// Binds the references in order, loading the files they name. The first that fails stays, with those after it.
  HRESULT solvePendingHypertextReferences();
  bool hasPendingHypertextReferences() const { return !_pendingReferences.empty(); }

  // Writing

  /// Appends the XML attributes in the order they are written.
  HRESULT GetAllAttributes(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values, int isDetailed) const;
  /// Appends the element in the form of a behaviour file.
  HRESULT buildCacheBuffer(QAVUnicodeString& buffer) const;
  HRESULT buildCacheBufferOpenTag(QAVUnicodeString& buffer) const;  ///< Without the final ">".
  HRESULT buildCacheBufferCloseTag(QAVUnicodeString& buffer) const;
  /// What `buildCacheBuffer` writes. The base has no written form.
  virtual HRESULT writeCache(NyxDicTagWriter& writer) const;

  /// Writes `<tag href="..."/>`.
  static HRESULT writeReference(NyxDicTagWriter& writer, std::string_view tag, std::string_view href);

 protected:
  /// The base has none: an error line and `E_NOTIMPL`.
  virtual HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const;
  /// Opens the tag with its attributes; the caller closes it.
  HRESULT openTag(NyxDicTagWriter& writer) const;
  /// Writes the tag around the contained elements.
  HRESULT writeWithContents(NyxDicTagWriter& writer) const;
  void writeContents(NyxDicTagWriter& writer) const;

  /// Writes the elements of a property that are of the class, contained or not.
  template <class Element>
  void writeValues(NyxDicTagWriter& writer, std::string_view name) const {
    QAVListPtrNyxDicEmofElement values;
    getPropertyValues(name, values);
    for (const NyxDicEmofElement* value : values) {
      if (nyx_element_cast<Element>(value)) value->writeCache(writer);
    }
  }

  /// `getPropertyValue` for a property that must hold an `Element`. Anything else gives an error line and `E_FAIL`.
  template <class Element>
  HRESULT getTypedValue(std::string_view name, Element** element) const {
    NyxDicEmofElement* value = element ? *element : nullptr;
    if (const HRESULT rc = getPropertyValue(name, element ? &value : nullptr); rc != S_OK) return rc;
    *element = nyx_element_cast<Element>(value);
    return *element ? S_OK : refuseValue(name, *value);
  }

 private:
  struct Value {
    QAVRef<NyxDicEmofElement> element;
    bool isContained;
  };

  HRESULT refuseValue(std::string_view name, const NyxDicEmofElement& value) const;
  HRESULT bindReference(const NyxDicXLinkProperty& reference);
  HRESULT checkHasTag() const;

  NyxDicIdentificator _id;
  bool _isSolving = false;
  NyxOrderedMap<NyxDicIdentificator, std::vector<Value>> _properties;
  std::vector<NyxDicXLinkProperty> _pendingReferences;
};
