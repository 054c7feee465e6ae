/*
 * Judges from the names at the top of a chain of supers whether its lowest class is a core type.
 * The root name picks the family, and the levels just below it decide within that family; a root
 * of no family gets an answer of its own. A chain must hold at least one name, since `depth()` is
 * one less than their number.
 */
#include "QAVPLMDictionary/NYXDicBase/classes/CoreFamilies.h"

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"

namespace {

// In both families, a chain that ends among the core types themselves is judged without its level 1.

bool isCoreBusinessType(const ChainTop& chain) {
  using namespace SiteData::CoreTypes;
  if (chain.depth() == 1) return chain[1] == kEntity;
  if (chain.depth() > 3 && chain[1] != kEntity) return false;
  if (chain[2] != kReference) return chain[2] == kPort || chain[2] == kConnection;
  // At depth 2 the chain ends at the reference type itself and has no level 3, so the depth has to
  // be tested before `chain[3]` is read.
  return chain.depth() == 2 || chain[3] == kCoreReference || chain[3] == kCoreRepReference;
}

bool isCoreRelationType(const ChainTop& chain) {
  using namespace SiteData::CoreTypes;
  if (chain.depth() == 1) return chain[1] == kInstance;
  if (chain.depth() > 2 && chain[1] != kInstance) return false;
  return chain[2] == kCoreInstance || chain[2] == kCoreRepInstance;
}

}  // namespace

CoreFamilyMatch matchCoreFamily(const ChainTop& chain) {
  using namespace SiteData::CoreTypes;
  const auto verdict = [](bool isCore) { return isCore ? CoreFamilyMatch::Core : CoreFamilyMatch::NotCore; };
  const std::string_view root = chain[0];
  // A lone root returns here, so the family tests below can count on a level 1.
  if (chain.depth() == 0) return verdict(std::ranges::find(kStandalone, root) != std::end(kStandalone));
  if (root == kBusinessRoot) return verdict(isCoreBusinessType(chain));
  if (root == kRelationRoot) return verdict(isCoreRelationType(chain));
  if (root == kPathRoot) return verdict(chain[1] == kSemanticRelation);
  return CoreFamilyMatch::UnknownRoot;
}
