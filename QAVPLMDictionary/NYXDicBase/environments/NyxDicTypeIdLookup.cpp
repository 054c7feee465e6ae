/*
 * Resolves a type id by chaining three searches, `byPackage`, `byModeler` and `byName`; the public
 * methods differ in which of them they try and when they stop. A search by modeler is a search by
 * package on the root that `rootPackageOf` obtains from the dictionary. The list methods gather
 * matches and return an empty vector where the others return null. Nothing is remembered between
 * calls except the reference to the dictionary.
 */
#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicTypeIdLookup.h"

#include <utility>

#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicRelationClass.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/manager/WEMIDicModeler.h"
#include "platform/component/QAVRef.h"

namespace {

bool isInstanceCoreType(std::string_view name) {
  return name == SiteData::CoreTypes::kCoreInstance || name == SiteData::CoreTypes::kCoreRepInstance;
}

// For these core types `listByPackage` scans the package's children, since several classes may
// match. Another core type is taken as the name of one class.
bool isSharedCoreType(std::string_view name) {
  using namespace SiteData::CoreTypes;
  return name == kCoreReference || name == kCoreRepReference || name == kPort || name == kConnection ||
         isInstanceCoreType(name);
}

// Each lookup that starts a search calls this first. `getGenericClassFromTypeId` goes through two
// of them, so it reports an empty core type twice.
bool isComplete(const NyxDicTypeId& id) {
  if (id.coreTypeName.empty()) NYX_ERROR("iRIDIzozTypeName argument is NULL");
  return !id.coreTypeName.empty();
}

const NyxDicPackage* requirePackage(NyxDictionary& dictionary, const QAVUnicodeString& name) {
  const NyxDicPackage* package = dictionary.getPackage(name);
  if (!package) NYX_ERROR("NyxDictionary::getPackage('" << name << "') failed !");
  return package;
}

const NyxHashList& childrenOfKind(const NyxDicPackage& package, WEMDicTYPE kind) {
  return package.children()[NyxDicPackageChildren::listFor(kind)];
}

/// The child as a type, when it is of that kind and has the id's core type.
NyxDicGenericClass* asTypeOf(NyxDicObj& child, WEMDicTYPE kind, const NyxDicTypeId& id) {
  // The kind is tested before the cast, because the result of the cast is used without a null
  // check.
  if (!mq::isOfKind(child, kind, /*isExact=*/false)) return nullptr;
  auto* type = nyx_element_cast<NyxDicGenericClass>(&child);
  QAVUnicodeString coreTypeName;
  type->GetRIDIzozTypeName(coreTypeName);
  return coreTypeName == id.coreTypeName ? type : nullptr;
}

/// With `NYXDIC_SmartGetClassFromTypeId`, a core type does not answer for a modeler that has no type of its own.
NyxDicGenericClass* unlessStandIn(NyxDicGenericClass* foundByName, const NyxDicTypeId& id) {
  if (!NyxDicLoadSwitches::get().smartGetClassFromTypeId) return foundByName;
  static bool wasSaid = false;
  // The exchange lets the trace and the call stack out once per process, at the first lookup made
  // with the switch on.
  if (!std::exchange(wasSaid, true)) {
    NYX_TRACE(0, "smartGetClassFromTypeId=true");
    NYX_CALL_STACK();
  }
  const bool isStandIn = foundByName && foundByName->kind() != WEMDicEXTENSION &&
                         foundByName->getPackageName() == SiteData::kCorePackage && !id.modelerName.empty() &&
                         id.modelerName != SiteData::kCorePackage;
  return isStandIn ? nullptr : foundByName;
}

}  // namespace

NyxDicGenericClass* NyxDicTypeIdLookup::getClassFromTypeId(const NyxDicTypeId& id) const {
  if (!isComplete(id)) return nullptr;
  // Each step runs only when the one before found nothing, so a package that lacks the type does
  // not end the search, as it does for relation classes.
  NyxDicGenericClass* found = id.packageName.empty() ? nullptr : byPackage(WEMDicCLASS, id.packageName, id);
  if (!found) found = byModeler(WEMDicCLASS, id);
  if (!found) found = unlessStandIn(byName(WEMDicCLASS, id), id);
  if (found) return found;

  // The search has already failed here. The extension is looked up only to name it in the error,
  // and the result is null either way.
  if (const auto* extension = _dictionary.getExtension(id.coreTypeName, false, true)) {
    NYX_ERROR("Method call while processing '" << extension->GetXNLSTag() << "' is failing now !");
  }
  return nullptr;
}

NyxDicGenericClass* NyxDicTypeIdLookup::getRelationClassFromTypeId(const NyxDicTypeId& id) const {
  if (!isComplete(id)) return nullptr;
  if (!id.packageName.empty()) return byPackage(WEMDicRELATIONCLASS, id.packageName, id);
  if (NyxDicGenericClass* found = byModeler(WEMDicRELATIONCLASS, id)) return found;
  return unlessStandIn(byName(WEMDicRELATIONCLASS, id), id);
}

NyxDicGenericClass* NyxDicTypeIdLookup::getGenericClassFromTypeId(const NyxDicTypeId& id) const {
  if (NyxDicGenericClass* found = getClassFromTypeId(id)) return found;
  if (NyxDicGenericClass* found = getRelationClassFromTypeId(id)) return found;
  // Other core types end here; only the instance ones go on to the wider search.
  if (!isInstanceCoreType(id.coreTypeName)) return nullptr;

  if (!id.packageName.empty()) {
    // The inner id has no package, so the recursion goes one level deep at most. An id holds
    // references only, so this one is valid just for the duration of the call.
    if (NyxDicGenericClass* found = getGenericClassFromTypeId({id.modelerName, "", id.coreTypeName})) return found;
    NYX_TRACE(0, "--- WARNING --- calling getGenericClass('" << id.coreTypeName << "')...");
  }
  return _dictionary.getGenericClass(id.coreTypeName, false, true);
}

