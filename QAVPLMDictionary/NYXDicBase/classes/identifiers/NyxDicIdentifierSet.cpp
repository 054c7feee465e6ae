/*
 * Holds the identifying attributes of a class as links and converts them from and to the text of
 * the "IdentifierNames" tag. Reading a file only stores that text and queues the set with the
 * dictionary; `solveIdentifierNames` later looks each name up on the owning class and makes the
 * links. Writing goes the other way and builds the text anew from the links that still hold. When
 * links are lost, `bindLostLinks` makes them again from the stored text, so that text has to
 * outlive them.
 */
#include "QAVPLMDictionary/NYXDicBase/classes/identifiers/NyxDicIdentifierSet.h"

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicClass.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicAttribute.h"
#include "platform/knowledge/QAVHwoPLMDefinitions.h"

namespace {

constexpr char kIdentifierNamesTag[] = "IdentifierNames";
constexpr char kIdentifierUuidsTag[] = "IdentifierUuids";

/// Customers' files still name the system attributes as they once were. Rewrites the first such name found in the text.
bool renameFormerSystemAttribute(QAVUnicodeString& name) {
  using Names = QAVHwoPLMDefinitions;
  static constexpr std::pair<const char*, const char*> renamings[] = {
      {Names::Attribute_V_version, Names::Attribute_majorrevision},
      {Names::Attribute_V_maturity, Names::Attribute_maturity},
      {Names::Attribute_V_organization, Names::Attribute_organization},
      {Names::Attribute_V_project, Names::Attribute_project},
      {Names::Attribute_V_user, Names::Attribute_owner},
      {Names::Attribute_C_created, Names::Attribute_originated},
      {Names::Attribute_C_modified, Names::Attribute_modified},
      {Names::Attribute_LOCKSTATUS, Names::Attribute_reserved},
      {Names::Attribute_LOCKUSER, Names::Attribute_reservedby},
      {Names::Attribute_PHYSICALID, Names::Attribute_physicalid},
      {Names::Attribute_LOGICALID, Names::Attribute_logicalid},
      {Names::Attribute_CESTAMP, Names::Attribute_cestamp},
  };
  for (const auto& [former, current] : renamings) {
    // Zero or more is taken to mean that a replacement was made, which ends the search: one call
    // applies one pair at most.
    if (name.ReplaceSubString(former, current) >= 0) return true;
  }
  return false;
}

/// Separated by blanks, unless a name holds one: the reader splits at ";" as soon as it sees any.
QAVUnicodeString identifierNamesText(const QAVListValQAVUnicodeString& names) {
  const auto hasBlank = [](const QAVUnicodeString& name) { return name.view().find(' ') != std::string_view::npos; };
  // The names `a` and `b` give "a b", while `part no` and `rev` give "part no;rev;". The closing
  // ";" matters for a single name: "part no" without it would hold no ";" and be read back as two
  // names.
  return std::ranges::any_of(names, hasBlank) ? concatNameList(names, ";") + ";" : concatNameList(names, " ");
}

}  // namespace

NyxDicClass* NyxDicIdentifierSet::owningClass() const { return nyx_element_cast<NyxDicClass>(getOwnedBy()); }

// Members

HRESULT NyxDicIdentifierSet::addElement(NyxDicAttribute* attribute) {
  if (!attribute) return NYX_ERROR(_INVALID_INPUT);
  // Members are links, so the attribute is wrapped in one to be compared. A repeated attribute is
  // refused before it is marked.
  if (std::ranges::count(_members, NyxDicLink(attribute)) != 0) {
    NYX_WARNING("'" << attribute->GetXNLSTag() << "' already exists in '" << GetXNLSTag() << "'");
    return S_FALSE;
  }
  _members.emplace_back(attribute);
  attribute->SetBelongsToIdentifierSet(true);
  return S_OK;
}

HRESULT NyxDicIdentifierSet::AddElement(const WEMIDicAttribute* attribute) {
  if (!attribute) return NYX_ERROR(_INVALID_INPUT);
  // `addElement` has to mark the attribute itself, so the implementation behind the interface is
  // needed; without one the call fails.
  auto* implementation = mq::nyx_cast<NyxDicAttribute*>(attribute);
  return implementation ? addElement(implementation) : NYX_ERROR(" Could not get object implementation");
}

HRESULT NyxDicIdentifierSet::RemoveElement(const WEMIDicAttribute*) { return NYX_ERROR(" NOT YET IMPLEMENTED"); }

HRESULT NyxDicIdentifierSet::GetElements(QAVListPtrNyxDicObj& attributes) const {
  for (const auto& member : _members) {
    if (member) attributes.Append(member.get());
  }
  return S_OK;
}

HRESULT NyxDicIdentifierSet::GetElements(QAVListPtrIUnknown* attributes) const {
  if (!attributes) return NYX_ERROR(" " << _INVALID_INPUT);
  for (const auto& member : _members) {
    if (member && FAILED(mq::appendInterface(member.get(), *attributes))) return NYX_ERROR(" bind_Interface failed");
  }
  return S_OK;
}

// After a load

HRESULT NyxDicIdentifierSet::solveIdentifierNames() {
  // `findMembers` appends without looking for repeats, so solving a second time would double the
  // members if they were not cleared.
  _members.clear();
  if (SUCCEEDED(findMembers())) return S_OK;
  return NYX_ERROR("Failed to solve '" << kIdentifierNamesTag << "' references for '" << GetXNLSTag() << "'");
}

