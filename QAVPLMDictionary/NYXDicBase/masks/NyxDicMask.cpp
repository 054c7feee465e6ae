/*
 * Ties a mask to one operation and one class, and keeps the entries that say which attributes are
 * shown. Setting the class registers the mask there first and remembers that class, so that
 * `FlushAll` can withdraw the mask from every class still listing it. Entries live in a vector and
 * are handed out as mask and position, because a pointer to one does not survive an append.
 * Anonymous attribute masks are made on request and shared by reference; they lose their owner
 * when the mask is flushed or destroyed. After a removal, `bindLostLinks` restores the class
 * first, then the entries, then those attribute masks.
 */
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicMask.h"

#include <algorithm>
#include <utility>

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeWords.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicAttributeMask.h"
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicUsingAttributeMaskExt.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicClass.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/masks/QAVAnonymousUsingAttributeMaskDefinition.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/masks/WEMIDicAttributeMask.h"

namespace {

// Stands for an operation that was never set. It is compared as plain text, so setting "Undefined"
// explicitly reads as unset too.
constexpr std::string_view kUndefinedOperation = "Undefined";

// The results of the getters are not checked; the initial values are what gets traced when one of
// them writes nothing.
void dumpMaskEntry(NyxDicUsingAttributeMaskExt& entry) {
  int order = 0;
  QAVUnicodeString name;
  unsigned char isMandatory = false;
  WEMDicACCESSMODE mode = WEMDicACCESSMODE_NONE;
  QAVListValQAVUnicodeString values;
  entry.GetOrder(&order);
  entry.GetTargetElementName(name);
  entry.GetMandatory(&isMandatory);
  entry.GetAccessMode(&mode);
  entry.GetAuthorizedValues(values, false);

  NYX_TRACE(0, "... [" << entry.position() << "]- #" << order << " '" << name << "', mandatory='"
                       << (isMandatory ? "true" : "false") << "', accessMode='"
                       << AttributeWords::wordOf(AttributeWords::kAccessModes, mode) << "'");
  NYX_TRACE(0, "...         authorized values=[" << values.Size() << "]- '" << concatNameList(values) << "'");
}

}  // namespace

NyxDicMask::NyxDicMask() : NyxDicElement(WEMDicMASK), _operation(kUndefinedOperation) {}

// Covers a mask destroyed without `FlushAll`. After a flush the list is empty and this does
// nothing.
NyxDicMask::~NyxDicMask() { releaseAnonymousAttributeMasks(); }

// Operation and class

std::string_view NyxDicMask::operationOrEmpty() const {
  return _operation.view() == kUndefinedOperation ? std::string_view() : _operation.view();
}

HRESULT NyxDicMask::GetOperation(QAVUnicodeString* operation) const {
  if (!operation) return E_FAIL;
  operation->assign(operationOrEmpty());
  return S_OK;
}

HRESULT NyxDicMask::SetOperation(const QAVUnicodeString* operation) {
  if (!operation) return E_FAIL;
  _operation = *operation;
  return S_OK;
}

NyxDicGenericClass* NyxDicMask::getTarget() const { return _targetClass.get(); }

HRESULT NyxDicMask::GetTarget(WEMIDicClass** target) const {
  return target ? mq::bind_Interface(getTarget(), target) : E_FAIL;
}

HRESULT NyxDicMask::GetTarget(WEMIDicElement** target) const {
  return target ? mq::bind_Interface(getTarget(), target) : E_FAIL;
}

// May be called again with another class. After targets A and then B, `_targetClass` is B while
// `_listingClasses` holds both, since A still lists the mask.
HRESULT NyxDicMask::setTarget(NyxDicGenericClass* target) {
  if (!target) return NYX_ERROR(_INVALID_INPUT);
  // The class comes first: if it refuses, the mask keeps its former target. `S_FALSE`, for a mask
  // already listed, is no failure.
  if (const HRESULT rc = target->addMask(this); FAILED(rc)) {
    NYX_ERROR("NyxDicRelationClass[" << *target << "]::addMask(" << *this << ") failed");
    return rc;
  }
  _targetClass = target;
  _listingClasses.insert(target);
  return S_OK;
}

HRESULT NyxDicMask::SetTarget(const WEMIDicGenericClass* target) {
  auto* implementation = mq::nyx_cast<NyxDicGenericClass*>(target);
  return implementation ? setTarget(implementation) : NYX_ERROR(" iDicClass->GetImpl failed  !");
}

// Entries

const NyxDicUsingAttributeMask& NyxDicMask::get_UsingAttributeMask(int position) const {
  // Position 1 is index 0. With three entries, positions 0 and 4 both give the blank entry, so the
  // reference is valid for any number.
  return hasEntry(position) ? _ATTRIBUTES[position - 1] : NyxDicUsingAttributeMask::blank();
}

