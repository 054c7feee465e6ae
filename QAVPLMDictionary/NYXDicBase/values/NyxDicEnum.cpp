/*
 * Implements an enumeration around one list of enumerators, from which the default, the list of
 * names, the labels and the nested declarations are derived. The default follows the list through
 * `proposeAsDefault`, while the names are copied once by `Values` and then serve `Find` and
 * `IndexOf`. Exposure comes from the declared exposition or else from the attributes that use the
 * enumeration, and it decides both publication in `Values` and a field of the index line. An
 * enumerator taken off the list is kept aside until `FlushAll`, which removes both groups from the
 * dictionary.
 */
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/CustomerExposition.h"
#include "QAVPLMDictionary/NYXDicBase/elements/FailedTag.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicGenericAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicPrimitive.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/values/WEMIDicEnumerator.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/values/WEMIDicPrimitive.h"
#include "platform/knowledge/QAVGlobalFunctions.h"
#include "platform/knowledge/types/QAVIType.h"
#include "platform/knowledge/types/QAVITypeDictionary.h"
#include "platform/system/QAVDbBinary.h"

namespace {

constexpr char kEnumTypeTag[] = "Type";

// The types that the "Type" tag may name. For any other code `readAttribute` fails and the current
// type stays.
bool canUnderlieEnum(WEMDicPRIMITIVEType code) {
  return code == WEMDicPRIMITIVE_INTEGER || code == WEMDicPRIMITIVE_DOUBLE || code == WEMDicPRIMITIVE_STRING ||
         code == WEMDicPRIMITIVE_DATE || code == WEMDicPRIMITIVE_BOOLEAN || code == WEMDicPRIMITIVE_LOGICAL;
}

/// The enumerations of these packages are looked up by name, so they must be in the cache whether used or not.
bool cachesItsEnums(const NyxDicIdentificator& packageName) {
  return packageName == SiteData::kRelationEnumsPackage || packageName == SiteData::kMappingPackage;
}

}  // namespace

// Enumerators

NyxDicEnumerator* NyxDicEnum::findEnumeratorByValue(int value) const {
  for (NyxDicEnumerator* enumerator : enumerators()) {
    if (enumerator->value() == value) return enumerator;
  }
  return nullptr;
}

HRESULT NyxDicEnum::createEnumerator(const QAVString* name, const QAVDbBinary* uuid, NyxDicEnumerator*& enumerator) {
  enumerator = NyxDicObjCreateIfNotExists<NyxDicEnumerator>({name, uuid}, _enumerators, this);
  return enumerator ? S_OK : E_FAIL;
}

HRESULT NyxDicEnum::CreateEnumerator(const QAVString* name, const QAVDbBinary* uuid, WEMIDicEnumerator** enumerator) {
  NyxDicEnumerator* created = nullptr;
  // The result code is not needed here: `created` stays null on failure, and the answer comes from
  // `bind_Interface`.
  createEnumerator(name, uuid, created);
  return mq::bind_Interface(created, enumerator);
}

HRESULT NyxDicEnum::CreateEnumValue(const QAVString* name, int value) {
  // The caller gives no uuid, so a fresh one is generated; a name that is already taken still
  // makes the creation fail.
  const QAVDbBinary uuid(QAVUuid::generate());
  NyxDicEnumerator* created = nullptr;
  const HRESULT rc = createEnumerator(name, &uuid, created);
  return created ? created->SetValue(value) : rc;
}

HRESULT NyxDicEnum::CreateEnumerator(const QAVString*, WEMIDicEnumerator**) {
  return NYX_ERROR(" This method is now obsolete. Please use now the new method providing the Uuid");
}

HRESULT NyxDicEnum::GetEnumerator(const QAVString* name, WEMIDicEnumerator** enumerator) const {
  return mq::bind_Interface(_enumerators.Search(name), enumerator);
}

HRESULT NyxDicEnum::GetEnumValue(const QAVString* name, int* value) const {
  const auto* enumerator = _enumerators.find<NyxDicEnumerator>(name);
  return enumerator ? enumerator->GetValue(value) : E_FAIL;
}

HRESULT NyxDicEnum::getEnumerators(QAVListPtrNyxDicObj& enumerators) const {
  for (NyxDicObj* enumerator : _enumerators) enumerators.Append(enumerator);
  return S_OK;
}

