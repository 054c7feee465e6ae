/*
 * Keeps two sets of package names, usable and authoring, and answers queries from them. The plain
 * name queries need only the sets, while those about a modeler, and the public additions, go
 * through the dictionary and fail once it is gone. The dictionary receives this environment along
 * with the package to add, and `addPackage` is the entry that updates both sets. The getters and
 * the serialized text share one listing order.
 */
#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicEnvironment.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicModelers.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicStrings.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

// Reorders a copy, so the set keeps its order of addition. With A, B and the leading package added
// in that order, the result is the leading package, A, B.
QAVListValQAVUnicodeString inListingOrder(const NyxDicNameSet& packageNames) {
  QAVListValQAVUnicodeString names = packageNames.names();
  moveToFront(names, SiteData::kLeadingPackage);
  return names;
}

HRESULT giveUnlessEmpty(const NyxDicNameSet& packageNames, QAVListValQAVUnicodeString& names) {
  if (packageNames.empty()) return E_FAIL;
  names = inListingOrder(packageNames);
  return S_OK;
}

}  // namespace

// Both sets take the same `names`, so a package name has one number in either of them.
NyxDicEnvironment::NyxDicEnvironment(const NyxDictionary& owner, QAVUnicodeString name,
                                     const std::shared_ptr<NyxDicNameNumbers>& names)
    : _owner(&owner), _name(std::move(name)), _usable(names), _authoring(names) {}

// Null once the dictionary is gone, which is why each caller tests it. The constructor takes a
// const dictionary, but additions need to change it, so this gives a modifiable one.
NyxDictionary* NyxDicEnvironment::owner() const { return static_cast<NyxDictionary*>(_owner.GetComponent().get()); }

HRESULT NyxDicEnvironment::GetName(QAVUnicodeString& name) const {
  name = _name;
  return S_OK;
}

HRESULT NyxDicEnvironment::GetUsablePackageNames(Names& names) const { return giveUnlessEmpty(_usable, names); }

HRESULT NyxDicEnvironment::GetAuthoringPackageNames(Names& names) const { return giveUnlessEmpty(_authoring, names); }

HRESULT NyxDicEnvironment::GetUsablePackageNames(const QAVUnicodeString& modelerName, Names& names) const {
  const NyxDictionary* dictionary = owner();
  // The dictionary's modelers do the selection; this environment contributes only its usable
  // names, never the authoring ones.
  return dictionary ? dictionary->modelers().getUsablePackageNames(modelerName, _usable, names) : E_FAIL;
}

HRESULT NyxDicEnvironment::GetUsableClassNames(const QAVUnicodeString& modelerName,
                                               const QAVUnicodeString& coreTypeName, Names& names) const {
  const NyxDictionary* dictionary = owner();
  return dictionary ? dictionary->modelers().getUsablesClasses(modelerName, coreTypeName, _usable, names) : E_FAIL;
}

HRESULT NyxDicEnvironment::AddPackage(const QAVUnicodeString& packageName, int isAuthoring) {
  NyxDictionary* dictionary = owner();
  // Nothing is added here directly. The dictionary decides on the package first, and any nonzero
  // `isAuthoring` means authoring.
  return dictionary ? dictionary->addPackage(*this, packageName, isAuthoring != 0) : E_FAIL;
}

HRESULT NyxDicEnvironment::AddCustoPackage(const QAVUnicodeString& packageName, int isAuthoring) {
  NyxDictionary* dictionary = owner();
  return dictionary ? dictionary->addCustoPackage(*this, packageName, isAuthoring != 0) : E_FAIL;
}

// A name that is already usable is passed over without a trace, unlike in `addAuthoring`.
void NyxDicEnvironment::addUsable(const NyxDicIdentificator& packageName) { _usable.insert(packageName); }

void NyxDicEnvironment::addAuthoring(const NyxDicIdentificator& packageName) {
  if (_authoring.insert(packageName)) return;
  NYX_TRACE(2, "Package '" << packageName << "' already exists as authoring in Environment '" << _name << "'");
}

// A package added here for authoring is also usable. `addAuthoring` called alone does not ensure
// that.
void NyxDicEnvironment::addPackage(const NyxDicIdentificator& packageName, bool isAuthoring) {
  addUsable(packageName);
  if (isAuthoring) addAuthoring(packageName);
}

// An empty set is written as an empty list here, whereas the getters fail for it.
void NyxDicEnvironment::serialize(QAVOmxTextStream& stream) const {
  stream << "[Environnement '" << _name << "' [Usables:" << NyxDicStrings(inListingOrder(_usable))
         << "][Authorings:" << NyxDicStrings(inListingOrder(_authoring)) << "]]";
}