NyxDicUsingAttributeMask* NyxDicMask::editUsingAttributeMask(int position) {
  return hasEntry(position) ? &_ATTRIBUTES[position - 1] : nullptr;
}

// The count after the append is the position of the new entry: a mask with two entries returns 3.
int NyxDicMask::createUsingAttributeMask(const NyxDicIdentificator& name, const NyxDicAttributeMask* attributeMask,
                                         int order, WEMDicSmartNaming naming) {
  NyxDicUsingAttributeMask& entry = _ATTRIBUTES.emplace_back(name, naming);
  entry.setTarget(*this, attributeMask);
  entry.setOrder(order);
  return entryCount();
}

HRESULT NyxDicMask::CreateUsingAttributeMask(const QAVUnicodeString* name, const QAVDbBinary* /*uuid*/,
                                             WEMIDicUsingAttributeMask** created) {
  // Checked before anything is appended, because an entry that nobody could receive would stay in
  // the mask.
  if (!created) {
    NYX_ERROR("Failed to process '" << (name ? name->view() : "NULL") << "'");
    return E_INVALIDARG;
  }
  const int position = createUsingAttributeMask(name ? *name : NyxDicIdentificator(), nullptr, 0, UAMSmartName);
  *created = NyxDicUsingAttributeMask::bind(this, position);
  return S_OK;
}

// A position travels as an `HRESULT`. It is positive and so passes `SUCCEEDED`, but it never
// equals `S_OK`, and the first entry returns 1, the same number as `S_FALSE`. Callers must read
// the number and not compare it with those codes.
HRESULT NyxDicMask::CreateAnonymousUsingAttributeMask(WEMIDicAttributeMask* attributeMask,
                                                      QAVAnonymousUsingAttributeMaskDefinition& definition) {
  const int position =
      createUsingAttributeMask({}, mq::nyx_cast<NyxDicAttributeMask*>(attributeMask), definition.order, UAMSmartName);
  _ATTRIBUTES.back().setMandatory(definition.mandatory);
  _ATTRIBUTES.back().setAccessMode(definition.accessMode);
  return position;
}

// Elements that are no attributes, or that a default mask does not show, are passed over without
// using up a number. Of five attributes with the second and fourth hidden, the first, third and
// fifth get orders 1, 2 and 3. With nothing to show the result is still `S_OK`.
HRESULT NyxDicMask::buildDefaultMask(const QAVOmxIter<NyxDicObj>& attributes) {
  int visibleCount = 0;
  for (NyxDicObj* element : attributes) {
    auto* attribute = nyx_element_cast<NyxDicAttribute>(element);
    if (!attribute || !attribute->isVisibleInDefaultMask()) continue;
    _ATTRIBUTES.emplace_back(NyxDicIdentificator(), DUAMSmartName).setSimpleTarget(attribute, ++visibleCount);
  }
  return S_OK;
}

// `entries` is not emptied first: what the caller had in it stays ahead of the new items.
HRESULT NyxDicMask::GetElements(QAVListPtrIUnknown* entries, int volatiles) const {
  if (!entries) return NYX_ERROR(_INVALID_INPUT);
  HRESULT rc = S_FALSE;
  for (int position = 1; position <= entryCount(); ++position) {
    const NyxDicUsingAttributeMask& entry = get_UsingAttributeMask(position);
    // Any non-zero `volatiles` counts as true, so 2 selects the same entries as 1.
    if (entry.IsVolatile() != (volatiles != 0)) continue;
    entries->Append(NyxDicUsingAttributeMask::bind(const_cast<NyxDicMask*>(this), position));
    if (entry.IsTracked()) NYX_TRACE(0, *this << "->Elements[" << position << "] = " << entry);
    rc = S_OK;
  }
  return rc;
}

// Anonymous attribute masks

NyxDicAttributeMask* NyxDicMask::anonymousAttributeMask(NyxDicElement* target) {
  // Needed for the search below as well: an attribute mask whose target was removed answers null,
  // and a null `target` would match it.
  if (!target) return nullptr;
  // No index: a caller may point one of them to another attribute at any time.
  for (const auto& attributeMask : _anonymousAttributeMasks) {
    if (attributeMask->getTarget() == target) return attributeMask.get();
  }
  NyxDicAttributeMask* created = NyxDicAttributeMask::createAnomymousMask(this, target);
  // Takes over the single reference that the creation gave, without adding one. The pointer
  // returned is therefore only borrowed from the mask.
  if (created) _anonymousAttributeMasks.push_back(QAVRef<NyxDicAttributeMask>::adopt(created));
  return created;
}

