#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikMethod.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikHref.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikProcedureForUsage.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofElement.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

constexpr char kMethodTypeHrefTag[] = "RealizeMethodType_href";
constexpr char kMethodTypeHrefMember[] = "_realizeMethodTypeHref";

/// Creates a child that will take its name from a reference. Its list goes on knowing it by the one generated here.
template <class Child>
HRESULT createUnderOid(const NyxDicObj& owner, NyxHashList& children, const char* tag, Child** created) {
  const NyxDicIdentity identity{NyxDicIdentificator(NyxDictionary::computeOid().view())};
  if (children.Search(identity.name)) {
    return NYX_ERROR(tag << " '" << identity.name << " has already been defined in '" << owner.GetXNLSTag() << "'");
  }
  Child* child = NyxDicObjCreateIfNotExists<Child>(identity, children, &owner);
  if (!child) return NYX_ERROR("Could not create '" << tag << "' in '" << owner.GetXNLSTag() << "'");
  if (created) *created = child;
  return S_OK;
}

}  // namespace

HRESULT NyxDikMethod::createIn(const NyxDicObj& owner, NyxHashList& methods, NyxDikMethod** created) {
  return createUnderOid(owner, methods, "Method", created);
}

// Procedures for usage

HRESULT NyxDikMethod::createProcedureForUsage(NyxDikProcedureForUsage** created) {
  return createUnderOid(*this, _proceduresForUsage, "ProcedureForUsage", created);
}

HRESULT NyxDikMethod::getProcedureForUsage(std::string_view usageName, NyxDikProcedureForUsage** found) const {
  if (usageName.empty()) return NYX_ERROR("Input argument iUsageName is NULL");
  if (!found) return E_FAIL;
  for (NyxDikProcedureForUsage* child : proceduresForUsage()) {
    if (child->name() != usageName) continue;
    *found = child;
    return S_OK;
  }
  return S_FALSE;
}

// The method type

HRESULT NyxDikMethod::getRealizeMethodType(NyxDicEmofElement** methodType) const {
  if (!methodType || !_methodType) return E_FAIL;
  *methodType = _methodType.get();
  return S_OK;
}

HRESULT NyxDikMethod::solveHref() {
  return SUCCEEDED(bindMethodType()) ? S_OK : NYX_ERROR("Failed to process '" << GetXNLSTag() << "'");
}

HRESULT NyxDikMethod::bindMethodType() {
  const NyxDikHref href(_realizeMethodTypeHref, kMethodTypeHrefMember);
  if (FAILED(href.checkGiven())) return E_FAIL;
  if (href.fileType() != NyxDikHref::kMethodFile) {
    return NYX_ERROR("File type is invalid in " << kMethodTypeHrefMember << "='" << _realizeMethodTypeHref << "'");
  }

  // Any kind of element will do: lookups read only its name.
  NyxDicEmofElement* methodType = href.findElement();
  if (!methodType) return E_FAIL;
  _methodType = methodType;
  return S_OK;
}

// Reading, writing and removal

HRESULT NyxDikMethod::setAttribute(std::string_view tag, std::string_view value) {
  if (tag == _ImplementationTypeATT) {
    const NyxDicImplementationType type = parseImplementationType(value);
    if (type == NyxDicImplementationType::NotSet) return E_FAIL;
    _implementationType = type;
    return S_OK;
  }
  if (tag != kMethodTypeHrefTag) return NyxDicElement::setAttribute(tag, value);

  _realizeMethodTypeHref.assign(value);
  setName(NyxDikHref::nameFrom(value));
  return dictionary() ? dictionary()->addPendingRefBy_href(*this) : E_FAIL;
}

HRESULT NyxDikMethod::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  if (tag == _ImplementationTypeATT) {
    value.assign(implementationTypeWord(_implementationType));
  } else if (tag == kMethodTypeHrefTag) {
    value = _realizeMethodTypeHref;
  } else {
    return NyxDicElement::getAttribute(tag, value);
  }
  return S_OK;
}

HRESULT NyxDikMethod::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  const std::string_view type = implementationTypeWord(_implementationType);
  if (!type.empty()) attributes.add(_ImplementationTypeATT, type);
  return S_OK;
}

HRESULT NyxDikMethod::writeCache(NyxDicTagWriter& writer) const {
  writeCacheOpenTag(writer);
  writer.beginChildren();
  const HRESULT rc =
      NyxDikHref(_realizeMethodTypeHref, kMethodTypeHrefMember).write(writer, "RealizeMethodType", *this);
  writeCacheOf(_proceduresForUsage, writer);
  return closeElement(writer, rc);
}

void NyxDikMethod::collectChildLists(Lists& lists) {
  NyxDicElement::collectChildLists(lists);
  lists.push_back(&_proceduresForUsage);
}

HRESULT NyxDikMethod::FlushAll() {
  RemoveFromDictionary(_proceduresForUsage);
  _methodType.reset();
  return NyxDicElement::FlushAll();
}
