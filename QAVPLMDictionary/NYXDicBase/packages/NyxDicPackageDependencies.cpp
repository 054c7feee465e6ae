// What a package answers about the packages that it depends on.

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicReferredPackages.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikMethod.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikProcedureForUsage.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicPackage.h"

namespace {

// Gathers the package names that the procedures of one method point to. A method whose
// implementation type is `None` adds nothing, and an empty href is passed over without an error
// line.
void collectProcedurePackages(const NyxDikMethod& method, NyxOrderedSet<QAVUnicodeString>& names) {
  if (method.implementationType() == NyxDicImplementationType::None) return;
  for (const NyxDikProcedureForUsage* forUsage : method.proceduresForUsage()) {
    const std::string_view href = forUsage->usedProcedureHref();
    const std::size_t dot = href.find('.');
    const std::size_t hash = href.find('#');
    // `find` gives `npos`, the largest value, when there is no dot, so `dot < hash` also refuses
    // an href without one. "Sales.metadata#Compute" has its dot at 5 and its hash at 14, and gives
    // "Sales"; "Sales#Compute" is reported instead.
    if (hash != href.npos && dot < hash) {
      names.insert(QAVUnicodeString(href.substr(0, dot)));
    } else if (!href.empty()) {
      NYX_ERROR("unexpected format for usedProcedure_href = '" << href << "' was found in '" << forUsage->GetXNLSTag()
                                                               << "'");
    }
  }
}

}  // namespace

HRESULT NyxDicPackage::addUsedPackage(NyxDicPackage* package) {
  // A removed package is never flushed again, and would keep its link for ever.
  if (!package || isNull()) return E_FAIL;
  // A package that is already linked is no failure: the repeat is traced and the caller still gets
  // `S_OK`, so the result does not tell whether the link is new.
  if (_prerequisites.addUsed(*package)) return S_OK;

  NYX_TRACE(0, "'" << package->GetXNLSTag() << "' already exists in _USED_PACKAGES");
  NYX_CALL_STACK_ONCE();
  return S_OK;
}

HRESULT NyxDicPackage::AddUsedPackage(const WEMIDicPackage* package) {
  return addUsedPackage(mq::nyx_cast<NyxDicPackage*>(package));
}

// Fails on the same conditions as `addUsedPackage`, but a repeated scope package passes without a
// trace.
HRESULT NyxDicPackage::addScopePackage(NyxDicPackage* package) {
  if (!package || isNull()) return E_FAIL;
  _prerequisites.addScope(*package);
  return S_OK;
}

HRESULT NyxDicPackage::AddScopePackage(const WEMIDicPackage* package) {
  return addScopePackage(mq::nyx_cast<NyxDicPackage*>(package));
}

// Appends to what the list holds. Packages that have been removed are left out, as `used()` gives
// the loaded ones.
HRESULT NyxDicPackage::getUsedPackages(QAVListPtrNyxDicObj& packages) const {
  for (NyxDicPackage* used : _prerequisites.used()) packages.Append(used);
  return S_OK;
}

HRESULT NyxDicPackage::GetUsedPackages(QAVListPtrIUnknown* packages) const {
  if (!packages) return NYX_ERROR("Invalid input for the method " << *this);
  if (FAILED(ToExternalWorld(*packages, _prerequisites.used())))
    return NYX_ERROR("could not retrieve the interface" << *this);
  return S_OK;
}

HRESULT NyxDicPackage::GetScopePackages(QAVListPtrIUnknown* packages) const {
  return packages ? ToExternalWorld(*packages, _prerequisites.scopes()) : E_FAIL;
}

HRESULT NyxDicPackage::GetDeclaredPrereqPackageNames(QAVListValQAVUnicodeString& names) const {
  for (const NyxDicPackage* used : _prerequisites.used()) names.Append(used->name().asQUS());
  return S_OK;
}

// Names that are in the list at the call count as visited. If the name of this package is among
// them, nothing is added at all, so pass an empty list to get the whole closure.
HRESULT NyxDicPackage::GetPrereqPackageNames(QAVListValQAVUnicodeString& names) const {
  NyxDicPackagePrerequisites::appendClosureNames(*this, names);
  return S_OK;
}

// Replaces the content of the list, where the two methods above append to it.
HRESULT NyxDicPackage::GetDirectPrereqPackageNames(QAVListValQAVUnicodeString& names) const {
  names = NyxDicReferredPackages(*this).names();
  return S_OK;
}

HRESULT NyxDicPackage::GetDirectPrereqProcedurePackageNames(QAVListValQAVUnicodeString& names) const {
  // Where there are types, only their methods tell what is needed, whatever the package declares.
  names.RemoveAll();
  const auto types = _children.genericClasses();
  // The declared procedure packages count only for a package without generic classes; otherwise
  // the list stays empty until the names found in the methods are appended.
  if (types.empty()) names = parseNameList(_declaration.useProcedures);

  // Gathered in a set first, so that a package needed by several methods is named once.
  NyxOrderedSet<QAVUnicodeString> used;
  for (const NyxDicObj* element : types) {
    const auto* type = nyx_element_cast<NyxDicGenericClass>(element);
    for (const NyxDikMethod* method : type->methods().as<NyxDikMethod>()) collectProcedurePackages(*method, used);
  }
  for (const QAVUnicodeString& name : used) names.Append(name);
  return S_OK;
}

// Looks in this package first, then in the packages it uses directly, and the first `S_OK` wins.
// It goes one level deep, as it calls `GetElement` on them and not itself, and it does not look in
// scope packages.
HRESULT NyxDicPackage::GetElementR(const QAVString* name, WEMIDicElement** element) const {
  if (GetElement(name, element) == S_OK) return S_OK;
  for (const NyxDicPackage* used : _prerequisites.used()) {
    if (used->GetElement(name, element) == S_OK) return S_OK;
  }
  return E_FAIL;
}

HRESULT NyxDicPackage::GetAllElements(QAVListPtrIUnknown* elements) const {
  HRESULT rc = S_OK;
  // Elements of a used package come before those of its users. If A uses B and C, and both use D,
  // the order is D, B, C, A, with D listed once.
  for (const NyxDicPackage* package : NyxDicPackagePrerequisites::usedFirst(*this)) rc = package->GetElements(elements);
  return rc;
}
