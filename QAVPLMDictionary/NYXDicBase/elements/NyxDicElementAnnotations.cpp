// The children that any element can have, comments and properties, and the labels that a member keeps.

#include <unordered_map>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicComment.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicLabelCache.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicOBRComment.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicProperty.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicReplaceableChild.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicComment.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicOBRComment.h"
#include "platform/knowledge/QAVHwoPropertiesKeysPrivate.h"

struct NyxDicElement::Annotations {
  NyxHashList properties;
  NyxDicReplaceableChild<NyxDicComment> comment;
  NyxDicReplaceableChild<NyxDicOBRComment> obrComment;
  std::unique_ptr<NyxDicLabelCache> labels;
  std::unique_ptr<KindDetails> kindDetails;
};

/// As few elements have annotations, each of them pays an entry here rather than every element a pointer. Never
/// destroyed, since elements may outlive the statics at exit.
auto& NyxDicElement::annotationsOfElements() {
  static auto& annotations = *new std::unordered_map<const NyxDicElement*, std::unique_ptr<Annotations>>;
  return annotations;
}

NyxDicElement::NyxDicElement(WEMDicTYPE kind) : NyxDicNamed(kind) {}

NyxDicElement::~NyxDicElement() {
  // Taken out of the table before they are destroyed, as their children may leave the table too.
  if (hasAnnotations()) annotationsOfElements().extract(this);
}

NyxDicElement::Annotations& NyxDicElement::annotations() const {
  if (Annotations* own = ownAnnotations()) return *own;
  setHasAnnotations();
  return *(annotationsOfElements()[this] = std::make_unique<Annotations>());
}

NyxDicElement::Annotations* NyxDicElement::ownAnnotations() const {
  return hasAnnotations() ? annotationsOfElements().at(this).get() : nullptr;
}

NyxDicElement::KindDetails* NyxDicElement::kindDetails() const {
  const Annotations* const own = ownAnnotations();
  return own ? own->kindDetails.get() : nullptr;
}

NyxDicElement::KindDetails& NyxDicElement::keepKindDetails(std::unique_ptr<KindDetails> details) {
  return *(annotations().kindDetails = std::move(details));
}

NyxDicLabelCache& NyxDicElement::labelCache() const {
  std::unique_ptr<NyxDicLabelCache>& labels = annotations().labels;
  if (!labels) labels = std::make_unique<NyxDicLabelCache>();
  return *labels;
}

NyxDicComment* NyxDicElement::createComment() { return annotations().comment.createFor(*this, "Comment"); }

NyxDicOBRComment* NyxDicElement::createOBRComment() { return annotations().obrComment.createFor(*this, "OBRComment"); }

NyxDicComment* NyxDicElement::comment() const {
  const Annotations* const own = ownAnnotations();
  return own ? own->comment.get() : nullptr;
}

NyxDicOBRComment* NyxDicElement::obrComment() const {
  const Annotations* const own = ownAnnotations();
  return own ? own->obrComment.get() : nullptr;
}

HRESULT NyxDicElement::CreateComment(WEMIDicComment** comment) { return mq::bind_Interface(createComment(), comment); }

HRESULT NyxDicElement::CreateOBRComment(WEMIDicOBRComment** comment) {
  return mq::bind_Interface(createOBRComment(), comment);
}

HRESULT NyxDicElement::GetComment(WEMIDicComment** comment) const {
  return mq::bind_Interface(this->comment(), comment);
}

HRESULT NyxDicElement::GetOBRComment(WEMIDicOBRComment** comment) const {
  return mq::bind_Interface(obrComment(), comment);
}

const NyxHashList& NyxDicElement::properties() const {
  static const NyxHashList none;
  const Annotations* const own = ownAnnotations();
  return own ? own->properties : none;
}

NyxDicProperty* NyxDicElement::addProperty(const NyxDicIdentity& identity) {
  return NyxDicObjCreateIfNotExists<NyxDicProperty>(identity, annotations().properties, this);
}

void NyxDicElement::storePropertyValue(NyxDicProperty& property, const QAVUnicodeString& value) {
  property.setValue(value);
  if (property.name() == "DatabaseName" && !value.empty()) dictionary()->insertIntoDatabaseNameIndex(value, this);
}

