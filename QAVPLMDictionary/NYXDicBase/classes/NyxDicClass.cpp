/*
 * Keeps what a class adds to its generic base: the class to create instances from, a reference,
 * identifier sets and a few settings. All of these live in a details block that a class may lack,
 * so reads go through `details()`, which falls back to a shared empty block, and writes go through
 * `editDetails()`. The instance class is given as a list of names and solved when first asked for,
 * or set directly by a caller. When a linked class is removed, `hasLostLinks` tells so and
 * `bindLostLinks` looks for a replacement by name.
 */
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicClass.h"

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicClassDetails.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicRelationClass.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicRelationship.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicClass.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicRelationClass.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/services/WEMIDicInterface.h"
#include "platform/knowledge/QAVHwoPLMDefinitions.h"
#include "platform/system/QAVStackTrace.h"

namespace {

template <class Interface>
HRESULT handOutInstanceClass(NyxDicClass& owner, QAVHandle<Interface>& handle) {
  // The handle must come in empty. A class without an instance class is no error: it gives
  // S_FALSE.
  if (handle) return NYX_ERROR(_INVALID_INPUT);
  const NyxDicGenericClass* instanceClass = owner.getCreateInstanceClass();
  handle = instanceClass;
  return instanceClass ? S_OK : S_FALSE;
}

// A template because the own attributes and the computed ones come in different containers.
// Positions are counted from 1.
template <class Attributes>
void traceAttributes(const Attributes& attributes, const QAVUnicodeString& caller) {
  NYX_TRACE(0, ">>> Attributes, as seen by " << caller);
  int position = 0;
  for (const NyxDicObj* attribute : attributes) NYX_TRACE(0, "[" << ++position << "] " << attribute->GetXNLSTag());
  NYX_TRACE(0, "<<< Attributes, as seen by " << caller);
}

}  // namespace

NyxDicClass::NyxDicClass(WEMDicTYPE kind) : NyxDicClassOrExtension(kind) {}

NyxDicClass::~NyxDicClass() = default;

// The casts in `ownDetails` and `editDetails` rely on this: the block that the base class holds
// has to be a `Details` of this class or of one derived from it.
std::unique_ptr<NyxDicGenericClass::Details> NyxDicClass::makeDetails() const { return std::make_unique<Details>(); }

// The empty block is shared by all classes without one of their own, so it is handed out as const
// and must never be written to.
const NyxDicClass::Details& NyxDicClass::details() const {
  // Never destroyed: classes are still asked while the process exits.
  static const Details& none = *new Details;
  const Details* const own = ownDetails();
  return own ? *own : none;
}

NyxDicClass::Details* NyxDicClass::ownDetails() const { return static_cast<Details*>(ownClassDetails()); }

NyxDicClass::Details& NyxDicClass::editDetails() { return static_cast<Details&>(editClassDetails()); }

HRESULT NyxDicClass::FlushAll() {
  // A class without a block has no links to drop, and asking through `ownDetails` does not give it
  // one.
  if (Details* own = ownDetails()) {
    own->instanceToCreate.reset();
    own->reference.reset();
    own->identifierSet.removeAll(*this);
  }
  return NyxDicClassOrExtension::FlushAll();
}

void NyxDicClass::childRemoved(const NyxDicObj& child) {
  NyxDicClassOrExtension::childRemoved(child);
  // Keeps the identifier sets from pointing to a child that is gone.
  if (Details* own = ownDetails()) own->identifierSet.forget(child);
}

// After a load

HRESULT NyxDicClass::ComputeSystemAttribute() {
  if (!isIRPC()) {
    NYX_TRACE(1, "'" << GetXNLSTag() << "' is no core type: it gets no system attribute");
    return S_FALSE;
  }
  // Only a core type without a super gets the reservation attributes. One that has a super is
  // merely checked for a setting that contradicts it.
  const HRESULT rc = superElement() ? checkLogicalIdentification() : createReservationAttributes();
  if (FAILED(rc)) NYX_ERROR(" Could not process Class/Extension " << name());
  return rc;
}

/// A class cannot go back to "Implicit" under a super that is "Explicit".
HRESULT NyxDicClass::checkLogicalIdentification() const {
  // An unset value passes just like "Explicit"; only a class that was set to "Implicit" goes on to
  // be compared.
  if (details().isIdentificationExplicit.value_or(true)) return S_OK;
  const auto* super = nyx_element_cast<NyxDicClass>(superElement());
  unsigned char isSuperExplicit = false;
  // The return code is of no use here, since an inherited setting comes with S_FALSE. The super
  // looks through its own supers too, so an "Explicit" two levels up also forbids "Implicit" here.
  if (super) super->GetLogicalIdentification(&isSuperExplicit);
  if (!isSuperExplicit) return S_OK;
  return NYX_ERROR(" " << GetXNLSTag() << " LogicalIdentification setting cannot overload " << super->GetXNLSTag()
                       << " LogicalIdentification setting");
}

