// The place of a NyxDicGenericWithAttributes in its hierarchy: binding the super, and the questions up and down.

#include <vector>

#include "QAVPLMDictionary/NYXDicBase/classes/CoreFamilies.h"
#include "QAVPLMDictionary/NYXDicBase/classes/InterfaceLists.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicModelerType.h"
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicRelationClass.h"
#include "QAVPLMDictionary/NYXDicBase/relations/paths/NyxDicPathType.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicExtension.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicRelationClass.h"

namespace {

bool mayDeriveFrom(WEMDicTYPE kind, WEMDicTYPE superKind) {
  switch (kind) {
    case WEMDicCLASS: return superKind == WEMDicCLASS || superKind == WEMDicRELATIONCLASS;
    case WEMDicEXTENSION:
    case WEMDicRELATIONCLASS:
    case WEMDicPATHTYPE: return superKind == kind;
    case WEMDicSUBRELATIONSHIP: return superKind == WEMDicPATHTYPE;
    default: return false;
  }
}

/// Never loads a package, except to make references converge when `mayConverge` holds.
NyxDicGenericWithAttributes* findSuperNamed(NyxDictionary& dictionary, const QAVUnicodeString& name,
                                            bool mayConverge = true) {
  if (auto* found = dictionary.getClass(name, false, mayConverge)) return found;
  if (auto* found = dictionary.getExtension(name, false, mayConverge)) return found;
  if (auto* found = dictionary.getRelationClass(name, false, mayConverge)) return found;
  return dictionary.getPathType(name, false, mayConverge);
}

}  // namespace

// Binding

HRESULT NyxDicGenericWithAttributes::setSuperClass(const NyxDicGenericWithAttributes* super) {
  if (!super || super->isNull() || isNull()) return NYX_ERROR(_INVALID_INPUT);
  if (!mayDeriveFrom(kind(), super->kind()) || super == this || isAbove(super)) {
    return NYX_ERROR("'" << GetXNLSTag() << "' cannot be derived from '" << super->GetXNLSTag() << "'");
  }

  // Binding the same super again moves this element to the end of its sub classes.
  auto* const newSuper = const_cast<Self*>(super);
  if (newSuper == _SuperClass) leaveSuper();
  const bool isPath = kind() == WEMDicSUBRELATIONSHIP;
  if (!isPath && FAILED(newSuper->_SubClasses.AppendInLoadOrder(this))) return E_FAIL;
  leaveSuper();
  if (isPath) newSuper->_unlistedHeirs.insert(this);

  _SuperClass = newSuper;
  // Shares the text; a name that was only kept follows the super that a caller binds.
  if (_isSuperNameKept || _SuperName == super->name()) _SuperName = super->name();
  _AllATTRIBUTES = {};
  ++_hierarchyVersion;
  return S_OK;
}

/// Whether `other` derives from this element. It climbs one step for each descendant that it counts, so that binding a
/// long chain in any order is cheap: an element cannot be further above `other` than it has descendants.
bool NyxDicGenericWithAttributes::isAbove(const Self* other) const {
  if (_SubClasses.empty()) return false;
  std::vector<const Self*> counted{this};
  for (std::size_t i = 0; i < counted.size(); ++i) {
    for (const Self* sub : counted[i]->_SubClasses.as<Self>()) {
      other = other->_SuperClass;
      if (!other || other == this) return other == this;
      counted.push_back(sub);
    }
  }
  return false;
}

void NyxDicGenericWithAttributes::leaveSuper() {
  if (!_SuperClass) return;
  _SuperClass->_SubClasses.erase(*this);
  // The sub classes keep their full lists, and with them what they inherited from the super that is left.
  if (_hasLentAttributes) {
    _SuperClass->_unlistedHeirs.insert(this);
  } else {
    _SuperClass->_unlistedHeirs.erase(NyxDicLink(this));
  }
  _SuperClass = nullptr;
  ++_departureCount;
}

/// A super that a caller set has no declared name: this one's is kept, to bind the one that a later load may bring.
void NyxDicGenericWithAttributes::loseSuper() {
  if (_SuperName.IsNull()) {
    _SuperName = _SuperClass->name();
    _isSuperNameKept = true;
  }
  _SuperClass = nullptr;
}

void NyxDicGenericWithAttributes::leaveHierarchy() {
  leaveSuper();
  for (Self* sub : _SubClasses.as<Self>()) sub->loseSuper();
  for (const auto& heir : _unlistedHeirs) {
    if (heir && heir->_SuperClass == this) heir->loseSuper();
  }
  _SubClasses.RemoveAll();
  _unlistedHeirs.clear();
  _Extensions.RemoveAll();
  ++_departureCount;
  ++_hierarchyVersion;
}

