#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackageChildren.h"

#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"

NyxDicPackageChildren::List NyxDicPackageChildren::listFor(WEMDicTYPE kind) {
  switch (kind) {
    case WEMDicRELATIONCLASS: return RelationClasses;
    case WEMDicUNIQUEKEY: return UniqueKeys;
    case WEMDicDISCIPLINE: return Disciplines;
    case WEMDicPATHTYPE: return PathTypes;
    case WEMDicSIMPLE: return GlobalSimples;
    case WEMDicMASK:
    case WEMDicATTRIBUTEMASK: return Masks;
    case WEMDicFLATTABLE: return FlatTables;
    case WEMDicFUNCTION: return Functions;
    case WEMDicSIGNATURE: return Signatures;
    default: return Elements;
  }
}

NyxDicObj* NyxDicPackageChildren::find(std::string_view name) const {
  for (const List list :
       {Elements, RelationClasses, UniqueKeys, Disciplines, PathTypes, Functions, GlobalSimples, FlatTables, Masks}) {
    if (NyxDicObj* child = _lists[list].Search(name)) return child;
  }
  return nullptr;
}

NyxDicObj* NyxDicPackageChildren::find(WEMDicTYPE kind, std::string_view name) const {
  NyxDicObj* child = _lists[listFor(kind)].Search(name);
  return child && child->kind() == kind ? child : nullptr;
}

QAVListPtrNyxDicObj NyxDicPackageChildren::ofKind(WEMDicTYPE kind) const {
  if (kind == WEMDicUNDEF) {
    return membersOf({Elements, RelationClasses, UniqueKeys, Disciplines, PathTypes, Functions, Signatures,
                      GlobalSimples, FlatTables, Masks});
  }
  return select(kind, /*isExact=*/true);
}

QAVListPtrNyxDicObj NyxDicPackageChildren::classesAndExtensions() const {
  return select(WEMDicCLASS, /*isExact=*/false);
}

QAVListPtrNyxDicObj NyxDicPackageChildren::genericClasses() const {
  QAVListPtrNyxDicObj classes = classesAndExtensions();
  classes.Append(ofKind(WEMDicRELATIONCLASS));
  return classes;
}

QAVListPtrNyxDicObj NyxDicPackageChildren::select(WEMDicTYPE kind, bool isExact) const {
  QAVListPtrNyxDicObj selected;
  for (NyxDicObj* child : _lists[listFor(kind)]) {
    if (mq::isOfKind(*child, kind, isExact)) selected.Append(child);
  }
  return selected;
}

QAVListPtrNyxDicObj NyxDicPackageChildren::membersOf(std::initializer_list<List> lists) const {
  QAVListPtrNyxDicObj members;
  for (const List list : lists) {
    for (NyxDicObj* child : _lists[list]) members.Append(child);
  }
  return members;
}

void NyxDicPackageChildren::collectLists(std::vector<NyxHashList*>& lists) {
  for (NyxHashList& list : _lists) lists.push_back(&list);
}

void NyxDicPackageChildren::removeAll(NyxDicObj& package) {
  for (const List list : {Properties, Elements, RelationClasses, Disciplines, PathTypes, GlobalSimples, FlatTables,
                          Masks, Functions, Signatures, UniqueKeys}) {
    package.RemoveFromDictionary(_lists[list]);
  }
  package.RemoveFromDictionary(_unlisted);
}