HRESULT NyxDicClass::createReservationAttributes() {
  constexpr int flagLength = 1;
  constexpr int userNameLength = 32;
  const auto createText = [this](const char* name, int length) {
    return CreateSystemAttribute(name, WEMDicPRIMITIVE_STRING, length, false, WEMDicPROTECTION_EXTERNALRO);
  };
  // The second attribute is tried only after the first succeeded; if the second fails, the first
  // stays in the class.
  if (const HRESULT rc = createText(QAVHwoPLMDefinitions::Attribute_reserved, flagLength); FAILED(rc)) return rc;
  return createText(QAVHwoPLMDefinitions::Attribute_reservedby, userNameLength);
}

HRESULT NyxDicClass::CheckIntegrity() {
  NyxDicGenericClass::CheckIntegrity();
  // Must come before the check, so that a set created here is checked as well. `identifierSet()`
  // is asked again below for that reason.
  if (!identifierSet() && isBusinessRoot()) createBusinessRootIdentifierSet();
  const HRESULT rc = identifierSet() ? identifierSet()->CheckIntegrity() : S_OK;
  // Runs even if the identifier set failed, but the result of this method depends on the
  // identifier set alone.
  CheckPLMIntegrity();
  return SUCCEEDED(rc) ? S_OK : NYX_ERROR(" Checking " << *this << " failed");
}

// Members

HRESULT NyxDicClass::CreateRelationship(const QAVString* name, const QAVDbBinary* uuid,
                                        WEMIDicRelationship** relationship) {
  // Cleared first, so that the caller holds null rather than an old pointer if the creation fails.
  if (relationship) *relationship = nullptr;
  NyxDicAttribute* created = nullptr;
  if (const HRESULT rc = createRelationship(name, uuid, &created); FAILED(rc)) return rc;
  return relationship ? mq::bind_Interface(created, relationship) : E_FAIL;
}

HRESULT NyxDicClass::getClassElement(const QAVString* name, NyxDicElement** element) const {
  if (!name || !element) return E_FAIL;
  // An attribute goes before a volatile of the same name. If neither exists, `*element` is not
  // written, so a caller has to preset it as `GetClassElement` does.
  NyxDicElement* found = ownAttribute(*name);
  if (!found) found = volatiles().find<NyxDicElement>(*name);
  if (!found) return E_FAIL;
  *element = found;
  return S_OK;
}

HRESULT NyxDicClass::GetClassElement(const QAVString* name, WEMIDicElement** element) const {
  NyxDicElement* found = nullptr;
  if (!element || FAILED(getClassElement(name, &found))) return E_FAIL;
  return mq::bind_Interface(found, element);
}

// Instances and references

NyxDicGenericClass* NyxDicClass::getCreateInstanceClass() {
  // Solving is put off until the first question, and skipped when there are no names or they were
  // already solved. The result may be null: no name, none that exists, or names that are left to
  // the dictionary.
  if (!details().createInstName.empty() && !details().isCreateInstNameSolved) solveCreateInstName();
  return details().instanceToCreate.get();
}

/// Does nothing where the dictionary resolves the name itself, at the end of the load.
void NyxDicClass::solveCreateInstName() {
  NyxDictionary* const model = dictionary();
  // Returns without marking the names as solved, so a later question tries again.
  if (!model || !(model->isIncrementalLoading() || NyxDicEnvVarMgr::getInstance().buildStreamCacheByPackage())) return;

  // Only the first class that exists is kept, but the packages of all of them are loaded.
  Details& own = editDetails();
  for (const QAVUnicodeString& className : parseNameList(own.createInstName)) {
    // A relation class goes before a class of the same name. With the names A, B and C where A
    // does not exist, A gives a warning, B is kept, and C is still looked up.
    NyxDicGenericClass* found = model->getRelationClass(className, true, false);
    if (!found) found = model->getClass(className, true, false);
    if (!found) {
      NYX_TRACE(0, "... --- Warning --- Class or RelationClass '" << className << "' was not found");
    } else if (!own.instanceToCreate) {
      // Fills an empty link only, so a class set through `setCreateInstanceClass` is not replaced
      // by one from the names.
      own.instanceToCreate = found;
    }
  }
  // Set even if nothing was found, so that the search and its warnings are not repeated at each
  // question.
  own.isCreateInstNameSolved = true;
}

