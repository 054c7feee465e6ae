/*
 * Walks the children of one package at construction and notes which other packages their
 * declarations lead to. Each kind of child goes to its own examine method, and what these find
 * ends in notePackageOf, which alone fills the map. names() only reads that map, so a declaration
 * added after construction is not seen.
 */
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicReferredPackages.h"

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/relations/keys/NyxDicUniqueKey.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

NyxDicReferredPackages::NyxDicReferredPackages(const NyxDicPackage& package) : _package(package) {
  using Children = NyxDicPackageChildren;
  const Children& children = package.children();

  for (const NyxDicObj* child : children.classesAndExtensions()) {
    if (const auto* type = nyx_element_cast<NyxDicGenericWithAttributes>(child)) examineClass(*type);
  }
  for (const Children::List list : {Children::RelationClasses, Children::PathTypes}) {
    for (const auto* type : children[list].as<NyxDicGenericWithAttributes>()) notePackageOf(type->superElement());
  }
  for (NyxDicUniqueKey* key : children[Children::UniqueKeys].as<NyxDicUniqueKey>()) examineKey(*key);
}

QAVListValQAVUnicodeString NyxDicReferredPackages::names() const {
  using Type = NyxDicModelerType;
  QAVListValQAVUnicodeString names;
  for (const Type group : {Type::Custo, Type::Deployment, Type::Top, Type::Abstract, Type::Core}) {
    for (const auto& [name, type] : _referred) {
      // A specialization is listed with the customizations, mixed in order of discovery. Packages
      // met as A (Core), B (Specialization), C (Top), D (Custo) come out as B, D, C, A.
      if (group == (type == Type::Specialization ? Type::Custo : type)) names.Append(name.asQUS());
    }
  }
  return names;
}

void NyxDicReferredPackages::examineClass(const NyxDicGenericWithAttributes& type) {
  notePackageOf(type.superElement());
  // The scopes tie an extension to other packages only when it has no super; with a super, that
  // one alone is noted.
  if (const auto* extension = nyx_element_cast<NyxDicExtension>(&type); extension && !type.superElement()) {
    QAVListPtrNyxDicObj scopes;
    extension->getScopes(scopes, false, false);
    for (const NyxDicObj* scope : scopes) notePackageOf(scope);
  }
  for (const NyxDicAttribute* attribute : type.ownAttributes().as<NyxDicAttribute>()) examineAttribute(*attribute);
}

void NyxDicReferredPackages::examineAttribute(const NyxDicAttribute& attribute) {
  // An enumeration passes this test even when it is simple, since its target may be declared in
  // another package.
  if (attribute.isSimple() && !attribute.isEnumeration()) return;
  const NyxDicElement* target = attribute.getTarget();
  // The error does not end the method: notePackageOf accepts null, so such an attribute is traced
  // and adds nothing.
  if (!target) NYX_ERROR("Unexpected error: getTarget() failed for '" << attribute.GetXNLSTag() << "'");
  notePackageOf(target);
}

void NyxDicReferredPackages::examineKey(NyxDicUniqueKey& key) {
  NyxDictionary* dictionary = _package.dictionary();
  if (!dictionary) return;

  QAVUnicodeString className;
  key.getAttribute("ClassName", className);
  if (!className.empty()) notePackageOf(dictionary->getClass(className, false, true));

  QAVUnicodeString extensionName;
  key.getAttribute("ExtensionName", extensionName);
  if (!extensionName.empty()) notePackageOf(dictionary->getExtension(extensionName, false, true));
}

void NyxDicReferredPackages::notePackageOf(const NyxDicObj* referred) {
  if (!referred || referred->kind() == WEMDicPRIMITIVE) return;
  const NyxDicPackage* package = referred->getPackage();
  // The package itself is left out, and so is an element that belongs to no package.
  if (package && package != &_package) _referred.insert({package->name(), package->modelerType()});
}
