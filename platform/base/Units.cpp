/*
 * Keeps one process-wide table of units and a stack of the indexes of those started. Registration
 * only adds an entry; InitializeUnits sorts, runs and pushes, and FinalizeUnits pops until the
 * stack is empty. There is no locking.
 */
#include "platform/base/Units.h"

#include <algorithm>
#include <cstring>

namespace velmora {

namespace {

struct Unit {
  std::string Name;
  int Order;
  size_t Sequence;
  TUnitProc Initialize;
  TUnitProc Finalize;
  bool Started = false;
};

struct UnitTable {
  std::vector<Unit> units;
  std::vector<size_t> started;  // indexes in start order
};

UnitTable& Table() {
  // Created on first use, because registrars run from static constructors in other files, possibly
  // before this file's own globals exist.
  static UnitTable table;
  return table;
}

}  // namespace

void RegisterUnit(const char* Name, int Order, TUnitProc Initialize, TUnitProc Finalize) {
  UnitTable& t = Table();
  for (const Unit& u : t.units) {
    if (u.Name == Name) return;  // registered once
  }
  t.units.push_back({Name, Order, t.units.size(), Initialize, Finalize});
}

void InitializeUnits() {
  UnitTable& t = Table();
  // Indexes are sorted, not the units, since started refers to positions in units. A unit
  // registered by a running initialisation waits for the next call.
  std::vector<size_t> order(t.units.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return t.units[a].Order < t.units[b].Order; });
  for (size_t i : order) {
    if (t.units[i].Started) continue;
    // Marked first, so a failing initialisation is still finalised.
    t.units[i].Started = true;
    t.started.push_back(i);
    if (t.units[i].Initialize) t.units[i].Initialize();
  }
}

void FinalizeUnits() {
  UnitTable& t = Table();
  while (!t.started.empty()) {
    size_t i = t.started.back();
    // Popped and unmarked before the call, so a finalisation that throws is not run again by a
    // later call.
    t.started.pop_back();
    t.units[i].Started = false;
    if (t.units[i].Finalize) t.units[i].Finalize();
  }
}

bool UnitStarted(const char* Name) {
  for (const Unit& u : Table().units) {
    if (u.Name == Name) return u.Started;
  }
  return false;
}

std::vector<std::string> StartedUnits() {
  std::vector<std::string> names;
  for (size_t i : Table().started) names.push_back(Table().units[i].Name);
  return names;
}

}  // namespace velmora
