/*
 * Holds the property values of a behaviour element and writes the element as XML. One map leads
 * from a property name to its values, each a counted reference with a flag that tells whether this
 * element owns it. Lookups by name ignore the flag, while flushing, destruction, nested
 * declarations and the writing of contents follow only the owned values. The buffer methods set up
 * a tag writer on the caller's text; a whole element then goes through the virtual `writeCache`,
 * for which derived classes have `openTag`, `writeContents` and `writeWithContents`.
 */
#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofElement.h"

#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofFactory.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

// Children are only released from their owner here, not flushed. Without this step, a child that
// outlives the element would keep pointing to a destroyed owner.
NyxDicEmofElement::~NyxDicEmofElement() {
  // A caller may still hold one of them.
  for (NyxDicEmofElement* child : containedElements()) child->clearOwner();
}

HRESULT NyxDicEmofElement::getId(QAVString& id) const {
  id = _id.asInefficientQAVString();
  return S_OK;
}

QAVUnicodeString NyxDicEmofElement::getNLSTag() const {
  if (_id.IsNull()) return NyxDicEmofObject::getNLSTag();
  // With the owner tag "Logic" and the id "Step" the label is "Logic.Step"; with an empty owner
  // tag it is "Step", without a leading dot.
  QAVUnicodeString tag = ownerLabelTag();
  if (!tag.empty()) tag += '.';
  return std::move(tag) + _id.view();
}

void NyxDicEmofElement::dump(QAVOmxTextStream& stream, unsigned indent) const {
  NyxDicEmofObject::dump(stream, indent);
  stream << ", _id=" << _id;
}

HRESULT NyxDicEmofElement::FlushAll() {
  // Children are flushed and released first, because clearing the properties below may drop the
  // last reference to them.
  for (NyxDicEmofElement* child : containedElements()) {
    child->FlushAll();
    child->clearOwner();
  }
  // Two elements that refer to each other hold a counted reference each way, and emptying the map
  // is what breaks such a cycle.
  _properties.clear();
  _pendingReferences.clear();
  return NyxDicEmofObject::FlushAll();
}

// ---- Properties -----------------------------------------------------------------------------------------------------

HRESULT NyxDicEmofElement::addPropertyValue(std::string_view name, std::string_view value) {
  if (name != "id") {
    NYX_ERROR("failed to set " << name << "='" << value << "'");
    return E_NOTIMPL;
  }
  _id = NyxDicIdentificator(value);
  return S_OK;
}

HRESULT NyxDicEmofElement::addPropertyValue(std::string_view name, NyxDicEmofElement* element, bool isContained) {
  if (!element) return NYX_ERROR("Invalid input propertyValue");
  // Ownership is settled before anything is stored, so a refused element leaves the properties
  // unchanged.
  if (isContained && FAILED(element->setOwnedBy(this))) return E_FAIL;
  // The empty entry gets its first value at once, so a property that can be found has at least one
  // value. `getPropertyValue` relies on this when it takes the front.
  if (!_properties.contains(name)) _properties.insert({NyxDicIdentificator(name), {}});
  _properties.find(name)->value.push_back({QAVRef<NyxDicEmofElement>::retain(element), isContained});
  return S_OK;
}

HRESULT NyxDicEmofElement::createPropertyElement(std::string_view, NyxDicEmofElement*&, std::string_view) {
  NYX_ERROR("NOT IMPLEMENTED");
  return E_NOTIMPL;
}

HRESULT NyxDicEmofElement::createAndAddPropertyElement(std::string_view name, const char* metaClass,
                                                       NyxDicEmofElement*& created) {
  created = nullptr;
  // This reference keeps the new element alive until the property holds its own; if adding fails,
  // it lets go of the element on return.
  const QAVRef<NyxDicEmofElement> element = NyxDicEmofFactory::createWithCurrent(metaClass);
  if (!element) return NYX_ERROR("Could not create a '" << metaClass << "' for the property " << name);
  if (FAILED(addPropertyValue(name, element.get(), /*isContained=*/true))) {
    return NYX_ERROR("Could not add the new Property Value with the name " << name);
  }
  // The plain pointer outlasts the local reference because the property now holds the element.
  created = element.get();
  return S_OK;
}

HRESULT NyxDicEmofElement::getPropertyValue(std::string_view name, NyxDicEmofElement** element) const {
  if (!element || *element) return NYX_ERROR("- Invalid Input argument oElement");
  const auto* property = _properties.find(name);
  if (!property) return S_FALSE;
  const std::vector<Value>& values = property->value;
  // Several values are no failure: the one added first is handed out.
  if (values.size() > 1) NYX_WARNING("More then one element with this propertyName " << name << " " << values.size());
  *element = values.front().element.get();
  return S_OK;
}

// A missing property leaves `elements` untouched. `writeValues` counts on that, as it ignores the
// result and then has nothing to write.
HRESULT NyxDicEmofElement::getPropertyValues(std::string_view name, QAVListPtrNyxDicEmofElement& elements) const {
  const auto* property = _properties.find(name);
  if (!property) return S_FALSE;
  for (const Value& value : property->value) elements.Append(value.element.get());
  return S_OK;
}

