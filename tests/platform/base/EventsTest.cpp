#include <gtest/gtest.h>

#include <functional>

#include "platform/base/Events.h"
#include "platform/base/TObject.h"

namespace velmora {
namespace {

using TKeyHandler = TEvent<void(TObject* Sender, int& Key)>;

TEST(Events, AnUnassignedEventIsOnePointerAndEmpty) {
  static_assert(sizeof(TNotifyEvent) == sizeof(void*));
  TNotifyEvent e;
  EXPECT_FALSE(e);
  EXPECT_TRUE(e == nullptr);
  EXPECT_EQ(e.MethodName(), "");
  EXPECT_EQ(e.MethodData(), nullptr);
  EXPECT_FALSE(e.Handler());
  EXPECT_THROW(e(nullptr), std::bad_function_call);
}

TEST(Events, AssignCallAndClear) {
  int calls = 0;
  TKeyHandler e = [&](TObject*, int& key) { key *= 2, ++calls; };
  ASSERT_TRUE(e);
  EXPECT_TRUE(e != nullptr);
  int key = 21;
  e(nullptr, key);
  EXPECT_EQ(key, 42) << "reference parameters reach the handler";
  e.Handler()(nullptr, key);
  EXPECT_EQ(calls, 2);
  e = nullptr;
  EXPECT_FALSE(e);
  // An empty std::function clears as nullptr does, whatever was bound.
  e.BindMethod([](TObject*, int&) {}, "Form1KeyDown", nullptr);
  e = std::function<void(TObject*, int&)>();
  EXPECT_FALSE(e);
  EXPECT_EQ(e.MethodName(), "");
  e.BindMethod(std::function<void(TObject*, int&)>(), "Form1KeyDown", nullptr);
  EXPECT_FALSE(e) << "a name without a handler binds nothing";
}

TEST(Events, CopiesAreIndependentAndMovesHandOver) {
  TObject owner;
  int calls = 0;
  TNotifyEvent a;
  a.BindMethod([&](TObject*) { ++calls; }, "Button1Click", &owner);
  TNotifyEvent b = a;
  EXPECT_TRUE(b.SameMethod(a));
  EXPECT_EQ(b.MethodData(), &owner);
  a = [](TObject*) {};
  EXPECT_EQ(a.MethodName(), "") << "another handler forgets the name";
  EXPECT_FALSE(a.SameMethod(b));
  b(nullptr);
  EXPECT_EQ(calls, 1) << "the copy kept its own handler";

  TNotifyEvent c = std::move(b);
  EXPECT_FALSE(b);
  EXPECT_EQ(c.MethodName(), "Button1Click");
  a = c;
  c = nullptr;
  EXPECT_EQ(a.MethodName(), "Button1Click");
  a(nullptr);
  EXPECT_EQ(calls, 2);
  a = a;
  EXPECT_TRUE(a) << "assigning an event to itself keeps it";
  TNotifyEvent empty;
  a = empty;
  EXPECT_FALSE(a);
  EXPECT_FALSE(TNotifyEvent().SameMethod(TNotifyEvent())) << "unbound events name no method";
}

}  // namespace
}  // namespace velmora
