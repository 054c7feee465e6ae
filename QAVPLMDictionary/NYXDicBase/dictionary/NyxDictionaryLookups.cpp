// The lookups of single elements, and the manager's operations that hand their results out.

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/classes/disciplines/NyxDicDiscipline.h"
#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicLookup.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicPrimitiveTable.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicRegistry.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicRelationClass.h"
#include "QAVPLMDictionary/NYXDicBase/relations/paths/NyxDicPathType.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicPrimitive.h"
#include "QAVPLMDictionary/NYXDicTools/SafeName.h"
#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicInterfaces.h"
#include "platform/host/QAVHost.h"
#include "platform/knowledge/types/QAVIType.h"
#include "platform/system/QAVDbBinary.h"

namespace {

using Sought = NyxDicSought;

/// Leaves a pointer as it is when nothing was found.
template <class Interface>
HRESULT handOut(const NyxDicObj* element, Interface** out) {
  // A missing element and a null address both give E_FAIL with nothing written. Callers that
  // promise a null pointer on a miss have to set it themselves first, as GetSemanticRelation does.
  return element && out ? mq::bind_Interface(element, out) : E_FAIL;
}

/// Leaves a handle null when nothing was found, so that it never reads as an earlier answer.
template <class Interface>
HRESULT handOut(NyxDicObj* element, QAVHandle<Interface>& out) {
  // The handle can end up null for two reasons: there was no element, or the element doesn't offer
  // the interface. E_FAIL covers both, so callers that must tell them apart test the element
  // first.
  out = element;
  return out ? S_OK : E_FAIL;
}

/// The answer of `GetClass` for a miss.
HRESULT missClass(NyxDicLookup& lookup, const QAVUnicodeString& name) {
  // Looks for an extension of the same name without loading. A hit is still a miss for the class,
  // but it leaves a line that shows the caller used the name of an extension.
  const NyxDicObj* extension = lookup.find(Sought::Extension, name, false, true);
  if (!extension) return E_FAIL;
  return NYX_ERROR("Method call while processing '" << extension->GetXNLSTag() << "' is failing now !");
}

/// An element's address as `GetElementByURL` takes it.
struct ElementLocator {
  // The package name fills bytes 0 to 39 and the identifier starts at byte 40.
  static constexpr std::size_t kNameSize = 40;
  static constexpr std::size_t kSize = kNameSize + QAVUuid::byteCount;

  // Reads kSize bytes from the pointer without knowing how many there are, so the length has to be
  // checked before construction.
  explicit ElementLocator(const unsigned char* bytes) : uuid(QAVUuid::fromBytes(bytes + kNameSize)) {
    // The name ends at its first zero byte. For "ABC" followed by 37 zeros the search gives 3 and
    // the name is "ABC". A name that fills all 40 bytes has no zero, and the substring then takes
    // the whole field. Blanks at both ends are stripped afterwards.
    const std::string_view field(reinterpret_cast<const char*>(bytes), kNameSize);
    packageName = QAVString(field.substr(0, field.find('\0'))).Strip(QAVString::QAVStripModeBoth);
  }

  /// The name comes from outside, and a load would read it as a list and make paths of it.
  bool namesOnePackage() const {
    return isSafeFileNamePart(packageName) && !mq::string_algo::contains(packageName, ";");
  }

  QAVString packageName;
  QAVUuid uuid;
};

struct SystemAttributeName {
  const char* plm;
  const char* server;
};

// The two member pointers choose the direction, so one table serves both translations. From plm to
// server "V_user" becomes "owner", and with the pointers swapped "owner" becomes "V_user".
HRESULT translateSystemAttribute(const QAVUnicodeString& name, const char* SystemAttributeName::*from,
                                 const char* SystemAttributeName::*to, QAVUnicodeString& translation) {
  // Names must be unique within each column, because the search stops at the first row that
  // matches.
  static constexpr SystemAttributeName names[] = {
      {"C_created", "originated"},        {"C_modified", "modified"},   {"V_maturity", "maturity"},
      {"V_organization", "organization"}, {"V_project", "project"},     {"V_user", "owner"},
      {"V_version", "revision"},          {"LOCKSTATUS", "reserved"},   {"LOCKUSER", "reservedby"},
      {"LOGICALID", "logicalid"},         {"PHYSICALID", "physicalid"},
  };
  // An empty name fails and leaves the translation as the caller passed it.
  if (name.empty()) return E_FAIL;
  for (const SystemAttributeName& row : names) {
    if (name != row.*from) continue;
    translation = row.*to;
    return S_OK;
  }
  // A name outside the table is copied through with S_FALSE, so a caller that tests SUCCEEDED can
  // use the result in either case.
  translation = name;
  return S_FALSE;
}

}  // namespace

