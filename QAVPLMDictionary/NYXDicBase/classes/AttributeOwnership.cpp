// The attributes of a NyxDicGenericWithAttributes: creating its own, inheriting the others, and finding both.

#include <algorithm>
#include <bitset>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicReusedSimple.h"
#include "QAVPLMDictionary/NYXDicBase/classes/InterfaceLists.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericWithAttributes.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicSimple.h"
#include "platform/knowledge/QAVHwoPLMDefinitions.h"

namespace {

/// An attribute of the model is told apart from these names by the hash that its name carries.
WEMDicATTRIBUTEFUNCTIONALUSAGE functionalUsageOf(const NyxDicIdentificator& name) {
  using Names = QAVHwoPLMDefinitions;
  struct SystemName {
    std::string_view name;
    WEMDicATTRIBUTEFUNCTIONALUSAGE usage;
    std::uint32_t hash = nyxHashText(name);
  };
  static const SystemName systemNames[] = {
      {Names::Attribute_V_maturity, WEMDicATTRIBUTEFUNCTIONALUSAGE_MATURITY},
      {Names::Attribute_maturity, WEMDicATTRIBUTEFUNCTIONALUSAGE_MATURITY},
      {Names::Attribute_C_modified, WEMDicATTRIBUTEFUNCTIONALUSAGE_MODIFIED},
      {Names::Attribute_modified, WEMDicATTRIBUTEFUNCTIONALUSAGE_MODIFIED},
      {Names::Attribute_V_organization, WEMDicATTRIBUTEFUNCTIONALUSAGE_ORGANIZATION},
      {Names::Attribute_organization, WEMDicATTRIBUTEFUNCTIONALUSAGE_ORGANIZATION},
      {Names::Attribute_C_created, WEMDicATTRIBUTEFUNCTIONALUSAGE_ORIGINATED},
      {Names::Attribute_originated, WEMDicATTRIBUTEFUNCTIONALUSAGE_ORIGINATED},
      {Names::Attribute_V_user, WEMDicATTRIBUTEFUNCTIONALUSAGE_OWNER},
      {Names::Attribute_owner, WEMDicATTRIBUTEFUNCTIONALUSAGE_OWNER},
      {Names::Attribute_V_project, WEMDicATTRIBUTEFUNCTIONALUSAGE_PROJECT},
      {Names::Attribute_project, WEMDicATTRIBUTEFUNCTIONALUSAGE_PROJECT},
      {Names::Attribute_LOCKSTATUS, WEMDicATTRIBUTEFUNCTIONALUSAGE_RESERVED},
      {Names::Attribute_reserved, WEMDicATTRIBUTEFUNCTIONALUSAGE_RESERVED},
      {Names::Attribute_LOCKUSER, WEMDicATTRIBUTEFUNCTIONALUSAGE_RESERVEDBY},
      {Names::Attribute_reservedby, WEMDicATTRIBUTEFUNCTIONALUSAGE_RESERVEDBY},
      {Names::Attribute_V_version, WEMDicATTRIBUTEFUNCTIONALUSAGE_MAJORREVISION},
      {Names::Attribute_majorrevision, WEMDicATTRIBUTEFUNCTIONALUSAGE_MAJORREVISION},
      {Names::Attribute_revision, WEMDicATTRIBUTEFUNCTIONALUSAGE_REVISION},
  };
  // Nearly every attribute has a name of its model's own: the low byte of its hash, looked up among those of the
  // system names, turns away all but a few of them before the scan.
  static const std::bitset<256> lowBytes = [] {
    std::bitset<256> bytes;
    for (const SystemName& row : systemNames) bytes.set(row.hash & 0xFF);
    return bytes;
  }();
  const std::uint32_t hash = name.fullHash();
  if (!lowBytes.test(hash & 0xFF)) return WEMDicATTRIBUTEFUNCTIONALUSAGE_NONE;
  const auto* row =
      std::ranges::find_if(systemNames, [&](const SystemName& row) { return row.hash == hash && name == row.name; });
  return row == std::end(systemNames) ? WEMDicATTRIBUTEFUNCTIONALUSAGE_NONE : row->usage;
}

NyxDicAttribute* asSimple(NyxDicObj* attribute) {
  return attribute && attribute->kind() == WEMDicSIMPLE ? nyx_element_cast<NyxDicAttribute>(attribute) : nullptr;
}

/// Links an own attribute to the inherited one that it hides, if any.
void linkRedefinition(NyxDicGenericAttribute& own, NyxDicGenericAttribute* inherited) {
  own.setSpecializedAttribute(nullptr);
  if (!inherited) return;
  NYX_WARNING(" SuperClassAttr " << *inherited << " [" << inherited->GetNLSTag()
                                 << "] is specialized by CurrentClassAttr " << own << " [" << own.GetNLSTag() << "]");
  if (own.kind() == WEMDicSIMPLE) {
    NYX_ERROR("Illegal redefinition of '" << inherited->GetXNLSTag() << "' by '" << own.GetXNLSTag() << "'");
  } else {
    own.setSpecializedAttribute(inherited);
  }
}

}  // namespace