HRESULT NyxDicMask::CreateAnonymousAttributeMask(WEMIDicElement* target, WEMIDicAttributeMask** created) {
  auto* attribute = mq::nyx_cast<NyxDicElement*>(target);
  if (!attribute) return E_INVALIDARG;
  const NyxDicAttributeMask* attributeMask = anonymousAttributeMask(attribute);
  return created ? mq::bind_Interface(attributeMask, created) : E_FAIL;
}

/// Callers and the entries of other masks may go on holding them.
void NyxDicMask::releaseAnonymousAttributeMasks() {
  // The member is emptied before the loop starts, so nothing reached from `clearOwner` can find a
  // half-released list. Those that others still hold live on without an owner.
  for (const auto& attributeMask : std::exchange(_anonymousAttributeMasks, {})) attributeMask->clearOwner();
}

// Binding again what a removal took

bool NyxDicMask::hasLostLinks() const {
  return _targetClass.isLost() ||
         std::ranges::any_of(_ATTRIBUTES, [](const auto& entry) { return entry.isTargetLost(); }) ||
         std::ranges::any_of(_anonymousAttributeMasks,
                             [](const auto& attributeMask) { return attributeMask->hasLostLinks(); });
}

HRESULT NyxDicMask::bindLostLinks() {
  NyxDictionary* const model = dictionary();
  if (!model) return S_FALSE;
  bool isComplete = bindTargetAgain(*model);
  // The call stands to the left of `&&` so that each entry is tried even after an earlier one has
  // failed.
  for (NyxDicUsingAttributeMask& entry : _ATTRIBUTES) isComplete = entry.bindTargetAgain(*this, *model) && isComplete;
  for (const auto& attributeMask : _anonymousAttributeMasks) {
    // Compared with `S_OK` because `S_FALSE`, which means something is still missing, would pass
    // `SUCCEEDED`.
    isComplete = attributeMask->bindLostLinks() == S_OK && isComplete;
  }
  return isComplete ? S_OK : S_FALSE;
}

/// A class of the same name and kind takes the place of the removed one among those that list the mask.
bool NyxDicMask::bindTargetAgain(NyxDictionary& model) {
  if (!_targetClass.isLost()) return true;
  const NyxDicGenericClass& lost = *_targetClass.target();
  NyxDicGenericClass* found = model.getGenericClass(lost.name().asQUS(), false, false);
  if (!found || found->kind() != lost.kind()) return false;
  // Must precede `setTarget`, which overwrites `_targetClass`, the key needed to erase the removed
  // class.
  _listingClasses.erase(_targetClass);
  return SUCCEEDED(setTarget(found));
}

// Writing and removal

HRESULT NyxDicMask::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  // Without a class, or with one that was removed, only the base attributes are listed. The
  // operation is written as stored, so an unset one appears as "Undefined", whereas `GetOperation`
  // gives empty text.
  const HRESULT rc = NyxDicElement::listXMLAttributes(attributes);
  if (FAILED(rc) || !_targetClass) return rc;
  attributes.add("Operation", _operation);
  _targetClass->FeedAsTargetName(attributes);
  return S_OK;
}

HRESULT NyxDicMask::writeXML(NyxDicTagWriter& writer) const {
  const HRESULT rc = writeXMLOpenTag(writer);
  // Entries count here only towards opening the tag for children; `getNestedDeclarations` does not
  // list them.
  if (hasNestedDeclarations() || !properties().empty()) writer.beginChildren();
  return closeElement(writer, rc);
}

void NyxDicMask::dump() const {
  // Leaves early so that no entry object is created when the trace is off.
  if (!NYX_IS_TRACED(0)) return;
  NYX_TRACE(0, "this='" << GetXNLSTag() << "', Operation='" << _operation << "'");
  for (int position = 1; position <= entryCount(); ++position) {
    // The temporary reference lasts until the call returns, which is as long as `dumpMaskEntry`
    // uses the object.
    dumpMaskEntry(*QAVMakeRef<NyxDicUsingAttributeMaskExt>(const_cast<NyxDicMask*>(this), position));
  }
  NYX_TRACE(0, _EXIT << "this=" << GetXNLSTag());
}

HRESULT NyxDicMask::FlushAll() {
  // Covers earlier targets as well as the current one. Classes that have themselves been removed
  // test false and are skipped.
  for (const auto& listingClass : std::exchange(_listingClasses, {})) {
    if (listingClass) listingClass->removeMask(*this);
  }
  _targetClass.reset();
  // From here on, a position still held by a caller resolves to the blank entry.
  _ATTRIBUTES.clear();
  releaseAnonymousAttributeMasks();
  return NyxDicElement::FlushAll();
}
