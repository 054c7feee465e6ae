// How a volatile NyxDicExtension turns into volatile attributes of the types that it names.

#include <algorithm>
#include <utility>

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicVolatile.h"
#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicRelationClass.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

/// What a simple or volatile attribute of the extension says of the volatile attribute to create.
struct VolatileDescription {
  explicit VolatileDescription(const NyxDicElement& declaration);

  /// Reports every item that is needed and missing.
  HRESULT checkComplete() const;

  const NyxDicElement& declaration;
  QAVUnicodeString name, accessor, serverAccessor, accessMode, typeName;
};

VolatileDescription::VolatileDescription(const NyxDicElement& declaration)
    : declaration(declaration),
      name(declaration.Name()),
      serverAccessor(declaration.getPropertyValue("ServerAccessor")) {
  if (const auto* simple = nyx_element_cast<NyxDicAttribute>(&declaration)) {
    accessor = declaration.getPropertyValue("Accessor");
    accessMode = declaration.getPropertyValue("AccessMode");
    typeName = declaration.getPropertyValue("TypeName");
    if (typeName.empty()) typeName = simple->getPrimitiveName();
  } else {
    declaration.getAttribute("Accessor", accessor);
    declaration.getAttribute("AccessMode", accessMode);
    declaration.getAttribute("TypeName", typeName);
  }
}

HRESULT VolatileDescription::checkComplete() const {
  const std::pair<const char*, const QAVUnicodeString&> needed[] = {
      {"Name", name}, {"Accessor", accessor}, {"AccessMode", accessMode}, {"TypeName", typeName}};
  HRESULT rc = S_OK;
  for (const auto& [item, text] : needed) {
    if (!text.empty()) continue;
    rc = NYX_ERROR("Cannot get '" << item << "' from the definition of '" << declaration.GetXNLSTag() << "'");
  }
  return rc;
}

/// The own simple attributes, then the own volatile ones.
std::vector<VolatileDescription> describeVolatilesOf(const NyxDicExtension& extension) {
  std::vector<VolatileDescription> descriptions;
  for (const NyxDicAttribute* attribute : extension.ownAttributes().as<NyxDicAttribute>()) {
    if (attribute->kind() == WEMDicSIMPLE) descriptions.emplace_back(*attribute);
  }
  for (const NyxDicVolatile* attribute : extension.volatiles().as<NyxDicVolatile>()) {
    descriptions.emplace_back(*attribute);
  }
  return descriptions;
}

/// Null, with an error line, when the name is not that of a type that can take volatile attributes.
NyxDicGenericClass* findVolatileTarget(const NyxDicExtension& carrier, const QAVUnicodeString& name) {
  NyxDictionary& dictionary = *carrier.dictionary();
  NyxDicGenericClass* target = dictionary.getClass(name, false, true);
  if (const auto* extension = nyx_element_cast<NyxDicExtension>(target); extension && extension->isVolatile()) {
    NYX_ERROR("Invalid type of objet is used in 'ScopeNames' tag of '" << carrier.GetXNLSTag() << "'");
    return nullptr;
  }
  if (!target) target = dictionary.searchRelationClassByName(name);
  if (!target) NYX_ERROR("No Class/Extension/RelationClass was found for Name='" << name << "'");
  return target;
}

/// Null after a failure.
NyxDicVolatile* giveVolatile(NyxDicGenericClass& target, const VolatileDescription& wanted,
                             const NyxDicExtension& carrier) {
  if (FAILED(wanted.checkComplete())) return nullptr;
  if (FAILED(target.createVolatileFromVolatileExtension(wanted.name, wanted.accessor, wanted.serverAccessor,
                                                        wanted.accessMode, wanted.typeName, &carrier))) {
    NYX_ERROR("Failed to create Volatile in '" << target.GetXNLSTag() << "' from '" << wanted.declaration.GetXNLSTag()
                                               << "'");
    return nullptr;
  }
  return target.getVolatile(wanted.name);
}

}  // namespace

bool NyxDicExtension::isVolatile() const { return getPropertyValue("IsVolatile", false) == "Yes"; }

HRESULT NyxDicExtension::processAsVolatile() {
  if (!dictionary()) return E_FAIL;
  if (_isGhost) {
    NYX_ERROR("'" << GetXNLSTag() << "' has already been processed");
    return S_FALSE;
  }
  if (_ScopeNames.empty()) NYX_ERROR("ScopeNames is NULL for '" << GetXNLSTag() << "'. Declaration is ignored!");

  const std::vector<VolatileDescription> descriptions = describeVolatilesOf(*this);
  for (const QAVUnicodeString& targetName : parseNameList(_ScopeNames)) {
    NyxDicGenericClass* target = findVolatileTarget(*this, targetName);
    if (!target) return E_FAIL;
    for (const VolatileDescription& description : descriptions) {
      NyxDicVolatile* given = giveVolatile(*target, description, *this);
      if (!given) return E_FAIL;
      _givenVolatiles.emplace_back(given);
    }
  }

  _isGhost = true;
  _isScopeNamesCompletelySolved = true;
  return _ScopeNames.empty() ? S_FALSE : S_OK;
}

/// Any lookup during a load can load a package, and the resolution of that load comes to this extension too. When that
/// load fails, it leaves the work half done, or takes a target away with it: the work then starts afresh.
HRESULT NyxDicExtension::solveAsVolatile() {
  const bool isDone = _isGhost && std::ranges::all_of(_givenVolatiles, [](const auto& given) { return given.get(); });
  if (isDone || std::exchange(_isBeingProcessed, true)) return S_OK;

  takeBackVolatiles();
  _isGhost = false;
  const HRESULT rc = processAsVolatile();
  _isBeingProcessed = false;
  return rc;
}

bool NyxDicExtension::hasLostVolatiles() const {
  return _isGhost && std::ranges::any_of(_givenVolatiles, [](const auto& given) { return !given; });
}

/// Gives the attributes again once every type that it names is loaded; they would not all go to the same place else.
/// Only the types that lost theirs get them again: a type that stayed keeps those that it has, where it lists them.
HRESULT NyxDicExtension::giveVolatilesAgain() {
  NyxDictionary* const model = dictionary();
  if (!model || !hasLostVolatiles()) return model ? S_OK : S_FALSE;
  const QAVListValQAVUnicodeString targetNames = parseNameList(_ScopeNames);
  for (const QAVUnicodeString& targetName : targetNames) {
    if (!model->getClass(targetName, false, false) && !model->searchRelationClassByName(targetName)) return S_FALSE;
  }

  // They were given type by type, each the attributes in the order of their descriptions.
  const std::vector<VolatileDescription> descriptions = describeVolatilesOf(*this);
  if (_givenVolatiles.size() != descriptions.size() * targetNames.Size()) return solveAsVolatile();
  auto given = _givenVolatiles.begin();
  for (const QAVUnicodeString& targetName : targetNames) {
    for (const VolatileDescription& description : descriptions) {
      NyxDicGenericClass* target = *given ? nullptr : findVolatileTarget(*this, targetName);
      if (target) *given = giveVolatile(*target, description, *this);
      if (!*given) return S_FALSE;
      ++given;
    }
  }
  return S_OK;
}

/// Left behind, they would also make the next load of the package fail on their names.
void NyxDicExtension::takeBackVolatiles() {
  for (const auto& given : std::exchange(_givenVolatiles, {})) {
    auto* target = given ? nyx_element_cast<NyxDicGenericClass>(given->getOwnedBy()) : nullptr;
    if (target) target->removeVolatile(*given.get());
  }
}