HRESULT NyxDicEnum::GetEnumerators(QAVListPtrIUnknown* enumerators) const {
  if (!enumerators || _enumerators.empty()) return E_FAIL;
  return ToExternalWorld(*enumerators, _enumerators);
}

HRESULT NyxDicEnum::GetEnumValues(QAVListValQAVString* names) const {
  // A null list is accepted and nothing is done, whereas `GetEnumerators` fails on one.
  if (!names) return S_OK;
  for (const NyxDicEnumerator* enumerator : enumerators()) names->Append(QAVString(enumerator->name().view()));
  return S_OK;
}

HRESULT NyxDicEnum::RemoveEnumerator(const QAVString* name) {
  // Looked up before the removal, because afterwards the name no longer leads to the enumerator.
  auto* removed = _enumerators.find<NyxDicEnumerator>(name);
  const HRESULT rc = _enumerators.Remove(name);
  if (!removed) return rc;

  // Kept so that `FlushAll` can still remove it from the dictionary. A list already fixed by
  // `Values` keeps its name too, so positions held by callers do not shift.
  _unlistedEnumerators.push_back(removed);
  if (_defaultEnumerator.get() == removed) {
    // The old default must go first, since each proposal is compared with the current one. With
    // A=3, B=1, C=2, removing B clears the default; A is then taken because there is none, and C
    // replaces it because 2 < 3.
    _defaultEnumerator.reset();
    for (NyxDicEnumerator* enumerator : enumerators()) proposeAsDefault(*enumerator);
  }
  return rc;
}

// The default

void NyxDicEnum::proposeAsDefault(NyxDicEnumerator& enumerator) {
  // The strict comparison keeps the earliest among equals: for the values 5, 2, 2 the second
  // enumerator replaces the first, and the third does not replace the second.
  const bool isSmallest = !_defaultEnumerator || enumerator.value() < _defaultEnumerator->value();
  // The list is checked because an enumerator that was removed still exists and could otherwise
  // become the default again.
  if (isSmallest && enumerator.hasValue() && _enumerators.contains(enumerator)) _defaultEnumerator = &enumerator;
}

HRESULT NyxDicEnum::getDefaultEnumerator(NyxDicEnumerator*& enumerator) const {
  enumerator = _defaultEnumerator.get();
  return enumerator ? S_OK : S_FALSE;
}

HRESULT NyxDicEnum::setDefaultEnumerator(const NyxDicEnumerator* enumerator) {
  if (!enumerator) return E_FAIL;
  // Any enumerator is taken here, whatever its value. A later proposal still replaces it when the
  // proposed value is smaller.
  _defaultEnumerator = const_cast<NyxDicEnumerator*>(enumerator);
  return S_OK;
}

HRESULT NyxDicEnum::GetDefaultValue(QAVUnicodeString& name) const {
  if (!_defaultEnumerator) return E_FAIL;
  name = _defaultEnumerator->Name();
  return S_OK;
}

// The names as a list of values

const QAVListValQAVUnicodeString& NyxDicEnum::Values(QAVListValQAVUnicodeString* labels) const {
  // An empty list means "not fixed yet", so an enumeration without enumerators goes through this
  // block at each call. The names are appended before publishing, so that a call of `Values` made
  // meanwhile finds them.
  if (_values.empty()) {
    for (const NyxDicEnumerator* enumerator : enumerators()) _values.Append(enumerator->Name());
    // Must be set beforehand: with no declared exposition and no user, `IsExposedForPurpose` may
    // leave it untouched.
    unsigned char isExposed = false;
    IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE_KNOWLEDGE, isExposed);
    if (isExposed) ProjectInJYRDico();
  }
  if (labels) GetNLSValues(*labels);
  return _values;
}

HRESULT NyxDicEnum::GetValues(QAVListValQAVUnicodeString& names) const {
  names = Values();
  return S_OK;
}

int NyxDicEnum::Find(const QAVUnicodeString& name) const { return Values().Locate(name); }

HRESULT NyxDicEnum::IndexOf(const QAVUnicodeString& name, int& position) const {
  position = Find(name);
  return position > 0 ? S_OK : S_FALSE;
}

