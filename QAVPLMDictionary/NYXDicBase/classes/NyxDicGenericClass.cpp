// The declaration of a generic class, its children and its hierarchy.

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeWords.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/InterfaceLists.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/knowledge/NyxDicKnowledgeType.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicXMLAttributes.h"
#include "QAVPLMDictionary/NYXDicTools/ResultLabel.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicClass.h"
#include "platform/knowledge/types/QAVHwoTypeServices.h"
#include "platform/knowledge/types/QAVIType.h"

using AttributeWords::yesOrNo;

NyxDicGenericClass::NyxDicGenericClass(WEMDicTYPE kind) : QAVWithForwarderRoom(kind) {}

NyxDicGenericClass::~NyxDicGenericClass() = default;

NyxDicGenericClass::Details::~Details() = default;

// Called for the first edit of a class that has no block yet. A kind with more rare fields
// overrides it to return a block derived from this one, as `NyxDicClass` does.
std::unique_ptr<NyxDicGenericClass::Details> NyxDicGenericClass::makeDetails() const {
  return std::make_unique<Details>();
}

// Lets readers go without a null test: a class without a block answers from one shared, empty
// block, and reading never creates one. A reference taken here before the first edit stays on that
// shared block, so ask again after `editClassDetails`.
const NyxDicGenericClass::Details& NyxDicGenericClass::classDetails() const {
  // Never destroyed: classes are still asked while the process exits.
  static const Details& none = *new Details;
  const Details* const own = ownClassDetails();
  return own ? *own : none;
}

NyxDicGenericClass::Details& NyxDicGenericClass::editClassDetails() {
  if (Details* own = ownClassDetails()) return *own;
  // The cast relies on `makeDetails` returning this type or one derived from it, and on getting
  // back the block just made.
  return static_cast<Details&>(keepKindDetails(makeDetails()));
}

// XML attributes

HRESULT NyxDicGenericClass::setAttribute(std::string_view tag, std::string_view value) {
  return reportTag(readTag(tag, value), tag, value);
}

// Reads the tags of this level and hands the others to the base. The comparison with "Yes" is
// exact: "yes" or "true" counts as No, without an error.
HRESULT NyxDicGenericClass::readTag(std::string_view tag, std::string_view value) {
  if (tag == "Specializable") return readSpecializable(tag, value);
  if (tag == "OBRExposition") return readOBRExposition(value);
  if (tag == "CustomerExtensible") {
    _CustomerExtensible = value == "Yes";
    // Keeps a declared No apart from silence: `getAttribute` then answers "No" instead of an empty
    // value, and `listXMLAttributes` writes the tag.
    _CustomerExtensibleExplicit = true;
  } else if (tag == "Discipline") {
    _Discipline = value == "Yes";
    if (_Discipline) _isAnyDisciplineDeclared = true;
  } else if (tag == "OBR_Derivable") {
    // The tag is accepted and its value dropped: only a trace is left, and the result is `S_OK`.
    NYX_TRACE(0, "--- Warning --- this='" << GetXNLSTag() << "' . The " << tag << "='" << value
                                          << "' declaration is supposed to be obsolete");
  } else {
    return NyxDicGenericWithAttributes::setAttribute(tag, value);
  }
  return S_OK;
}

// For a class that is always specializable the value is ignored and `_Specializable` stays
// untouched. The tag then counts as a check error only in a package of the current model that is
// to be checked; elsewhere it is just traced.
HRESULT NyxDicGenericClass::readSpecializable(std::string_view tag, std::string_view value) {
  if (!isAlwaysSpecializable()) {
    _Specializable = value == "Yes";
    return S_OK;
  }
  // The package and the dictionary are used without a null test, so such a class must be attached
  // to both before the tag is read.
  if (!getPackage()->isCurrentModel() || !dictionary()->isPackageToBeChecked(GetPackageName())) {
    NYX_TRACE(0, "--- WARNING --- Useless tag '" << tag << "' is used in the definition of '" << GetXNLSTag() << "'");
    return S_OK;
  }
  dictionary()->logCheckError("UselessTag", GetXNLSTag(), QAVUnicodeString(tag));
  NYX_ERROR("Useless tag '" << tag << "' is used in the definition of '" << GetXNLSTag() << "'");
  // A success code, so a caller that tests with `FAILED` goes on reading.
  return S_FALSE;
}