NyxDicTypeIdLookup::Types NyxDicTypeIdLookup::getListOfGenericClassFromTypeId(const NyxDicTypeId& id) const {
  Types classes = list(WEMDicCLASS, id);
  // The operand of a conditional expression is not moved implicitly; without `std::move` the
  // vector would be copied.
  return classes.empty() ? list(WEMDicRELATIONCLASS, id) : std::move(classes);
}

NyxDicGenericClass* NyxDicTypeIdLookup::byName(WEMDicTYPE kind, const NyxDicTypeId& id) const {
  if (kind == WEMDicCLASS) return _dictionary.getClass(id.coreTypeName, false, true);
  return _dictionary.getRelationClass(id.coreTypeName, false, true);
}

NyxDicGenericClass* NyxDicTypeIdLookup::byPackage(WEMDicTYPE kind, const QAVUnicodeString& packageName,
                                                  const NyxDicTypeId& id) const {
  const NyxDicPackage* package = requirePackage(_dictionary, packageName);
  if (!package) return nullptr;
  for (NyxDicObj* child : childrenOfKind(*package, kind)) {
    // The first match in the order of the children wins, even when several share the core type.
    if (NyxDicGenericClass* type = asTypeOf(*child, kind, id)) return type;
  }
  return nullptr;
}

NyxDicGenericClass* NyxDicTypeIdLookup::byModeler(WEMDicTYPE kind, const NyxDicTypeId& id) const {
  if (id.modelerName.empty()) return nullptr;
  const QAVUnicodeString root = rootPackageOf(id.modelerName);
  return root.empty() ? nullptr : byPackage(kind, root, id);
}

NyxDicTypeIdLookup::Types NyxDicTypeIdLookup::listByPackage(WEMDicTYPE kind, const QAVUnicodeString& packageName,
                                                            const NyxDicTypeId& id) const {
  const NyxDicPackage* package = requirePackage(_dictionary, packageName);
  if (!package) return {};
  // A class whose core type is its own name is looked up directly and accepted only if it belongs
  // to the package asked for. With package "P" and core type "Widget", a Widget that belongs to
  // "Q" gives an empty list. Relation classes are scanned for every core type.
  if (kind == WEMDicCLASS && !isSharedCoreType(id.coreTypeName)) {
    NyxDicGenericClass* named = byName(kind, id);
    return named && named->getPackageName() == packageName.view() ? Types{named} : Types{};
  }

  Types types;
  for (NyxDicObj* child : childrenOfKind(*package, kind)) {
    if (NyxDicGenericClass* type = asTypeOf(*child, kind, id)) types.push_back(type);
  }
  return types;
}

NyxDicTypeIdLookup::Types NyxDicTypeIdLookup::listByModeler(WEMDicTYPE kind, const NyxDicTypeId& id) const {
  const QAVUnicodeString root = rootPackageOf(id.modelerName);
  Types types = root.empty() ? Types{} : listByPackage(kind, root, id);
  if (kind == WEMDicRELATIONCLASS) {
    // Keeps only the relation classes whose package reports the modeler asked for. Classes are not
    // filtered this way.
    std::erase_if(types, [&](const auto* type) { return type->getPackage()->getModelerName() != id.modelerName; });
  }
  return types;
}

NyxDicTypeIdLookup::Types NyxDicTypeIdLookup::list(WEMDicTYPE kind, const NyxDicTypeId& id) const {
  if (!isComplete(id)) return {};
  if (id.packageName.empty() && id.modelerName.empty()) {
    NyxDicGenericClass* named = byName(kind, id);
    return named ? Types{named} : Types{};
  }
  Types types = id.packageName.empty() ? Types{} : listByPackage(kind, id.packageName, id);
  // The modeler is a fallback for a package search that was skipped or found nothing; results of
  // the two are never merged.
  return types.empty() && !id.modelerName.empty() ? listByModeler(kind, id) : std::move(types);
}

QAVUnicodeString NyxDicTypeIdLookup::rootPackageOf(const QAVUnicodeString& modelerName) const {
  // Read once, as it decides both how a missing modeler is reported and how the last message is
  // worded.
  const bool isFromFactory = _dictionary.isFromFactory();
  QAVRef<WEMIDicModeler> modeler;
  if (FAILED(_dictionary.GetModeler(modelerName, modeler.out()))) {
    // An unknown modeler is an error in factory mode. Otherwise it is only traced as a warning,
    // along with whether the administration is loaded.
    if (isFromFactory) {
      NYX_ERROR("NyxDictionary::GetModeler('" << modelerName << "') failed !");
    } else {
      NYX_TRACE(0, "--- WARNING --- NyxDictionary::getAdminDomain('"
                       << modelerName << "') returned NULL... by the way, IsAdminLoaded()="
                       << (_dictionary.IsAdminLoaded() ? "true" : "false"));
    }
    return {};
  }

  QAVUnicodeString root;
  // A call that succeeds with an empty name counts as a failure too, since callers take an empty
  // root to mean that there is none.
  if (SUCCEEDED(modeler->GetRootPackageName(root)) && !root.empty()) return root;
  NYX_ERROR((isFromFactory ? "WEMIDicModeler::GetRootPackageName() failed for Modeler '"
                           : "NyxDicAdminDomain::GetRootPackageName() failed for Domain '")
            << modelerName << "'");
  return {};
}
