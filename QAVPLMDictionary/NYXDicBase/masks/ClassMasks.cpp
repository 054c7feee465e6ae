// How a class keeps the masks that target it, and builds its default mask.

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicMask.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/masks/WEMIDicMask.h"

namespace {

// A null `out` takes the same path as a failed binding: the error line is traced and its code
// returned.
HRESULT handOutMask(const NyxDicMask& mask, WEMIDicMask** out) {
  if (out && SUCCEEDED(mq::bind_Interface(&mask, out))) return S_OK;
  return NYX_ERROR(" a_Mask->bind_Interface failed for object " << mask.name() << " [" << mask.getUuid() << "]");
}

}  // namespace

// Half of a link: `NyxDicMask::setTarget` calls this and then records the class on the mask's
// side. Called alone, it would list a mask whose `FlushAll` does not know this class and so never
// withdraws it.
HRESULT NyxDicGenericClass::addMask(NyxDicMask* mask) {
  if (!mask) return NYX_ERROR(_INVALID_INPUT);
  // Nothing would part the two again.
  if (isNull() || mask->isNull()) return E_FAIL;
  // A mask already listed gives `S_FALSE`, which is still a success, so `setTarget` goes on when
  // the same class is set twice.
  if (editClassDetails().masks.insert(mask)) return S_OK;
  NYX_TRACE(0, "Oops !?! '" << mask->GetXNLSTag() << "' is already defined for '" << GetXNLSTag() << "'");
  return S_FALSE;
}

void NyxDicGenericClass::removeMask(NyxDicMask& mask) {
  if (Details* own = ownClassDetails()) own->masks.erase(NyxDicLink(&mask));
}

void NyxDicGenericClass::removeMasks() {
  Details* const own = ownClassDetails();
  if (!own) return;
  own->masks.clear();
  own->defaultMask.reset();
}

// Gives `S_FALSE` when the default mask exists already, which `GetMaskForOperation` accepts as a
// success. The new mask also joins the ordinary masks of the class through `setTarget`, so
// `findMask("DEFAULT")` can find it afterwards.
HRESULT NyxDicGenericClass::BuildDefaultMask() {
  if (classDetails().defaultMask) return S_FALSE;
  NyxDicPackage* package = getPackage();
  if (!package) return NYX_ERROR("_Package data member is NULL; '" << GetXNLSTag() << "' may be corrupted");

  // A class named `Part` gets the mask `DefaultMask_Part`.
  const QAVString maskName = QAVString("DefaultMask_") + name().view();
  NyxDicMask* mask = nullptr;
  if (FAILED(package->createMask(&maskName, nullptr, &mask))) {
    return NYX_ERROR("Could not create Mask '" << maskName << "'");
  }
  const QAVUnicodeString operation = "DEFAULT";
  mask->SetOperation(&operation);
  if (FAILED(mask->setTarget(this))) return NYX_ERROR("Could not set target for Mask '" << maskName << "'");

  const HRESULT rc = mask->buildDefaultMask(getAllElements(WEMDicSIMPLE));
  if (FAILED(rc)) return rc;
  // Recorded only after the entries are built: a failure above leaves no default mask here, and
  // the next request tries again.
  editClassDetails().defaultMask = mask;
  if (NyxDicEnvVarMgr::getInstance().dumpDefaultMask()) mask->dump();
  return rc;
}

// The first match wins. A mask whose operation was never set compares as empty text, so asking for
// "Undefined" finds nothing.
NyxDicMask* NyxDicGenericClass::findMask(std::string_view operation) const {
  for (const NyxDicLink<NyxDicMask>& mask : classDetails().masks) {
    if (mask && mask->isForOperation(operation)) return mask.get();
  }
  return nullptr;
}

// `S_OK` means that a mask made for the operation was found, `S_FALSE` that the default mask
// stands in for it. The default is built at the first request that needs it, so a lookup can add a
// mask to the package.
HRESULT NyxDicGenericClass::GetMaskForOperation(const QAVUnicodeString& operation, WEMIDicMask** mask) {
  if (const NyxDicMask* own = findMask(operation)) return handOutMask(*own, mask);
  if (FAILED(BuildDefaultMask())) return NYX_ERROR(" Could not assign Default Mask for " << operation);
  return SUCCEEDED(handOutMask(*classDetails().defaultMask.get(), mask)) ? S_FALSE : E_FAIL;
}

HRESULT NyxDicGenericClass::GetMask(const QAVUnicodeString* operation, WEMIDicMask** mask) {
  return operation ? GetMaskForOperation(*operation, mask) : E_FAIL;
}

// Asks `findMask` alone and builds nothing: the answer may be false for an operation that
// `GetMaskForOperation` would still serve with the default mask.
HRESULT NyxDicGenericClass::HasMaskForOperation(const QAVUnicodeString& operation, unsigned char& hasMask) const {
  hasMask = findMask(operation) != nullptr;
  return S_OK;
}

HRESULT NyxDicGenericClass::HasMask(const QAVUnicodeString& operation, unsigned char* hasMask) const {
  return hasMask ? HasMaskForOperation(operation, *hasMask) : E_FAIL;
}

HRESULT NyxDicGenericClass::HasMask(const QAVUnicodeString* operation, unsigned char* hasMask) const {
  return operation && hasMask ? HasMaskForOperation(*operation, *hasMask) : NYX_ERROR(_INVALID_INPUT);
}

HRESULT NyxDicGenericClass::GetMasks(QAVListPtrIUnknown* masks) const {
  if (!masks) return NYX_ERROR(_INVALID_INPUT);
  const NyxDicObj* refused = mq::replaceByInterfaces(*masks, classDetails().masks);
  return refused ? NYX_ERROR(" a_Element->bind_Interface failed for object " << *refused) : S_OK;
}