// Borrowed pointers

NyxDicGenericClass* NyxDictionary::getClass(const QAVUnicodeString& name, unsigned char loadIfNeeded,
                                            unsigned char forConvergenceOnly) {
  // The kind passed to the lookup and the type of the cast belong together, here and in the
  // getters that follow. Changing one without the other would break the result.
  return nyx_element_cast<NyxDicGenericClass>(_lookup->find(Sought::Class, name, loadIfNeeded, forConvergenceOnly));
}

NyxDicExtension* NyxDictionary::getExtension(const QAVUnicodeString& name, unsigned char loadIfNeeded,
                                             unsigned char forConvergenceOnly) {
  return nyx_element_cast<NyxDicExtension>(_lookup->find(Sought::Extension, name, loadIfNeeded, forConvergenceOnly));
}

NyxDicGenericClass* NyxDictionary::getGenericClass(const QAVUnicodeString& name, unsigned char loadIfNeeded,
                                                   unsigned char forConvergenceOnly) {
  return nyx_element_cast<NyxDicGenericClass>(
      _lookup->find(Sought::GenericClass, name, loadIfNeeded, forConvergenceOnly));
}

NyxDicRelationClass* NyxDictionary::getRelationClass(const QAVUnicodeString& name, unsigned char loadIfNeeded,
                                                     unsigned char forConvergenceOnly) {
  return nyx_element_cast<NyxDicRelationClass>(
      _lookup->find(Sought::RelationClass, name, loadIfNeeded, forConvergenceOnly));
}

NyxDicPathType* NyxDictionary::getPathType(const QAVUnicodeString& name, unsigned char loadIfNeeded,
                                           unsigned char forConvergenceOnly) {
  return nyx_element_cast<NyxDicPathType>(_lookup->find(Sought::PathType, name, loadIfNeeded, forConvergenceOnly));
}

NyxDicAttribute* NyxDictionary::getGlobalSimple(const QAVUnicodeString& name, unsigned char loadIfNeeded,
                                                unsigned char forConvergenceOnly) {
  return nyx_element_cast<NyxDicAttribute>(_lookup->find(Sought::GlobalSimple, name, loadIfNeeded, forConvergenceOnly));
}

NyxDicDiscipline* NyxDictionary::getDiscipline(const QAVUnicodeString& name) const {
  return nyx_element_cast<NyxDicDiscipline>(_lookup->findDiscipline(name));
}

NyxDicRelationClass* NyxDictionary::searchRelationClassByName(const QAVUnicodeString& name) const {
  if (name.empty()) {
    // The counter is static, so it carries over from call to call and refuseMissingName sees how
    // often this place has reported.
    static int timesReported = 0;
    refuseMissingName(timesReported);
    return nullptr;
  }
  // No load is requested and the convergence flag is off, whereas findForCaller switches that flag
  // on.
  return nyx_element_cast<NyxDicRelationClass>(_lookup->find(Sought::RelationClass, name, false, false));
}

NyxDicPrimitive* NyxDictionary::getPrimitive(WEMDicPRIMITIVEType type) const { return _primitives->find(type); }

/// A provider that loads incrementally has brought only the starter packages, so a miss there always asks for a load.
NyxDicObj* NyxDictionary::findForCaller(NyxDicSought sought, const QAVUnicodeString& name, unsigned char loadIfNeeded) {
  // With both members set, a caller's 0 still becomes a load request. If either is unset, the
  // caller's own flag decides.
  return _lookup->find(sought, name, loadIfNeeded || (fromFactory_ && _isIncrementalLoading), true);
}

// Interfaces

HRESULT NyxDictionary::GetPackage(const QAVString* name, WEMIDicPackage** package) {
  return name ? handOut(getPackage(*name), package) : E_FAIL;
}

HRESULT NyxDictionary::GetPackage(const QAVUnicodeString& name, WEMIDicPackage*& package) {
  // A miss leaves the caller's pointer at its earlier value. The handle form below sets its handle
  // to null instead.
  return handOut(getPackage(name), &package);
}

HRESULT NyxDictionary::GetPackage(const QAVUnicodeString& name, WEMIDicPackage_var& package) {
  return handOut(getPackage(name), package);
}

HRESULT NyxDictionary::GetClass(const QAVUnicodeString& name, WEMIDicClass** found) {
  static bool isFirstCall = true;
  // The exchange stands first, so the first call uses up the flag even outside the development
  // stage. Were the operands swapped, the warning would wait for the first call made within that
  // stage.
  if (std::exchange(isFirstCall, false) && QAVDevelopmentStage()) {
    NYX_TRACE(0, _WARNING << "iName='" << name
                          << "' --- WARNING --- this method is supposed to be obsolete ! Please update calling method");
    if (NYX_IS_TRACED(1)) NYX_CALL_STACK();
  }
  if (name.empty()) return E_FAIL;

  // This form doesn't ask for a load. The handle form below lets the caller request one.
  const NyxDicObj* element = _lookup->find(Sought::Class, name, false, true);
  return element ? handOut(element, found) : missClass(*_lookup, name);
}

