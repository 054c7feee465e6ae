/*
 * Checks how objects answer queries for interfaces, mostly through forwarders, which stand for the
 * object and share its life. The interfaces differ in whether their C++ base and their metaclass
 * base agree, the classes in what is registered for them. The registration runs before the tests
 * and ties the two together; the tests then look at identity, reference counts and refusals.
 */
#include <gtest/gtest.h>

#include "platform/collections/QAVListVal.h"
#include "platform/component/QAVBaseUnknown_WR.h"
#include "platform/component/QAVCreateClassInstance.h"
#include "platform/component/QAVForwarder.h"
#include "platform/component/QAVForwarderRoom.h"
#include "platform/component/QAVHandle.h"
#include "platform/component/QAVRef.h"

namespace {

class IShape : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(IShape, QAVBaseUnknown, "{00000000-0000-0000-0000-000000000001}");
  virtual int size() const = 0;
};
class IRound : public IShape {
  QAV_DECLARE_INTERFACE(IRound, IShape, "{00000000-0000-0000-0000-000000000002}");
};
/// Derives from IRound in C++ only.
class IOval : public IRound {
  // A forwarder for IOval may therefore answer for IShape, on which both agree, but not for
  // IRound.
  QAV_DECLARE_INTERFACE(IOval, IShape, "{00000000-0000-0000-0000-000000000003}");
};
/// Derives from IShape by its metaclass only.
class ILabel : public QAVBaseUnknown {
  // There is no size() here, so a forwarder for ILabel cannot stand in for an IShape.
  QAV_DECLARE_INTERFACE(ILabel, IShape, "{00000000-0000-0000-0000-000000000004}");
};

class Figure : public QAVBaseUnknown {
  QAV_DECLARE_CLASS(Figure, QAVBaseUnknown);
  // The tests expect this 7 through a forwarder, which shows that the call reached the object.
  int size = 7;
};
class Egg : public Figure {
  QAV_DECLARE_CLASS(Egg, Figure);
  bool round = false;
};
// Implements its interface itself, without a forwarder; its 4 tells it from a Figure's 7.
class Square : public IShape {
  QAV_DECLARE_CLASS(Square, IShape);
  int size() const override { return 4; }
};

/// Answers differently once it is labelled.
class Ball : public Figure {
  QAV_DECLARE_CLASS(Ball, Figure);
  bool labelled = false;
};

/// Made with room for a forwarder just before it, as the classes that are handed out in inner loops are.
class Pebble : public QAVWithForwarderRoom<Figure> {
  QAV_DECLARE_CLASS(Pebble, Figure);
};

template <class Interface>
class ShapeForwarder : public QAVForwarder<Interface, Egg> {
  // The base depends on the template parameter, so impl() is found only through this.
  int size() const override { return this->impl().size; }
};

class FigureShapeForwarder : public QAVForwarder<IShape, Figure> {
  int size() const override { return impl().size; }
};

// The cast is unchecked, so this may be registered for Ball and classes derived from it only.
bool isLabelled(QAVBaseUnknown& ball) { return static_cast<Ball&>(ball).labelled; }

// Order counts where a class has two answers for one interface. For IShape, a labelled Ball stops
// at the conditional entry, while an unlabelled one falls through to the entry after it.
[[maybe_unused]] const bool shapesRegistered = QAVFillDictionary({
    QAVAnswer<QAVForwarder<ILabel, Figure>>(),
    QAVAnswer<ShapeForwarder<IOval>>(),
    QAVAnswer<ShapeForwarder<IRound>>([](QAVBaseUnknown& egg) { return static_cast<Egg&>(egg).round; }),
    QAVAnswer<QAVForwarder<ILabel, Figure>, Ball>(isLabelled),
    QAVAnswer<FigureShapeForwarder, Ball>(isLabelled),
    QAVAnswer<FigureShapeForwarder, Ball>(),
    QAVAnswer<FigureShapeForwarder, Pebble>(),
    QAVAnswer<QAVForwarder<ILabel, Figure>, Pebble>(),
});

// With pointers of 8 bytes this is 24; a field that no longer fitted into the padding would make
// it 32.
static_assert(sizeof(Figure) == 3 * sizeof(void*), "a first small field lives in the padding of the base");
static_assert(sizeof(FigureShapeForwarder) == 4 * sizeof(void*), "a forwarder's number lives there too");

TEST(Component, AForwarderIsMadeOnceAndKeepsItsObjectAlive) {
  auto egg = QAVMakeRef<Egg>();
  const QAVBaseUnknown_WR watcher(egg.get());
  QAVHandle<IOval> oval = egg.get();
  ASSERT_TRUE(oval);
  EXPECT_EQ(oval->GetImpl(), egg.get());
  // The forwarder made for IOval serves IShape too, so no second one is made.
  EXPECT_EQ(QAVHandle<IShape>(egg.get()).get(), oval.get());
  EXPECT_STREQ(oval->IsA(), "Egg");
  EXPECT_TRUE(oval->IsAKindOf("Figure"));
  EXPECT_FALSE(oval->IsAKindOf(Square::MetaClass()));

  // From here on the handle alone keeps the egg alive.
  egg.reset();
  EXPECT_EQ(oval->size(), 7);
  EXPECT_TRUE(watcher.GetComponent() == oval);
  oval = NULL_var;
  EXPECT_FALSE(watcher.GetComponent());
}

