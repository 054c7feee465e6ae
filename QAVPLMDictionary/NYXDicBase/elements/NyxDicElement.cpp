/*
 * Supplies the default answers of a dictionary element about its package, owner, label, visibility
 * and attributes. Much of this is derived through the owner and the package instead of being
 * stored: the label tag is the owner's tag plus the element's name, and the label is what the
 * package's catalogue gives for that tag. An element without an owner or package still answers,
 * but with an empty text, a placeholder or a status code, so callers have to look at the result.
 */
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericWithAttributes.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/elements/MissingLabel.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/packages/PackageAsElement.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicPackage.h"
#include "platform/host/QAVHost.h"
#include "platform/system/QAVMsgCatalog.h"

namespace {

// The owner kinds that `get_Class` accepts without a trace line.
bool ownsAttributes(WEMDicTYPE kind) {
  return kind == WEMDicCLASS || kind == WEMDicEXTENSION || kind == WEMDicSUBRELATIONSHIP ||
         kind == WEMDicRELATIONCLASS || kind == WEMDicPATHTYPE;
}

// The alias is neither read nor stored. `S_FALSE` still passes `SUCCEEDED`, so only a comparison
// with `S_OK` reveals that nothing was done.
HRESULT warnOfAlias(const NyxDicElement& element) {
  NYX_WARNING(_DEPRECATED_METHOD << " was called on " << element.GetTag() << " " << element.GetNLSTag());
  return S_FALSE;
}

const char* nameOfVisibility(WEMDicVISIBILITY visibility) {
  if (visibility == WEMDicVISIBILITY_PUBLIC) return "Public";
  return visibility == WEMDicVISIBILITY_PROTECTED ? "Protected" : "Private";
}

}  // namespace

HRESULT NyxDicElement::GetPackage(WEMIDicPackage** package) const { return mq::bind_Interface(getPackage(), package); }

QAVUnicodeString NyxDicElement::GetPackageName() const {
  const NyxDicPackage* package = getPackage();
  return package ? package->name().asQUS() : QAVUnicodeString();
}

HRESULT NyxDicElement::GetPackageName(QAVString* name) const {
  const NyxDicPackage* package = getPackage();
  // `S_FALSE` passes `SUCCEEDED` although `name` was not written; a caller has to compare with
  // `S_OK` before using it.
  return package ? package->GetName(name) : S_FALSE;
}

QAVUnicodeString NyxDicElement::getModelerType() const {
  const NyxDicPackage* package = getPackage();
  return package ? package->getModelerType() : "Unknown";
}

HRESULT NyxDicElement::GetOwnedBy(WEMIDicElement_var& owner) const {
  // Cleared first, so that the handle is empty after both `S_FALSE` and a failure.
  owner = NULL_var;
  const NyxDicObj* object = getOwnedBy();
  if (!object) return S_FALSE;

  void* bound = nullptr;
  if (FAILED(object->bind_Interface(WEMDicUNDEF, &bound))) {
    return NYX_ERROR("bind_Interface((WEMDicTYPE)0) failed for object '" << object->GetXNLSTag() << "'");
  }
  // Takes over the reference that the binding gave, so it is released on return even when a
  // package is handed out through `packageAsElement` instead.
  const auto ownInterface = QAVBaseUnknown_var::adopt(static_cast<QAVBaseUnknown*>(bound));
  owner = object->kind() == WEMDicPACKAGE ? packageAsElement(*getPackage()) : WEMIDicElement_var(ownInterface);
  return S_OK;
}

NyxDicObj* NyxDicElement::get_Class() const {
  NyxDicObj* owner = getOwnedBy();
  // An owner of another kind is traced but still returned, so callers cannot rely on getting a
  // class.
  if (owner && !ownsAttributes(owner->kind())) {
    NYX_TRACE(
        0, "Oops ! that's a weird thing ! '" << GetXNLSTag() << "' is defined in '" << owner->GetXNLSTag() << "' ?!?");
  }
  return owner;
}

QAVString NyxDicElement::get_ClassName() const {
  const NyxDicObj* owner = get_Class();
  return owner ? owner->getName().asInefficientQAVString() : "?";
}

HRESULT NyxDicElement::GetURL(QAVDbBinary& url) const { return buildURL(GetPackageName(), getUuid(), url); }

// Knows "Name" alone. For other names it fails and leaves `value` untouched, which is how
// `checkReadBack` notices an attribute that no override handles.
HRESULT NyxDicElement::getAttribute(const QAVUnicodeString& name, QAVUnicodeString& value) const {
  if (name == "Name") {
    value = Name();
    return S_OK;
  }
  NYX_TRACE(3, "Failed to recover value for attribute '" << name << "' of '" << GetXNLSTag() << "'");
  return E_FAIL;
}

