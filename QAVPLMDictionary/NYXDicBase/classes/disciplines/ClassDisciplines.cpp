// The side of a NyxDicGenericClass: the disciplines that apply to it, and the one that it stands for.

#include <algorithm>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/classes/InterfaceLists.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/classes/disciplines/DeclaredDiscipline.h"
#include "QAVPLMDictionary/NYXDicBase/classes/disciplines/NyxDicDiscipline.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"

namespace {

// Both directions between classes and disciplines meet here, with the links held in the class
// details. A discipline enters the list through addDiscipline once one of its declared names is
// resolved, and leaveDisciplines empties the list and sends the disciplines back to wait. The
// single link to the discipline a class stands for is set by setFromDiscipline and renewed by
// bindLostLinks after that discipline was removed. The opposite way, createAsDiscipline turns a
// class into a discipline, and needs its package and super class to be set first. The
// authorization query does not read the list: it goes by the names that the discipline declares.
NyxDicGenericClass* topSuperClassOf(NyxDicGenericClass& type) {
  NyxDicGenericClass* top = nullptr;
  type.GetTopSuperClass(&top);
  return top;
}

/// Whether the class itself, or a direct sub class of the class that it stands for, is the discipline of that name.
bool hasDisciplineClass(NyxDicGenericClass& type, const QAVUnicodeString& name) {
  if (type.IsDiscipline() && type.name() == name) return true;
  // A customization that is no specialization is looked up under its top super class instead of
  // under itself. Without a top super class the search falls back to the class itself.
  const NyxDicGenericClass* customized = type.IsCusto() && !type.IsSpecialization() ? topSuperClassOf(type) : nullptr;
  const auto* subClass = (customized ? *customized : type).subElements().find<NyxDicGenericClass>(name);
  return subClass && subClass->IsDiscipline();
}

}  // namespace

// The disciplines that apply to it

HRESULT NyxDicGenericClass::addDiscipline(NyxDicDiscipline* discipline) {
  if (!discipline || isNull()) return NYX_ERROR(_INVALID_INPUT);
  // The place of a removed namesake is tried first, because a plain insert would not give the
  // discipline its former position. The insert refuses a discipline that is already listed, which
  // ends in S_FALSE and so still passes a SUCCEEDED test.
  if (takePlaceOfRemovedNamesake(*discipline) || editClassDetails().disciplines.insert(discipline)) return S_OK;
  NYX_WARNING(discipline->GetXNLSTag() << " is already defined for " << GetXNLSTag());
  return S_FALSE;
}

/// A discipline that a removal took leaves its place, which reads as nothing, to the one of its name that a later load
/// brings: the disciplines of a class that stays keep the order in which they were bound.
bool NyxDicGenericClass::takePlaceOfRemovedNamesake(NyxDicDiscipline& discipline) {
  Details* const own = ownClassDetails();
  if (!own) return false;
  for (const NyxDicLink<NyxDicDiscipline>& listed : own->disciplines) {
    // A lost link reads as null but still gives its old target, which is how the name of the
    // removed discipline can be compared.
    if (!listed.isLost() || listed.target()->name() != discipline.name()) continue;
    // The link is copied because `listed` refers into the list that replace changes. Returning at
    // once also keeps the loop from going on over the changed list.
    const NyxDicLink<NyxDicDiscipline> removed = listed;
    return own->disciplines.replace(removed, NyxDicLink(&discipline));
  }
  return false;
}

HRESULT NyxDicGenericClass::getDisciplines(QAVListPtrNyxDicObj& disciplines) const {
  disciplines.RemoveAll();
  for (const auto& discipline : classDetails().disciplines) {
    // Places left by removed disciplines read as null and are skipped, so the result can be
    // shorter than the list itself.
    if (discipline) disciplines.Append(discipline.get());
  }
  return okUnlessEmpty(disciplines);
}