HRESULT NyxDictionary::GetClass(const QAVUnicodeString& name, WEMIDicClass_var& found, unsigned char loadIfNeeded) {
  // Emptying the handle at the start covers the path through missClass, which never touches it.
  found = NULL_var;
  NyxDicObj* element = findForCaller(Sought::Class, name, loadIfNeeded);
  if (element) return handOut(element, found);
  return name.empty() ? E_FAIL : missClass(*_lookup, name);
}

HRESULT NyxDictionary::GetEnumType(const QAVUnicodeString& name, QAVIType_var& type) const {
  static int timesReported = 0;
  type = nullptr;
  if (name.empty()) return refuseMissingName(timesReported);
  const std::vector<NyxDicObj*> enumerations = _registry->byName().find(name, WEMDicENUM);
  // Several enumerations may share a name, and the last one found is used. No enumeration at all
  // is S_FALSE, while one that can't be handed out as a type is E_FAIL.
  return enumerations.empty() ? S_FALSE : handOut(enumerations.back(), type);
}

HRESULT NyxDictionary::GetExtension(const QAVUnicodeString& name, WEMIDicExtension_var& found,
                                    unsigned char loadIfNeeded) {
  return handOut(findForCaller(Sought::Extension, name, loadIfNeeded), found);
}

HRESULT NyxDictionary::GetGenericClass(const QAVUnicodeString& name, WEMIDicGenericClass_var& found,
                                       unsigned char loadIfNeeded) {
  found = NULL_var;
  // The lookup is called directly and not through findForCaller, so a generic class is loaded on
  // the caller's request alone, even for an incremental provider.
  return handOut(_lookup->find(Sought::GenericClass, name, loadIfNeeded, true), found);
}

HRESULT NyxDictionary::GetRelationClass(const QAVUnicodeString& name, WEMIDicRelationClass** found) const {
  // The empty name is caught here so that searchRelationClassByName doesn't count and report it.
  return name.empty() ? E_FAIL : handOut(searchRelationClassByName(name), found);
}

HRESULT NyxDictionary::GetRelationClass(const QAVUnicodeString& name, WEMIDicRelationClass_var& found,
                                        unsigned char loadIfNeeded) {
  return handOut(findForCaller(Sought::RelationClass, name, loadIfNeeded), found);
}

// Refuses every call and doesn't look at the name, but still clears the pointer so that the caller
// isn't left with an old one.
HRESULT NyxDictionary::GetPathType(const QAVUnicodeString&, WEMIDicSubRelationship** found) const {
  if (found) *found = nullptr;
  return NYX_ERROR("WEMIDicSubRelationship is an obsolete argument: consider using WEMIDicPathType_var argument !");
}

HRESULT NyxDictionary::GetPathType(const QAVUnicodeString& name, WEMIDicPathType_var& found,
                                   unsigned char loadIfNeeded) {
  found = NULL_var;
  NyxDicObj* pathType = findForCaller(Sought::PathType, name, loadIfNeeded);
  // A path type that isn't found fails without an error line. One that is found but can't be bound
  // to the interface gets a line that names it.
  if (!pathType) return E_FAIL;
  if (SUCCEEDED(handOut(pathType, found))) return S_OK;
  return NYX_ERROR("bind_Interface(WEMDicPATHTYPE) failed for object '" << pathType->GetXNLSTag() << "'");
}

HRESULT NyxDictionary::GetGlobalSimple(const QAVUnicodeString& name, WEMIDicSimple_var& found,
                                       unsigned char loadIfNeeded) {
  return handOut(findForCaller(Sought::GlobalSimple, name, loadIfNeeded), found);
}

HRESULT NyxDictionary::GetDiscipline(const QAVString& name, WEMIDicDiscipline** found) const {
  // The pointer must be null on entry. Overwriting one that is still in use would lose the
  // caller's reference to it.
  if (!found || *found) return NYX_ERROR("Invalid Input argument oppDiscipline==NULL or*oppDiscipline!=NULL");
  // A discipline that isn't found gives S_FALSE, which passes SUCCEEDED, so callers must check the
  // pointer as well as the code.
  return SUCCEEDED(handOut(searchFirst(WEMDicDISCIPLINE, name), found)) ? S_OK : S_FALSE;
}

