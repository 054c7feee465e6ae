/*
 * Carries a package's declaration, labels, properties, masks, writing and removal. An attribute of
 * the root element is offered to the declaration first, and one that it does not know ends up as a
 * property among the children. The accessors mostly pass on to the declaration or the children and
 * report through an HRESULT, while writing hands the package to a NyxDicPackageWriter made for
 * that call. Flushing empties the comments, children, prerequisites and id index before the base
 * class finishes, except for a package that is still loaded at exit time.
 */
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/context/NyxDicData.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/CustomerExposition.h"
#include "QAVPLMDictionary/NYXDicBase/elements/FailedTag.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicOBRComment.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicProperty.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackageWriter.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVMsgCatalog.h"

namespace {

/// Copies between a field and the argument of an accessor, which callers pass by pointer.
template <class Value>
HRESULT copyGiven(const Value* from, Value* to) {
  // A getter's caller supplies the target and a setter's caller the source, so either side may be
  // null; nothing is written then.
  if (!from || !to) return E_FAIL;
  *to = *from;
  return S_OK;
}

}  // namespace

NyxDicPackage::NyxDicPackage(NyxDictionary& dictionary, const QAVString* name, const QAVDbBinary* uuid)
    : NyxDicNamed(WEMDicPACKAGE), _dictionary(&dictionary) {
  NyxDicNamed::Init(NyxDicIdentity(name, uuid));
  // Has to follow Init(), which gives the package its name. The `this->` picks the member function
  // over the constructor's parameter of the same name.
  _declaration.isIRPC = this->name() != SiteData::kNonIRPCRootPackage;
}

// The declaration

HRESULT NyxDicPackage::setAttribute(std::string_view tag, std::string_view value) {
  // An empty optional means that the declaration does not know the tag. A failure for a known tag
  // is a result like any other: it is reported below and does not turn the tag into a property.
  std::optional<HRESULT> rc = _declaration.read(*this, tag, value);
  if (!rc) {
    NYX_TRACE(1, "--- INFO --- Creating a Property for the unexpected tag '" << tag << "=\"" << value << "\"'");
    rc = storeProperty(tag, value);
  }
  if (FAILED(*rc)) reportFailedTag(*this, tag, value);
  return *rc;
}

HRESULT NyxDicPackage::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  // The name belongs to the element and not to the declaration, so it is answered before the
  // declaration is asked.
  if (tag == "Name") {
    value = name().asQUS();
    return S_OK;
  }
  if (const auto rc = _declaration.get(tag, value)) return *rc;
  NYX_WARNING("Unable to process tag '" << tag << "' for '" << GetXNLSTag() << "'");
  return E_FAIL;
}

HRESULT NyxDicPackage::GetModelerType(QAVUnicodeString& type) const {
  type = getModelerType();
  return S_OK;
}

HRESULT NyxDicPackage::SetModelerType(const QAVUnicodeString* type) {
  // A null pointer and a word that does not parse leave by the same way, before the kind field is
  // touched. As "Unknown" does not parse, a type can be changed here but not cleared.
  const auto parsed = type ? parseModelerType(*type) : std::nullopt;
  if (!parsed) return E_FAIL;
  // modelerType() casts this field back, so it must hold the enumerator's value.
  setKindField(static_cast<std::int32_t>(*parsed));
  return S_OK;
}

HRESULT NyxDicPackage::SetModelerName(const QAVUnicodeString* name) {
  // S_OK does not tell whether the name was kept: a null name or a switch that is off gives it
  // too.
  if (name && NyxDicLoadSwitches::get().rememberModelerName) _declaration.modelerName = *name;
  return S_OK;
}

HRESULT NyxDicPackage::GetCustomerExposition(WEMDicCUSTOMEREXPOSITION& exposition) {
  const bool isImplied = isCurrentModel() && (IsDeployment() || IsSpecialization());
  // Only an undefined exposition is filled in, so a declared one stays. The flag tells the two
  // apart afterwards, and SetCustomerExposition() clears it.
  if (isImplied && _declaration.exposition == WEMDicCUSTOMEREXPOSITION_UNDEF) {
    _declaration.exposition = WEMDicCUSTOMEREXPOSITION_PROGRAMMER;
    _declaration.isExpositionImplied = true;
  }
  exposition = _declaration.exposition;
  return S_OK;
}

