#pragma once
// Small controls that carry the core's style objects the way the pack's
// controls do, a headless session per test, and helpers to fill the skin
// tables by hand.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/qCommonData.h"
#include "core/qLookActive.h"
#include "core/qLookEdits.h"
#include "core/qSkinnedControl.h"
#include "platform/controls/Controls.h"
#include "platform/controls/HeadlessSession.h"
#include "platform/graphics/TBitmap.h"
#include "skin/qMaskData.h"

namespace velmora::test {

// A container with a passive-background style (a panel: kind 51). It
// answers QM_GETCACHE with its cache and paints its children's shadows.
class TqTestPanel : public TCustomControl {
  VELMORA_CLASS(TqTestPanel, TCustomControl)
 public:
  explicit TqTestPanel(TComponent* owner);
  ~TqTestPanel() override;
  TqPassiveBGStyle* qLook() const { return FStyle.get(); }
  int CacheRebuilds = 0;

 protected:
  void WndProc(TMessage& m) override;
  void Paint() override;

 private:
  std::unique_ptr<TqPassiveBGStyle> FStyle;
};

// A button-like control with an active-background style (kind 91) and a
// fade timer.
class TqTestButton : public TCustomControl, public IqStyleHost, public IqFadeHost {
  VELMORA_CLASS(TqTestButton, TCustomControl)
 public:
  explicit TqTestButton(TComponent* owner);
  ~TqTestButton() override;
  TqActiveBGStyle* qLook() const { return FStyle.get(); }
  TFadeTimer* FadeTimer() const { return FTimer.get(); }
  int CacheRebuilds = 0;
  std::vector<int> PaintOrderLog;  // SkinIndex seen at each cache rebuild

  // IqStyleHost
  void StyleStartFade(bool fadeIn) override { FTimer->StartFade(fadeIn); }
  // IqFadeHost
  TqGenStyle* FadeStyle() override { return FStyle.get(); }
  TBitmap* FadeBitmap() override { return &FFadeBmp; }
  int& FadeStep() override { return FFadeStep; }
  void FadePaintCache() override { PaintCache(); }

 protected:
  void WndProc(TMessage& m) override;
  void Paint() override;

 private:
  void PaintCache();
  std::unique_ptr<TqActiveBGStyle> FStyle;
  std::unique_ptr<TFadeTimer> FTimer;
  TBitmap FFadeBmp;
  int FFadeStep = 0;
};

// A control bound through a bare TqCommonData (kind 9, a colour-box-like
// control) that stands on the control skeleton and paints its section with
// the border mask cutting its region, as the families with a bare binding
// (scroll bars, tabs) do.
class TqTestBound : public TqSkinnedControl<TCustomControl, TqCommonData> {
  VELMORA_CLASS(TqTestBound, TCustomControl)
 public:
  explicit TqTestBound(TComponent* owner);
  TqCommonData* CommonData() const { return qLook(); }
  int CacheRebuilds = 0;

 protected:
  void PaintParts(TBitmap* B, TCanvas& C, HRGN Region) override;
  bool ShapesWindow() const override { return SectionIndexValid(FLook->SkinIndex); }
};

// An edit-like control with a TqLook (kind 3).
class TqTestEdit : public TCustomControl {
  VELMORA_CLASS(TqTestEdit, TCustomControl)
 public:
  explicit TqTestEdit(TComponent* owner);
  ~TqTestEdit() override;
  TqLook* qLook() const { return FStyle.get(); }

 protected:
  void WndProc(TMessage& m) override;
  void KeyDown(int& Key, TShiftState Shift) override;

 private:
  std::unique_ptr<TqLook> FStyle;
};

// Fills the skin tables by hand for one test and empties them afterwards.
class TSkinTables {
 public:
  TSkinTables();
  ~TSkinTables();
  // A section row (name as given) with a flat colour.
  TqGeneralData& AddSection(const String& name, TColor color);
  // A mask entry; the bitmap is copied.
  void AddMask(const String& section, const String& property, const TBitmap& bmp,
               TColor transparent = SkinTransparentColor);
  void SetActive(bool v) { SkinData.Active = v; }
};

// A solid 24-bit bitmap.
std::unique_ptr<TBitmap> SolidBitmap(int w, int h, TColor color);
// The B, G, R of a pixel of a 24-bit bitmap as 0x00RRGGBB.
uint32_t PixelRGB(const TBitmap& bmp, int x, int y);
// 0x00RRGGBB of a TColor (red in the low byte).
uint32_t RGBOf(TColor c);

class CoreTest : public ::testing::Test {
 protected:
  CoreTest();
  ~CoreTest() override;
  THeadlessSession session;
  TForm* form = nullptr;
  // The screen pixel at (x, y) of a control's client area, after a flush.
  uint32_t ScreenPixel(const TControl* c, int x, int y);
};

}  // namespace velmora::test
