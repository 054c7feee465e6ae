// What may stand in any element or package: comments with their roles, and properties.

#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicOBRComment.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicProperty.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicBuilderTable.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLSAX2Handler.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicComment.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicOBRComment.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicRole.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicShortRole.h"

namespace {

/// Comments and roles are created as interfaces. The node gets the element behind, which its parent keeps alive.
template <class Parent, class Interface>
HRESULT createTextElement(NyxDicXMLNode& node, HRESULT (Parent::*create)(Interface**), const char* failure) {
  auto* parent = node.parent<Parent>();
  QAVRef<Interface> created;
  // A parent that is not a `Parent` and a creation that fails end in the same message. The null
  // test must come first, since `create` is called through the pointer.
  if (!parent || FAILED((parent->*create)(created.out()))) return node.error(failure);
  return node.setElement(mq::nyx_cast<NyxDicElement*>(created.get()));
}

// Packages and elements have separate creators for comments, so the parent's kind selects the set.
// Roles have one legal parent, an OBRComment: a Role directly in a package matches neither comment
// tag and ends in the stack error.
HRESULT createCommentLike(NyxDicXMLNode& node) {
  const bool isInPackage = node.parentKind() == WEMDicPACKAGE;
  if (node.tag() == "Comment") {
    return isInPackage
               ? createTextElement(node, &NyxDicPackage::CreateComment, "-NyxDicPackage::CreateComment() failed ")
               : createTextElement(node, &NyxDicElement::CreateComment, "-WEMIDicElement::CreateComment() failed ");
  }
  if (node.tag() == "OBRComment") {
    return isInPackage
               ? createTextElement(node, &NyxDicPackage::CreateOBRComment, "-NyxDicPackage::CreateOBRComment() failed ")
               : createTextElement(node, &NyxDicElement::CreateOBRComment,
                                   "-WEMIDicElement::CreateOBRComment() failed ");
  }
  if (node.parentKind() != WEMDicOBRCOMMENT) {
    return node.error("-Internal stack_ParentStack and _ParentTypeStack are corrupted");
  }
  return node.tag() == "Role"
             ? createTextElement(node, &NyxDicOBRComment::CreateRole, "-WEMIDicOBRComment::CreateRole() failed ")
             : createTextElement(node, &NyxDicOBRComment::CreateShortRole,
                                 "-WEMIDicOBRComment::CreateShortRole() failed ");
}

// Any tag not tested here counts as a short role. A further tag for this builder therefore needs
// its own case here and in createCommentLike.
WEMDicTYPE commentKindOf(const QAVUnicodeString& tag) {
  if (tag == "Comment") return WEMDicCOMMENT;
  if (tag == "OBRComment") return WEMDicOBRCOMMENT;
  return tag == "Role" ? WEMDicROLE : WEMDicSHORTROLE;
}

HRESULT ProcessNode_CommentLike(NyxDicXMLNode& node) {
  // The node is still opened with its kind, though no element is made. Roles inside a skipped
  // OBRComment take this same way out, so createTextElement never looks for the comment that was
  // not created.
  if (!node.handler().isProcessingComments()) return node.openWithoutElement(commentKindOf(node.tag()));
  // The recipe names no permitted parents, as createCommentLike tests the parent itself.
  return node.build({
      .identity = NyxDicElementRecipe::Anonymous,
      .create = createCommentLike,
      .otherAttributes = nullptr,
      .takesText = true,
      .messages = {.noParent = "Could not identify parent object for {tag}",
                   .notCreated = "Could not create {tag} for '{parent}'"},
  });
}

// Tries the parent as an element, then as a package, and fails when it is neither. The package's
// creator takes pointers to its texts, so the narrow value needs a named local that lasts through
// the call.
HRESULT createPropertyElement(NyxDicXMLNode& node) {
  const std::string_view value = node.value("Value");
  if (auto* element = node.parent<NyxDicElement>()) {
    return element->createProperty(QAVUnicodeString(node.name().view()), QAVUnicodeString(value),
                                   node.out<NyxDicProperty>());
  }
  auto* package = node.parent<NyxDicPackage>();
  const QAVString narrowValue(value);
  return package ? package->createProperty(&node.name(), &narrowValue, node.out<NyxDicProperty>()) : E_FAIL;
}

// The recipe deals with the name alone; createPropertyElement fetches "Value" itself.
HRESULT ProcessNode_Property(NyxDicXMLNode& node) {
  return node.build({
      .identity = NyxDicElementRecipe::NameOnly,
      .create = createPropertyElement,
      .otherAttributes = nullptr,
      .messages =
          {.badName = "Invalid Name format for 'Property' {name}='{@Value}'; ",
           .noParent =
               "Failed to recover parent object from GetFromStack while processing 'Property' {name}='{@Value}'; ",
           .notCreated = "Could not create Property {name}='{@Value}'; "},
  });
}

}  // namespace

void addAnnotationBuilders(NyxDicBuilderTable& table) {
  // One builder serves four tags and tells them apart by the node's tag, so this list and the
  // tests on the tag must stay in step.
  table.add({"Comment", "OBRComment", "Role", "ShortRole"}, ProcessNode_CommentLike);
  table.add("Property", ProcessNode_Property);
}