TEST(Component, AForwarderInItsObjectsRoomAnswersAndDiesWithItAsOneFromThePool) {
  auto pebble = QAVMakeRef<Pebble>();
  const QAVBaseUnknown_WR watcher(pebble.get());
  QAVHandle<IShape> shape = pebble.get();
  QAVHandle<ILabel> label = pebble.get();
  ASSERT_TRUE(shape && label);
  // The first forwarder that every query for its interface gives takes the room; the next comes from the pool.
  void* const room = QAVForwarderRoom::before(pebble.get());
  EXPECT_EQ(static_cast<void*>(shape.get()), room);
  EXPECT_NE(static_cast<void*>(label.get()), room);
  // A query through one forwarder goes back to the object and finds the other one.
  EXPECT_EQ(QAVHandle<IShape>(label).get(), shape.get());
  EXPECT_EQ(shape->GetImpl(), pebble.get());
  EXPECT_STREQ(shape->IsA(), "Pebble");
  EXPECT_TRUE(shape == label);

  // The reference and the two handles make 3, so AddRef() gives 4, and Release() through the other
  // forwarder returns to 3.
  EXPECT_EQ(shape->AddRef(), 4u) << "the forwarders share the object's count";
  EXPECT_EQ(label->Release(), 3u);
  pebble.reset();
  EXPECT_EQ(shape->size(), 7);
  label = NULL_var;
  EXPECT_TRUE(watcher.GetComponent() == shape);
  shape = NULL_var;
  EXPECT_FALSE(watcher.GetComponent());
}

TEST(Component, ABaseIsAnsweredOnlyWhenMetaclassAndLayoutAgree) {
  const auto figure = QAVMakeRef<Figure>();
  const QAVHandle<ILabel> label = figure.get();
  ASSERT_TRUE(label);
  // By metaclass an ILabel is an IShape, but its layout is not, and a plain Figure has no answer
  // of its own for IShape.
  EXPECT_FALSE(QAVHandle<IShape>(label));

  const QAVHandle<IOval> oval = QAVMakeRef<Egg>().get();
  // Here the C++ base fits and the metaclass does not. The egg's own entry for IRound refuses as
  // well, since round is false.
  EXPECT_FALSE(QAVHandle<IRound>(oval));
  EXPECT_TRUE(QAVHandle<ILabel>(oval)) << "a class answers what its base answers";
}

TEST(Component, AConditionIsAskedAtEachQuery) {
  const auto egg = QAVMakeRef<Egg>();
  // Going back to false shows that a forwarder made while the condition held is not handed out
  // afterwards.
  for (const bool round : {false, true, false}) {
    egg->round = round;
    // Not null at the start, so the check on a refused query passes only if QueryInterface()
    // clears it.
    void* answer = egg.get();
    EXPECT_EQ(egg->QueryInterface(IRound::ClassId(), &answer), round ? S_OK : E_NOINTERFACE);
    EXPECT_EQ(static_cast<bool>(QAVHandle<IRound>::adopt(static_cast<IRound*>(answer))), round);
  }
}

TEST(Component, AForwarderMadeForAnEarlierAnswerDoesNotStandInForTheAnswerOfNow) {
  // ILabel: first from the base class's registration, then from the class's own. IShape: first from the class's second
  // registration, then from its first.
  const auto ball = QAVMakeRef<Ball>();
  const auto answer = [&](const IID& iid) { return QAVRef<QAVBaseUnknown>::adopt(ball->QueryInterface(iid)); };
  for (const IID& iid : {ILabel::ClassId(), IShape::ClassId()}) {
    ball->labelled = false;
    const auto plain = answer(iid);
    ball->labelled = true;
    const auto labelled = answer(iid);
    ASSERT_TRUE(plain && labelled);
    // Both are still held, so the ball now has two live forwarders for one interface.
    EXPECT_NE(plain, labelled);
    ball->labelled = false;
    EXPECT_EQ(answer(iid), plain);
  }
}

TEST(Component, HandlesCompareByObject) {
  const auto egg = QAVMakeRef<Egg>();
  const QAVHandle<ILabel> label = static_cast<const IUnknown*>(egg.get());
  const QAVListVal<QAVBaseUnknown_var> list{QAVMakeRef<Egg>().get(), NULL_var, QAVHandle<IOval>(label)};
  // The egg went in through IOval and is looked for through ILabel. Positions count from 1, and
  // neither the other egg nor the null before it matches.
  EXPECT_EQ(list.Locate(label), 3);
  EXPECT_TRUE(label == egg.get());
  EXPECT_TRUE(NULL_var != label);
}

TEST(Component, CreatesARegisteredClassByName) {
  QAVRegisterClass<Square>();
  void* answer = nullptr;
  ASSERT_EQ(QAVCreateClassInstance("Square", nullptr, 0, IShape::ClassId(), &answer), S_OK);
  EXPECT_EQ(static_cast<IShape*>(answer)->size(), 4);
  // The reference from the creation was the only one, so the square goes here.
  EXPECT_EQ(static_cast<IShape*>(answer)->Release(), 0u);
  // A known class without the interface gives E_NOINTERFACE, an unknown name E_FAIL.
  EXPECT_EQ(QAVCreateClassInstance("Square", nullptr, 0, IRound::ClassId(), &answer), E_NOINTERFACE);
  EXPECT_EQ(QAVCreateClassInstance("Cube", nullptr, 0, IShape::ClassId(), &answer), E_FAIL);
  EXPECT_EQ(answer, nullptr);
}

}  // namespace