HRESULT NyxDicGenericClass::readOBRExposition(std::string_view value) {
  // Marked before the word is looked up: an unknown word gives `E_FAIL` but leaves the mark in
  // place.
  addExplicitParameter(NyxDicAttribute::ExplicitOBRExposition);
  const auto level = AttributeWords::codeOf(AttributeWords::kOBRExpositions, value);
  return level ? SetOBRExposition(*level) : E_FAIL;
}

std::string_view NyxDicGenericClass::obrExpositionWord() const {
  return AttributeWords::wordOf(AttributeWords::kOBRExpositions, declaredOBRExposition());
}

HRESULT NyxDicGenericClass::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  if (tag == "CustomerExtensible") {
    value.assign(_CustomerExtensibleExplicit ? yesOrNo(_CustomerExtensible) : "");
  } else if (tag == "Discipline") {
    value.assign(yesOrNo(_Discipline));
  } else if (tag == "Specializable") {
    value.assign(isAlwaysSpecializable() ? "n/a" : yesOrNo(_Specializable));
  } else {
    return NyxDicGenericWithAttributes::getAttribute(tag, value);
  }
  return S_OK;
}

// Writes what departs from silence: a No for "Discipline" or "Specializable" is left out, while a
// declared No for "CustomerExtensible" is written. A failure of the base ends the listing before
// this level adds its tags.
HRESULT NyxDicGenericClass::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  if (const HRESULT rc = NyxDicGenericWithAttributes::listXMLAttributes(attributes); FAILED(rc)) return rc;
  if (!obrExpositionWord().empty()) attributes.add("OBRExposition", obrExpositionWord());
  if (!declaredExpositionWord().empty() && !IsCusto()) attributes.add("CustomerExposition", declaredExpositionWord());
  if (_CustomerExtensibleExplicit) attributes.add("CustomerExtensible", yesOrNo(_CustomerExtensible));
  if (_Discipline) attributes.add("Discipline", "Yes");
  if (_Specializable && !isAlwaysSpecializable()) attributes.add("Specializable", "Yes");
  return S_OK;
}

// Children

HRESULT NyxDicGenericClass::createProperty(const QAVUnicodeString& name, const QAVUnicodeString& value,
                                           NyxDicProperty** property) {
  // Takes effect before the property exists, and so even when its creation fails.
  if (name == "DMCDerivable" && value == "Yes") SetOBRDerivable(WEMDicOBRDERIVABLE_YES);
  const HRESULT rc = NyxDicElement::createProperty(name, value, property);
  // Tests for `S_OK` itself, so another success code such as `S_FALSE` registers nothing. The
  // result of the registration is only traced and does not change what the caller gets.
  if (rc == S_OK && name == "JyrDisciplineAttributeValue") {
    const HRESULT registered = QAVHwoTypeServices::RegisterDisciplineAttribute(value, this);
    NYX_TRACE(2, "RegisterDisciplineAttribute('" << value << "') gives " << getHResultLabel(registered));
  }
  return rc;
}

HRESULT NyxDicGenericClass::createProperty(const QAVString* name, const QAVString* value, NyxDicProperty**) {
  NYX_TRACE(0, "--- Obsolete method --- this='" << GetXNLSTag() << "', iName='" << (name ? name->c_str() : "")
                                                << "', iValue='" << (value ? value->c_str() : "")
                                                << "', _PROPERTIES.Size()=" << properties().Size());
  return E_FAIL;
}

// The target must be null on entry. Attributes come before volatiles, so an attribute hides a
// volatile of the same name.
HRESULT NyxDicGenericClass::getElement(const QAVString* name, NyxDicElement** element) {
  if (!element || *element) return NYX_ERROR(_INVALID_INPUT);
  // Ends the search before the volatiles are looked at. The walk up the supers serves the trace
  // alone, hence the test of the trace level around it.
  if (allAttributes().empty()) {
    if (NYX_IS_TRACED(1) && (superElement() || kind() != WEMDicEXTENSION)) {
      NYX_TRACE(1, "There is no attribute in '" << GetXNLSTag() << "'");
      for (const auto* super = superElement(); super; super = super->superElement()) {
        NYX_TRACE(1, "... nor in its super class '" << super->GetXNLSTag() << "'");
      }
    }
    return E_FAIL;
  }
  if (!name) return E_FAIL;
  *element = findAttribute(*name);
  // These are the class's own volatiles; those of its supers are not searched here.
  if (!*element) *element = classDetails().volatiles.find<NyxDicElement>(*name);
  return *element ? S_OK : E_FAIL;
}

