// The life of an attribute, and the fields that it only stores.

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeInternals.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeWords.h"
#include "QAVPLMDictionary/NYXDicBase/classes/operations/NyxDicAttributeOperation.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicRange.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

using namespace AttributeInternals;
using namespace AttributeWords;

static_assert(sizeof(NyxDicAttribute) <= 200, "Attributes are most of a model's memory: put rare fields in Details");

NyxDicAttribute::NyxDicAttribute(WEMDicTYPE kind, unsigned char isGlobal) : NyxDicGenericAttribute(kind, isGlobal) {
  // The kind field holds the maximum length, and -1 is how maxLength() tells that none has been
  // declared.
  setKindField(-1);
}

NyxDicAttribute::~NyxDicAttribute() = default;

HRESULT NyxDicAttribute::acceptOwner(const NyxDicObj* owner) const {
  if (!owner) return NYX_ERROR("Input argument is NULL");
  if (isTypeKind(owner->kind())) {
    // The method is const, yet it leaves this mark on the attribute through a mutable field. It
    // only ever raises the flag: a later owner outside the customer layer does not lower it.
    if (isCustomerLayer(modelerTypeOf(*owner))) _isExtendedEnterprise = true;
  } else if (owner->kind() == WEMDicSUBRELATIONSHIP) {
    // An owner of this kind is accepted with S_OK; the message is only a trace.
    NYX_TRACE(0, "Attribute '" << name() << "' is declared by '" << owner->GetXNLSTag() << "'");
  } else if (owner->kind() != WEMDicPACKAGE && owner->kind() != WEMDicINTERFACE) {
    return NYX_ERROR("Invalid input argument type: '" << owner->GetXNLSTag() << "'");
  }
  return S_OK;
}

HRESULT NyxDicAttribute::FlushAll() {
  // The exchange empties _Range before the range is removed, so nothing that runs during the
  // removal can reach it through this attribute.
  if (Details* details = ownDetails()) RemoveFromDictionary(std::exchange(details->_Range, nullptr));
  // A primitive points to nothing, so a handle on a removed attribute may go on answering its type.
  if (!primitive()) replaceTarget(nullptr);
  _DefaultValueEnumerator.reset();
  // Only the references in the block are dropped here. The block itself stays, and so do the
  // bounds in it.
  if (Details* details = ownDetails()) {
    details->_ResetValueEnumerator.reset();
    details->_Overloading.reset();
    details->_Scopes = {};
    details->_AttributeOperations.clear();
  }
  return NyxDicGenericAttribute::FlushAll();
}

void NyxDicAttribute::childRemoved(const NyxDicObj& child) {
  NyxDicGenericAttribute::childRemoved(child);
  // Goes through ownDetails() because an attribute without a block has no range to forget, and
  // editDetails() would allocate one for nothing.
  if (Details* details = ownDetails()) forgetChild(details->_Range, child);
}

// The result may be the blank block that all attributes without their own share, so it is for
// reading only. A reference taken before the first editDetails() keeps showing the blank values
// afterwards.
const NyxDicAttribute::Details& NyxDicAttribute::details() const {
  // Never destroyed: the dictionary is flushed while the process exits.
  static const Details& blank = *new Details;
  const Details* own = ownDetails();
  return own ? *own : blank;
}

// The first call allocates the block, so call it only when there is something to store.
NyxDicAttribute::Details& NyxDicAttribute::editDetails() {
  Details* own = ownDetails();
  return own ? *own : static_cast<Details&>(keepKindDetails(makeDetails()));
}

// The downcast holds because the block is made by makeDetails(), which this class overrides to
// build its own Details.
NyxDicAttribute::Details* NyxDicAttribute::ownDetails() const { return static_cast<Details*>(kindDetails()); }

std::unique_ptr<NyxDicGenericAttribute::Details> NyxDicAttribute::makeDetails() const {
  return std::make_unique<Details>();
}

NyxDicRange* NyxDicAttribute::anyRange() const { return details()._Range; }

HRESULT NyxDicAttribute::getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const {
  const HRESULT rc = NyxDicGenericAttribute::getNestedDeclarations(declarations);
  if (NyxDicRange* range = anyRange()) declarations.Append(range);
  return rc;
}

// Must stay in step with getNestedDeclarations(): a new sort of nested declaration has to be
// counted in both.
bool NyxDicAttribute::hasNestedDeclarations() const { return anyRange() || !properties().empty(); }

// Number of values

HRESULT NyxDicAttribute::SetMandatory(unsigned char isMandatory) {
  _isMandatory = isMandatory;
  return S_OK;
}