HRESULT NyxDicPackage::SetCustomerExposition(WEMDicCUSTOMEREXPOSITION exposition) {
  _declaration.exposition = exposition;
  _declaration.isExpositionImplied = false;
  return S_OK;
}

HRESULT NyxDicPackage::IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose, unsigned char& isExposed) const {
  // Reads the stored exposition as it is; working out the implied one is left to
  // GetCustomerExposition().
  if (const auto answer = answerByDeclaredExposition(purpose, _declaration.exposition, isExposed)) return *answer;
  // IsCusto() covers specializations, so the types that get false are Unknown, Core, Abstract and
  // Resources. S_FALSE passes SUCCEEDED(), so a caller that cares about the source of the answer
  // must compare the value.
  isExposed = IsCusto() || IsDeployment() || modelerType() == NyxDicModelerType::Top;
  return S_FALSE;
}

HRESULT NyxDicPackage::GetFileExtension(QAVUnicodeString* extension) const {
  return copyGiven(&_declaration.fileExtension, extension);
}

HRESULT NyxDicPackage::SetFileExtension(const QAVUnicodeString* extension) {
  return copyGiven(extension, &_declaration.fileExtension);
}

HRESULT NyxDicPackage::GetVersionReleaseLevel(QAVUnicodeString* level) const {
  return copyGiven(&_declaration.versionReleaseLevel, level);
}

HRESULT NyxDicPackage::SetVersionReleaseLevel(const QAVUnicodeString* level) {
  return copyGiven(level, &_declaration.versionReleaseLevel);
}

HRESULT NyxDicPackage::GetAlias(QAVUnicodeString*) const {
  NYX_WARNING(_DEPRECATED_METHOD << " was called on " << GetXNLSTag());
  return S_FALSE;
}

HRESULT NyxDicPackage::SetAlias(const QAVUnicodeString*) {
  NYX_WARNING(_DEPRECATED_METHOD << " was called on " << GetXNLSTag());
  return S_FALSE;
}

// Labels

HRESULT NyxDicPackage::GetNLSTag(QAVUnicodeString& tag) const {
  tag += name().view();
  return S_OK;
}

QAVUnicodeString NyxDicPackage::GetXNLSTag() const { return GetTag() + ' ' + name().view(); }

HRESULT NyxDicPackage::GetXNLSTag(QAVUnicodeString& tag) const {
  tag = GetXNLSTag();
  return S_OK;
}

QAVUnicodeString NyxDicPackage::GetNLSValue() const {
  if (!NyxDicEnvVarMgr::getInstance().cacheNLSValue()) return QAVMsgCatalog::BuildMessage(name().view(), name().view());
  // An empty label counts as not yet found, so a package without one asks the catalogue again at
  // each call, and a label that turns up later is still picked up.
  if (_NLSValue.empty()) _NLSValue = QAVMsgCatalog::BuildMessage(name().view(), name().view());
  return _NLSValue;
}

HRESULT NyxDicPackage::GetNLSValue(QAVUnicodeString& label) const {
  label = GetNLSValue();
  return label.empty() ? E_FAIL : S_OK;
}

// Properties

HRESULT NyxDicPackage::createProperty(const QAVString* name, const QAVString* value, NyxDicProperty** property) {
  // The flag comes on top of the property, which is stored as usual. Only the exact value "Yes"
  // sets it, and overwriting the property later does not clear it.
  if (name && value && *name == "IsXMLUnsafe" && *value == "Yes") setXMLUnsafe();

  NyxHashList& properties = _children[NyxDicPackageChildren::Properties];
  auto* stored = properties.find<NyxDicProperty>(name);
  // An existing property is reused, so two calls with one name and the values "A" and "B" leave a
  // single property that holds "B". A null value leaves the stored one alone.
  if (!stored) stored = NyxDicObjCreateIfNotExists<NyxDicProperty>({name, nullptr}, properties, this);
  if (stored && value) stored->setValue(QAVUnicodeString(value->view()));
  if (property) *property = stored;
  return stored ? S_OK : E_FAIL;
}