void NyxDicGenericWithAttributes::collectForeignLists(Lists& lists) {
  NyxDicElement::collectForeignLists(lists);
  if (_SuperClass && kind() != WEMDicSUBRELATIONSHIP) lists.push_back(&_SuperClass->_SubClasses);
}

HRESULT NyxDicGenericWithAttributes::SetSuperClass(const WEMIDicClass* super) {
  if (!super) return NYX_ERROR(_INVALID_INPUT);
  const auto* implementation = mq::nyx_cast<Self*>(super);
  if (!implementation) return NYX_ERROR(" Could not get implementation from WEMIDicClass");
  return setSuperClass(implementation);
}

HRESULT NyxDicGenericWithAttributes::solveSuperName() {
  if (_SuperName.IsNull()) return S_OK;
  if (!dictionary()) return E_FAIL;

  const QAVUnicodeString superName = _SuperName.asQUS();
  const Self* super = findSuperNamed(*dictionary(), superName);
  if (!super || super == this) {
    NYX_ERROR((super ? "Invalid value='" : "Could not find Class, Extension, RelationClass or PathType named '")
              << superName << "'. Failed to solve 'SuperName' for '" << GetXNLSTag() << "'");
    return reportTag(E_FAIL, "SuperName", superName);
  }

  const HRESULT rc = setSuperClass(super);
  if (kind() == WEMDicCLASS && super->kind() == WEMDicRELATIONCLASS && modelerType() != NyxDicModelerType::Custo) {
    NYX_WARNING("Class='" << GetXNLSTag() << "' inherits from a RelationClass");
  }
  return reportTag(rc, "SuperName", superName);
}

HRESULT NyxDicGenericWithAttributes::bindLostLinks() {
  if (!NyxDicGenericWithAttributes::hasLostLinks()) return S_OK;
  NyxDictionary* const model = dictionary();
  const Self* super = model ? findSuperNamed(*model, _SuperName.asQUS(), /*mayConverge=*/false) : nullptr;
  if (!super || super == this || FAILED(setSuperClass(super))) return S_FALSE;
  // What was computed from the chain while it was cut, as a knowledge super type, is out of date.
  ++_departureCount;
  return S_OK;
}

// The super

const NyxDicIdentificator& NyxDicGenericWithAttributes::declaredSuperName() const {
  static const NyxDicIdentificator none;
  return _isSuperNameKept ? none : _SuperName;
}

HRESULT NyxDicGenericWithAttributes::GetSuperClass(NyxDicGenericWithAttributes** super) const {
  if (!super || *super) return NYX_ERROR(_INVALID_INPUT);
  *super = _SuperClass;
  return _SuperClass ? S_OK : S_FALSE;
}

HRESULT NyxDicGenericWithAttributes::GetSuperClass(WEMIDicClass** super) const {
  if (!super || *super) return NYX_ERROR(_INVALID_INPUT);
  if (!_SuperClass || !mq::isOfKind(*_SuperClass, WEMDicCLASS, false)) return S_FALSE;
  return mq::bind_Interface(_SuperClass, super);
}

HRESULT NyxDicGenericWithAttributes::GetSuperClass(WEMIDicClass_var& super) const {
  // The caller may be walking up with one handle, which then holds this element: it is assigned last.
  WEMIDicClass* bound = nullptr;
  HRESULT rc = GetSuperClass(&bound);
  if (_SuperClass && !bound) rc = reportBindingFailure("WEMDicCLASS", *_SuperClass);
  super = WEMIDicClass_var::adopt(bound);
  return rc;
}

HRESULT NyxDicGenericWithAttributes::GetSuperElement(WEMIDicElement_var& super) const {
  super = _SuperClass;
  return super ? S_OK : S_FALSE;
}

HRESULT NyxDicGenericWithAttributes::GetSuperGenericClass(WEMIDicGenericClass_var& super) const {
  super = _SuperClass;
  return super ? S_OK : S_FALSE;
}

HRESULT NyxDicGenericWithAttributes::GetSuperRelationClass(WEMIDicRelationClass_var& super) const {
  const Self* relation = _SuperClass;
  if (!relation || relation->kind() != WEMDicRELATIONCLASS) {
    super = NULL_var;
    return S_FALSE;
  }
  return SUCCEEDED(mq::bind_Interface(relation, super)) ? S_OK : reportBindingFailure("WEMDicRELATIONCLASS", *relation);
}

HRESULT NyxDicGenericWithAttributes::GetSuperName(QAVString* name) const {
  return _SuperClass ? _SuperClass->GetName(name) : S_FALSE;
}

HRESULT NyxDicGenericWithAttributes::GetSuperName(QAVUnicodeString& name) const {
  name = getSuperName();
  return S_OK;
}

