// The classes that a NyxDicDiscipline applies to, and the type that it can be made into.

#include <utility>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicClass.h"
#include "QAVPLMDictionary/NYXDicBase/classes/disciplines/NyxDicDiscipline.h"
#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicRegistry.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicProperty.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVStackTrace.h"

// Declaring them

HRESULT NyxDicDiscipline::AddClass(const QAVUnicodeString& classNames) {
  // A new name may belong to a class that is loaded already. Unless the mark is cleared,
  // solvePendingReferences would return early until another class is registered.
  _missedAtGeneration.reset();
  HRESULT rc = S_OK;
  for (const QAVUnicodeString& className : parseNameList(classNames)) {
    // A duplicate does not end the loop. With A declared before, a list of A and B warns about A,
    // still adds B and returns S_FALSE.
    if (_CLASSNAMES.insert(className)) continue;
    NYX_WARNING("Class '" << className << "' already belongs to '" << GetXNLSTag() << "'");
    rc = S_FALSE;
  }
  return rc;
}

HRESULT NyxDicDiscipline::AddClass(const QAVString& className) {
  static bool isFirstCall = true;
  // The static flag is shared by all disciplines, so the trace and the stack are printed for the
  // first call only.
  if (std::exchange(isFirstCall, false)) {
    NYX_TRACE(0, "--- WARNING --- I thought this method was obsolete !?! ");
    QAVStackTrace().Print();
  }
  return declareClass(className);
}

HRESULT NyxDicDiscipline::AddClass(NyxDicGenericClass* type) {
  if (!type || type->isNull() || isNull()) return NYX_ERROR(_INVALID_INPUT);
  // Binding comes before declaring. If the name was already declared but its class not yet bound,
  // the class is bound here and the result is nevertheless S_FALSE, with a warning about the name.
  if (_RESOLVEDCLASSES.insert(*type)) return declareClass(type->name().view());
  NYX_WARNING("'" << type->GetXNLSTag() << "' is already defined in '" << GetXNLSTag() << "'");
  return S_FALSE;
}

HRESULT NyxDicDiscipline::declareClass(std::string_view className) {
  _missedAtGeneration.reset();
  if (_CLASSNAMES.insert(NyxDicIdentificator(className))) return S_OK;
  NYX_WARNING(" Class " << className << " already belongs to '" << GetXNLSTag() << "'");
  return S_FALSE;
}

HRESULT NyxDicDiscipline::IsClassInDiscipline(const QAVString* className, unsigned char& isIn) const {
  // A null name is answered with 0, not with an error.
  isIn = className && _CLASSNAMES.contains(className->view());
  return S_OK;
}

// Binding them

HRESULT NyxDicDiscipline::solvePendingReferences() {
  NyxDictionary* const model = dictionary();
  if (!model) return S_FALSE;
  const std::uint32_t generation = model->registry().classGeneration();
  // If a name was missed at generation 7 and the registry is still at 7, no lookup can turn out
  // differently, so nothing is tried. At generation 8 the unbound names are looked up again.
  if (_missedAtGeneration == generation) return S_FALSE;

  HRESULT rc = S_OK;
  for (const NyxDicIdentificator& className : _CLASSNAMES) {
    // Names that are bound already are skipped. This is also why a class bound through its pointer
    // never gets the discipline listed from here.
    if (_RESOLVEDCLASSES.find(className)) continue;
    if (NyxDicGenericClass* type = model->getClass(className.asQUS(), false, false)) {
      // Both sides are linked together: the class lists the discipline, and the discipline keeps
      // the class.
      type->addDiscipline(this);
      _RESOLVEDCLASSES.insert(*type);
    } else {
      NYX_WARNING("Oops, Class '" << className << "' is not loaded ! Cannot proceed for '" << GetXNLSTag() << "'");
      // The loop goes on after a miss, so that one absent class does not keep the others from
      // being bound.
      _missedAtGeneration = generation;
      rc = S_FALSE;
    }
  }
  return rc;
}

