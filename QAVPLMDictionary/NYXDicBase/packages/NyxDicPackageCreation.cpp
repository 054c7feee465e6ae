// How a package creates its children. A kind of element takes one line for each form of its create operation.

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicClass.h"
#include "QAVPLMDictionary/NYXDicBase/classes/disciplines/NyxDicDiscipline.h"
#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/classes/operations/NyxDicOperation.h"
#include "QAVPLMDictionary/NYXDicBase/classes/rules/NyxDicClassRule.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicOBRComment.h"
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicMask.h"
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicNamedAttributeMask.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicRelationClass.h"
#include "QAVPLMDictionary/NYXDicBase/relations/keys/NyxDicUniqueKey.h"
#include "QAVPLMDictionary/NYXDicBase/relations/paths/NyxDicPathType.h"
#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicSemanticRelation.h"
#include "QAVPLMDictionary/NYXDicBase/relations/tables/NyxDicFlatTable.h"
#include "QAVPLMDictionary/NYXDicBase/relations/tables/TableDeclaration.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicBase/settings/TimedCall.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikFunction.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikSignature.h"
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicApplicationService.h"
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicInterface.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicInterfaces.h"

template <class Element>
HRESULT NyxDicPackage::createChild(WEMDicTYPE kind, const NyxDicIdentity& identity, Element** created) {
  auto* child = NyxDicObjCreateIfNotExists<Element>(identity, _children[NyxDicPackageChildren::listFor(kind)], this);
  if (created) *created = child;
  return child ? S_OK : E_FAIL;
}

namespace {

/// The body of an upper-case create operation: its lower-case form, then the handing out.
template <class Element, class Out>
HRESULT createAndBind(NyxDicPackage& package,
                      HRESULT (NyxDicPackage::*create)(const QAVString*, const QAVDbBinary*, Element**),
                      const QAVString* name, const QAVDbBinary* uuid, Out&& out) {
  Element* child = nullptr;
  (package.*create)(name, uuid, &child);
  return mq::bind_Interface(child, out);
}

template <class Comment, class Interface>
HRESULT createCommentIn(NyxDicPackage& package, NyxDicReplaceableChild<Comment>& place, const char* tag,
                        Interface** out) {
  const NyxDicIdentity identity(NyxDicIdentity::WithUuid, package.name());
  if (SUCCEEDED(mq::bind_Interface(place.create(identity, package), out))) return S_OK;
  return NYX_ERROR("Could not create " << tag << " " << identity.name << " in " << package);
}

}  // namespace

HRESULT NyxDicPackage::createClass(const QAVString* name, const QAVDbBinary* uuid, NyxDicClass** created) {
  NYX_TIMED("NyxDicPackage_createClass_internal");
  return createChild(WEMDicCLASS, {name, uuid}, created);
}

HRESULT NyxDicPackage::CreateClass(const QAVString* name, const QAVDbBinary* uuid, WEMIDicClass** created) {
  return createAndBind(*this, &NyxDicPackage::createClass, name, uuid, created);
}

HRESULT NyxDicPackage::createExtension(const QAVString* name, const QAVDbBinary* uuid, NyxDicExtension** created) {
  NYX_TIMED("NyxDicPackage_createClass_internal");
  if (NyxDicEnvVarMgr::getInstance().isBuildTime()) {
    const NyxDicObj* namesake = nullptr;
    {
      NYX_TIMED("NyxDicPackage_createClass_internal-NyxHashList_Search");
      namesake = _children[NyxDicPackageChildren::Elements].Search(name);
    }
    if (namesake) {
      NYX_ERROR("A Class or an Extension named " << *name << " already exists in Package " << this->name() << ": "
                                                 << namesake->GetXNLSTag());
    }
  }
  // Outside build-time mode the list's own look-up refuses a taken name.
  return createChild(WEMDicEXTENSION, {name, uuid}, created);
}

HRESULT NyxDicPackage::CreateExtension(const QAVString* name, const QAVDbBinary* uuid, WEMIDicExtension** created) {
  return createAndBind(*this, &NyxDicPackage::createExtension, name, uuid, created);
}

