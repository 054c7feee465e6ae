// How a class answers which attributes identify its objects.

#include <vector>

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/InterfaceLists.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicClassDetails.h"
#include "QAVPLMDictionary/NYXDicBase/classes/identifiers/NyxDicIdentifierSet.h"
#include "QAVPLMDictionary/NYXDicBase/relations/keys/NyxDicUniqueKey.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicSimple.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicIdentifierSet.h"

namespace {

// The loops in this file climb with this and end when it gives null.
const NyxDicClass* classAbove(const NyxDicClass& level) { return nyx_element_cast<NyxDicClass>(level.superElement()); }

/// The body of the public forms of `GetIdentifierSetAttributes`, which do not tell where the attributes come from.
template <class List>
HRESULT handOutIdentifyingAttributes(NyxDicClass& identified, List& interfaces, const char* kindName) {
  QAVListPtrNyxDicObj attributes;
  const HRESULT rc = identified.GetIdentifierSetAttributes(attributes);
  for (const NyxDicObj* attribute : attributes) {
    if (SUCCEEDED(mq::appendInterface(attribute, interfaces))) continue;
    return NYX_ERROR("bind_Interface(" << kindName << ") failed for '" << attribute->GetXNLSTag() << "'");
  }
  // The result of the inner call shows only when nothing was found. A class with nothing but a
  // unique key of two attributes gives `S_FALSE` inside, yet two interfaces and `S_OK` here.
  return attributes.empty() ? rc : S_OK;
}

}  // namespace

// The class's own set

NyxDicIdentifierSet* NyxDicClass::identifierSet() const { return details().identifierSet.get(); }

// `created` is optional. When given, it is written on failure as well, with null.
HRESULT NyxDicClass::createIdentifierSet(const QAVString* name, const QAVDbBinary* uuid,
                                         NyxDicIdentifierSet** created) {
  NyxDicIdentifierSet* set = editDetails().identifierSet.create({name, uuid}, *this);
  if (created) *created = set;
  return set ? S_OK : E_FAIL;
}

HRESULT NyxDicClass::CreateIdentifierSet(const QAVString* name, const QAVDbBinary* uuid,
                                         WEMIDicIdentifierSet** created) {
  NyxDicIdentifierSet* set = nullptr;
  createIdentifierSet(name, uuid, &set);
  return mq::bind_Interface(set, created);
}

HRESULT NyxDicClass::getIdentifierSet(NyxDicIdentifierSet** set) const {
  // Asked before the pointer is checked, so a class without a set answers `S_FALSE` even to a null
  // `set`, and writes nothing.
  if (!identifierSet()) return S_FALSE;
  if (!set) return E_FAIL;
  *set = identifierSet();
  return S_OK;
}

HRESULT NyxDicClass::GetIdentifierSet(WEMIDicIdentifierSet** set) const {
  return identifierSet() ? mq::bind_Interface(identifierSet(), set) : S_FALSE;
}

HRESULT NyxDicClass::RemoveIdentifierSet() { return NYX_ERROR(" NOT IMPLEMENTED YET"); }

bool NyxDicClass::isBusinessRoot() const { return name() == SiteData::CoreTypes::kBusinessRoot; }

// The set takes the class's name plus "_UK" and no uuid. Its members follow the order of the loop:
// `name`, then `revision`.
void NyxDicClass::createBusinessRootIdentifierSet() {
  const QAVString setName = name().asInefficientQAVString() + "_UK";
  NyxDicIdentifierSet* set = nullptr;
  if (FAILED(createIdentifierSet(&setName, nullptr, &set))) {
    NYX_TRACE(0, "Could not create IdentifierSet '" << setName << "'");
    return;
  }
  for (const QAVString memberName : {"name", "revision"}) {
    NyxDicElement* member = nullptr;
    // A missing element ends the work but keeps the set: without `revision`, it stays with `name`
    // alone. An element that is not an attribute is passed over.
    if (FAILED(getClassElement(&memberName, &member))) {
      NYX_TRACE(0, "'" << GetXNLSTag() << "' has no element '" << memberName << "' to be identified by");
      return;
    }
    if (auto* attribute = nyx_element_cast<NyxDicAttribute>(member)) set->addElement(attribute);
  }
}

// With the supers and the unique keys

HRESULT NyxDicClass::GetIdentifierSets(QAVListPtrIUnknown* sets) {
  if (!sets) return NYX_ERROR(_INVALID_INPUT);
  // Collected from this class upwards and handed out in reverse, so that the set of the highest
  // super comes first. If A is the super of B, B of C, and A and C have sets, this holds C, A and
  // the caller gets A, C. Unique keys play no part here.
  std::vector<const NyxDicIdentifierSet*> nearestFirst;
  for (const NyxDicClass* level = this; level; level = classAbove(*level)) {
    if (level->identifierSet()) nearestFirst.push_back(level->identifierSet());
  }
  for (auto set = nearestFirst.rbegin(); set != nearestFirst.rend(); ++set) {
    if (const HRESULT rc = mq::appendInterface(*set, *sets); FAILED(rc)) return rc;
  }
  return okUnlessEmpty(*sets);
}

HRESULT NyxDicClass::HasIdentifierSet(unsigned char* hasOne) {
  if (!hasOne) return E_FAIL;
  *hasOne = false;
  HRESULT rc = S_FALSE;
  for (const NyxDicClass* level = this; level; level = classAbove(*level)) {
    // A unique key counts as much as a set, and a yes from one level is not undone by the supers
    // above it.
    if (level->identifierSet() || level->firstUniqueKey()) *hasOne = true;
    rc = level->identifierSet() ? S_OK : S_FALSE;
  }
  if (!*hasOne) NYX_TRACE(3, "'" << GetXNLSTag() << "' has neither an IdentifierSet nor a unique key");
  return rc;
}

// The nearest level that yields an attribute answers alone; nothing from its supers is added.
// `S_OK` means the attributes come from a set, `S_FALSE` that they come from a unique key or that
// there are none. The list must come in empty, because its emptiness decides both whether the key
// is asked and whether the climb goes on.
HRESULT NyxDicClass::GetIdentifierSetAttributes(QAVListPtrNyxDicObj& attributes) {
  for (const NyxDicClass* level = this; level;) {
    HRESULT rc = level->identifierSet() ? level->identifierSet()->GetElements(attributes) : E_FAIL;
    // A set whose members are all gone leaves the list empty too, so the key also stands in for
    // such a set.
    if (const NyxDicUniqueKey* key = attributes.empty() ? level->firstUniqueKey() : nullptr) {
      NYX_TRACE(3,
                "'" << level->GetXNLSTag() << "' has no IdentifierSet, but unique keys: the first one stands for it");
      key->getUKAttributes(attributes);
      rc = S_FALSE;
    }
    if (!attributes.empty()) return rc;
    level = classAbove(*level);
    // Entity is not asked when reached from below. It is asked only when the search starts at it.
    if (level && level->name() == SiteData::CoreTypes::kEntity) break;
  }
  return S_FALSE;
}

HRESULT NyxDicClass::GetIdentifierSetAttributes(QAVListValWEMIDicSimple_var& attributes) {
  // This form replaces what the list held, while the pointer form below adds to it.
  attributes.RemoveAll();
  return handOutIdentifyingAttributes(*this, attributes, "WEMDicSIMPLE");
}

HRESULT NyxDicClass::GetIdentifierSetAttributes(QAVListPtrIUnknown* attributes) {
  return attributes ? handOutIdentifyingAttributes(*this, *attributes, "(WEMDicTYPE)0") : NYX_ERROR(_INVALID_INPUT);
}
