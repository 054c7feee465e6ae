#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLNode.h"

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/NyxHash.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLSAX2Handler.h"

namespace {

constexpr std::string_view kUuidAttribute = "Uuid";

/// Null for an attribute that is passed over, as are the identity attributes.
NyxDicAttributeProcessor processorOf(const NyxDicElementRecipe& recipe, std::string_view attribute, bool isIdentity) {
  if (recipe.ruleNameSizes & NyxDicElementRecipe::sizeBit(attribute.size())) {
    for (const NyxDicElementRecipe::AttributeRule& rule : recipe.attributes) {
      if (nyxIsSameText(rule.name, attribute)) return rule.process;
    }
  }
  return isIdentity ? nullptr : recipe.otherAttributes;
}

std::string_view valueOf(const QAVSAXAttribute* attribute) { return attribute ? attribute->value : std::string_view(); }

/// Copies a text of the start tag into a buffer that the nodes reuse. The text lies in the parser's own buffers, never
/// in the copy, so emptying and appending will do: a general assignment, which allows for an overlap, costs more than
/// the copy itself for texts as short as these, and every element of the file passes here.
template <class Text>
Text& copyInto(Text& buffer, std::string_view text) {
  buffer.clear();
  // Most elements declare no uuid, and appending nothing still costs a call.
  return text.empty() ? buffer : buffer.Append(text);
}

}  // namespace

NyxDicXMLNode::NyxDicXMLNode(NyxDicXMLSAX2Handler& handler, Buffers& buffers, const QAVUnicodeString& uri,
                             const QAVUnicodeString& tag, const QAVISAXAttributes& attributes)
    : _handler(handler),
      _buffers(buffers),
      _uri(uri),
      _tag(tag),
      _attributes(attributes),
      _parent(handler.parentStack().top().element),
      _parentKind(handler.parentStack().top().kind) {
  _buffers.name.clear();
  _buffers.uuid.clear();
}

HRESULT NyxDicXMLNode::build(const NyxDicElementRecipe& recipe) {
  _isPushed = recipe.isPushed;
  _takesText = recipe.takesText;
  HRESULT rc = readIdentity(recipe);
  if (SUCCEEDED(rc)) rc = checkParent(recipe);
  if (SUCCEEDED(rc)) rc = create(recipe);
  if (SUCCEEDED(rc)) rc = applyAttributes(recipe);
  return rc;
}

HRESULT NyxDicXMLNode::readIdentity(const NyxDicElementRecipe& recipe) {
  if (recipe.identity == NyxDicElementRecipe::Anonymous) return S_OK;
  findIdentity(recipe);
  copyInto(_buffers.name, valueOf(_nameAttribute));

  if (recipe.identity == NyxDicElementRecipe::NameAndUuid) {
    QAVUnicodeString& uuid = copyInto(_buffers.uuid, valueOf(_uuidAttribute));
    if (_handler.isSolveRefByName() && recipe.uuidByName != NyxDicElementRecipe::UuidKept) {
      const bool whateverItIs = recipe.uuidByName == NyxDicElementRecipe::UuidDepreciated;
      _handler.depreciateUuid(uuid, whateverItIs ? WEMDicUNDEF : WEMDicVOLATILE);
    }
    if (FAILED(_handler.IsUuidFormatOK(uuid))) return refuse(Refusal::Uuid, recipe, recipe.messages.badUuid);
    if (!uuid.empty()) _uuid.BuildFromHexaDCE(uuid);
  }
  if (FAILED(_handler.IsNameFormatOK(name(), false))) return refuse(Refusal::Name, recipe, recipe.messages.badName);
  return S_OK;
}

void NyxDicXMLNode::findIdentity(const NyxDicElementRecipe& recipe) {
  const bool hasUuid = recipe.identity == NyxDicElementRecipe::NameAndUuid;
  for (const QAVSAXAttribute& attribute : _attributes.all()) {
    if (!_nameAttribute && nyxIsSameText(attribute.qualifiedName, recipe.nameAttribute)) {
      _nameAttribute = &attribute;
    } else if (hasUuid && !_uuidAttribute && nyxIsSameText(attribute.qualifiedName, kUuidAttribute)) {
      _uuidAttribute = &attribute;
    }
  }
}

HRESULT NyxDicXMLNode::checkParent(const NyxDicElementRecipe& recipe) {
  if (!_parent && recipe.messages.noParent) return refuse(Refusal::Parent, recipe, recipe.messages.noParent);
  const auto& kinds = recipe.parents;
  const bool isAccepted =
      std::empty(kinds) ? _parent != nullptr : std::find(kinds.begin(), kinds.end(), _parentKind) != kinds.end();
  return isAccepted ? S_OK : refuse(Refusal::Parent, recipe, recipe.messages.wrongParent);
}