HRESULT NyxDicPackage::createDiscipline(const QAVString* name, const QAVDbBinary* uuid, NyxDicDiscipline** created) {
  return createChild(WEMDicDISCIPLINE, {name, uuid}, created);
}

HRESULT NyxDicPackage::createRelationClass(const QAVString* name, const QAVDbBinary* uuid,
                                           NyxDicRelationClass** created) {
  if (name && dictionary() && dictionary()->getClass(QAVUnicodeString(name->view()), false, false)) {
    NYX_ERROR("a Class named '" << *name << "' already exists");
  }
  return createChild(WEMDicRELATIONCLASS, {name, uuid}, created);
}

HRESULT NyxDicPackage::CreateRelationClass(const QAVString* name, const QAVDbBinary* uuid,
                                           WEMIDicRelationClass_var& created) {
  return createAndBind(*this, &NyxDicPackage::createRelationClass, name, uuid, created);
}

HRESULT NyxDicPackage::createUniqueKey(const QAVString* name, NyxDicUniqueKey** created) {
  return createChild(WEMDicUNIQUEKEY, {name, nullptr}, created);
}

HRESULT NyxDicPackage::createFlatTable(const QAVUnicodeString& name, const QAVUnicodeString& uuid,
                                       NyxDicFlatTable** created) {
  return createChild(WEMDicFLATTABLE, identityFromTexts(name, uuid), created);
}

HRESULT NyxDicPackage::createClassRule(const QAVString* name, const QAVDbBinary* uuid, NyxDicClassRule** created) {
  return createChild(WEMDicCLASSRULE, {name, uuid}, created);
}

HRESULT NyxDicPackage::createEnum(const QAVString* name, const QAVDbBinary* uuid, NyxDicEnum** created) {
  return createChild(WEMDicENUM, {name, uuid}, created);
}

HRESULT NyxDicPackage::CreateEnum(const QAVString* name, const QAVDbBinary* uuid, WEMIDicEnum** created) {
  return createAndBind(*this, &NyxDicPackage::createEnum, name, uuid, created);
}

HRESULT NyxDicPackage::createPathType(const QAVString* name, const QAVDbBinary* uuid, NyxDicPathType** created) {
  return createChild(WEMDicPATHTYPE, {name, uuid}, created);
}

HRESULT NyxDicPackage::CreatePathType(const QAVString* name, const QAVDbBinary* uuid, WEMIDicPathType_var& created) {
  return createAndBind(*this, &NyxDicPackage::createPathType, name, uuid, created);
}

HRESULT NyxDicPackage::createSemanticRelation(const QAVString* name, const QAVDbBinary* uuid,
                                              NyxDicSemanticRelation** created) {
  return createChild(WEMDicSEMANTICRELATION, {name, uuid}, created);
}

HRESULT NyxDicPackage::createMask(const QAVString* name, const QAVDbBinary* uuid, NyxDicMask** created) {
  const NyxDicIdentity identity(name, uuid);
  if (SUCCEEDED(createChild(WEMDicMASK, identity, created))) return S_OK;
  NYX_ERROR("Failed to create Mask named '" << identity.name << "' in '" << GetXNLSTag() << "'");
  NYX_CALL_STACK_ONCE();
  return E_FAIL;
}

HRESULT NyxDicPackage::CreateMask(const QAVString* name, const QAVDbBinary* uuid, WEMIDicMask** created) {
  NyxDicMask* mask = nullptr;
  createMask(name, uuid, &mask);
  const HRESULT rc = mq::bind_Interface(mask, created);
  if (mask && FAILED(rc)) NYX_ERROR("bind_Interface(WEMDicMASK) failed for Mask '" << mask->GetXNLSTag() << "'");
  return rc;
}

HRESULT NyxDicPackage::createAttributeMask(const QAVString* name, const QAVDbBinary* uuid,
                                           NyxDicAttributeMask** created) {
  const NyxDicIdentity identity(name, uuid);
  NyxDicNamedAttributeMask* mask = nullptr;
  createChild(WEMDicATTRIBUTEMASK, identity, &mask);
  if (created) *created = mask;
  if (mask) return S_OK;
  return NYX_ERROR("Failed to create AttributeMask named '" << identity.name << "' in '" << GetXNLSTag() << "'");
}

