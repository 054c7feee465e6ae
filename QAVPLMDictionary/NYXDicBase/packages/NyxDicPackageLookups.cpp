// How a package finds its children and hands them out.

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericWithAttributes.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofElement.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicInterfaces.h"
#include "platform/host/QAVHost.h"

namespace {

/// What a listing does at an element that does not answer the interface, as an isolated extension does not answer
/// `WEMIDicClass`.
enum class OnRefusal { Stop, Skip };

/// Asks each element for `Asked` and appends the handle. The result is that of the last query.
template <class Asked, class Listed>
HRESULT appendQueried(const QAVListPtrNyxDicObj& elements, QAVListVal<QAVHandle<Listed>>& handles,
                      OnRefusal onRefusal) {
  // Stays `S_OK` when there are no elements, so an empty listing is a success.
  HRESULT rc = S_OK;
  for (NyxDicObj* element : elements) {
    Asked* answer = nullptr;
    rc = element->QueryInterface(Asked::ClassId(), reinterpret_cast<void**>(&answer));
    if (SUCCEEDED(rc)) {
      // `QueryInterface` hands over a reference that the receiver must release. `adopt` passes
      // that duty to the handle, so there is no release here.
      handles.Append(QAVHandle<Listed>::adopt(answer));
    } else if (onRefusal == OnRefusal::Stop) {
      // The handles appended so far stay in the list, and `rc` carries the refusal to the caller.
      break;
    }
  }
  return rc;
}

/// Hands out what a lookup by name has found. `kindName` is for the error line.
template <class Interface>
HRESULT bindFound(const NyxDicObj* found, const char* kindName, QAVHandle<Interface>& handle) {
  if (SUCCEEDED(mq::bind_Interface(found, handle))) return S_OK;
  // A name that is not there is an ordinary answer and gets no error line. This test must also
  // stay before the error line, which dereferences `found`.
  if (!found) return E_FAIL;
  return NYX_ERROR("bind_Interface(" << kindName << ") failed for object '" << found->GetXNLSTag() << "'");
}

}  // namespace

// One child by name

HRESULT NyxDicPackage::GetElement(const QAVString* name, WEMIDicElement** element) const {
  // A null name is treated like a name that is not found: the binding is asked with a null
  // element.
  return mq::bind_Interface(name ? getElement(*name) : nullptr, element);
}

HRESULT NyxDicPackage::GetUniqueKey(const QAVUnicodeString& name, WEMIDicUniqueKey_var& key) const {
  return bindFound(_children.find(WEMDicUNIQUEKEY, name), "WEMDicUNIQUEKEY", key);
}

HRESULT NyxDicPackage::GetFunction(const QAVUnicodeString& name, WEMIDicFunction_var& function) const {
  return bindFound(_children.find(WEMDicFUNCTION, name), "WEMDicFUNCTION", function);
}

HRESULT NyxDicPackage::getFunction(const QAVString& name, WEMIDicFunction** function) const {
  if (QAVDevelopmentStage()) NYX_TRACE(1, "This method is obsolete: call GetFunction");
  // Returns the result of the binding as it is, without the error line that `GetFunction` writes
  // when a function is found but cannot be bound.
  return mq::bind_Interface(_children.find(WEMDicFUNCTION, name), function);
}

HRESULT NyxDicPackage::GetClassRule(const QAVString& name, WEMIDicClassRule_var& rule) const {
  const NyxDicObj* found = _children.find(WEMDicCLASSRULE, name);
  const HRESULT rc = mq::bind_Interface(found, rule);
  // An absent rule gives `S_FALSE`, which `SUCCEEDED` accepts. A caller that needs the rule has to
  // compare with `S_OK` or test the handle.
  return found ? rc : S_FALSE;
}

HRESULT NyxDicPackage::GetSemanticRelation(const QAVString& name, WEMIDicSemanticRelation** relation) const {
  const NyxDicObj* found = _children.find(WEMDicSEMANTICRELATION, name);
  const HRESULT rc = mq::bind_Interface(found, relation);
  // Same convention as `GetClassRule`: `S_FALSE` means that there is no such relation, and a
  // failure code means that one was found but could not be bound.
  return found ? rc : S_FALSE;
}

// Children by kind