HRESULT NyxDicElement::createProperty(const QAVUnicodeString& name, const QAVUnicodeString& value,
                                      NyxDicProperty** property) {
  if (name.empty()) return E_FAIL;
  NyxDicProperty* created = addProperty(NyxDicIdentity(name));
  if (property) *property = created;
  if (!created || value.empty()) {
    NYX_TRACE(0, "--- Warning -- invalid declaration [Name='" << name << "' Value='" << value << "'] on '"
                                                              << GetXNLSTag() << "'");
    return S_FALSE;
  }
  storePropertyValue(*created, value);
  return S_OK;
}

HRESULT NyxDicElement::createProperty(const QAVString* name, const QAVString* value, NyxDicProperty** property) {
  NYX_TRACE(0, "--- Obsolete method --- this='" << GetXNLSTag() << "', iName='" << (name ? name->view() : "")
                                                << "', iValue='" << (value ? value->view() : "")
                                                << "', _PROPERTIES.Size()=" << properties().Size());
  NyxDicProperty* created = addProperty(NyxDicIdentity(name, nullptr));
  if (property) *property = created;
  if (created && value) storePropertyValue(*created, QAVUnicodeString(value->view()));
  return created ? S_OK : E_FAIL;
}

QAVUnicodeString NyxDicElement::getPropertyValue(const QAVUnicodeString& name) const {
  QAVUnicodeString value;
  if (SUCCEEDED(NyxDicElement::getPropertyValue(name, value, false))) return value;
  NYX_TRACE(3, "Property '" << name << "' does not exist for '" << GetXNLSTag() << "'");
  return {};
}

HRESULT NyxDicElement::getPropertyValue(const QAVUnicodeString& name, QAVUnicodeString& value, unsigned char) const {
  const auto* property = properties().find<NyxDicProperty>(name);
  if (!property) return getAttribute(name, value);
  value = property->getValue();
  return value.empty() ? S_FALSE : S_OK;
}

HRESULT NyxDicElement::getPropertyNamesAndValues(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values,
                                                 unsigned char) const {
  for (const NyxDicProperty* property : properties().as<NyxDicProperty>()) {
    names.Append(property->Name());
    values.Append(property->getValue());
  }
  return names.empty() ? E_FAIL : S_OK;
}

HRESULT NyxDicElement::setAttribute(std::string_view name, std::string_view value) {
  NYX_TRACE(1, "--- INFO --- Creating a Property for the unexpected tag '"
                   << name << "=\"" << value << "\"' declared by '" << GetXNLSTag() << "'");
  if (NyxDicProperty* property = addProperty(NyxDicIdentity(NyxDicIdentificator(name)))) {
    storePropertyValue(*property, QAVUnicodeString(value));
    return S_OK;
  }

  const QAVUnicodeString failure = "Failed to process tag/Property " + QAVUnicodeString(name) + "='" + value +
                                   "' while processing '" + GetXNLSTag() + "'";
  // A class may have derived this property from its other attributes already.
  if (kind() != WEMDicCLASS || name != QAVHwoPropertiesKeysPrivate::InstantiationType) return NYX_ERROR(failure);
  NYX_WARNING(failure);
  return S_FALSE;
}

HRESULT NyxDicElement::getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const {
  for (NyxDicObj* property : properties()) declarations.Append(property);
  return S_OK;
}

void NyxDicElement::collectChildLists(Lists& lists) {
  if (Annotations* own = ownAnnotations()) lists.push_back(&own->properties);
}

void NyxDicElement::childRemoved(const NyxDicObj& child) {
  NyxDicNamed::childRemoved(child);
  Annotations* const own = ownAnnotations();
  if (!own) return;
  own->comment.forget(child);
  own->obrComment.forget(child);
}

HRESULT NyxDicElement::FlushAll() {
  if (Annotations* own = ownAnnotations()) {
    own->comment.removeAll(*this);
    own->obrComment.removeAll(*this);
    RemoveFromDictionary(own->properties);
  }
  return NyxDicNamed::FlushAll();
}