HRESULT NyxDicElement::getCDATA(QAVUnicodeString& /*content*/) const {
  // A range succeeds with `content` left as it was; for other kinds the call is an error.
  return kind() == WEMDicRANGE ? S_OK : NYX_ERROR("Unexpected call on object '" << GetXNLSTag() << "'");
}

HRESULT NyxDicElement::GetNLSTag(QAVUnicodeString& tag) const {
  const NyxDicObj* owner = getOwnedBy();
  if (owner) {
    tag = owner->GetNLSTag();
    // The dot is added only after a non-empty owner tag: "A" and "b" give "A.b", while an empty
    // tag and "b" give "b".
    if (!tag.empty()) tag += '.';
    tag += getName().view();
  } else {
    NYX_WARNING("_OwnedBy is NULL for " << getTypeAndName());
  }
  CheckNLSTag(tag);
  return owner ? S_OK : E_FAIL;
}

QAVUnicodeString NyxDicElement::GetNLSTag() const {
  QAVUnicodeString tag;
  GetNLSTag(tag);
  return tag;
}

HRESULT NyxDicElement::getNLSTag(QAVUnicodeString& tag, const NyxDicGenericWithAttributes* context) const {
  // The context takes the owner's place as prefix. A member "x" of "P.Base" has the tag
  // "P.Base.x", but "P.Sub.x" when seen from "P.Sub".
  if (const NyxDicObj* seenFrom = context ? context : getOwnedBy()) {
    tag = seenFrom->GetNLSTag();
  } else {
    NYX_ERROR("getOwnedBy() returned NULL for element " << getTypeAndName());
  }
  tag.Append('.').Append(getName().view());
  return CheckNLSTag(tag);
}

QAVUnicodeString NyxDicElement::GetXNLSTag() const { return GetTag() + " " + GetNLSTag(); }

QAVUnicodeString NyxDicElement::GetNLSValue() const {
  const NyxDicPackage* package = getPackage();
  return package ? QAVMsgCatalog::BuildMessage(package->name().view(), GetNLSTag()) : QAVUnicodeString();
}

HRESULT NyxDicElement::GetNLSValue(QAVUnicodeString& label) const {
  label = GetNLSValue();
  return label.empty() ? E_FAIL : S_OK;
}

QAVUnicodeString NyxDicElement::UserName() const {
  if (QAVUnicodeString label = GetNLSValue(); !label.empty()) return label;
  return labelInPlaceOfMissing(Name());
}

HRESULT NyxDicElement::IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE /*purpose*/,
                                           unsigned char& isExposed) const {
  // The default answer is "not exposed" with success, whatever the purpose.
  isExposed = false;
  return S_OK;
}

HRESULT NyxDicElement::GetAlias(QAVUnicodeString* /*alias*/) const { return warnOfAlias(*this); }

HRESULT NyxDicElement::SetAlias(const QAVUnicodeString* /*alias*/) { return warnOfAlias(*this); }

HRESULT NyxDicElement::GetVisibility(WEMDicVISIBILITY* visibility) const {
  if (!visibility) return E_INVALIDARG;
  *visibility = WEMDicVISIBILITY_PUBLIC;
  return S_OK;
}

// Stores nothing: `GetVisibility` goes on answering public. The call leaves a warning and, where
// the conditions below hold, a check error.
HRESULT NyxDicElement::SetVisibility(WEMDicVISIBILITY visibility) {
  NYX_WARNING(_DEPRECATED_METHOD << " was called on '" << GetXNLSTag()
                                 << "', Visibility=" << nameOfVisibility(visibility));
  const NyxDicPackage* package = getPackage();
  NyxDictionary* registry = package ? package->dictionary() : nullptr;
  if (!registry) return S_OK;

  // All four conditions must hold: build time, a package selected for checking, a declared element
  // and a package of the current model. The setting `dumpCheckError` records the error without
  // them, though not without a registry.
  const bool isChecked = registry->isBuildTime() && registry->isPackageToBeChecked(package->name().asQUS()) &&
                         isDeclared() && package->isCurrentModel();
  if (isChecked || NyxDicEnvVarMgr::getInstance().dumpCheckError()) {
    registry->logCheckError("DeprecatedTag", GetXNLSTag(), QAVUnicodeString("Visibility"));
  }
  return S_OK;
}

HRESULT NyxDicElement::BelongsTo(WEMIDicElement** /*element*/) const { return E_FAIL; }

HRESULT NyxDicElement::setProperty(const QAVString* /*name*/, const QAVString* /*value*/) { return E_FAIL; }

HRESULT NyxDicElement::getProperty(const QAVString* /*name*/, QAVString* /*value*/) const { return E_FAIL; }

// Unlike the member of the same name, this gives the owner object itself and not a bound
// interface, and adds no reference of its own. An interface with no dictionary object behind it
// gives null.
QAVBaseUnknown* GetOwnedBy(WEMIDicElement* element) {
  const NyxDicObj* object = mq::nyx_safe_cast(WEMDicUNDEF, element);
  return object ? object->getOwnedBy() : nullptr;
}
