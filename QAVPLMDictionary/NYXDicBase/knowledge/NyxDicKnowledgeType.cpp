/*
 * Computes on demand, level by level, what a class or extension shows to the knowledge library:
 * its super type and publication, then its properties, then its attributes. The accessors ask
 * ComputeKnowledgeCache for the level they need before they read, and lower levels are filled on
 * the way. Hidden classes directly above a class are folded into it by localWalk. When the
 * departure count shared by the classes changes, the links to super types are computed again,
 * while the other levels are kept unless the walk has changed length.
 */
#include "QAVPLMDictionary/NYXDicBase/knowledge/NyxDicKnowledgeType.h"

#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/knowledge/NyxDicTypeRules.h"
#include "QAVPLMDictionary/NYXDicBase/knowledge/OwnProperty.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/knowledge/QAVKnowledge.h"

namespace {

NyxDicGenericClass* classBehind(const QAVIType_var& type) {
  return type ? mq::nyx_cast<NyxDicGenericClass*>(type.get()) : nullptr;
}

/// The type above every class that has no other, created at the first need.
QAVIType_var GetDataBaseObjectType() {
  static const QAVUnicodeString name = QAVHwoPLMDefinitions::Type_DatabaseObjectType;
  const QAVITypeDictionaryInternal_var types = QAVGlobalFunctions::GetTypeDictionaryInternal();
  QAVIType_var type;
  if (SUCCEEDED(types->ForcedFindType(name, type))) return type;
  // An element that merely bears the name will not do: a class would become its own super type.
  if (SUCCEEDED(types->FindType(name, type)) && !mq::nyx_cast<NyxDicElement*>(type.get())) return type;

  types->AddPackage(QAVHwoPLMDefinitions::REDozaDaredudPackage, {});
  if (FAILED(types->CreatePLMModelerType(name, nullptr, type))) {
    NYX_ERROR("Could not create the knowledge type '" << name << "'");
    return nullptr;
  }
  types->AddTypeForPackage(type, QAVHwoPLMDefinitions::REDozaDaredudPackage, true);
  return type;
}

/// The super type of the topmost class or extension of a chain.
QAVIType_var typeAboveChain(const NyxDicGenericClass& type, const NyxDicGenericClass& top) {
  if (type.kind() != WEMDicEXTENSION) return GetDataBaseObjectType();
  // What the topmost extension extends is the answer for the whole chain; with nothing exposed
  // there, the root type takes its place.
  const auto* extension = nyx_element_cast<NyxDicExtension>(&top);
  const QAVIType_var extended = extension ? extension->GetExposedExtendedType() : nullptr;
  return extended ? extended : QAVHwoGlobalFunctions::GetParmDictionary()->GetRootType();
}

}  // namespace

NyxDicKnowledgeType::NyxDicKnowledgeType(NyxDicGenericClass& type) : _class(type) {}

NyxDicKnowledgeType::~NyxDicKnowledgeType() = default;

// The levels

void NyxDicKnowledgeType::ComputeKnowledgeCache(Level request) {
  if (!isTypeCurrent()) computeTypeChain();
  if (request >= Level::Properties && _jyrCacheComputed < Level::Properties) {
    // Raised before the work, so that a request for the same level made during it returns at once
    // instead of recursing.
    _jyrCacheComputed = Level::Properties;
    details().properties.gather(localWalk());
  }
  if (request >= Level::Attributes && _jyrCacheComputed < Level::Attributes) {
    _jyrCacheComputed = Level::Attributes;
    describeAttributes();
  }
}

bool NyxDicKnowledgeType::isTypeCurrent() const {
  // Any change of the count makes the links stale: a type computed at count 4 is linked again at
  // its next request once the count is 5.
  return isComputed() && _departureCount == NyxDicGenericClass::departureCount();
}

/// Takes this type and all above it to the first level. The core information comes last, from the top down, since an
/// extension's depends on its super type.
void NyxDicKnowledgeType::computeTypeChain() {
  // computeOwnType sets the super class that the loop then climbs to, and the climb ends at the
  // first type that is current. With A new under B new under C current, core information is
  // computed for B, then A. A type that was merely stale is linked again but does not repeat that
  // step.
  const bool isNew = computeOwnType();
  std::vector<NyxDicGenericClass*> newAbove;
  for (NyxDicGenericClass* above = _superClass.get(); above && !above->knowledge().isTypeCurrent();
       above = above->knowledge()._superClass.get()) {
    if (above->knowledge().computeOwnType()) newAbove.push_back(above);
  }
  for (; !newAbove.empty(); newAbove.pop_back()) newAbove.back()->ComputeCoreInformation();
  if (isNew) _class.ComputeCoreInformation();
  NYX_TRACE(2, _class.getKnowledgeSuperTypeHierarchyAsString());
}