// The check for empty input sits here and not in storeProperty(), because setAttribute() calls
// that one directly and an unexpected XML attribute may have an empty value.
HRESULT NyxDicPackage::addProperty(const QAVUnicodeString& name, const QAVUnicodeString& value) {
  if (name.empty() || value.empty())
    return NYX_ERROR("Invalid Input for iName='" << name << "' or iValue='" << value << "'");
  return storeProperty(name, value);
}

HRESULT NyxDicPackage::storeProperty(std::string_view name, std::string_view value) {
  // createProperty() takes pointers to QAVString, so the views are turned into local strings that
  // last for the call.
  const QAVString narrowName(name);
  const QAVString narrowValue(value);
  if (SUCCEEDED(createProperty(&narrowName, &narrowValue, nullptr))) return S_OK;
  return NYX_ERROR("NyxDicPackage::createProperty ( '" << name << "', '" << value << "' ) failed");
}

QAVUnicodeString NyxDicPackage::getPropertyValue(const QAVUnicodeString& name) const {
  const auto* property = _children[NyxDicPackageChildren::Properties].find<NyxDicProperty>(name);
  if (property) return property->getValue();
  NYX_WARNING(" Property " << name << " does not exist for " << *this);
  return {};
}

HRESULT NyxDicPackage::getPropertyValue(const QAVUnicodeString& name, QAVUnicodeString& value) const {
  value = getPropertyValue(name);
  return value.empty() ? E_FAIL : S_OK;
}

HRESULT NyxDicPackage::getPropertyNamesAndValues(QAVListValQAVUnicodeString& names,
                                                 QAVListValQAVUnicodeString& values) const {
  // Each turn appends to both lists, so a name and its value share an index only if the caller
  // passes lists of equal length.
  for (const NyxDicProperty* property : _children[NyxDicPackageChildren::Properties].as<NyxDicProperty>()) {
    names.Append(property->Name());
    values.Append(property->getValue());
  }
  return names.empty() ? E_FAIL : S_OK;
}

WEMDicARCHITECTURE NyxDicPackage::GetTargetArchitecture() const {
  // An absent property reads as empty, after a warning. That, like any word but "All" and "Web",
  // gives the native architecture.
  const QAVUnicodeString architecture = getPropertyValue("Architecture");
  if (architecture == "All") return WEMDicARCHITECTURE_ALL;
  return architecture == "Web" ? WEMDicARCHITECTURE_WEB : WEMDicARCHITECTURE_NATIVE;
}

// Masks

HRESULT NyxDicPackage::GetLoadMaskCompleted(int* state) const { return copyGiven(&_LoadMaskCompleted, state); }

HRESULT NyxDicPackage::SetLoadMaskCompleted(const int* state) {
  if (!state) return E_FAIL;
  // 0 is reserved for masks that are not loaded, the state that RemoveMasks() restores. A given 0
  // therefore becomes -1, while 1 stays 1.
  _LoadMaskCompleted = *state == 0 ? -1 : *state;
  return S_OK;
}

HRESULT NyxDicPackage::RemoveMasks() {
  NyxHashList& masks = _children[NyxDicPackageChildren::Masks];
  if (masks.empty()) return S_OK;

  // The classes let go of their masks before the masks themselves leave the dictionary. Children
  // that are not a NyxDicGenericClass are passed over.
  for (NyxDicObj* child : _children.genericClasses()) {
    if (auto* maskedClass = nyx_element_cast<NyxDicGenericClass>(child)) maskedClass->removeMasks();
  }
  RemoveFromDictionary(masks);
  _LoadMaskCompleted = 0;
  // The removal is expected to take its elements out of this same list, so anything left in it
  // means failure.
  return masks.empty() ? S_OK : E_FAIL;
}

