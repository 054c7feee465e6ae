// Searches of the registry by uuid, name and kind. None of them loads anything.

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicLookup.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicRegistry.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicTypeMappingTable.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElementH.h"
#include "platform/system/QAVDbBinary.h"

namespace {

constexpr std::string_view kDepreciatedUuidPrefix = "1234";
constexpr std::string_view kInventedUuidPrefix = "0123";

/// The kinds that the public search accepts.
bool isSearchableKind(WEMDicTYPE kind) {
  constexpr WEMDicTYPE searchable[] = {WEMDicUNDEF,         WEMDicENUM,       WEMDicCLASS,
                                       WEMDicINTERFACE,     WEMDicEXTENSION,  WEMDicATTRIBUTEMASK,
                                       WEMDicMASK,          WEMDicDISCIPLINE, WEMDicSEMANTICRELATION,
                                       WEMDicRELATIONCLASS, WEMDicCLASSRULE,  WEMDicFLATTABLE};
  return std::ranges::find(searchable, kind) != std::end(searchable);
}

HRESULT refuseNullSearchList() { return NYX_ERROR(_INVALID_INPUT << ", ioElts is NULL"); }

}  // namespace

NyxDicObj* NyxDictionary::search_Obj(const QAVUuid& uuid) const { return _registry->find(uuid); }

HRESULT NyxDictionary::Search(const QAVDbBinary* uuid, WEMIDicElementH** element) const {
  if (!uuid || uuid->size() < QAVUuid::byteCount || !element) return E_FAIL;
  NyxDicObj* found = search_Obj(uuid->toUuid());
  return found ? found->QueryInterface(IID_WEMIDicElementH, reinterpret_cast<void**>(element)) : E_FAIL;
}

std::vector<NyxDicObj*> NyxDictionary::searchByName(WEMDicTYPE kind, const NyxDicIdentificator& name,
                                                    unsigned char exactKind) const {
  if (!isSearchableKind(kind) && kind != WEMDicAPPLICATIONSERVICE) return {};
  return _registry->byName().find(name.view(), kind, exactKind);
}

NyxDicObj* NyxDictionary::namesakeOf(const NyxDicObj& removed) const {
  const std::vector<NyxDicObj*> found = searchByName(removed.kind(), removed.getName(), /*exactKind=*/true);
  return found.size() == 1 ? found.front() : nullptr;
}

HRESULT NyxDictionary::searchByName(WEMDicTYPE kind, const QAVString* name, QAVListPtrNyxDicObj* elements,
                                    unsigned char exactKind) const {
  static int timesReported = 0;
  if (!elements) return refuseNullSearchList();
  if (!name) return refuseMissingName(timesReported);
  elements->RemoveAll();
  if (!isSearchableKind(kind)) return NYX_ERROR(_INVALID_INPUT << ", iDicType=" << kind);

  elements->items() = _registry->byName().find(*name, kind, exactKind);
  if (!elements->empty()) return S_OK;
  if (!_registry->byName().contains(*name)) {
    NYX_WARNING(" No object found in member._objectsByName for name '" << *name << "'");
  }
  return E_FAIL;
}

HRESULT NyxDictionary::SearchByName(WEMDicTYPE kind, const QAVString* name, QAVListPtrIUnknown* elements) const {
  if (!elements) return refuseNullSearchList();
  elements->RemoveAll();

  QAVListPtrNyxDicObj found;
  searchByName(kind, name, &found, false);
  return ToExternalWorld(*elements, found);
}

HRESULT NyxDictionary::SearchByName(const QAVString* name, QAVListPtrIUnknown* elements) const {
  if (!elements) return refuseNullSearchList();
  elements->RemoveAll();
  if (!name) return S_OK;

  std::vector<NyxDicObj*> found;
  if (NyxDicObj* package = _packages.Search(name)) found.push_back(package);
  for (const NyxDicPackage* package : _packages.as<NyxDicPackage>()) {
    if (NyxDicObj* child = package->getElement(*name)) found.push_back(child);
  }
  return ToExternalWorld(*elements, found);
}

QAVUnicodeString NyxDictionary::getTagForType(WEMDicTYPE kind) {
  const NyxDicTypeMappingTable::Entry& entry = NyxDicTypeMappingTable::getEntry(kind);
  const bool isKind = std::string_view(entry.name) != NyxDicTypeMappingTable::getEntry(WEMDicUNDEF).name;
  if (isKind && kind <= WEMDicPATHTYPE && kind != WEMDicRANGESUBCLAUSE && kind != WEMDicUSAGE) return entry.name;

  NYX_ERROR("Unknown object Type=" << kind);
  NYX_CALL_STACK();
  return "?";
}

HRESULT NyxDictionary::depreciateUuid(QAVUnicodeString& uuid) {
  const std::string_view prefix = uuid.empty() ? kInventedUuidPrefix : kDepreciatedUuidPrefix;
  if (uuid.empty()) uuid = QAVUuid::generate().ComputeHexaDCE();

  // The two dashed forms: 8-4-4-16 and 8-4-4-4-12.
  const int length = uuid.GetLengthInChar();
  if (length == 35 || length == 36) uuid = prefix + uuid.SubString(static_cast<int>(prefix.size()), length);
  return S_OK;
}

bool NyxDictionary::isDepreciatedUuid(const QAVUnicodeString& uuid) {
  return uuid.view().starts_with(kDepreciatedUuidPrefix) || uuid.view().starts_with(kInventedUuidPrefix);
}

NyxDicObj* NyxDictionary::searchFirst(WEMDicTYPE kind, const QAVString& name) const {
  QAVListPtrNyxDicObj found;
  return SUCCEEDED(searchByName(kind, &name, &found, false)) ? found[1] : nullptr;
}