HRESULT NyxDicAttribute::GetMandatory(unsigned char* isMandatory) const {
  // Setters write to this attribute, but the getter reads the end of the overloading chain. Once
  // the attribute is overloaded, a value just set here is therefore not the one read back.
  return give(isMandatory, effective()._isMandatory);
}

HRESULT NyxDicAttribute::SetMultiValuated(unsigned char isMultiValuated) {
  _isMultiValuated = isMultiValuated;
  // A call with 0 turns the type's default on again, so a choice made earlier with
  // SetDefaultDefault is lost.
  _hasDefault = !isMultiValuated;
  return S_OK;
}

HRESULT NyxDicAttribute::GetMultiValuated(unsigned char* isMultiValuated) const {
  return give(isMultiValuated, effective()._isMultiValuated);
}

HRESULT NyxDicAttribute::SetCollectionType(WEMDicCOLLECTION type) {
  if (type == WEMDicCOLLECTION_UNDEF) return E_FAIL;
  _collectionType = type;
  return S_OK;
}

HRESULT NyxDicAttribute::GetCollectionType(WEMDicCOLLECTION* type) const {
  const auto stored = WEMDicCOLLECTION(effective()._collectionType);
  // A stored code that has no word in kCollections is reported as an array.
  return give(type, wordOf(kCollections, stored).empty() ? WEMDicCOLLECTION_ARRAY : stored);
}

HRESULT NyxDicAttribute::SetLower(int bound) {
  // Comparing with details() first means that storing a value the blank block already has, on an
  // attribute without a block, allocates nothing.
  if (bound != details()._Lower) editDetails()._Lower = bound;
  return S_OK;
}

HRESULT NyxDicAttribute::GetLower(int* bound) const { return give(bound, effective().details()._Lower); }

HRESULT NyxDicAttribute::SetUpper(int bound) {
  if (bound != details()._Upper) editDetails()._Upper = bound;
  return S_OK;
}

HRESULT NyxDicAttribute::GetUpper(int* bound) const { return give(bound, effective().details()._Upper); }

// Role in the model

HRESULT NyxDicAttribute::setFunctionalUsage(WEMDicATTRIBUTEFUNCTIONALUSAGE usage) {
  if (!isSimple()) return NYX_ERROR("Invalid method call for " << WhatIsIt());
  // The field is a signed one of 5 bits, so a usage code must lie between -16 and 15 to be read
  // back unchanged.
  _functionalUsage = usage;
  return S_OK;
}

HRESULT NyxDicAttribute::SetBelongsToIdentifierSet(unsigned char belongs) {
  _belongsToIdentifierSet = belongs;
  return S_OK;
}

HRESULT NyxDicAttribute::GetBelongsToIdentifierSet(unsigned char* belongs) const {
  // Read from this attribute itself, not through effective(), so overloading does not change the
  // answer.
  return give(belongs, _belongsToIdentifierSet);
}

HRESULT NyxDicAttribute::SetExtendedEnterprise(unsigned char isExtended) {
  if (modelerTypeOf(*this) != NyxDicModelerType::Core) return NYX_ERROR(" Illegal method call for element " << *this);
  _isExtendedEnterprise = isExtended;
  return S_OK;
}

HRESULT NyxDicAttribute::SetPLMImpacting(unsigned char isImpacting) {
  _isPLMImpacting = isImpacting;
  return S_OK;
}

HRESULT NyxDicAttribute::GetPLMImpacting(unsigned char* isImpacting) const {
  return give(isImpacting, effective()._isPLMImpacting);
}

HRESULT NyxDicAttribute::setFaceted(unsigned char isFaceted) {
  _isFaceted = isFaceted;
  return S_OK;
}

HRESULT NyxDicAttribute::setKeepFormat(unsigned char keepsFormat) {
  _keepsFormat = keepsFormat;
  return S_OK;
}

// Operations

HRESULT NyxDicAttribute::addAttributeOperation(NyxDicAttributeOperation* operation) {
  if (!operation) return NYX_ERROR("input parameter attributeOperation == NULL !");
  // Tested before editDetails(), so that a null object is not given a block.
  if (isNull()) return E_FAIL;
  auto& operations = editDetails()._AttributeOperations;
  const NyxDicIdentificator key = operation->getFatherKey();
  // Erasing first lets the latest operation replace one with the same key, without relying on how
  // insert treats duplicates.
  operations.erase(key);
  operations.insert({key, operation});
  return S_OK;
}

HRESULT NyxDicAttribute::isDownloadableForOperation(const QAVString& operation) const {
  // An attribute with no block searches the blank one and finds nothing. An unknown operation, a
  // null one and one that is not downloadable all give S_FALSE.
  const auto* entry = details()._AttributeOperations.find(operation.view());
  return entry && entry->value && entry->value->IsDownloadable() ? S_OK : S_FALSE;
}
