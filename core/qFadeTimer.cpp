// TFadeTimer: blends a control's previous picture into its new one frame by
// frame, from the message loop.
#include <algorithm>

#include "core/qLookActive.h"
#include "graphics/qAlphaGraph.h"
#include "platform/controls/TApplication.h"
#include "platform/controls/TWinControl.h"
#include "platform/graphics/DC.h"
#include "platform/graphics/SavedDC.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TFadeTimer)

TFadeTimer::TFadeTimer(TControl* control, IqFadeHost* host, bool onWindowDC)
    : TTimer(nullptr), FControl(control), FHost(host), FOnWindowDC(onWindowDC) {
  SetEnabled(false);
}

TFadeTimer::~TFadeTimer() {
  SetEnabled(false);
}

void TFadeTimer::SetDirection(int v) {
  FDirection = v;
  SetEnabled(v != fdNone);
}

int TFadeTimer::FadeLevel(int step, int iterations) noexcept {
  if (iterations <= 0) return 0;
  // The product first, so the last frame of a fade in is the new picture.
  return std::clamp(255 - (step * 255 / iterations), 0, 255);
}

void TFadeTimer::StartFade(bool fadeIn) {
  TqGenStyle* style = FHost ? FHost->FadeStyle() : nullptr;
  if (style == nullptr || style->CacheBmp() == nullptr) return;
  const TqStyleLook look = style->Look();
  if (!look.FadingEnabled) return;
  if (TBitmap* saved = FHost->FadeBitmap()) saved->Assign(*style->CacheBmp());
  FHost->FadePaintCache();
  SetEnabled(false);
  // A timer of 0 ms would never run: the shortest interval is 1 ms.
  const int interval = fadeIn ? look.FadingIntervalIn : look.FadingIntervalOut;
  SetInterval(unsigned(std::max(1, interval)));
  if (fadeIn) FHost->FadeStep() = 1;
  SetDirection(fadeIn ? fdIn : fdOut);
}

void TFadeTimer::Timer() {
  Step();
  TTimer::Timer();
}

void TFadeTimer::Finish() {
  SetDirection(fdNone);
  // The next fade saves the picture it leaves anew: the pixels can go.
  if (TBitmap* saved = FHost->FadeBitmap()) saved->SetSize(0, 0);
  if (TqGenStyle* style = FHost->FadeStyle(); style != nullptr && !SkinUpdating) style->BGChanged = true;
  FControl->Repaint();
}

void TFadeTimer::Step() {
  if (FControl == nullptr || FHost == nullptr || FControl->ComponentState().Contains(csDestroying) ||
      (Application != nullptr && Application->Terminated())) {
    SetDirection(fdNone);
    return;
  }
  TqGenStyle* style = FHost->FadeStyle();
  TBitmap* saved = FHost->FadeBitmap();
  int& step = FHost->FadeStep();
  const int n = style != nullptr ? style->Look().FadingIterations : 0;
  if (style == nullptr || saved == nullptr || style->CacheBmp() == nullptr || n <= 0) {
    // Nothing to blend (no pictures, no steps): show the final state.
    Finish();
    return;
  }
  if (step > n) {
    --step;
    Finish();
  } else if (step < 0) {
    ++step;
    Finish();
  }
  if (FDirection == fdNone) {
    SetEnabled(false);
    return;
  }
  TBitmap* cache = style->CacheBmp();
  if (saved->Width() != cache->Width() || saved->Height() != cache->Height()) {
    Finish();
    return;
  }
  const uint32_t level = TripleLevel(unsigned(FadeLevel(step, n)));
  TBitmap frame;
  if (FDirection == fdIn) {
    frame.Assign(*saved);
    BlendBitmaps(&frame, cache, level);
    DrawFrame(&frame);
    ++step;
  } else {
    frame.Assign(*cache);
    BlendBitmaps(&frame, saved, level);
    DrawFrame(&frame);
    --step;
  }
}

void TFadeTimer::DrawFrame(TBitmap* frame) {
  auto* w = dynamic_cast<TWinControl*>(FControl);
  if (w == nullptr || !w->HandleAllocated()) return;
  HDC dc = GetDC(w->Handle());
  if (dc == nullptr) return;
  // A track bar's frame goes through the window DC with its state kept; a
  // button's canvas takes the same DC, so both paths are one copy.
  {
    TSavedDC saved(dc);
    BitBlt(dc, 0, 0, frame->Width(), frame->Height(), frame->Canvas().Handle(), 0, 0, SRCCOPY);
  }
  ReleaseDC(w->Handle(), dc);
  (void)FOnWindowDC;
}

}  // namespace velmora