// Creation

HRESULT NyxDicGenericWithAttributes::refuseTakenName(const NyxDicIdentity& identity) const {
  if (!identity.isValid) return E_FAIL;
  const NyxDicObj* namesake = _ATTRIBUTES.Search(identity.name);
  if (!namesake) return S_OK;
  return NYX_ERROR("Attribute '" << identity.name << "' already exists as '" << namesake->GetXNLSTag() << "'");
}

/// Takes the creator's reference: after a failure the attribute is gone. The creator has found its name free
/// (`refuseTakenName`).
HRESULT NyxDicGenericWithAttributes::adoptAttribute(NyxDicGenericAttribute* attribute, const NyxDicIdentity& identity) {
  if (const HRESULT rc = NyxDicObjAdopt(attribute, identity, *this); FAILED(rc)) return rc;
  if (_ATTRIBUTES.empty()) ++_hierarchyVersion;
  _ATTRIBUTES.appendAbsent(*attribute);
  if (attribute->kind() == WEMDicRELATIONSHIP) _hasOwnRelationships = true;
  if (!_AllATTRIBUTES.empty()) {
    NYX_WARNING("*** Tiens, c'est plutot bizarre que _AllATTRIBUTES.Size()="
                << _AllATTRIBUTES.inNameOrder().size() << " pour '" << GetXNLSTag()
                << "'. Allez hop, je nettoie _AllATTRIBUTES !");
    _AllATTRIBUTES = {};
  }
  return S_OK;
}

HRESULT NyxDicGenericWithAttributes::create(const NyxDicIdentity& identity, WEMDicTYPE kind,
                                            NyxDicAttribute** attribute) {
  if (attribute) *attribute = nullptr;
  if (FAILED(refuseTakenName(identity))) return E_FAIL;
  auto* created = new NyxDicAttribute(kind, false);
  if (const HRESULT rc = adoptAttribute(created, identity); FAILED(rc)) return rc;
  if (attribute) *attribute = created;
  return S_OK;
}

HRESULT NyxDicGenericWithAttributes::createSimple(const QAVString* name, const QAVDbBinary* uuid,
                                                  NyxDicAttribute** attribute) {
  NyxDicAttribute* created = nullptr;
  const HRESULT rc = create(NyxDicIdentity(name, uuid), WEMDicSIMPLE, &created);
  if (created) created->setFunctionalUsage(functionalUsageOf(created->name()));
  if (attribute) *attribute = created;
  return rc;
}

HRESULT NyxDicGenericWithAttributes::createRelationship(const QAVString* name, const QAVDbBinary* uuid,
                                                        NyxDicAttribute** attribute) {
  return create(NyxDicIdentity(name, uuid), WEMDicRELATIONSHIP, attribute);
}

HRESULT NyxDicGenericWithAttributes::createReusedSimple(const QAVString* name, const QAVDbBinary* uuid,
                                                        NyxDicReusedSimple** attribute) {
  if (attribute) *attribute = nullptr;
  const NyxDicIdentity identity(name, uuid);
  if (FAILED(refuseTakenName(identity))) return E_FAIL;
  auto* created = new NyxDicReusedSimple;
  if (const HRESULT rc = adoptAttribute(created, identity); FAILED(rc)) return rc;
  created->addPending(created->Name());
  if (attribute) *attribute = created;
  return S_OK;
}

HRESULT NyxDicGenericWithAttributes::Create(const NyxDicIdentity& identity, WEMDicTYPE kind, WEMIDicElement** element) {
  NyxDicAttribute* created = nullptr;
  create(identity, kind, &created);
  return element ? mq::bind_Interface(created, element) : E_FAIL;
}

HRESULT NyxDicGenericWithAttributes::CreateSimple(const QAVString* name, const QAVDbBinary* uuid,
                                                  WEMIDicSimple** simple) {
  if (simple) *simple = nullptr;
  NyxDicAttribute* created = nullptr;
  if (const HRESULT rc = createSimple(name, uuid, &created); FAILED(rc)) return rc;
  return simple ? mq::bind_Interface(created, simple) : E_FAIL;
}

// The full list