HRESULT NyxDicDiscipline::solveTypeNames() {
  NYX_TRACE(2, _START << "this='" << GetXNLSTag() << "'");
  return solvePendingReferences();
}

void NyxDicDiscipline::awaitClassAgain() {
  NyxDictionary* const model = dictionary();
  // In a package under check, a discipline that waits fails every load.
  if (!model || (model->isBuildTime() && model->isPackageToBeChecked(GetPackageName()))) return;
  model->addPendingRefBy_TypeNames(*this);
}

std::vector<NyxDicGenericClass*> NyxDicDiscipline::resolvedClasses() {
  // Asking for the classes first binds those that have been loaded since. Repeated calls stay
  // cheap, because the generation check ends them while a name is still missing and no class is
  // new.
  solvePendingReferences();
  return _RESOLVEDCLASSES.elements();
}

HRESULT NyxDicDiscipline::GetClasses(QAVListPtrIUnknown* classes) {
  const std::vector<NyxDicGenericClass*> types = resolvedClasses();
  return classes && !types.empty() ? ToExternalWorld(*classes, types) : E_FAIL;
}

// Discipline and type

HRESULT NyxDicDiscipline::setFromClass(NyxDicGenericClass* origin) {
  if (!origin || isNull()) return NYX_ERROR(_INVALID_INPUT);
  _fromClass = origin;
  return S_OK;
}

HRESULT NyxDicDiscipline::createAsClass() {
  const std::vector<NyxDicGenericClass*> types = resolvedClasses();
  // Exactly one bound class is required, so a discipline whose class is not loaded is refused as
  // well.
  if (types.size() != 1) {
    return NYX_ERROR(
        GetXNLSTag() << " refers to more than one Class, and therefore cannot be created as a Class or an Extension");
  }

  NyxDicGenericClass* created = nullptr;
  if (const HRESULT rc = createTypeOver(*types.front(), created); FAILED(rc)) return rc;
  // The new type points back to this discipline, which lets the type renew the link by name if the
  // discipline is removed and loaded again.
  created->setFromDiscipline(this);
  created->SetCustomerExposition(_CustomerExposition);
  created->SetOBRExposition(_OBRExposition);
  return copyPropertiesTo(*created);
}

HRESULT NyxDicDiscipline::createTypeOver(NyxDicGenericClass& base, NyxDicGenericClass*& created) const {
  NyxDicPackage* package = base.getPackage();
  if (!package) return NYX_ERROR("Could not Package of " << base.GetXNLSTag() << " when processing " << GetXNLSTag());

  const QAVString typeName = name().asInefficientQAVString();
  // _CreationMode alone decides which kind is tried. A failed createClass does not fall back to an
  // extension: the second condition requires the opposite mode, so control reaches the error at
  // the end.
  if (NyxDicClass* subClass = nullptr;
      _CreationMode && SUCCEEDED(package->createClass(&typeName, nullptr, &subClass))) {
    // The result is handed out before the super class is set, so it can be filled even when this
    // returns a failure. Callers must go by the return code.
    created = subClass;
    return subClass->setSuperClass(&base);
  }
  if (NyxDicExtension* extension = nullptr;
      !_CreationMode && SUCCEEDED(package->createExtension(&typeName, nullptr, &extension))) {
    created = extension;
    return extension->addScope(&base);
  }
  return NYX_ERROR("Failed to create " << typeName << (_CreationMode ? " as sub Class of " : " as an Extension of ")
                                       << base.GetXNLSTag() << " when processing " << GetXNLSTag());
}

HRESULT NyxDicDiscipline::copyPropertiesTo(NyxDicGenericClass& type) const {
  for (const NyxDicProperty* property : properties().as<NyxDicProperty>()) {
    // The first property that cannot be created ends the copy, and those copied before it remain
    // on the type.
    if (SUCCEEDED(type.createProperty(property->Name(), property->getValue(), nullptr))) continue;
    return NYX_ERROR("Failed to create Property " << property->name() << "=" << property->getValue() << " for "
                                                  << type.GetXNLSTag() << " when processing " << GetXNLSTag());
  }
  return S_OK;
}