HRESULT NyxDicEmofElement::getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const {
  for (NyxDicEmofElement* child : containedElements()) declarations.Append(child);
  return S_OK;
}

// Builds a new list on each call, so a caller may change the properties while it walks the result.
// The pointers in it are plain and keep no element alive.
std::vector<NyxDicEmofElement*> NyxDicEmofElement::containedElements() const {
  std::vector<NyxDicEmofElement*> children;
  // By position: a walk would copy each property's values.
  for (std::size_t position = 0; position < _properties.size(); ++position) {
    for (const Value& value : _properties.at(position).value) {
      if (value.isContained) children.push_back(value.element.get());
    }
  }
  return children;
}

std::vector<NyxDicEmofElement*> NyxDicEmofElement::heldElements() const {
  std::vector<NyxDicEmofElement*> held;
  // Goes by position to avoid the same copies as in `containedElements`.
  for (std::size_t position = 0; position < _properties.size(); ++position) {
    for (const Value& value : _properties.at(position).value) held.push_back(value.element.get());
  }
  return held;
}

// Ends `getTypedValue` when a value exists but is of another class. A missing property does not
// come here, since its `S_FALSE` is returned earlier.
HRESULT NyxDicEmofElement::refuseValue(std::string_view name, const NyxDicEmofElement& value) const {
  return NYX_ERROR("Illegal reference to '" << value.getXNLSTag() << "' as the '" << name << "' of '" << getXNLSTag()
                                            << "'");
}

// ---- Writing --------------------------------------------------------------------------------------------------------

HRESULT NyxDicEmofElement::listXMLAttributes(NyxDicXMLAttributes&) const {
  NYX_ERROR("method is not implemented for element '" << *this << "'");
  return E_NOTIMPL;
}

HRESULT NyxDicEmofElement::GetAllAttributes(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values,
                                            int /*isDetailed*/) const {
  NyxDicXMLAttributes attributes;
  const HRESULT rc = listXMLAttributes(attributes);
  // Attributes gathered before a failure are appended too, so after a failed result the two lists
  // may hold part of the attributes.
  attributes.appendTo(names, values);
  return rc;
}

HRESULT NyxDicEmofElement::writeCache(NyxDicTagWriter&) const {
  NYX_ERROR("cache persistency is not implemented for element '" << *this << "'");
  return E_NOTIMPL;
}

HRESULT NyxDicEmofElement::buildCacheBuffer(QAVUnicodeString& buffer) const {
  NyxDicTagWriter writer(buffer);
  return writeCache(writer);
}

HRESULT NyxDicEmofElement::buildCacheBufferOpenTag(QAVUnicodeString& buffer) const {
  // Checked before a writer exists, so an element without a usable tag name leaves the buffer as
  // it was.
  if (FAILED(checkHasTag())) return E_FAIL;
  NyxDicTagWriter writer(buffer);
  return openTag(writer);
}

HRESULT NyxDicEmofElement::buildCacheBufferCloseTag(QAVUnicodeString& buffer) const {
  if (FAILED(checkHasTag())) return E_FAIL;
  NyxDicTagWriter writer(buffer);
  // The opening tag came from another writer, so this one has to be told which tag is open. The
  // flag states that children stand in between, which calls for a separate closing tag.
  writer.resume(GetTag(), /*hasChildren=*/true);
  return writer.close();
}

HRESULT NyxDicEmofElement::checkHasTag() const {
  const QAVUnicodeString tag = GetTag();
  return NyxDicTagWriter::isName(tag) ? S_OK
                                      : NYX_ERROR("Still need to implement method for '" << tag << "' element !");
}

// The attributes are written even when listing them fails, and the tag stays open in either case.
// The caller therefore has to close it whatever the result is.
HRESULT NyxDicEmofElement::openTag(NyxDicTagWriter& writer) const {
  writer.open(GetTag());
  NyxDicXMLAttributes attributes;
  const HRESULT rc = listXMLAttributes(attributes);
  attributes.writeTo(writer);
  return rc;
}

void NyxDicEmofElement::writeContents(NyxDicTagWriter& writer) const {
  // The result of a child is not looked at, so one that fails does not keep its siblings from
  // being written.
  for (const NyxDicEmofElement* child : containedElements()) child->writeCache(writer);
}

// The result is that of closing the tag; it does not tell whether an attribute or a child failed.
HRESULT NyxDicEmofElement::writeWithContents(NyxDicTagWriter& writer) const {
  openTag(writer);
  writeContents(writer);
  return writer.close();
}

// Needs only the text of the link, not the target, so a reference can be written without the
// element that it names.
HRESULT NyxDicEmofElement::writeReference(NyxDicTagWriter& writer, std::string_view tag, std::string_view href) {
  writer.open(tag);
  writer.attribute("href", href);
  return writer.close();
}