HRESULT NyxDicEnum::GetNLSValues(QAVListValQAVUnicodeString& labels) const {
  labels.RemoveAll();
  for (const NyxDicEnumerator* enumerator : enumerators()) labels.Append(enumerator->GetNLSValue());
  return S_OK;
}

HRESULT NyxDicEnum::IndexOfNLS(const QAVUnicodeString& label, int& position) const {
  QAVListValQAVUnicodeString labels;
  // Positions here count the enumerators as they are now, those of `Find` the fixed list. If A is
  // removed after A, B, C were fixed, `Find` still gives 2 for B, while the label of B is at 1
  // here.
  GetNLSValues(labels);
  position = labels.Locate(label);
  return position > 0 ? S_OK : E_FAIL;
}

// The underlying type

NyxDicPrimitive* NyxDicEnum::getPrimitive() const {
  // The "String" default is looked up at each call and not stored, so an empty `_Primitive` means
  // that no type was set.
  return _Primitive ? _Primitive.get() : findPrimitive(WEMDicPRIMITIVE_STRING);
}

NyxDicPrimitive* NyxDicEnum::findPrimitive(WEMDicPRIMITIVEType code) const {
  const NyxDictionary* owner = dictionary();
  return owner ? owner->getPrimitive(code) : nullptr;
}

HRESULT NyxDicEnum::GetPrimitive(WEMIDicPrimitive** primitive) const {
  const NyxDicPrimitive* type = getPrimitive();
  return type ? mq::bind_Interface(type, primitive) : S_FALSE;
}

HRESULT NyxDicEnum::SetPrimitive(const WEMIDicPrimitive* primitive) {
  return setPrimitive(mq::nyx_cast<NyxDicPrimitive*>(primitive));
}

HRESULT NyxDicEnum::setPrimitive(NyxDicPrimitive* primitive) {
  // Also catches a type that `findPrimitive` could not supply because the enumeration is in no
  // dictionary. The previous type is kept.
  if (!primitive) return E_FAIL;
  _Primitive = primitive;
  return S_OK;
}

// Users and exposition

HRESULT NyxDicEnum::addUsedByAttribute(NyxDicGenericAttribute* attribute) {
  if (!attribute) return NYX_ERROR(_INVALID_INPUT);
  if (_users.insert(attribute)) return S_OK;
  NYX_WARNING(GetXNLSTag() << " is already referred by " << attribute->GetXNLSTag());
  return S_FALSE;
}

void NyxDicEnum::removeUsedByAttribute(NyxDicGenericAttribute* attribute) { _users.erase(NyxDicLink(attribute)); }

HRESULT NyxDicEnum::GetCustomerExposition(WEMDicCUSTOMEREXPOSITION& exposition) const {
  exposition = _CustomerExposition;
  return S_OK;
}

HRESULT NyxDicEnum::SetCustomerExposition(WEMDicCUSTOMEREXPOSITION exposition) {
  _CustomerExposition = exposition;
  return S_OK;
}

HRESULT NyxDicEnum::IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose, unsigned char& isExposed) const {
  // A declared exposition that settles the question ends it here; the users are asked only when it
  // gives no answer.
  if (const auto answer = answerByDeclaredExposition(purpose, _CustomerExposition, isExposed)) return *answer;

  HRESULT rc = S_FALSE;
  // Stops at the first user that is exposed or fails, so with users answering no, yes, no the
  // third is not asked. Links that lead to no attribute are skipped, and without users the result
  // stays `S_FALSE`.
  for (const auto& user : _users) {
    if (user) rc = user->IsExposedForPurpose(purpose, isExposed);
    if (FAILED(rc) || isExposed) break;
  }
  // A failing user may have left anything in the flag, so a failure counts as not exposed.
  if (FAILED(rc)) isExposed = false;
  return rc;
}

// Reading, writing and removal

HRESULT NyxDicEnum::setAttribute(std::string_view tag, std::string_view value) {
  // `readAttribute` is evaluated as an argument, hence before the check starts: `checkReadBack`
  // sees the enumeration with the new value already stored.
  return checkReadBack(*this, tag, value, readAttribute(tag, value));
}

