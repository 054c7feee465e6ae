#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"
#include "platform/system/QAVDbBinary.h"

class NyxDicXMLNode;
class NyxDicXMLSAX2Handler;
class QAVISAXAttributes;
struct QAVSAXAttribute;

/// Treats one XML attribute of a node whose element has been created. A failure ends the element. The common ones are
/// in AttributeProcessors.h.
using NyxDicAttributeProcessor = HRESULT (*)(NyxDicXMLNode& node, std::string_view name, std::string_view value);

/// Hands the attribute to the element's `setAttribute`.
HRESULT ProcessAttribute_Set(NyxDicXMLNode& node, std::string_view name, std::string_view value);

/// What sets one kind of XML element apart from the others. `NyxDicXMLNode::build` does the rest: it reads and checks
/// the identity, checks the parent, has the element created, and hands it the other attributes.
///
/// Write it in the call, naming only what differs from the defaults:
///
///     HRESULT ProcessNode_Mask(NyxDicXMLNode& node) {
///       return node.build({
///           .parents = {WEMDicPACKAGE},
///           .create = [](NyxDicXMLNode& n) { return createThrough(n, &NyxDicPackage::createMask); },
///           .messages = {.notCreated = "Could not create {tag} '{name}' [{uuid}]"},
///       });
///     }
struct NyxDicElementRecipe {
  /// The attributes that identify the element. Their form is checked, and they are not handed on.
  enum Identity { NameAndUuid, NameOnly, Anonymous };

  /// What becomes of the uuid when references are solved by name.
  enum UuidByName { UuidKept, UuidDepreciated, UuidDepreciatedWhenEmpty };

  struct AttributeRule {
    std::string_view name;
    NyxDicAttributeProcessor process;
  };

  /// The error lines of each refusal. A line feed starts another error line, an empty text writes none, and every line
  /// ends with the location. These words are replaced:
  ///
  ///     {tag} {name} {uuid}   as the node has them       {@X}         the value of the attribute X
  ///     {parent} {element}    their `GetXNLSTag`         {attribute}  the name of the refused attribute
  ///     {parentTag} {parentName} {parentNLSTag}
  struct Messages {
    const char* badUuid = " Invalid Uuid format for {tag} '{name}' [{uuid}]";
    const char* badName = " Invalid Name format for {tag} '{name}' [{uuid}]";
    /// When no element is open. Null for a builder that does not tell this from a wrong parent.
    const char* noParent = nullptr;
    const char* wrongParent = " Internal stack_ParentStack and _ParentTypeStack are corrupted";
    const char* notCreated = " Could not create {tag} '{name}' [{uuid}]";
    const char* refusedAttribute = "Failed to process attribute '{attribute}' for element '{element}'; ";
    bool withLocation = true;
  };

  Identity identity = NameAndUuid;
  std::string_view nameAttribute = "Name";
  UuidByName uuidByName = UuidKept;

  /// The kinds of element that it may stand in. Empty for any element.
  std::initializer_list<WEMDicTYPE> parents = {};

  /// Has the parent create the element, and tells the node through `out` or `setElement`. Whatever must happen before
  /// the first attribute is applied belongs here too.
  HRESULT (*create)(NyxDicXMLNode& node) = nullptr;
  /// A failed creation answers its own code rather than `E_FAIL`.
  bool keepsCreationCode = false;

  /// The attributes with a treatment of their own. A rule holds even for an identity attribute.
  std::initializer_list<AttributeRule> attributes = {};
  /// A bit for the size of each rule's name, the last one for 63 bytes and more. Most XML attributes have no rule, and
  /// their size alone tells it, without a comparison with each rule. Made with the recipe, from `attributes`.
  std::uint64_t ruleNameSizes = sizeBitsOf(attributes);
  /// The treatment of all the others. Null when the element's attributes are not read at all.
  NyxDicAttributeProcessor otherAttributes = ProcessAttribute_Set;

  /// The character data inside the element is its text or value.
  bool takesText = false;
  /// False for a node that only adds to its parent: what it encloses still sees that parent.
  bool isPushed = true;