void NyxDicGenericClass::leaveDisciplines() {
  Details* const own = ownClassDetails();
  if (!own) return;
  // They wait in reverse, because a resolution binds the last that waits first: so they come back in their order.
  std::vector<NyxDicDiscipline*> bound;
  for (const auto& discipline : own->disciplines) {
    if (discipline) bound.push_back(discipline.get());
  }
  // With A, B and C bound, they are queued as C, B, A. The resolution then takes A first, and the
  // list is A, B, C again.
  std::for_each(bound.rbegin(), bound.rend(), [](NyxDicDiscipline* discipline) { discipline->awaitClassAgain(); });
  own->disciplines.clear();
  own->fromDiscipline.reset();
}

HRESULT NyxDicGenericClass::IsDisciplineAuthorized(const QAVUnicodeString& name, unsigned char& isAuthorized) {
  // With the switch off this stores 0, and the later paths rely on it: without a dictionary, or
  // without a top super class, that 0 is the answer returned with S_OK. With the switch on, even
  // an empty name is accepted, because the name is checked only afterwards.
  isAuthorized = NyxDicLoadSwitches::get().enableUnauthorizedDisciplines;
  if (isAuthorized) {
    NYX_TRACE(0,
              "This method has been de-activated with the NYXDIC_EnableUnauthorizedDisciplines environment variable. "
              "It returns always TRUE.");
    return S_OK;
  }
  if (name.empty()) return NYX_ERROR(_INVALID_INPUT << ": iName=''");
  if (!dictionary()) return S_OK;

  const std::vector<NyxDicObj*> namesakes = dictionary()->searchByName(WEMDicDISCIPLINE, name, true);
  // Only the first namesake counts. If there is none, or it is no NyxDicDiscipline, the name may
  // still belong to a class that is itself a discipline.
  const auto* discipline = namesakes.empty() ? nullptr : nyx_element_cast<NyxDicDiscipline>(namesakes.front());
  if (!discipline) {
    isAuthorized = hasDisciplineClass(*this, name);
    return S_OK;
  }

  // Just the name of the top super class is compared. If C derives from B and B from the top class
  // A, a discipline that declares A is authorized for C, while one that declares only B is not.
  if (const NyxDicGenericClass* top = topSuperClassOf(*this)) {
    const QAVString topName = top->name().asInefficientQAVString();
    discipline->IsClassInDiscipline(&topName, isAuthorized);
  }
  if (!isAuthorized) NYX_TRACE(3, "Discipline '" << name << "' is not available for " << GetXNLSTag());
  return S_OK;
}

// The unnamed second argument has no influence on the answer.
HRESULT NyxDicGenericClass::IsDisciplineAuhtorized(const QAVString& name, unsigned char, unsigned char& isAuthorized) {
  return IsDisciplineAuthorized(QAVUnicodeString(name.view()), isAuthorized);
}

// The discipline that it stands for

HRESULT NyxDicGenericClass::setFromDiscipline(NyxDicDiscipline* discipline) {
  // Null is refused, so this cannot be used to clear the link; leaveDisciplines does that.
  if (!discipline) return NYX_ERROR(_INVALID_INPUT);
  editClassDetails().fromDiscipline = discipline;
  return S_OK;
}

NyxDicDiscipline* NyxDicGenericClass::fromDiscipline() const { return classDetails().fromDiscipline.get(); }

bool NyxDicGenericClass::hasLostLinks() const {
  return NyxDicGenericWithAttributes::hasLostLinks() || classDetails().fromDiscipline.isLost();
}

HRESULT NyxDicGenericClass::bindLostLinks() {
  // The base class binds first and its result is kept, so that a failure there does not stop the
  // attempt on the discipline. Only two successes give S_OK, and a failure code from the base
  // comes out as S_FALSE.
  const HRESULT superBound = NyxDicGenericWithAttributes::bindLostLinks();
  return bindFromDisciplineAgain() && superBound == S_OK ? S_OK : S_FALSE;
}