HRESULT NyxDicGenericWithAttributes::compute_AllAttributes() {
  std::vector<Self*> outdated;
  Self* level = this;
  while (level && level->_AllATTRIBUTES.empty() && level->_noAttributeVersion != _hierarchyVersion) {
    outdated.push_back(level);
    level = level->_SuperClass;
  }
  for (; !outdated.empty(); outdated.pop_back()) outdated.back()->rebuildAllAttributes();
  return level && !level->_AllATTRIBUTES.empty() ? S_FALSE : S_OK;
}

/// Takes the super's list as it stands.
///
/// The attributes themselves are mostly not read, as nothing else reads most of them after the load has made them:
/// their names and hashes come from the list of the class's own attributes, which keeps the name that it files each
/// attribute under and its hash, and names are compared only where hashes meet. The list knows each attribute by its
/// own name until some attribute is renamed by the plain setter, and its flags tell it after that. An attribute is
/// told that it redefines none only when the list before linked some.
void NyxDicGenericWithAttributes::rebuildAllAttributes() {
  const NyxDicAttributeList none;
  const NyxDicAttributeList& inherited = _SuperClass ? _SuperClass->_AllATTRIBUTES : none;
  const bool mayBeRenamed = NyxDicGenericAttribute::isAnyRenamed();
  std::vector<NyxDicAttributeList::Addition> own;
  own.reserve(static_cast<std::size_t>(_ATTRIBUTES.Size()));
  std::vector<std::pair<NyxDicGenericAttribute*, NyxDicGenericAttribute*>> redefinitions;
  for (auto listed = _ATTRIBUTES.begin(); listed != _ATTRIBUTES.end(); ++listed) {
    // A checked cast to a base class is slow, and only `adoptAttribute` fills this list.
    auto* attribute = static_cast<NyxDicGenericAttribute*>(*listed);
    // The list may know a renamed attribute by its old name, and files a name whose hash is 0 under 1.
    const bool isFiledUnderItsName =
        listed.hash() != 1 && (!mayBeRenamed || attribute->keepsFirstName() || listed.name() == attribute->name());
    const NyxDicIdentificator& name = isFiledUnderItsName ? listed.name() : attribute->name();
    const std::uint32_t hash = isFiledUnderItsName ? listed.hash() : name.fullHash();
    own.push_back({attribute, hash});
    if (NyxDicGenericAttribute* inheritedNamesake = inherited.find(name, hash)) {
      redefinitions.emplace_back(attribute, inheritedNamesake);
    } else if (_hasLinkedRedefinitions) {
      linkRedefinition(*attribute, nullptr);
    }
  }
  // A redefinition is reported, so they come in the order of the names.
  std::ranges::sort(redefinitions, {}, [](const auto& redefinition) { return redefinition.first->name().view(); });
  for (const auto& [attribute, inheritedNamesake] : redefinitions) linkRedefinition(*attribute, inheritedNamesake);
  _hasLinkedRedefinitions = !redefinitions.empty();
  _AllATTRIBUTES = inherited.extendedWith(std::move(own));

  if (_SuperClass) _SuperClass->_hasLentAttributes = true;
  if (_AllATTRIBUTES.empty()) _noAttributeVersion = _hierarchyVersion;
}

/// Empties every full list that may hold an attribute of this element.
void NyxDicGenericWithAttributes::discardAttributeListsFromHere() {
  // Empty, and so never allocated, unless a holder lent its list: the removal of each class and of each attribute
  // comes here.
  std::vector<Self*> holders;
  for (Self* holder = this;;) {
    holder->_AllATTRIBUTES = {};
    if (holder->_hasLentAttributes) {
      holder->_hasLentAttributes = false;
      for (Self* sub : holder->_SubClasses.as<Self>()) holders.push_back(sub);
      for (const auto& heir : holder->_unlistedHeirs) {
        if (heir) holders.push_back(heir.get());
      }
    }
    if (holders.empty()) return;
    holder = holders.back();
    holders.pop_back();
  }
}

void NyxDicGenericWithAttributes::childRenamed(const NyxDicObj& child) {
  if (_ATTRIBUTES.contains(child)) discardAttributeListsFromHere();
}

void NyxDicGenericWithAttributes::childRemoved(const NyxDicObj& child) {
  // The full lists here and below may still hold it; they are made again at their next use.
  if (_ATTRIBUTES.contains(child)) discardAttributeListsFromHere();
  NyxDicElement::childRemoved(child);
}

// Lookups

NyxDicGenericAttribute* NyxDicGenericWithAttributes::ownAttribute(std::string_view name) const {
  return _ATTRIBUTES.find<NyxDicGenericAttribute>(name);
}

NyxDicGenericAttribute* NyxDicGenericWithAttributes::search_ATTRIBUTES(const NyxDicIdentificator& name) const {
  return ownAttribute(name.view());
}