  Messages messages = {};

  static constexpr std::uint64_t sizeBit(std::size_t size) { return std::uint64_t{1} << (size < 63 ? size : 63); }
  static constexpr std::uint64_t sizeBitsOf(std::initializer_list<AttributeRule> rules) {
    std::uint64_t sizes = 0;
    for (const AttributeRule& rule : rules) sizes |= sizeBit(rule.name.size());
    return sizes;
  }
};

/// One start tag of a package file on its way to becoming an element: what a builder is given. It lives for the call.
///
/// A builder is a function `HRESULT ProcessNode_<Tag>(NyxDicXMLNode&)`, listed in `NyxDicBuilderTable`. An ordinary one
/// is a single call of `build`; one that has more to check does so before or after that call. When the builder
/// succeeds the handler opens the element, so that its children find it.
class NyxDicXMLNode {
 public:
  /// Where `build` gave up.
  enum class Refusal { None, Uuid, Name, Parent, Creation, Attribute };

  /// Stands for the out-argument of a create operation, whether that is a `T**` or a `T*&`.
  template <class Element>
  class Out {
   public:
    explicit Out(NyxDicXMLNode& node) : _node(node) {}
    Out(const Out&) = delete;
    ~Out() { _node.setElement(_created); }

    operator Element**() { return &_created; }
    operator Element*&() { return _created; }

   private:
    NyxDicXMLNode& _node;
    Element* _created = nullptr;
  };

  /// Texts whose storage one node after the other uses, so that reading an element allocates only what is kept.
  struct Buffers {
    QAVString name;
    QAVUnicodeString uuid;
  };

  NyxDicXMLNode(NyxDicXMLSAX2Handler& handler, Buffers& buffers, const QAVUnicodeString& uri,
                const QAVUnicodeString& tag, const QAVISAXAttributes& attributes);
  NyxDicXMLNode(const NyxDicXMLNode&) = delete;
  NyxDicXMLNode& operator=(const NyxDicXMLNode&) = delete;

  /// Builds the element. Nothing is undone after a failure: an element that was created stays with its parent until
  /// the driver removes the packages of the load.
  HRESULT build(const NyxDicElementRecipe& recipe);
  Refusal refusal() const { return _refusal; }

  // The start tag

  const QAVUnicodeString& tag() const { return _tag; }
  const QAVUnicodeString& namespaceURI() const { return _uri; }
  /// Empty when the attribute is absent.
  std::string_view value(std::string_view attribute) const;
  /// Whether `build` has come to that attribute: it is present, and none before it was refused.
  bool hasMet(std::string_view attribute) const;

  // The identity, once `build` has read it

  const QAVString& name() const { return _buffers.name; }
  /// After depreciation, where that applies.
  const QAVUnicodeString& uuidText() const { return _buffers.uuid; }
  /// Empty when the text is.
  const QAVDbBinary& uuid() const { return _uuid; }

  // Parent and element

  /// The innermost open element, or null.
  NyxDicObj* parent() const { return _parent; }
  /// `WEMDicUNDEF` outside any element.
  WEMDicTYPE parentKind() const { return _parentKind; }
  /// Null when the parent is of another class.
  template <class Parent>
  Parent* parent() const {
    return nyx_element_cast<Parent>(_parent);
  }

  /// Null until it has been created.
  NyxDicObj* element() const { return _element; }
  template <class Element>
  Element* element() const {
    if constexpr (std::is_same_v<Element, NyxDicElement>) return _declaration;
    return nyx_element_cast<Element>(_element);
  }

  /// Gives a create operation the place for the node's element. The element is known at the end of that statement.
  template <class Element>
  Out<Element> out() {
    return Out<Element>(*this);
  }
  /// Makes that the node's element. Always `S_OK`: `build` takes a null element for a failed creation.
  HRESULT setElement(NyxDicObj* element);
  HRESULT setElement(NyxDicElement* element);
  /// Opens the node as that kind although it has no dictionary object. Always `S_OK`.
  HRESULT openWithoutElement(WEMDicTYPE kind);