HRESULT NyxDicXMLNode::create(const NyxDicElementRecipe& recipe) {
  const HRESULT rc = recipe.create(*this);
  if (SUCCEEDED(rc) && (_element || _kind != WEMDicUNDEF)) return S_OK;
  refuse(Refusal::Creation, recipe, recipe.messages.notCreated);
  return FAILED(rc) && recipe.keepsCreationCode ? rc : E_FAIL;
}

HRESULT NyxDicXMLNode::applyAttributes(const NyxDicElementRecipe& recipe) {
  _attributesMet = 0;
  for (const QAVSAXAttribute& attribute : _attributes.all()) {
    ++_attributesMet;
    const bool isIdentity = &attribute == _nameAttribute || &attribute == _uuidAttribute;
    const NyxDicAttributeProcessor process = processorOf(recipe, attribute.qualifiedName, isIdentity);
    if (!process) continue;
    const HRESULT rc = process(*this, attribute.qualifiedName, attribute.value);
    if (SUCCEEDED(rc)) continue;
    refuse(Refusal::Attribute, recipe, recipe.messages.refusedAttribute);
    return rc;
  }
  return S_OK;
}

HRESULT NyxDicXMLNode::refuse(Refusal refusal, const NyxDicElementRecipe& recipe, const char* message) {
  _refusal = refusal;
  return error(qav::text::viewOf(message), recipe.messages.withLocation);
}

std::string_view NyxDicXMLNode::value(std::string_view attribute) const { return _attributes.valueOf(attribute); }

std::string_view NyxDicXMLNode::lastAttributeMet() const {
  return _attributesMet ? _attributes.all()[_attributesMet - 1].qualifiedName : std::string_view();
}

bool NyxDicXMLNode::hasMet(std::string_view attribute) const {
  const auto met = _attributes.all().first(_attributesMet);
  return std::any_of(met.begin(), met.end(), [&](const auto& other) { return other.qualifiedName == attribute; });
}

HRESULT NyxDicXMLNode::setElement(NyxDicObj* element) {
  _element = element;
  _declaration = nyx_element_cast<NyxDicElement>(element);
  _kind = element ? element->kind() : WEMDicUNDEF;
  return S_OK;
}

HRESULT NyxDicXMLNode::setElement(NyxDicElement* element) {
  _element = _declaration = element;
  _kind = element ? element->kind() : WEMDicUNDEF;
  return S_OK;
}

HRESULT NyxDicXMLNode::openWithoutElement(WEMDicTYPE kind) {
  _element = _declaration = nullptr;
  _kind = kind;
  return S_OK;
}

NyxDictionary& NyxDicXMLNode::dictionary() const { return _handler.dictionary(); }

bool NyxDicXMLNode::isChecked() const { return _handler.isCheckingPackage(); }

const QAVUnicodeString& NyxDicXMLNode::packageNamespace() const { return _handler.currentNamespace(); }

QAVUnicodeString NyxDicXMLNode::location() const { return _handler.location(); }

HRESULT NyxDicXMLNode::error(std::string_view message, bool withLocation) const {
  while (!message.empty()) {
    QAVUnicodeString line;
    while (!message.empty() && message.front() != '\n') {
      const std::size_t wordEnd = message.front() == '{' ? message.find('}') : message.npos;
      if (wordEnd == message.npos) {
        line += message.front();
        message.remove_prefix(1);
      } else {
        line += expand(message.substr(1, wordEnd - 1));
        message.remove_prefix(wordEnd + 1);
      }
    }
    NYX_ERROR(line << (withLocation ? location() : ""));
    if (!message.empty()) message.remove_prefix(1);
  }
  return E_FAIL;
}

QAVUnicodeString NyxDicXMLNode::expand(std::string_view word) const {
  if (word == "tag") return _tag;
  if (word == "name") return QAVUnicodeString(name().view());
  if (word == "uuid") return uuidText();
  if (word == "attribute") return QAVUnicodeString(lastAttributeMet());
  if (word.starts_with('@')) return QAVUnicodeString(value(word.substr(1)));
  if (word == "element") return _element ? _element->GetXNLSTag() : "";
  if (word == "parent") return _parent ? _parent->GetXNLSTag() : "";
  if (word == "parentTag") return _parent ? _parent->GetTag() : "";
  if (word == "parentName") return _parent ? _parent->getName().asQUS() : "";
  if (word == "parentNLSTag") return _parent ? _parent->GetNLSTag() : "";
  return QAVUnicodeString("{") + word + "}";
}

void NyxDicXMLNode::reportLoadingError(const QAVUnicodeString& messageKey, const QAVUnicodeString& parameters) const {
  _handler.DisplayMsgBoxAndAssert(messageKey, parameters);
}