HRESULT NyxDicIdentifierSet::findMembers() {
  NyxDicClass* const owner = owningClass();
  if (!owner) return NYX_ERROR("get_Class() failed for '" << GetXNLSTag() << "'");
  // Each name is a copy because `findMember` may rewrite it. `_IdentifierNames` keeps the text as
  // read, while the error below shows the rewritten name. Members found before a failing name
  // stay: with "a b c" and no `b`, only `a` is linked.
  for (QAVUnicodeString name : parseNameList(_IdentifierNames)) {
    NyxDicAttribute* member = findMember(*owner, name);
    if (!member) return NYX_ERROR("... attribute '" << name << "' does not belong to '" << owner->GetXNLSTag() << "'");
    _members.emplace_back(member);
  }
  return S_OK;
}

NyxDicAttribute* NyxDicIdentifierSet::findMember(NyxDicClass& owner, QAVUnicodeString& name) const {
  // The name as written is tried first, so an attribute that really bears a former name is found
  // under it. Only a miss in a customer's package leads to the rewriting and one more try.
  if (NyxDicAttribute* member = owner.getSimple(name)) return member;
  const NyxDicPackage* package = getPackage();
  const bool knowsFormerNames = package && package->modelerType() == NyxDicModelerType::Custo;
  return knowsFormerNames && renameFormerSystemAttribute(name) ? owner.getSimple(name) : nullptr;
}

bool NyxDicIdentifierSet::hasLostLinks() const {
  return std::ranges::any_of(_members, [](const auto& member) { return member.isLost(); });
}

HRESULT NyxDicIdentifierSet::bindLostLinks() {
  NyxDicClass* const owner = owningClass();
  if (!owner) return S_FALSE;
  if (!hasLostLinks()) return S_OK;
  // A trial run, because `solveIdentifierNames` drops all the members before it looks for any. If
  // one name cannot be found yet, the links that still hold are left alone and `S_FALSE` is given
  // without the error lines of a failed solve.
  for (QAVUnicodeString name : parseNameList(_IdentifierNames)) {
    if (!findMember(*owner, name)) return S_FALSE;
  }
  return SUCCEEDED(solveIdentifierNames()) ? S_OK : S_FALSE;
}

HRESULT NyxDicIdentifierSet::CheckIntegrity() {
  return SUCCEEDED(checkNoRepeatedAttribute()) ? S_OK : NYX_ERROR(" Checking " << *this << " failed");
}

HRESULT NyxDicIdentifierSet::checkNoRepeatedAttribute() const {
  NyxDicClass* const owner = owningClass();
  if (!owner) return NYX_ERROR(" _Class data member is NULL");

  QAVListPtrNyxDicObj attributes;
  // The class is asked rather than `_members`, so the check covers what callers get, be it from
  // this set, a unique key or a super. The result can be ignored, since an empty list simply
  // passes. For "name name" the list holds the same attribute twice, and the second insertion
  // fails.
  owner->GetIdentifierSetAttributes(attributes);
  NyxOrderedSet<const NyxDicObj*> seen;
  for (const NyxDicObj* attribute : attributes) {
    if (seen.insert(attribute)) continue;
    return NYX_ERROR(" Attribute " << *attribute << " is referenced more than once in " << *this);
  }
  return S_OK;
}

// Reading, writing and removal

HRESULT NyxDicIdentifierSet::setAttribute(std::string_view tag, std::string_view value) {
  NyxDictionary* const model = dictionary();
  if (tag == kIdentifierNamesTag) {
    // The text is kept and its names are looked up later. Without a dictionary nothing can be
    // queued, hence the failure, though the text is stored.
    _IdentifierNames.assign(value);
    return model ? model->addPendingRefBy_IdentifierNames(*this) : E_FAIL;
  }
  if (tag != kIdentifierUuidsTag) return NyxDicClassElement::setAttribute(tag, value);

  // The value is dropped with a warning and the load goes on. Whether the package is to be checked
  // changes only the wording.
  NYX_WARNING((model && model->isPackageToBeChecked(GetPackageName()) ? "Obsolete" : "Presumably obsolete")
              << " tag '" << tag << "' is used in the definition of '" << GetXNLSTag() << "'");
  return S_OK;
}

HRESULT NyxDicIdentifierSet::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  // Succeeds with `value` untouched, since `setAttribute` keeps nothing for this tag.
  if (tag == kIdentifierUuidsTag) return S_OK;
  if (tag != kIdentifierNamesTag) return NyxDicClassElement::getAttribute(tag, value);
  // The text as it was read: members added through `addElement` do not appear in it.
  value = _IdentifierNames;
  return S_OK;
}

HRESULT NyxDicIdentifierSet::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  if (const HRESULT rc = NyxDicClassElement::listXMLAttributes(attributes); FAILED(rc)) return rc;
  QAVListValQAVUnicodeString names;
  for (const auto& member : _members) {
    // Taken from the linked attributes, so a member found by way of a former name is written under
    // the name it has now. With no member left the tag is not written.
    if (member) names.Append(member->Name());
  }
  if (!names.empty()) attributes.add(kIdentifierNamesTag, identifierNamesText(names));
  return S_OK;
}

HRESULT NyxDicIdentifierSet::FlushAll() {
  // Only the links go; the text of the names stays.
  _members.clear();
  return NyxDicClassElement::FlushAll();
}