NyxDicGenericAttribute* NyxDicGenericWithAttributes::search_AllATTRIBUTES(const NyxDicIdentificator& name) const {
  if (_AllATTRIBUTES.empty()) NYX_ERROR("What ??? There is no attribute for " << GetXNLSTag());
  return _AllATTRIBUTES.find(name.view());
}

HRESULT NyxDicGenericWithAttributes::getElement(const QAVString* name, NyxDicElement** element) {
  if (!element || *element) return NYX_ERROR(_INVALID_INPUT);
  const NyxDicAttributeList& attributes = allAttributes();
  if (name) *element = attributes.find(*name);
  return *element ? S_OK : E_FAIL;
}

HRESULT NyxDicGenericWithAttributes::GetElement(const QAVString* name, WEMIDicElement** element) {
  if (!element || *element) return NYX_ERROR(_INVALID_INPUT);
  NyxDicElement* found = nullptr;
  const HRESULT rc = getElement(name, &found);
  return found ? mq::bind_Interface(found, element) : rc;
}

NyxDicAttribute* NyxDicGenericWithAttributes::getSimple(const QAVUnicodeString& name) {
  return asSimple(_SuperClass ? findAttribute(name) : _ATTRIBUTES.Search(name));
}

HRESULT NyxDicGenericWithAttributes::GetSimple(const QAVUnicodeString& name, WEMIDicSimple_var& simple) {
  const NyxDicGenericAttribute* found = findAttribute(name);
  if (!found || found->kind() != WEMDicSIMPLE) {
    simple = NULL_var;
    return E_FAIL;
  }
  // A Simple is handed out as the interface of its own kind, which leaves the binding nothing to choose: the handle
  // asks for it directly. Should the query fail, the binding says why.
  simple = found;
  if (simple) return S_OK;
  return SUCCEEDED(mq::bind_Interface(found, simple)) ? S_OK : reportBindingFailure("WEMDicSIMPLE", *found);
}

HRESULT NyxDicGenericWithAttributes::GetAttributeName(WEMDicATTRIBUTEFUNCTIONALUSAGE usage, QAVString& name) {
  for (NyxDicGenericAttribute* attribute : allAttributes().inNameOrder()) {
    const NyxDicAttribute* simple = asSimple(attribute);
    if (!simple || simple->getFunctionalUsage() != usage) continue;
    name.assign(simple->name().view());
    return S_OK;
  }
  return E_FAIL;
}

// Listings

QAVOmxIter<NyxDicObj> NyxDicGenericWithAttributes::getClassElements(WEMDicTYPE kind) const {
  if (kind == WEMDicVOLATILE) NYX_ERROR("Not implemented for 'WEMDicVOLATILE'");
  return mq::filter_iterator(_ATTRIBUTES.Iterator(), kind, false);
}

HRESULT NyxDicGenericWithAttributes::GetClassElements(QAVListPtrIUnknown* elements, WEMDicTYPE kind) const {
  return ToExternalWorld(elements, getClassElements(kind));
}

QAVOmxIter<NyxDicObj> NyxDicGenericWithAttributes::getAllElements(WEMDicTYPE kind) {
  if (kind == WEMDicVOLATILE || (!_SuperClass && _AllATTRIBUTES.empty())) return getClassElements(kind);
  const auto attributes = allAttributes().inNameOrder();
  return mq::filter_iterator(QAVOmxIter<NyxDicObj>({attributes.begin(), attributes.end()}), kind, false);
}

HRESULT NyxDicGenericWithAttributes::GetAllElements(QAVListPtrIUnknown* elements) {
  return ToExternalWorld(elements, getAllElements(WEMDicUNDEF));
}

HRESULT NyxDicGenericWithAttributes::getSimples(QAVListPtrNyxDicObj& simples, unsigned char inherited) const {
  for (const Self* level = this; level; level = inherited ? level->_SuperClass : nullptr) {
    for (NyxDicObj* attribute : level->_ATTRIBUTES) {
      if (attribute->kind() == WEMDicSIMPLE) {
        simples.Append(attribute);
      } else if (const auto* reused = nyx_element_cast<NyxDicReusedSimple>(attribute)) {
        if (NyxDicAttribute* global = reused->getReferencedSimple()) simples.Append(global);
      }
    }
  }
  return S_OK;
}

HRESULT NyxDicGenericWithAttributes::GetSimples(QAVListValWEMIDicSimple_var& simples, unsigned char inherited) const {
  QAVListPtrNyxDicObj attributes;
  getSimples(attributes, inherited);
  return appendHandles(simples, attributes, "(WEMDicTYPE)0");
}