bool NyxDicClass::hasLostLinks() const {
  return NyxDicClassOrExtension::hasLostLinks() || details().instanceToCreate.isLost() || details().reference.isLost();
}

HRESULT NyxDicClass::bindLostLinks() {
  // The links of the base class are bound first, but the result is only weighed at the end, so
  // this class's own links get their try in any case.
  const HRESULT superBound = NyxDicClassOrExtension::bindLostLinks();
  NyxDictionary* const model = dictionary();
  if (!model) return S_FALSE;
  bool isComplete = bindInstanceClassAgain(*model);
  // The call stands left of `&&` on purpose: the other way round, an instance class that stays
  // lost would keep the reference from being tried.
  isComplete = bindReferenceAgain(*model) && isComplete;
  // S_OK means that nothing is lost any more. All else, a failure code of the base class included,
  // becomes S_FALSE.
  return superBound == S_OK && isComplete ? S_OK : S_FALSE;
}

/// The first class of "CreateInstName" that is loaded, as the first question after a load would have found it.
bool NyxDicClass::bindInstanceClassAgain(NyxDictionary& model) {
  // A link that was never set is not lost, and counts as done.
  if (!details().instanceToCreate.isLost()) return true;
  for (const QAVUnicodeString& className : parseNameList(details().createInstName)) {
    NyxDicGenericClass* found = model.getRelationClass(className, false, false);
    if (!found) found = model.getClass(className, false, false);
    // A class that `setCreateInstanceClass` refuses is passed over, and the next name gets its
    // turn.
    if (found && SUCCEEDED(setCreateInstanceClass(found))) return true;
  }
  return false;
}

/// A caller set it from an element, and no name: the one of the removed one's kind and name takes its place.
bool NyxDicClass::bindReferenceAgain(const NyxDictionary& model) {
  const NyxDicLink<NyxDicGenericClass>& reference = details().reference;
  if (!reference.isLost()) return true;
  // The lost link still leads to the removed element, which is what the model needs to find its
  // namesake. If there is none, the link stays as it is and can be tried again later.
  auto* const found = nyx_element_cast<NyxDicGenericClass>(model.namesakeOf(*reference.target()));
  if (!found) return false;
  editDetails().reference = found;
  return true;
}

HRESULT NyxDicClass::GetCreateInstanceClass(WEMIDicClass_var& instanceClass) {
  return handOutInstanceClass(*this, instanceClass);
}

HRESULT NyxDicClass::GetCreateInstanceRelationClass(WEMIDicRelationClass_var& instanceClass) {
  return handOutInstanceClass(*this, instanceClass);
}

HRESULT NyxDicClass::setCreateInstanceClass(const NyxDicGenericClass* instanceClass) {
  if (!instanceClass) return NYX_ERROR(_INVALID_INPUT);
  // The owner must itself be a plain class, while the class to create may also be a relation
  // class.
  if (isNull() || kind() != WEMDicCLASS) return E_FAIL;
  if (instanceClass->kind() != WEMDicCLASS && instanceClass->kind() != WEMDicRELATIONCLASS) return E_FAIL;
  // The link holds a pointer to non-const because `getCreateInstanceClass` hands the class out for
  // editing.
  editDetails().instanceToCreate = const_cast<NyxDicGenericClass*>(instanceClass);
  return S_OK;
}

HRESULT NyxDicClass::SetCreateInstanceClass(const WEMIDicClass* instanceClass) {
  if (!instanceClass) return NYX_ERROR(_INVALID_INPUT);
  const auto* implementation = mq::nyx_cast<NyxDicGenericClass*>(instanceClass);
  if (!implementation) return NYX_ERROR(" Could not get implementation from WEMIDicClass");
  return setCreateInstanceClass(implementation);
}

HRESULT NyxDicClass::GetInstance(unsigned char* isInstance) const {
  if (isInstance) *isInstance = details().isInstance;
  return S_OK;
}

HRESULT NyxDicClass::SetInstance(unsigned char isInstance) {
  // Only the lowest bit counts: 3 is stored as true, 2 as false.
  editDetails().isInstance = isInstance & 1;
  return S_OK;
}

HRESULT NyxDicClass::GetReference(WEMIDicClass** reference) const {
  // Having no reference is no error; the caller's pointer is then left unwritten.
  if (!details().reference) return S_FALSE;
  return reference ? mq::bind_Interface(details().reference.get(), reference) : E_FAIL;
}

HRESULT NyxDicClass::SetReference(const WEMIDicClass* reference) {
  if (!reference || isNull()) return E_FAIL;
  editDetails().reference = mq::nyx_cast<NyxDicGenericClass*>(reference);
  return S_OK;
}

// Statuses

