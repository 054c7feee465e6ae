// The builders of the behaviour that a package declares: functions with their signatures, and methods.

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/classes/disciplines/NyxDicDiscipline.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikFunction.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikImplementation.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikMethod.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikParameter.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikProcedureForUsage.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikSignature.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicBuilderTable.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLNode.h"

namespace {

// References. Such an element creates nothing: its attributes go to its parent, "href" as "<tag>_href".

HRESULT forwardToParent(NyxDicXMLNode& node, std::string_view name, std::string_view value) {
  // The tag keeps references apart that share a parent: "href" on Usage arrives as "Usage_href"
  // and on UsedProcedure as "UsedProcedure_href". Under the bare name both would aim at one
  // attribute of the same ProcedureForUsage. Other attributes keep their names.
  const QAVUnicodeString forwardedName = name == "href" ? node.tag() + "_href" : QAVUnicodeString(name);
  const HRESULT rc = ProcessAttribute_Set(node, forwardedName, value);
  // Reported here under the forwarded name, which is why the recipe's own text for a refused
  // attribute is empty.
  if (FAILED(rc)) node.error("Failed to process attribute '" + forwardedName + "' for element '{element}'; ");
  return rc;
}

template <WEMDicTYPE parentKind>
HRESULT ProcessNode_Href(NyxDicXMLNode& node) {
  // The node takes its parent as its own element, so the attributes that it sets land on the
  // parent. It is not pushed, since the parent is already on the stack and would otherwise stand
  // there twice.
  return node.build({
      .identity = NyxDicElementRecipe::Anonymous,
      .parents = {parentKind},
      .create = [](NyxDicXMLNode& n) { return n.setElement(n.parent()); },
      .otherAttributes = forwardToParent,
      .isPushed = false,
      .messages = {.wrongParent = "Internal stack_ParentStack and _ParentTypeStack are corrupted !",
                   .refusedAttribute = ""},
  });
}

// Functions and signatures

/// An element that has a name and no uuid, and that its parent makes with `create`.
template <auto create>
HRESULT buildNamedBehaviour(NyxDicXMLNode& node, WEMDicTYPE parentKind, std::string_view nameAttribute = "Name",
                            const char* badName = "Invalid Name format for {tag} '{name}'; ") {
  // As a template argument `create` is a constant inside the lambda, which therefore captures
  // nothing and can still serve as a plain function pointer.
  return node.build({
      .identity = NyxDicElementRecipe::NameOnly,
      .nameAttribute = nameAttribute,
      .parents = {parentKind},
      .create = [](NyxDicXMLNode& n) { return createThrough(n, create); },
      .messages = {.badName = badName,
                   .wrongParent = "Internal stack_ParentStack and _ParentTypeStack are corrupted !; ",
                   .notCreated = "Could not create '{tag} {name}' element for '{parent}'"},
  });
}

HRESULT ProcessNode_Function(NyxDicXMLNode& node) {
  return buildNamedBehaviour<&NyxDicPackage::createFunction>(node, WEMDicPACKAGE, "Name",
                                                             " Invalid Name format for '{tag}' {name}");
}

HRESULT ProcessNode_Implementation(NyxDicXMLNode& node) {
  return buildNamedBehaviour<&NyxDikFunction::createImplementation>(node, WEMDicFUNCTION);
}

/// One tag both declares a signature and, in a function, refers to one.
HRESULT ProcessNode_Signatures(NyxDicXMLNode& node) {
  // The test for "href" must come first, because the two uses permit different parents. A
  // Signature with a non-empty "href" has to stand in a function and creates nothing. One without
  // it has to stand in a package and takes its name from "id".
  if (!node.value("href").empty()) return ProcessNode_Href<WEMDicFUNCTION>(node);
  return buildNamedBehaviour<&NyxDicPackage::createSignature>(node, WEMDicPACKAGE, "id");
}

HRESULT ProcessNode_Parameter(NyxDicXMLNode& node) {
  return buildNamedBehaviour<&NyxDikSignature::createParameter>(node, WEMDicSIGNATURE);
}

// Methods

HRESULT ProcessNode_Method(NyxDicXMLNode& node) {
  return node.build({
      .identity = NyxDicElementRecipe::Anonymous,
      .parents = {WEMDicCLASS, WEMDicEXTENSION, WEMDicRELATIONCLASS, WEMDicDISCIPLINE},
      .create =
          [](NyxDicXMLNode& n) {
            // The three kinds other than a discipline share the creator of NyxDicGenericClass. A
            // kind added to the parents above would take that branch too, so it must be such a
            // class or get a test of its own.
            return n.parentKind() == WEMDicDISCIPLINE ? createThrough(n, &NyxDicDiscipline::createMethod)
                                                      : createThrough(n, &NyxDicGenericClass::createMethod);
          },
      .messages = {.noParent = "Oops, not good, parentObj is NULL !",
                   .wrongParent = "Internal error: illegal parentObj '{parentTag}', named '{parentName}',\n"
                                  "Could not create '{tag}' element for '{parent}'",
                   .notCreated = "Could not create '{tag}' element for '{parent}'"},
  });
}

// The element made here is the one that Usage and UsedProcedure inside it write to, so it has to
// exist before they are read.
HRESULT ProcessNode_ProcedureForUsage(NyxDicXMLNode& node) {
  return node.build({
      .identity = NyxDicElementRecipe::Anonymous,
      .parents = {WEMDicMETHOD},
      .create = [](NyxDicXMLNode& n) { return createThrough(n, &NyxDikMethod::createProcedureForUsage); },
      .messages = {.notCreated = "Could not create '{tag}' element for '{parent}'"},
  });
}

}  // namespace

void addBehaviourBuilders(NyxDicBuilderTable& table) {
  table.add("Function", ProcessNode_Function);
  table.add("Implementation", ProcessNode_Implementation);
  table.add("Signature", ProcessNode_Signatures);
  table.add("Parameter", ProcessNode_Parameter);
  table.add("Method", ProcessNode_Method);
  // Inside a method, its "href" becomes "RealizeMethodType_href" on that method.
  table.add("RealizeMethodType", ProcessNode_Href<WEMDicMETHOD>);
  table.add("ProcedureForUsage", ProcessNode_ProcedureForUsage);
  // Both tags can share this builder because forwardToParent puts the tag into the forwarded name.
  table.add({"Usage", "UsedProcedure"}, ProcessNode_Href<WEMDicPROCEDUREFORUSAGE>);
}
