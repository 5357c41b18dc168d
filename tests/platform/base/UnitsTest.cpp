/*
 * Checks that units start by order number and end in reverse. The start and end functions append
 * to one shared log, which each test clears first, and the two units are registered before the
 * tests run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Units.h"

namespace velmora {
namespace {

std::vector<std::string>& Log() {
  // A local static is built on first use, so the log is ready whenever a unit function needs it.
  static std::vector<std::string> log;
  return log;
}

void InitSkin() {
  Log().push_back("init skin");
}
void FiniSkin() {
  Log().push_back("fini skin");
}
void InitGraphics() {
  Log().push_back("init graphics");
}
void FiniGraphics() {
  Log().push_back("fini graphics");
}

// Registered out of order on purpose: the order numbers decide.
VELMORA_UNIT(TestSkin, kUnitOrderSkin, InitSkin, FiniSkin)
VELMORA_UNIT(TestGraphics, kUnitOrderPackGraphics, InitGraphics, FiniGraphics)

TEST(Units, StartInOrderEndInReverse) {
  Log().clear();
  {
    TUnitsScope units;
    EXPECT_TRUE(UnitStarted("TestSkin"));
    InitializeUnits();  // a second call starts nothing twice
  }
  EXPECT_EQ(Log(), (std::vector<std::string>{"init graphics", "init skin", "fini skin", "fini graphics"}));
  EXPECT_FALSE(UnitStarted("TestGraphics"));
  FinalizeUnits();  // nothing started: nothing runs
  EXPECT_EQ(Log().size(), 4u);
}

TEST(Units, LateRegistrationStartsWithTheNextCall) {
  Log().clear();
  InitializeUnits();
  RegisterUnit(
      "TestLate", kUnitOrderPlatform, [] { Log().push_back("init late"); },
      [] { Log().push_back("fini late"); });
  // Starts just the new unit, as the others already run. It started last, so it ends first.
  InitializeUnits();
  FinalizeUnits();
  EXPECT_EQ(Log(), (std::vector<std::string>{"init graphics", "init skin", "init late", "fini late",
                                             "fini skin", "fini graphics"}));
}

}  // namespace
}  // namespace velmora
