/*
 * Compares the metaclasses of the dictionary interfaces with one another and with the C++
 * inheritance of the interfaces. A table built at compile time pairs each listed interface's
 * metaclass with a flag for its C++ base, and two tests walk that table. An interface is covered
 * by them only if it is in the list, so a new one has to be added there.
 */
#include <gtest/gtest.h>

#include <array>
#include <type_traits>

#include "QAVPLMDictionary/QAVPLMDictionary.h"

namespace {

struct CatalogueEntry {
  const QAVMetaClass* meta;
  // Worked out while the type is still known, since a metaclass pointer no longer tells the C++
  // type.
  bool derivesFromMetaBase;
};

template <class... Interfaces>
constexpr auto catalogueOf() {
  // The array length follows from the number of interfaces given, so the list can grow without a
  // count to maintain.
  return std::array{
      CatalogueEntry{Interfaces::MetaClass(), std::is_base_of_v<typename Interfaces::MetaBase, Interfaces>}...};
}

constexpr auto catalogue =
    catalogueOf<WEMIDicAllInstancesPath, WEMIDicApplicationService, WEMIDicAttribute, WEMIDicAttributeMask,
                WEMIDicBeginWithPath, WEMIDicClass, WEMIDicClassPatternConstraint, WEMIDicClassRule, WEMIDicColumn,
                WEMIDicComment, WEMIDicContextKey, WEMIDicDiscipline, WEMIDicElement, WEMIDicElementH, WEMIDicEnum,
                WEMIDicEnumerator, WEMIDicEnvironment, WEMIDicExtension, WEMIDicFlatTable, WEMIDicFunction,
                WEMIDicGenericClass, WEMIDicGet, WEMIDicIdentifierSet, WEMIDicImplementation, WEMIDicInputParameters,
                WEMIDicInstancePath, WEMIDicInterface, WEMIDicMask, WEMIDicMgr, WEMIDicModeler, WEMIDicOBRComment,
                WEMIDicOutputParameters, WEMIDicPackage, WEMIDicParameterB, WEMIDicPathOfInstances,
                WEMIDicPathOfInstancesConstraint, WEMIDicPathType, WEMIDicPrimitive, WEMIDicProcParameter,
                WEMIDicProcedure, WEMIDicRange, WEMIDicRangeClause, WEMIDicRelationClass, WEMIDicRelationship,
                WEMIDicRelationshipParameter, WEMIDicReturnParameter, WEMIDicRole, WEMIDicSRContextConstraint,
                WEMIDicSRPatternConstraint, WEMIDicSecurableAttribute, WEMIDicSecurableClass, WEMIDicSemanticRelation,
                WEMIDicService, WEMIDicShortRole, WEMIDicSimple, WEMIDicSimpleParameter, WEMIDicStream,
                WEMIDicSubClause, WEMIDicSubRelationship, WEMIDicSubRoutine, WEMIDicUniqueKey,
                WEMIDicUsingAttributeMask, WEMIDicVolatile, WEMIDicWithAttributes>();

TEST(Catalogue, NoTwoInterfacesShareAnIdentifier) {
  for (const CatalogueEntry& one : catalogue) {
    for (const CatalogueEntry& other : catalogue) {
      // The loops also pair each entry with itself, so identifiers must be equal exactly there.
      // Listing an interface twice fails as well, because the two entries have different
      // addresses.
      EXPECT_EQ(one.meta->GetClassId() == other.meta->GetClassId(), &one == &other)
          << one.meta->IsA() << " and " << other.meta->IsA();
    }
  }
}

// A forwarder is handed out as each base that a query accepts, so such a base must be one in C++ too.
TEST(Catalogue, QueriesAcceptOnlyBasesThatAnInterfaceReallyHas) {
  for (const auto& [meta, derivesFromMetaBase] : catalogue) {
    // The one exception: this interface does not derive in C++ from its MetaBase, so a query for
    // that base must be refused.
    const bool hasOwnLayout = meta == WEMIDicImplementation::MetaClass();
    EXPECT_EQ(derivesFromMetaBase, !hasOwnLayout) << meta->IsA();
    // Directly below QAVBaseUnknown there is no further interface base to check.
    if (meta->base() == QAVBaseUnknown::MetaClass()) continue;
    EXPECT_EQ(meta->derivesFromInterface(meta->base()->GetClassId()), !hasOwnLayout) << meta->IsA();
  }
}

TEST(Catalogue, AnExtensionHasTheOperationsOfAClassWithoutBeingOne) {
  // C++ inheritance supplies the operations, while the metaclass chain decides what a query
  // accepts. The two differ here on purpose: the chain reaches WEMIDicGenericClass but leaves out
  // WEMIDicClass.
  static_assert(std::is_base_of_v<WEMIDicClass, WEMIDicExtension>);
  EXPECT_TRUE(WEMIDicExtension::MetaClass()->derivesFromInterface(IID_WEMIDicGenericClass));
  EXPECT_FALSE(WEMIDicExtension::MetaClass()->derivesFromInterface(IID_WEMIDicClass));
}

}  // namespace