// Writing and removal

HRESULT NyxDicPackage::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  if (const HRESULT rc = NyxDicNamed::listXMLAttributes(attributes); FAILED(rc)) return rc;

  QAVListValQAVUnicodeString prerequisites;
  // The order matters: this call replaces the list and the next one appends to it, so swapping
  // them would lose the declared names.
  GetDirectPrereqPackageNames(prerequisites);
  GetDeclaredPrereqPackageNames(prerequisites);
  _declaration.list(attributes, name().view(), modelerType(), std::move(prerequisites.items()));
  return S_OK;
}

HRESULT NyxDicPackage::getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const {
  using Children = NyxDicPackageChildren;
  // Neither the Masks list nor the Properties list is asked for here.
  for (NyxDicObj* child :
       _children.membersOf({Children::Elements, Children::Disciplines, Children::PathTypes, Children::RelationClasses,
                            Children::UniqueKeys, Children::Functions, Children::Signatures})) {
    declarations.Append(child);
  }
  return S_OK;
}

HRESULT NyxDicPackage::writeXML(NyxDicTagWriter& writer) const {
  return NyxDicPackageWriter(*this, writer).writeFile();
}

HRESULT NyxDicPackage::writeCache(NyxDicTagWriter& writer) const {
  return NyxDicPackageWriter(*this, writer).writeCache();
}

HRESULT NyxDicPackage::BuildXMLFileOpenTag(unsigned file, unsigned indent) const {
  // The opening and the closing each make their own tag writer, so no indentation carries over and
  // the caller passes it both times.
  NyxDicTagWriter writer(file, indent);
  return NyxDicPackageWriter(*this, writer).writeFileOpening();
}

HRESULT NyxDicPackage::BuildXMLFileCloseTag(unsigned file, unsigned indent) const {
  NyxDicTagWriter writer(file, indent);
  return NyxDicPackageWriter(*this, writer).writeFileEnding();
}

void NyxDicPackage::childRemoved(const NyxDicObj& child) {
  NyxDicNamed::childRemoved(child);
  // The child lists and both comment slots have to drop the child as well, or they would go on
  // referring to a removed element.
  _children.forgetUnlisted(child);
  _Comment.forget(child);
  _OBRComment.forget(child);
}

HRESULT NyxDicPackage::bindLostLinks() {
  NyxDictionary* const model = dictionary();
  if (!model) return S_FALSE;
  // Lost links are resolved by package name through the dictionary, which is why nothing can be
  // bound without one.
  return _prerequisites.bindLost([model](const NyxDicIdentificator& name) { return model->findPackage(name.view()); })
             ? S_OK
             : S_FALSE;
}

HRESULT NyxDicPackage::FlushAll() {
  if (NYX_IS_TRACED(NyxDicTrace::kCallLevel)) NYX_CALL_STACK_ONCE();

  // A package that is leaving the dictionary always takes its elements along: they would point to a freed owner.
  const bool isLoaded = dictionary() && dictionary()->packages().contains(*this);
  // All the conditions must hold to keep the contents. A package that is no longer in the
  // dictionary's list is emptied even at exit time, and the early return skips the base class's
  // FlushAll() too.
  if (isLoaded && NyxDicData::env().isExitTime() && !NyxDicEnvVarMgr::getInstance().isTestToolMode()) {
    NYX_TRACE(NyxDicTrace::kCallLevel, "Nothing is removed from '" << GetXNLSTag() << "' at exit time");
    return S_OK;
  }

  // The owned elements go first, while this package is still intact as the owner that is passed
  // along.
  _Comment.removeAll(*this);
  _OBRComment.removeAll(*this);
  _children.removeAll(*this);
  NYX_WARNING("processing _USED_PACKAGES: TO BE COMPLETED !");
  _prerequisites.clear();
  // The index holds links and owns nothing, so clearing it only forgets the ids.
  _ElementsById.clear();
  return NyxDicNamed::FlushAll();
}
