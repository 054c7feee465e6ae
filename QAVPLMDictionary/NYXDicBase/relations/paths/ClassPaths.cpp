// The paths of a NyxDicGenericClass.

#include "QAVPLMDictionary/NYXDicBase/classes/InterfaceLists.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/NYXDicBase/relations/paths/NyxDicPath.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicSubRelationship.h"

namespace {

// Both interface forms of `GetSubRelationships` end here. Results are appended to what the
// caller's list already holds, and a path that cannot be converted stops the loop, leaving those
// before it in the list.
template <class Interfaces>
HRESULT appendPathsOf(const NyxDicGenericClass& owner, Interfaces& interfaces, unsigned char inherited) {
  QAVListPtrNyxDicObj paths;
  const HRESULT rc = owner.getSubRelationships(paths, inherited);
  for (const NyxDicObj* path : paths) {
    if (FAILED(mq::appendInterface(path, interfaces))) {
      return NYX_ERROR("ToExternalWorld failed for '" << path->GetXNLSTag() << "'");
    }
  }
  // The code of the lookup is handed on, so the answer for an empty result survives a loop that
  // had nothing to convert.
  return rc;
}

}  // namespace

HRESULT NyxDicGenericClass::createSubRelationship(const QAVString* name, const QAVDbBinary* uuid,
                                                  NyxDicPath** created) {
  return createListedChild({name, uuid}, editClassDetails().subRelationships, *this, created);
}

HRESULT NyxDicGenericClass::getSubRelationships(QAVListPtrNyxDicObj& paths, unsigned char inherited) const {
  // A level adds its paths only when it has a super, so the root contributes nothing. With C under
  // B under the root A, an inherited call gives the paths of C, then those of B; otherwise only
  // those of C.
  const NyxDicGenericClass* level = this;
  while (const NyxDicGenericClass* super = level->getSuperGenericClass()) {
    for (NyxDicObj* path : level->classDetails().subRelationships) paths.Append(path);
    if (!inherited) break;
    level = super;
  }
  // The list is not cleared first, so entries that the caller left in it count here too.
  return okUnlessEmpty(paths);
}

HRESULT NyxDicGenericClass::GetSubRelationships(QAVListValWEMIDicSubRelationship_var& paths,
                                                unsigned char inherited) const {
  return appendPathsOf(*this, paths, inherited);
}

HRESULT NyxDicGenericClass::GetSubRelationships(QAVListPtrIUnknown* paths, unsigned char inherited) const {
  NYX_CALL_STACK_ONCE();
  return paths ? appendPathsOf(*this, *paths, inherited) : NYX_ERROR(_INVALID_INPUT);
}

HRESULT NyxDicGenericClass::GetSubRelationshipByName(const QAVUnicodeString& name,
                                                     WEMIDicSubRelationship** found) const {
  if (!found) return E_FAIL;
  *found = nullptr;
  const NyxHashList& paths = classDetails().subRelationships;
  if (!getSuperGenericClass() || paths.empty()) return S_FALSE;
  // Only the class's own paths are searched. A miss here answers `S_OK` with a null pointer, while
  // an empty list answers `S_FALSE`, so the pointer tells whether a path was found.
  const NyxDicObj* path = paths.Search(name.view());
  return path ? mq::bind_Interface(path, found) : S_OK;
}

HRESULT NyxDicGenericClass::GetSubRelationship(const QAVUnicodeString& name, WEMIDicSubRelationship_var& found) const {
  WEMIDicSubRelationship* path = nullptr;
  const HRESULT rc = GetSubRelationshipByName(name, &path);
  found = WEMIDicSubRelationship_var::adopt(path);
  return rc;
}
