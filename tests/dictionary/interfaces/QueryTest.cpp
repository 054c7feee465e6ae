/*
 * Checks which interfaces dictionary objects answer to through QueryInterface, and what a handle
 * holds after it is assigned an object of another interface. The fixture builds one package with a
 * class and two attributes through the manager. The tests then query these objects directly or
 * assign them to handles.
 */
#include <gtest/gtest.h>

#include <vector>

#include "QAVPLMDictionary/QAVPLMDictionary.h"
#include "platform/component/QAVRef.h"

namespace {

/// A package with one class that has one attribute of each sort, built through the interfaces.
class InterfaceQuery : public testing::Test {
 protected:
  // The order matters, since each object is created through the one that contains it. A failed
  // ASSERT ends the set-up before a later line can use an empty reference.
  void SetUp() override {
    const QAVString className = "QueriedClass", simpleName = "size", relationshipName = "next";
    ASSERT_EQ(GetWEMIDicMgr(manager), S_OK);
    ASSERT_EQ(manager->CreatePackage(&packageName, nullptr, nullptr, package.out()), S_OK);
    ASSERT_EQ(package->CreateClass(&className, nullptr, theClass.out()), S_OK);
    ASSERT_EQ(theClass->CreateSimple(&simpleName, nullptr, simple.out()), S_OK);
    ASSERT_EQ(theClass->CreateRelationship(&relationshipName, nullptr, relationship.out()), S_OK);
  }
  // The package is removed by name, so the next test's set-up can create it under the same name
  // again.
  void TearDown() override { manager->RemovePackage(&packageName); }

  const QAVString packageName = "QueriedPackage";
  WEMIDicMgr_var manager;
  QAVRef<WEMIDicPackage> package;
  QAVRef<WEMIDicClass> theClass;
  QAVRef<WEMIDicSimple> simple;
  QAVRef<WEMIDicRelationship> relationship;
};

// A successful query hands over a reference, which is released at once because only the yes or no
// matters.
bool answersQuery(IUnknown* object, const IID& iid) {
  void* answer = nullptr;
  if (FAILED(object->QueryInterface(iid, &answer))) return false;
  static_cast<IUnknown*>(answer)->Release();
  return true;
}

TEST_F(InterfaceQuery, AnObjectAnswersItsInterfacesWithTheirBasesAndNoOther) {
  // Each object is paired with interfaces it must answer and close relatives it must refuse. The
  // package, for example, answers WEMIDicElementH but not WEMIDicElement, while the class answers
  // both.
  const struct {
    IUnknown* object;
    std::vector<const QAVMetaClass*> answered, refused;
  } cases[] = {
      {package.get(), {WEMIDicElementH::MetaClass()}, {WEMIDicElement::MetaClass(), WEMIDicMgr::MetaClass()}},
      {theClass.get(),
       {WEMIDicGenericClass::MetaClass(), WEMIDicWithAttributes::MetaClass(), WEMIDicElement::MetaClass(),
        WEMIDicElementH::MetaClass()},
       {WEMIDicExtension::MetaClass(), WEMIDicRelationClass::MetaClass(), WEMIDicPackage::MetaClass()}},
      {simple.get(),
       {WEMIDicAttribute::MetaClass(), WEMIDicElement::MetaClass()},
       {WEMIDicVolatile::MetaClass(), WEMIDicWithAttributes::MetaClass()}},
      {relationship.get(),
       {WEMIDicAttribute::MetaClass(), WEMIDicElementH::MetaClass()},
       {WEMIDicSubRelationship::MetaClass()}},
  };
  for (const auto& [object, answered, refused] : cases) {
    SCOPED_TRACE(object->GetImpl()->IsA());
    for (const QAVMetaClass* meta : answered) EXPECT_TRUE(answersQuery(object, meta->GetClassId())) << meta->IsA();
    for (const QAVMetaClass* meta : refused) EXPECT_FALSE(answersQuery(object, meta->GetClassId())) << meta->IsA();
  }
}

TEST_F(InterfaceQuery, AHandleHoldsTheSameObjectOrNothing) {
  const WEMIDicElement_var element = theClass.get();
  WEMIDicClass_var asClass = element;
  ASSERT_TRUE(asClass);
  EXPECT_TRUE(asClass == theClass.get());
  EXPECT_EQ(QAVHandle<WEMIDicElementH>(element)->getName().asQUS(), "QueriedClass");

  // The handle still holds the class. A simple attribute does not answer WEMIDicClass, so the
  // assignment must empty the handle and not keep the old object.
  asClass = simple.get();
  EXPECT_FALSE(asClass);
}

}  // namespace