HRESULT NyxDicPackage::CreateAttributeMask(const QAVString* name, const QAVDbBinary* uuid,
                                           WEMIDicAttributeMask** created) {
  return createAndBind(*this, &NyxDicPackage::createAttributeMask, name, uuid, created);
}

HRESULT NyxDicPackage::createOperation(const QAVString* name, NyxDicOperation** created) {
  return CreateOperation(name, nullptr, created);
}

HRESULT NyxDicPackage::CreateOperation(const QAVString* name, const QAVDbBinary* uuid, NyxDicOperation** created) {
  return createChild(WEMDicOPERATION, {name, uuid}, created);
}

HRESULT NyxDicPackage::createInterface(const QAVString* name, const QAVDbBinary* uuid, NyxDicInterface** created) {
  return createChild(WEMDicINTERFACE, {name, uuid}, created);
}

HRESULT NyxDicPackage::CreateInterface(const QAVString* name, const QAVDbBinary* uuid, WEMIDicInterface** created) {
  return createAndBind(*this, &NyxDicPackage::createInterface, name, uuid, created);
}

HRESULT NyxDicPackage::createApplicationService(const QAVString* name, const QAVDbBinary* uuid,
                                                NyxDicApplicationService** created) {
  return createChild(WEMDicAPPLICATIONSERVICE, {name, uuid}, created);
}

HRESULT NyxDicPackage::CreateApplicationService(const QAVString* name, const QAVDbBinary* uuid,
                                                WEMIDicApplicationService** created) {
  return createAndBind(*this, &NyxDicPackage::createApplicationService, name, uuid, created);
}

HRESULT NyxDicPackage::createFunction(const QAVString* name, NyxDikFunction** created) {
  return createChild(WEMDicFUNCTION, {name, nullptr}, created);
}

HRESULT NyxDicPackage::createSignature(const QAVString* name, NyxDikSignature** created) {
  return createChild(WEMDicSIGNATURE, {name, nullptr}, created);
}

HRESULT NyxDicPackage::createSimple(const QAVString* name, const QAVDbBinary* uuid, NyxDicAttribute** created) {
  const NyxDicIdentity identity(name, uuid);
  auto* attribute = NyxDicObjCreate<NyxDicAttribute>(identity, *this, WEMDicSIMPLE, /*isGlobal=*/true);
  if (created) *created = attribute;
  if (!attribute) return NYX_ERROR("setOwnedByAndInsert('" << identity.name << "') failed!");

  if (FAILED(_children[NyxDicPackageChildren::GlobalSimples].Append(attribute))) _children.keepUnlisted(*attribute);
  return S_OK;
}

// Comments

HRESULT NyxDicPackage::CreateComment(WEMIDicComment** comment) {
  return createCommentIn(*this, _Comment, "Comment", comment);
}

HRESULT NyxDicPackage::CreateOBRComment(WEMIDicOBRComment** comment) {
  return createCommentIn(*this, _OBRComment, "OBRComment", comment);
}

HRESULT NyxDicPackage::GetComment(WEMIDicComment** comment) const {
  return mq::bind_Interface(_Comment.get(), comment);
}

HRESULT NyxDicPackage::GetOBRComment(WEMIDicOBRComment** comment) const {
  return mq::bind_Interface(_OBRComment.get(), comment);
}

// Withdrawn

HRESULT NyxDicPackage::CreateClass(const QAVString*, WEMIDicClass**) {
  return NYX_ERROR("This method has been obsolete for years now !!! Time to move on !");
}

HRESULT NyxDicPackage::addFunction(NyxDicObj*) {
  return NYX_ERROR("This method must no longer be used: call createFunction");
}

HRESULT NyxDicPackage::addSignature(NyxDicObj*) {
  return NYX_ERROR("This method must no longer be used: call createSignature");
}