HRESULT NyxDicEnum::readAttribute(std::string_view tag, std::string_view value) {
  if (tag == kCustomerExpositionTag) {
    const auto exposition = parseCustomerExposition(value);
    return exposition ? SetCustomerExposition(*exposition) : E_FAIL;
  }
  if (tag == kEnumTypeTag) {
    const WEMDicPRIMITIVEType code = NyxDicPrimitive::codeOf(value);
    // The primitive comes from the dictionary, so the enumeration must belong to one before this
    // tag can be read.
    return canUnderlieEnum(code) ? setPrimitive(findPrimitive(code)) : E_FAIL;
  }
  return NyxDicElement::setAttribute(tag, value);
}

HRESULT NyxDicEnum::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  if (tag == kCustomerExpositionTag) {
    value.assign(customerExpositionWord(_CustomerExposition));
    return S_OK;
  }
  if (tag == kEnumTypeTag) {
    // Answers "String" when no type was set, although `listXMLAttributes` leaves that type out.
    const NyxDicPrimitive* type = getPrimitive();
    if (type) value = type->Name();
    return type ? S_OK : E_FAIL;
  }
  return NyxDicElement::getAttribute(tag, value);
}

HRESULT NyxDicEnum::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  if (const HRESULT rc = NyxDicElement::listXMLAttributes(attributes); FAILED(rc)) return rc;

  const std::string_view exposition = customerExpositionWord(_CustomerExposition);
  if (!exposition.empty()) attributes.add(kCustomerExpositionTag, exposition);

  const NyxDicPrimitive* type = getPrimitive();
  // Happens when no type was set and the enumeration is in no dictionary to supply the default.
  // The exposition may already have been added by then.
  if (!type) {
    return NYX_ERROR("_Primitive data member is NULL. Could not process " << kEnumTypeTag << " attribute for element "
                                                                          << GetXNLSTag());
  }
  // "String" can be left out without loss, because `getPrimitive` gives it back when the tag is
  // absent.
  if (type->Primitive() != WEMDicPRIMITIVE_STRING) attributes.add(kEnumTypeTag, type->name());
  return S_OK;
}

HRESULT NyxDicEnum::getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const {
  const HRESULT rc = NyxDicElement::getNestedDeclarations(declarations);
  // Only listed enumerators are declared, after what the base class adds; removed ones do not come
  // back through a written file.
  for (NyxDicObj* enumerator : _enumerators) declarations.Append(enumerator);
  return rc;
}

HRESULT NyxDicEnum::writeCache(NyxDicTagWriter& writer) const {
  return cachesItsEnums(getPackageName()) ? writeCacheElement(writer, properties(), _enumerators) : S_OK;
}

QAVUnicodeString NyxDicEnum::getIndexData() const {
  const NyxDicPackage* package = getPackage();
  if (!package) return {};

  unsigned char isExposed = false;
  IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE_KNOWLEDGE, isExposed);
  const QAVUnicodeString modeler = package->GetBelongsToModeler();

  QAVOmxTextStream line;
  // Nine fields, each closed by ";", with "?" where there is nothing to tell. An enumeration Color
  // of package Paint, not exposed and without modeler, gives "Color;N;Paint;L;?;N;?;?;?;", where L
  // stands for the modeler letter.
  line << name() << ";N;" << package->name() << ';' << modelerLetter(package->modelerType()) << ";?;"
       << (isExposed ? 'Y' : 'N') << ";?;?;" << (modeler.empty() ? "?" : modeler) << ';';
  return QAVUnicodeString(line.view());
}

void NyxDicEnum::collectChildLists(Lists& lists) {
  NyxDicElement::collectChildLists(lists);
  // Removed enumerators are not handed out, as `_unlistedEnumerators` is a plain vector apart from
  // the child lists.
  lists.push_back(&_enumerators);
}

HRESULT NyxDicEnum::FlushAll() {
  // Taken out of the knowledge library's dictionary first, so that it cannot be found there while
  // its content is being dismantled. The links to users, default and primitive are dropped next,
  // before the enumerators go.
  QAVGlobalFunctions::GetTypeDictionary()->RemoveType(this);
  _users.clear();
  _defaultEnumerator.reset();
  _Primitive.reset();
  RemoveFromDictionary(_enumerators);
  // `RemoveEnumerator` only took these off the list; they are still registered and have to be
  // removed here.
  RemoveFromDictionary(_unlistedEnumerators);
  return NyxDicElement::FlushAll();
}