HRESULT NyxDicClass::GetExtensible(unsigned char* isExtensible) const {
  if (isExtensible) *isExtensible = IsExtensible();
  return S_OK;
}

HRESULT NyxDicClass::GetLogicalIdentification(unsigned char* isExplicit) const {
  if (!isExplicit) return E_FAIL;
  const NyxDicClass* level = this;
  // The nearest class with a setting decides, and false stands for none at all. The return code
  // tells where the answer comes from: S_OK if this class has the setting itself, S_FALSE if it is
  // inherited or missing everywhere. If only the super is set to true, the answer is true with
  // S_FALSE.
  while (level && !level->details().isIdentificationExplicit) {
    level = nyx_element_cast<NyxDicClass>(level->superElement());
  }
  *isExplicit = level && *level->details().isIdentificationExplicit;
  return level == this ? S_OK : S_FALSE;
}

HRESULT NyxDicClass::SetLogicalIdentification(unsigned char isExplicit) {
  editDetails().isIdentificationExplicit = (isExplicit & 1) != 0;
  return S_OK;
}

unsigned char NyxDicClass::IsStructuredConnection() const {
  const NyxDicClass* level = this;
  // Climbs until a class has the setting. The loop is left only with a value present, which the
  // dereference after it needs.
  while (!level->details().isStructured) {
    const auto* super = nyx_element_cast<NyxDicClass>(level->superElement());
    // These are the two regular ends of an unset chain: the connection type while it has a super,
    // or the entity type when it is the root. A root of any other name is reported as an error,
    // and also gives false.
    if (level->name() == (super ? SiteData::CoreTypes::kConnection : SiteData::CoreTypes::kEntity)) return false;
    if (!super) {
      NYX_ERROR("GetSuperClass failed for '" << level->GetNLSTag() << "'");
      return false;
    }
    level = super;
  }
  return *level->details().isStructured;
}

// The super

NyxDicClassOrExtension* NyxDicClass::RealSuperClass() const {
  return nyx_element_cast<NyxDicClassOrExtension>(superElement());
}

HRESULT NyxDicClass::GetSuperInterface(WEMIDicInterface** super) const {
  return GetSuperClass(reinterpret_cast<WEMIDicClass**>(super));
}

HRESULT NyxDicClass::SetSuperInterface(const WEMIDicInterface* super) {
  const NyxDicObj* implementation = mq::nyx_safe_cast(WEMDicUNDEF, super);
  if (!implementation) return E_FAIL;
  void* bound = nullptr;
  const HRESULT rc = implementation->bind_Interface(WEMDicCLASS, &bound);
  // `adopt` takes over the reference that the binding gave, so it is released once the super is
  // set. If nothing was bound, the code of the binding is the answer.
  return bound ? SetSuperClass(WEMIDicClass_var::adopt(static_cast<WEMIDicClass*>(bound))) : rc;
}

// Withdrawn operations

HRESULT NyxDicClass::RemoveElement(const QAVString*) { return NYX_ERROR("*** A TERMINER ***"); }

HRESULT NyxDicClass::GetServices(QAVListPtrNyxDicObj&, unsigned char) const {
  return NYX_ERROR("Obsolete method call. Current object is '" << GetXNLSTag() << "'");
}

HRESULT NyxDicClass::GetServices(QAVListPtrWEMIDicService&, unsigned char inherited) const {
  QAVListPtrNyxDicObj services;
  // Ends in the error of the other overload; the caller's list is not touched.
  return GetServices(services, inherited);
}

HRESULT NyxDicClass::GetListOfSecurableElement(QAVListPtrIUnknown&, unsigned char) const {
  NYX_ERROR("This method is obsolete");
  // S_FALSE rather than a failure, so a caller that tests with FAILED goes on with its list
  // unchanged. The same holds for the next method.
  return S_FALSE;
}

HRESULT NyxDicClass::GetListOfSecuredElement(QAVListPtrIUnknown&, unsigned char) const {
  NYX_ERROR("This method is obsolete");
  return S_FALSE;
}

// Debugging aids

bool NyxDicClass::check_ATTRIBUTES_size() const {
  // The rule is that own and computed attributes are not both filled. If they are, the call stack
  // is printed to show where it was noticed, and the answer is false.
  if (ownAttributes().empty() || computedAttributes().empty()) return true;
  QAVStackTrace().Print();
  return false;
}

void NyxDicClass::dump_ATTRIBUTES(const QAVUnicodeString& caller) const { traceAttributes(ownAttributes(), caller); }

void NyxDicClass::dump_AllATTRIBUTES(const QAVUnicodeString& caller) const {
  // Sorted by name, because the computed list keeps its entries in the order of their hashes.
  traceAttributes(computedAttributes().inNameOrder(), caller);
}
