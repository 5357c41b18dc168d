#pragma once
// Unit start-up and shut-down in a defined order. Globals that must outlive
// every form and component (the skin store, resource bitmaps, caches) are
// created by a unit's initialisation and released by its finalisation, not
// by C++ static constructors and destructors, whose order across files is
// unspecified.
//
//   // qGraphUtils.cpp
//   static void InitBorders() { ... load BORD1..BORD6 ... }
//   static void FreeBorders() { ... }
//   VELMORA_UNIT(qGraphUtils, kUnitOrderPackGraphics, InitBorders, FreeBorders)
//
// The application object calls InitializeUnits() when it starts and
// FinalizeUnits() when it ends (tests may use TUnitsScope). Units start in
// ascending order (then in registration order) and end in the reverse order;
// only units that started are finalised.
#include <string>
#include <vector>

namespace velmora {

using TUnitProc = void (*)();

// Suggested orders, one band per layer.
constexpr int kUnitOrderPlatform = 100;
constexpr int kUnitOrderFoundation = 200;
constexpr int kUnitOrderPackGraphics = 300;
constexpr int kUnitOrderSkin = 400;
constexpr int kUnitOrderCore = 500;
constexpr int kUnitOrderControls = 600;
constexpr int kUnitOrderApplication = 900;

void RegisterUnit(const char* Name, int Order, TUnitProc Initialize, TUnitProc Finalize);
// Runs the initialisations not yet run. A unit registered after start-up
// (a library loaded late) starts with the next call.
void InitializeUnits();
// Runs the finalisations of the started units, last started first.
void FinalizeUnits();
bool UnitStarted(const char* Name);
std::vector<std::string> StartedUnits();

struct TUnitRegistrar {
  TUnitRegistrar(const char* name, int order, TUnitProc init, TUnitProc fini) {
    RegisterUnit(name, order, init, fini);
  }
};

// Starts the units for its lifetime.
class TUnitsScope {
 public:
  TUnitsScope() { InitializeUnits(); }
  ~TUnitsScope() { FinalizeUnits(); }
  TUnitsScope(const TUnitsScope&) = delete;
  TUnitsScope& operator=(const TUnitsScope&) = delete;
};

}  // namespace velmora

#define VELMORA_UNIT(Name, Order, Init, Fini) \
  static const ::velmora::TUnitRegistrar velmoraUnit_##Name{#Name, Order, Init, Fini};