/// The discipline set it, and names nothing: the one of the removed one's name takes its place.
bool NyxDicGenericClass::bindFromDisciplineAgain() {
  const NyxDicLink<NyxDicDiscipline>& bound = classDetails().fromDiscipline;
  if (!bound.isLost()) return true;
  const NyxDictionary* const model = dictionary();
  auto* const found = model ? nyx_element_cast<NyxDicDiscipline>(model->namesakeOf(*bound.target())) : nullptr;
  return found && SUCCEEDED(setFromDiscipline(found));
}

HRESULT NyxDicGenericClass::createAsDiscipline() {
  if (!getPackage()) return NYX_ERROR("package data member is NULL for '" << GetXNLSTag() << "'");
  if (!superElement()) return NYX_ERROR("_SuperClass data member is NULL for '" << GetXNLSTag() << "'");
  // From here on the discipline exists in the package, and the failures below do not remove it.
  NyxDicDiscipline* discipline = createOwnDiscipline();
  if (!discipline) return E_FAIL;

  // Super classes that are declared as disciplines themselves are passed over. If C and its super
  // class B are both declared so and B derives from a plain A, the discipline of C applies to A.
  NyxDicGenericClass* modelerClass = getSuperGenericClass();
  while (modelerClass && modelerClass->declaresDiscipline()) modelerClass = modelerClass->getSuperGenericClass();
  if (!modelerClass) {
    return NYX_ERROR("Could not identify the modeler Class to be referred by '"
                     << discipline->GetXNLSTag() << "' created from '" << GetXNLSTag() << "'");
  }
  const HRESULT rc = discipline->AddClass(modelerClass);
  return FAILED(rc) ? reportIncompleteDiscipline(*discipline) : rc;
}

NyxDicDiscipline* NyxDicGenericClass::createOwnDiscipline() {
  // The property, when it has a value, takes precedence over the name of the class.
  QAVUnicodeString disciplineName = getPropertyValue("JyrDisciplineAttributeValue", false);
  if (disciplineName.empty()) disciplineName = Name();
  // The name must be free in the whole dictionary, not just in the package that will own the
  // discipline.
  if (const NyxDicDiscipline* existing = dictionary()->getDiscipline(disciplineName)) {
    NYX_ERROR("Discipline '" << disciplineName << "' already exists as '" << existing->GetXNLSTag()
                             << "'. Invalid definition of '" << GetXNLSTag() << "'");
    return nullptr;
  }

  const QAVString text(disciplineName.view());
  NyxDicDiscipline* discipline = nullptr;
  if (FAILED(getPackage()->createDiscipline(&text, nullptr, &discipline))) {
    NYX_ERROR("NyxDicPackage::createDiscipline() failed while processing '" << GetXNLSTag() << "'");
    return nullptr;
  }
  discipline->SetCustomerExposition(customerExposition());
  discipline->SetOBRExposition(declaredOBRExposition());
  // An extension gives a discipline that createAsClass would make into an extension again; any
  // other kind gives one that becomes a sub class.
  discipline->SetCreationMode(kind() != WEMDicEXTENSION);
  discipline->setFromClass(this);
  return discipline;
}

HRESULT NyxDicGenericClass::reportIncompleteDiscipline(const NyxDicDiscipline& discipline) const {
  return NYX_ERROR("Could not successfully create '" << discipline.GetXNLSTag() << "' from '" << GetXNLSTag() << "'");
}

HRESULT createDeclaredDiscipline(NyxDicGenericClass& type) {
  if (!type.declaresDiscipline()) return S_FALSE;
  // A success code such as the S_FALSE of AddClass is turned into S_OK here, so that S_FALSE keeps
  // its one meaning for the caller: the type declares no discipline.
  if (SUCCEEDED(type.createAsDiscipline())) return S_OK;
  return NYX_ERROR("NyxDicClass::createAsDiscipline() failed for '" << type.name() << "'");
}