// Appends to what the base lists. `hasNestedDeclarations` tests the same three lists, so a new
// kind of child must be added to both.
HRESULT NyxDicGenericClass::getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const {
  NyxDicGenericWithAttributes::getNestedDeclarations(declarations);
  const Details& own = classDetails();
  for (const NyxHashList* children : {&own.subRelationships, &own.volatiles, &own.methods}) {
    for (NyxDicObj* child : *children) declarations.Append(child);
  }
  return S_OK;
}

bool NyxDicGenericClass::hasNestedDeclarations() const {
  const Details& own = classDetails();
  return NyxDicGenericWithAttributes::hasNestedDeclarations() || !own.subRelationships.empty() ||
         !own.volatiles.empty() || !own.methods.empty();
}

HRESULT NyxDicGenericClass::writeCache(NyxDicTagWriter& writer) const {
  const Details& own = classDetails();
  // Unlike the XML form, the cache includes the methods.
  for (const NyxHashList* children :
       {&properties(), &ownAttributes(), &own.subRelationships, &own.volatiles, &own.methods}) {
    writeCacheOf(*children, writer);
  }
  return S_OK;
}

// Hands out pointers through which the lists can be changed, so they must come from the class's
// own block and not from the shared one of `classDetails`.
void NyxDicGenericClass::collectChildLists(Lists& lists) {
  NyxDicGenericWithAttributes::collectChildLists(lists);
  // Without a block there are no such children to name.
  if (Details* own = ownClassDetails())
    lists.insert(lists.end(), {&own->subRelationships, &own->volatiles, &own->methods});
}

// The knowledge goes first and the base last, after the lists of the block have been dealt with.
// Disciplines and masks are left while the block's lists are still filled, and only when there is
// a block.
HRESULT NyxDicGenericClass::FlushAll() {
  if (_knowledge) _knowledge->FlushAll();
  if (Details* own = ownClassDetails()) {
    leaveDisciplines();
    removeMasks();
    own->classOperations.clear();
    own->uniqueKeys.clear();
    RemoveFromDictionary(own->methods);
    RemoveFromDictionary(own->subRelationships);
    RemoveFromDictionary(own->volatiles);
  }
  return NyxDicGenericWithAttributes::FlushAll();
}

// Hierarchy

NyxDicGenericClass* NyxDicGenericClass::getSuperGenericClass() const {
  return nyx_element_cast<NyxDicGenericClass>(superElement());
}

// Finds the nearest level, starting with the class itself, that is no customization,
// specialization or discipline; this need not be the root. For a specialization of a customization
// of a plain class P, two levels are skipped and P is the answer, whatever P derives from. When
// the chain runs out, the result is null with `S_FALSE`.
HRESULT NyxDicGenericClass::GetTopSuperClass(NyxDicGenericClass** top) {
  if (!top || *top) return NYX_ERROR(_INVALID_INPUT);
  NyxDicGenericClass* level = this;
  while (level && (level->IsCusto() || level->IsSpecialization() || level->IsDiscipline())) {
    level = level->getSuperGenericClass();
  }
  *top = level;
  return level ? S_OK : S_FALSE;
}

HRESULT NyxDicGenericClass::GetSubClasses(QAVListValWEMIDicClass_var& subClasses) const {
  return appendHandles(subClasses, subElements(), "WEMDicCLASS");
}

HRESULT NyxDicGenericClass::GetSubClasses(QAVListPtrIUnknown* subClasses) const {
  // A list of plain `IUnknown` pointers does not carry the type wanted, so the kind is passed
  // besides its label.
  return appendPointers(subClasses, subElements(), WEMDicCLASS, "WEMDicCLASS");
}