HRESULT NyxDicPackage::getElements(WEMDicTYPE kind, QAVListPtrNyxDicObj& elements) const {
  elements.Append(_children.ofKind(kind));
  return S_OK;
}

HRESULT NyxDicPackage::getClasses(QAVListPtrNyxDicObj* classes) const {
  // A null list is accepted here and still gives `S_OK`, unlike in the `GetClasses` overloads that
  // take a pointer.
  if (classes) classes->Append(_children.classesAndExtensions());
  return S_OK;
}

HRESULT NyxDicPackage::getSemanticRelationList(QAVListPtrNyxDicObj* relations) const {
  // Replaces the list rather than appending, and answers `E_FAIL` when the package has no semantic
  // relation, where `getElements` for the same kind would answer `S_OK`.
  if (!relations) return E_FAIL;
  *relations = _children.ofKind(WEMDicSEMANTICRELATION);
  return relations->empty() ? E_FAIL : S_OK;
}

// Appends the names of the types in this package that have `base` as a super class. `base` itself
// is not looked up here, so it may belong to another package.
HRESULT NyxDicPackage::getUsablesClasses(const NyxDicObj* base, QAVListValQAVUnicodeString& names) const {
  const auto* baseType = nyx_element_cast<NyxDicGenericWithAttributes>(base);
  if (!baseType) return E_FAIL;
  for (const NyxDicObj* child : _children.genericClasses()) {
    const auto* type = nyx_element_cast<NyxDicGenericWithAttributes>(child);
    if (type && baseType->isSuperClass(*type)) names.Append(type->Name());
  }
  return S_OK;
}

HRESULT NyxDicPackage::GetElements(QAVListPtrIUnknown* elements) const {
  if (!elements) return E_FAIL;
  for (const NyxDicObj* child : _children.ofKind(WEMDicUNDEF)) {
    // Signatures are not handed out, and are skipped before the conversion so that they cannot
    // make the listing fail.
    if (child->kind() == WEMDicSIGNATURE) continue;
    // The first element that cannot be converted ends the listing; those before it are already in
    // the list.
    if (FAILED(mq::appendInterface(child, *elements)))
      return NYX_ERROR("bind_Interface failed for '" << child->GetXNLSTag() << "'");
  }
  return S_OK;
}

HRESULT NyxDicPackage::GetElements(WEMDicTYPE kind, QAVListPtrIUnknown* elements) const {
  if (!elements) return NYX_ERROR(_INVALID_INPUT << ": ioDicElements is NULL");
  for (const NyxDicObj* child : _children.ofKind(kind)) {
    // Holds even when signatures are what is asked for: `kind` equal to `WEMDicSIGNATURE` adds
    // nothing and gives `S_OK`.
    if (child->kind() == WEMDicSIGNATURE) continue;
    if (FAILED(mq::appendInterface(child, *elements))) return NYX_ERROR("bind_Interface failed for " << child);
  }
  return S_OK;
}

HRESULT NyxDicPackage::GetClasses(QAVListPtrIUnknown* classes) const {
  if (!classes) return NYX_ERROR(_INVALID_INPUT << ": ioDicClasses is NULL");
  return ToExternalWorld(*classes, _children.classesAndExtensions());
}

HRESULT NyxDicPackage::GetClasses(QAVListValWEMIDicClass_var& classes) const {
  // With `Stop`, the first element that does not answer `WEMIDicClass` ends the listing, and its
  // failure is the result. `GetGenericClasses` goes over the same elements with `Skip`.
  return appendQueried<WEMIDicClass>(_children.classesAndExtensions(), classes, OnRefusal::Stop);
}

HRESULT NyxDicPackage::GetExtensions(QAVListValWEMIDicExtension_var& extensions) const {
  return appendQueried<WEMIDicExtension>(_children.ofKind(WEMDicEXTENSION), extensions, OnRefusal::Skip);
}

HRESULT NyxDicPackage::GetRelationClasses(QAVListValWEMIDicRelationClass_var& relationClasses) const {
  return appendQueried<WEMIDicRelationClass>(_children.ofKind(WEMDicRELATIONCLASS), relationClasses, OnRefusal::Stop);
}