  /// What the handler opens once the builder has succeeded.
  WEMDicTYPE kind() const { return _kind; }
  bool isPushed() const { return _isPushed; }
  bool takesText() const { return _takesText; }

  // The load

  NyxDicXMLSAX2Handler& handler() const { return _handler; }
  NyxDictionary& dictionary() const;
  /// Build-time mode, in a package that is to be checked.
  bool isChecked() const;
  /// The namespace of the package that is being read.
  const QAVUnicodeString& packageNamespace() const;
  /// What error lines end with: a blank, then file, line and column.
  QAVUnicodeString location() const;

  /// Writes the error lines of a text in the form of `NyxDicElementRecipe::Messages`. Always `E_FAIL`.
  HRESULT error(std::string_view message, bool withLocation = true) const;
  /// Tells the user of a loading error. `parameters` are separated by ";".
  void reportLoadingError(const QAVUnicodeString& messageKey, const QAVUnicodeString& parameters) const;

 private:
  HRESULT readIdentity(const NyxDicElementRecipe& recipe);
  /// Finds the identity attributes in one pass, so that no attribute is compared with their names again.
  void findIdentity(const NyxDicElementRecipe& recipe);
  HRESULT checkParent(const NyxDicElementRecipe& recipe);
  HRESULT create(const NyxDicElementRecipe& recipe);
  HRESULT applyAttributes(const NyxDicElementRecipe& recipe);
  HRESULT refuse(Refusal refusal, const NyxDicElementRecipe& recipe, const char* message);
  QAVUnicodeString expand(std::string_view word) const;
  /// The name of the attribute that is being applied, or of the last one that was.
  std::string_view lastAttributeMet() const;

  NyxDicXMLSAX2Handler& _handler;
  Buffers& _buffers;
  const QAVUnicodeString& _uri;
  const QAVUnicodeString& _tag;
  const QAVISAXAttributes& _attributes;
  NyxDicObj* const _parent;
  const WEMDicTYPE _parentKind;

  QAVDbBinary _uuid;
  /// The identity attributes of the start tag; null when it has none, or when the recipe has none.
  const QAVSAXAttribute* _nameAttribute = nullptr;
  const QAVSAXAttribute* _uuidAttribute = nullptr;
  NyxDicObj* _element = nullptr;
  NyxDicElement* _declaration = nullptr;  ///< The same unless it is a package: spares each attribute a downcast.
  WEMDicTYPE _kind = WEMDicUNDEF;
  unsigned _attributesMet = 0;
  Refusal _refusal = Refusal::None;
  bool _isPushed = true;
  bool _takesText = false;
};

/// Creates the node's element through an operation of its parent that takes the name, the uuid and the out-argument.
template <class Parent, class Element>
HRESULT createThrough(NyxDicXMLNode& node, HRESULT (Parent::*create)(const QAVString*, const QAVDbBinary*, Element**)) {
  auto* parent = node.parent<Parent>();
  return parent ? (parent->*create)(&node.name(), &node.uuid(), node.out<Element>()) : E_FAIL;
}

template <class Parent, class Element>
HRESULT createThrough(NyxDicXMLNode& node, HRESULT (Parent::*create)(const QAVString*, const QAVDbBinary*, Element*&)) {
  auto* parent = node.parent<Parent>();
  return parent ? (parent->*create)(&node.name(), &node.uuid(), node.out<Element>()) : E_FAIL;
}

/// The same for an operation that takes the name alone.
template <class Parent, class Element>
HRESULT createThrough(NyxDicXMLNode& node, HRESULT (Parent::*create)(const QAVString*, Element**)) {
  auto* parent = node.parent<Parent>();
  return parent ? (parent->*create)(&node.name(), node.out<Element>()) : E_FAIL;
}

/// The same for an element without identity.
template <class Parent, class Element>
HRESULT createThrough(NyxDicXMLNode& node, HRESULT (Parent::*create)(Element**)) {
  auto* parent = node.parent<Parent>();
  return parent ? (parent->*create)(node.out<Element>()) : E_FAIL;
}
