#pragma once
// TSavedDC: a device context's state saved for the length of a scope. The
// state (origin, clip, selected objects, colours, modes) comes back when the
// saver goes, also when the code between raises; Restore brings it back
// earlier. A null DC, or a save that failed, restores nothing.
#include "platform/graphics/DC.h"

namespace velmora {

class TSavedDC {
 public:
  explicit TSavedDC(HDC dc) : FDC(dc), FLevel(dc ? SaveDC(dc) : 0) {}
  TSavedDC(const TSavedDC&) = delete;
  TSavedDC& operator=(const TSavedDC&) = delete;
  ~TSavedDC() { Restore(); }

  // Back to the saved state now (every state saved after it goes too); the
  // saver then has nothing left to restore.
  void Restore() {
    if (FLevel) RestoreDC(FDC, FLevel);
    FLevel = 0;
  }
  // Whether a state is held for restoring.
  bool Saved() const { return FLevel != 0; }

 private:
  HDC FDC;
  int FLevel;
};

}  // namespace velmora