bool NyxDicKnowledgeType::computeOwnType() {
  const bool isNew = !isComputed();
  // Set before the rest, so that the type counts as current if publication or the search for a
  // super type comes back to it.
  if (isNew) _jyrCacheComputed = Level::Type;
  _departureCount = NyxDicGenericClass::departureCount();

  const bool isExposed = _class.isPublic();
  if (isNew && isExposed) {
    if (NyxDicPackage* package = _class.getPackage()) {
      package->AddInJyrDico(&_class, !isDeprecatedByProperty(_class));
    } else {
      NYX_ERROR("'" << _class.GetXNLSTag() << "' has no package to be published in");
    }
  }
  GetJyrSuperType(isExposed);

  // Only the number of classes is compared. With two hidden classes above, the walk had 3; with
  // one gone it has 2, and the descriptions are dropped. At this level _details exists, since
  // describeAttributes made it.
  if (_jyrCacheComputed == Level::Attributes && _details->describedClassCount != localWalk().size()) {
    RefreshAttributesIfNecessary();
  }
  return isNew;
}

void NyxDicKnowledgeType::GetJyrSuperType(bool isExposed) {
  setSuperType(nullptr);
  // A hidden class accepts any super class; public classes and all extensions climb past hidden
  // ones. top stays one step behind super: if only the hidden B and C stand above A, super ends
  // null and top is C, which typeAboveChain then starts from.
  const bool takesAnySuper = !isExposed && _class.kind() != WEMDicEXTENSION;
  NyxDicGenericClass* top = &_class;
  NyxDicGenericClass* super = top->getSuperGenericClass();
  while (super && !takesAnySuper && !super->isPublic()) top = std::exchange(super, super->getSuperGenericClass());

  if (super) {
    _superClass = super;
  } else {
    setSuperType(typeAboveChain(_class, *top));
  }
  if (!_superClass && !_librarySuperType) {
    NYX_ERROR("No knowledge super type was found for '" << _class.GetXNLSTag() << "'");
    return;
  }
  NYX_TRACE(3, "this='" << _class.GetXNLSTag() << "', _KnowledgeSuperType='"
                        << (_superClass ? _superClass->Name() : _librarySuperType->Name()) << "'");
}

// Keeps at most one of the two links set: a type that is a class of this dictionary goes to
// _superClass, another to _librarySuperType. Null empties both.
void NyxDicKnowledgeType::setSuperType(const QAVIType_var& super) {
  _superClass = classBehind(super);
  _librarySuperType = _superClass ? QAVIType_var() : super;
}

std::vector<NyxDicGenericClass*> NyxDicKnowledgeType::localWalk() const {
  // The class itself comes first, public or not, then the hidden ones up to the next public class,
  // which answers for itself.
  std::vector<NyxDicGenericClass*> classes{&_class};
  for (auto* super = _class.getSuperGenericClass(); super && !super->isPublic();
       super = super->getSuperGenericClass()) {
    classes.push_back(super);
  }
  return classes;
}

void NyxDicKnowledgeType::describeAttributes() {
  const std::vector<NyxDicGenericClass*> classes = localWalk();
  details().describedClassCount = classes.size();
  details().attributes.describe(classes);
}

/// Only drops them: it is also called in the middle of a removal, when nothing should be looked up or published.
void NyxDicKnowledgeType::RefreshAttributesIfNecessary() {
  if (_jyrCacheComputed != Level::Attributes) return;
  _jyrCacheComputed = Level::Properties;
  _details->attributes.clear();
}

void NyxDicKnowledgeType::cleanJyrCache() {
  // The next computation starts as for a new type, so a public class is handed to its package
  // again.
  _jyrCacheComputed = Level::None;
  setSuperType(nullptr);
  if (_details) _details->attributes.clear();
}

void NyxDicKnowledgeType::FlushAll() {
  QAVGlobalFunctions::GetTypeDictionary()->RemoveType(&_class);
  cleanJyrCache();
  if (_details) _details->properties.clear();
}

// What the levels hold

QAVIType_var NyxDicKnowledgeType::superType() {
  // superClass brings both links up to date, so _librarySuperType has to be read after it.
  if (NyxDicGenericClass* super = superClass()) return super;
  return _librarySuperType;
}

NyxDicGenericClass* NyxDicKnowledgeType::superClass() {
  ComputeKnowledgeCache(Level::Type);
  return _superClass.get();
}

const QAVIType_var& NyxDicKnowledgeType::librarySuperType() {
  ComputeKnowledgeCache(Level::Type);
  return _librarySuperType;
}

NyxDicTypeProperties& NyxDicKnowledgeType::properties() {
  ComputeKnowledgeCache(Level::Properties);
  return details().properties;
}

NyxDicTypeAttributes& NyxDicKnowledgeType::attributes() {
  ComputeKnowledgeCache(Level::Attributes);
  return details().attributes;
}

NyxDicKnowledgeType::Details& NyxDicKnowledgeType::details() {
  if (!_details) _details = std::make_unique<Details>();
  return *_details;
}

NyxDicTypeRules& NyxDicKnowledgeType::rules() {
  // Made at the first call and tied to no level, so neither cleanJyrCache nor FlushAll drops the
  // rules.
  std::unique_ptr<NyxDicTypeRules>& rules = details().rules;
  if (!rules) rules = std::make_unique<NyxDicTypeRules>(_class);
  return *rules;
}