HRESULT NyxDictionary::GetDiscipline(const QAVUnicodeString& name, WEMIDicDiscipline_var& found) const {
  // Starts at null because the pointer form refuses anything else. On a miss it is still null, and
  // adopting it empties the caller's handle.
  WEMIDicDiscipline* discipline = nullptr;
  const HRESULT rc = GetDiscipline(QAVString(name.view()), &discipline);
  found = WEMIDicDiscipline_var::adopt(discipline);
  return rc;
}

HRESULT NyxDictionary::GetClassRule(const QAVString& name, WEMIDicClassRule_var& found) const {
  found = NULL_var;
  NyxDicObj* rule = searchFirst(WEMDicCLASSRULE, name);
  // E_FAIL means that no such rule exists. S_FALSE means that the rule exists but doesn't offer
  // the interface.
  if (!rule) return E_FAIL;
  return SUCCEEDED(handOut(rule, found)) ? S_OK : S_FALSE;
}

HRESULT NyxDictionary::GetSemanticRelation(const QAVString& name, WEMIDicSemanticRelation** found) const {
  // Needed because handOut leaves the pointer alone on a miss.
  if (found) *found = nullptr;
  return handOut(searchFirst(WEMDicSEMANTICRELATION, name), found);
}

HRESULT NyxDictionary::GetElementByURL(const QAVDbBinary& locator, WEMIDicElement** found) {
  // The length test must come before the locator is built, since its constructor reads kSize
  // bytes. Longer input is accepted and the surplus ignored.
  if (!found || locator.size() < ElementLocator::kSize) return NYX_ERROR(_INVALID_INPUT);
  const ElementLocator address(locator.data());

  // An element already in memory is found by its identifier alone, so the package name in the
  // address matters just for a load.
  NyxDicObj* element = search_Obj(address.uuid);
  if (!element) {
    // The name test stands to the left of the ||, so LoadPackage is never called with a name that
    // fails it. Both failures share one error line.
    if (!address.namesOnePackage() ||
        FAILED(LoadPackage(&address.packageName, WEMDicPERSISTENT_XML, WEMDicCONTENT_ALL, 0))) {
      return NYX_ERROR("Could not load Package " << address.packageName);
    }
    // The load returns no element, so the search has to be repeated. A package that loads without
    // containing the identifier ends in E_FAIL.
    element = search_Obj(address.uuid);
    if (!element) return E_FAIL;
  }

  WEMIDicElement_var handle = element;
  // The found pointer is written after this check, so a failed query leaves it untouched.
  // Detaching then gives the handle's reference to the caller, who has to release it.
  if (!handle) return NYX_ERROR("QueryInterface(WEMIDicElement) failed for WEMIDicElementH " << element->getName());
  *found = handle.detach();
  return S_OK;
}

// Gives out the table's own object without binding an interface. The overload below goes through
// handOut and binds one.
HRESULT NyxDictionary::GetPrimitive(WEMDicPRIMITIVEType type, NyxDicPrimitive** found) const {
  NyxDicPrimitive* primitive = getPrimitive(type);
  if (!primitive || !found) return E_FAIL;
  *found = primitive;
  return S_OK;
}

HRESULT NyxDictionary::GetPrimitive(WEMDicPRIMITIVEType type, WEMIDicPrimitive** found) const {
  return handOut(getPrimitive(type), found);
}

// Names

HRESULT NyxDictionary::GetZq9AttributeName(const QAVUnicodeString& plmName, QAVUnicodeString& serverName) {
  // "C_created" gives "originated" with S_OK. A name without a row, such as "Color", comes back as
  // it is with S_FALSE.
  return translateSystemAttribute(plmName, &SystemAttributeName::plm, &SystemAttributeName::server, serverName);
}

HRESULT NyxDictionary::GetPLMAttributeName(const QAVUnicodeString& serverName, QAVUnicodeString& plmName) {
  return translateSystemAttribute(serverName, &SystemAttributeName::server, &SystemAttributeName::plm, plmName);
}

HRESULT NyxDictionary::GetPLMRoleNameList(QAVListValQAVString& roles) {
  // The list is emptied before the lookups, so neither failure leaves old roles behind.
  roles.RemoveAll();
  const NyxDicPackage* package = getPackage(QAVUnicodeString(SiteData::kRelationEnumsPackage));
  if (!package) return NYX_ERROR("Could not find Package " << SiteData::kRelationEnumsPackage);
  auto* enumeration = nyx_element_cast<NyxDicEnum>(package->getElement(SiteData::kRoleEnum));
  if (!enumeration) return NYX_ERROR("Could not find Enum " << SiteData::kRoleEnum);
  // The enumeration fills the list itself, and its return code becomes the answer.
  return enumeration->GetEnumValues(&roles);
}