// Fills one list in two passes, because classes and extensions are asked for `WEMIDicClass` and
// relation classes for `WEMIDicRelationClass`. Relation classes therefore come last, whatever
// their place in the package.
HRESULT NyxDicPackage::GetGenericClasses(QAVListValWEMIDicGenericClass_var& genericClasses) const {
  const HRESULT rc = appendQueried<WEMIDicClass>(_children.classesAndExtensions(), genericClasses, OnRefusal::Skip);
  const QAVListPtrNyxDicObj relationClasses = _children.ofKind(WEMDicRELATIONCLASS);
  // Without this return, the second pass would run over an empty list, give `S_OK`, and hide the
  // result of the first.
  if (relationClasses.empty()) return rc;
  return appendQueried<WEMIDicRelationClass>(relationClasses, genericClasses, OnRefusal::Skip);
}

HRESULT NyxDicPackage::GetPathTypes(QAVListValWEMIDicPathType_var& pathTypes) const {
  return appendQueried<WEMIDicPathType>(_children.ofKind(WEMDicPATHTYPE), pathTypes, OnRefusal::Stop);
}

HRESULT NyxDicPackage::GetUniqueKeys(QAVListValWEMIDicUniqueKey_var& keys) const {
  return appendQueried<WEMIDicUniqueKey>(_children.ofKind(WEMDicUNIQUEKEY), keys, OnRefusal::Stop);
}

HRESULT NyxDicPackage::GetFlatTables(QAVListValWEMIDicFlatTable_var& tables) const {
  return ToExternalWorld(tables, _children[NyxDicPackageChildren::FlatTables]);
}

HRESULT NyxDicPackage::GetGlobalSimples(QAVListValWEMIDicSimple_var& simples) const {
  for (const NyxDicObj* simple : _children[NyxDicPackageChildren::GlobalSimples]) {
    // A simple that cannot be converted is logged and left out, and the loop goes on, so the
    // caller gets the others and `S_OK`.
    if (FAILED(mq::appendInterface(simple, simples))) NYX_ERROR("Oops !");
  }
  return S_OK;
}

HRESULT NyxDicPackage::getFunctions(QAVListPtrIUnknown& functions) const {
  return ToExternalWorld(functions, _children[NyxDicPackageChildren::Functions]);
}

HRESULT NyxDicPackage::GetInterfaces(QAVListPtrIUnknown* interfaces) const {
  if (!interfaces) return NYX_ERROR(_INVALID_INPUT);
  const QAVListPtrNyxDicObj found = _children.ofKind(WEMDicINTERFACE);
  // Having no interface is reported as `E_FAIL`, the same code as a failed conversion may give, so
  // a failure here does not by itself mean an error.
  return found.empty() ? E_FAIL : ToExternalWorld(*interfaces, found);
}

HRESULT NyxDicPackage::GetSemanticRelationList(QAVListPtrIUnknown* relations) const {
  const QAVListPtrNyxDicObj found = _children.ofKind(WEMDicSEMANTICRELATION);
  // The null test comes first, so `*relations` is reached only with a list to fill. A null list
  // and a package without relations give the same `E_FAIL`.
  return !relations || found.empty() ? E_FAIL : ToExternalWorld(*relations, found);
}

// Elements that behaviour files can refer to

HRESULT NyxDicPackage::registerElementWithID(NyxDicEmofElement* element) {
  if (!element) return NYX_ERROR("Input argument is NULL");
  // An id that is taken is refused: the element registered first keeps it, and the second cannot
  // be reached through `getElementByID`.
  if (_ElementsById.insert({element->id(), element})) return S_OK;
  return NYX_ERROR("An Id is not unique in '" << GetXNLSTag() << "'");
}

HRESULT NyxDicPackage::getElementByID(const QAVString& id, NyxDicEmofElement** element) const {
  if (!element) return NYX_ERROR("Invalid input argument oppElement == NULL");
  // The caller has to set its pointer to null before the call, since a pointer that already holds
  // something is refused.
  if (*element) return NYX_ERROR("Invalid input argument *oppElement != NULL");
  // An unknown id also ends in `S_OK` and leaves the pointer null, so the pointer, not the result,
  // tells whether the element was found.
  if (const auto* entry = _ElementsById.find(id.view())) *element = entry->value.get();
  return S_OK;
}