QAVUnicodeString NyxDicGenericWithAttributes::getSuperName() const { return _SuperClass ? _SuperClass->Name() : ""; }

// Upwards

HRESULT NyxDicGenericWithAttributes::getSuperClasses(QAVListPtrNyxDicObj* supers) const {
  if (!supers) return NYX_ERROR(_INVALID_INPUT);
  for (Self* super = _SuperClass; super; super = super->_SuperClass) supers->Append(super);
  return okUnlessEmpty(*supers);
}

HRESULT NyxDicGenericWithAttributes::GetSuperClasses(QAVListPtrIUnknown* supers) const {
  if (!supers) return NYX_ERROR(_INVALID_INPUT);
  HRESULT rc = S_OK;
  for (const Self* super = _SuperClass; super; super = super->_SuperClass) rc = mq::appendInterface(super, *supers);
  return FAILED(rc) ? rc : okUnlessEmpty(*supers);
}

HRESULT NyxDicGenericWithAttributes::GetSuperClasses(QAVListValWEMIDicClass_var& supers) const {
  QAVListPtrNyxDicObj chain;
  getSuperClasses(&chain);
  return appendHandles(supers, chain, "WEMDicCLASS");
}

bool NyxDicGenericWithAttributes::HasSuperClass(const NyxDicGenericWithAttributes* other) const {
  for (const Self* super = _SuperClass; super; super = super->_SuperClass) {
    if (super == other) return true;
  }
  return false;
}

HRESULT NyxDicGenericWithAttributes::IsSuccessorClassOf(const NyxDicGenericWithAttributes* other) const {
  if (!other) return NYX_ERROR(_INVALID_INPUT);
  return other == this || HasSuperClass(other) ? S_OK : S_FALSE;
}

unsigned char NyxDicGenericWithAttributes::IsaSortOf(const WEMIDicElement_var& element) {
  const QAVBaseUnknown* other = element ? element->GetImpl() : nullptr;
  const Self* level = this;
  while (level && level != other) level = level->_SuperClass;
  return level != nullptr;
}

bool NyxDicGenericWithAttributes::derivesFromName(std::string_view name) const {
  const Self* level = this;
  while (level && level->name() != name) level = level->_SuperClass;
  return level != nullptr;
}

unsigned char NyxDicGenericWithAttributes::isIRPC() const {
  ChainTop top;
  for (const Self* level = chainHead(); level; level = level->_SuperClass) top.addAbove(level->name().view());
  const CoreFamilyMatch match = matchCoreFamily(top);
  if (match == CoreFamilyMatch::UnknownRoot) {
    NYX_TRACE(0, "What is this : '" << GetXNLSTag() << "' ?");
    NYX_CALL_STACK();
  }
  return match == CoreFamilyMatch::Core;
}

/// The element of the chain that has `ChainTop::kMaxDepth` supers; this one when it has no more than that.
const NyxDicGenericWithAttributes* NyxDicGenericWithAttributes::chainHead() const {
  const Self* head = this;
  const Self* level = this;
  for (std::size_t climbed = 0; level->_SuperClass && level->_chainHeadVersion != _hierarchyVersion; ++climbed) {
    level = level->_SuperClass;
    if (climbed >= ChainTop::kMaxDepth) head = head->_SuperClass;
  }
  if (level->_SuperClass) head = level->_chainHead;

  for (const Self* below = this; below != level && below != head; below = below->_SuperClass) {
    below->_chainHead = head;
    below->_chainHeadVersion = _hierarchyVersion;
  }
  return head;
}

// Downwards

HRESULT NyxDicGenericWithAttributes::getSubClasses(QAVListPtrNyxDicObj& subClasses) const {
  for (NyxDicObj* sub : _SubClasses) subClasses.Append(sub);
  return okUnlessEmpty(subClasses);
}

HRESULT NyxDicGenericWithAttributes::GetSubElements(QAVListValWEMIDicElement_var& subClasses) const {
  for (NyxDicObj* sub : _SubClasses) {
    if (WEMIDicElement_var handle = sub) subClasses.Append(std::move(handle));
  }
  return okUnlessEmpty(subClasses);
}

HRESULT NyxDicGenericWithAttributes::getExtensions(QAVListPtrNyxDicObj& extensions) const {
  for (NyxDicObj* extension : _Extensions) extensions.Append(extension);
  return okUnlessEmpty(extensions);
}

HRESULT NyxDicGenericWithAttributes::GetExtensions(QAVListPtrIUnknown* extensions) const {
  return appendPointers(extensions, _Extensions, WEMDicEXTENSION, "WEMDicEXTENSION");
}

HRESULT NyxDicGenericWithAttributes::GetExtensions(QAVListValWEMIDicExtension_var& extensions) const {
  return appendHandles(extensions, _Extensions, "WEMDicEXTENSION");
}
