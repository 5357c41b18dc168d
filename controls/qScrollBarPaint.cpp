// Painting of the skinned scroll bar, into its cache (the whole picture):
//
//   track parts over the background behind the bar (the parent's or the
//   background owner's) -> buttons -> slider, each over what is painted
//   already -> a disabled bar fades toward its track colour instead of
//   showing a slider -> one copy to the window
#include "controls/qScrollBarLooks.h"
#include "graphics/qAlphaGraph.h"
#include "graphics/qGraphUtils.h"
#include "platform/controls/TForm.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {

namespace {

// How far the disabled picture keeps its own pixels, in percent.
constexpr int kDisabledFadeLevel = 60;

}  // namespace

// ---- the parts' looks

const char* TqScrollBarLooks::SectionName(TqScrollPart part, bool vertical) noexcept {
  static constexpr const char* kNames[2][kScrollPartCount] = {
      {"SCROLLBTNLEFT", "SCROLLBTNRIGHT", "SCROLLBAR1H", "SCROLLBAR2H", "SCROLLSLIDERH"},
      {"SCROLLBTNTOP", "SCROLLBTNBOTTOM", "SCROLLBAR1V", "SCROLLBAR2V", "SCROLLSLIDERV"}};
  return kNames[vertical ? 1 : 0][size_t(part)];
}

void TqScrollBarLooks::Refresh(bool vertical) {
  const uint64_t generation = SkinGeneration();
  if (FResolved && FGeneration == generation && FVertical == vertical) return;
  FResolved = true;
  FGeneration = generation;
  FVertical = vertical;
  for (int i = 0; i < kScrollPartCount; ++i)
    FParts[size_t(i)] = ResolveSectionPart(SectionName(TqScrollPart(i), vertical));
}

int TqScrollBarLooks::StretchLength(TqScrollPart part) const {
  const TqSectionPart& p = Part(part);
  TBitmap* mask = p.Normal.BorderMask;
  if (p.Section < 0 || !p.ReservedBoolean || !mask) return 0;
  return FVertical ? mask->Height() / 2 : mask->Width() / 3;
}

TqScrollBarLooks& TqScrollBar::Looks() const {
  if (!FLooks) FLooks = std::make_unique<TqScrollBarLooks>();
  FLooks->Refresh(FKind == sbVertical);
  return *FLooks;
}

void TqScrollBar::ButtonPaintLengths(TqScrollBarMetrics& m) const {
  const TqScrollBarLooks& looks = Looks();
  m.FirstButtonPaintLength = looks.StretchLength(spFirstButton);
  m.SecondButtonPaintLength = looks.StretchLength(spSecondButton);
}

// ---- painting

bool TqScrollBar::PaintsItself() const {
  return Skinned();
}

void TqScrollBar::PaintWindow(HDC dc) {
  if (FPaintLocked) {
    FPaintSkipped = true;  // made up when the lock goes
    return;
  }
  TqSkinnedControl::PaintWindow(dc);
}

TqCacheInfo TqScrollBar::BackgroundBehind() const {
  if (!FBackgroundOwner) return FLook->GetParentCache();
  ParentCache.Ready = false;
  auto* windowed = dynamic_cast<TWinControl*>(FBackgroundOwner);
  if (windowed && windowed->HandleAllocated())
    SendMessage(windowed->HandleValue(), QM_GETCACHE, 0, 0);
  else
    FBackgroundOwner->Perform(QM_GETCACHE, 0, 0);
  TqCacheInfo info = ParentCache;  // valid only until the next send
  // A form's cache holds its children at their own coordinates (plus the
  // client offset); any other owner is the bar's sibling.
  if (!dynamic_cast<TCustomForm*>(FBackgroundOwner)) {
    info.X -= FBackgroundOwner->Left();
    info.Y -= FBackgroundOwner->Top();
  }
  return info;
}

void TqScrollBar::PaintTrack(TBitmap* B, const TqScrollBarLayout& l, const TqCacheInfo& behind) {
  const TqScrollBarLooks& looks = Looks();
  for (TqScrollPart part : {spFirstTrack, spSecondTrack}) {
    const TRect r = part == spFirstTrack ? l.FirstTrack : l.SecondTrack;
    if (r.IsEmpty()) continue;
    const TPoint offset{Left() + r.Left, Top() + r.Top};
    const TqSectionPart& p = looks.Part(part);
    if (p.Section < 0) {
      // A part without a section shows what lies behind the bar.
      TqBackgroundLook see;
      see.Color = Color();
      see.Transparency = 100;
      PaintBackgroundLook(see, behind, r, offset, B);
      continue;
    }
    const int own = FPartState[size_t(part)];
    const int state = Enabled() ? (own != 0 ? own : TrackRestState()) : 0;
    PaintItemLook(state != 0 ? p.Hot : p.Normal, behind, true, state, r, offset, B);
  }
}

void TqScrollBar::PaintOver(TBitmap* B, TqScrollPart part, const TRect& paint, const TRect& glyphArea,
                            bool shift) {
  const TqSectionPart& p = Looks().Part(part);
  if (p.Section < 0 || paint.IsEmpty()) return;
  const int state = FPartState[size_t(part)];
  // The part lies over what is painted already.
  const TqCacheInfo below{B, 0, 0, true};
  PaintItemLook(state != 0 ? p.Hot : p.Normal, below, true, state, paint, paint.TopLeft(), B);
  if (!p.Glyph) return;
  // The glyph is centred on the unstretched part and left out when one of
  // its states is as long as the part along the bar's axis, or longer.
  const int gw = p.Glyph->Width() / 3, gh = p.Glyph->Height() / 2;
  const bool vertical = FKind == sbVertical;
  if ((vertical ? gh : gw) >= (vertical ? glyphArea.Height() : glyphArea.Width())) return;
  TPoint at{glyphArea.Left + (glyphArea.Width() - gw) / 2, glyphArea.Top + (glyphArea.Height() - gh) / 2};
  if (at.X < 0 || at.Y < 0) return;
  if (shift) at = {at.X + 1, at.Y + 1};
  DrawGlyphMask(B, p.Glyph, at, p.GlyphKey, state);
}

void TqScrollBar::PaintParts(TBitmap* B, TCanvas&, HRGN) {
  FNeedsRepaint = false;
  const TqScrollBarLayout l = Layout();
  PaintTrack(B, l, BackgroundBehind());
  PaintOver(B, spFirstButton, l.FirstButtonPaint, l.FirstButton, false);
  PaintOver(B, spSecondButton, l.SecondButtonPaint, l.SecondButton, false);
  if (Enabled()) {
    PaintOver(B, spSlider, l.Slider, l.Slider, FPartState[spSlider] == 2);
    return;
  }
  // Disabled: no slider; the whole picture fades toward the track's colour
  // (the second track's when the first has no section).
  const TqScrollBarLooks& looks = Looks();
  TColor color = clBtnFace;
  if (looks.Part(spFirstTrack).Section >= 0)
    color = looks.Part(spFirstTrack).Color;
  else if (looks.Part(spSecondTrack).Section >= 0)
    color = looks.Part(spSecondTrack).Color;
  FadeRect(B, Rect(0, 0, B->Width(), B->Height()), kDisabledFadeLevel, 0, 0, color);
}

}  // namespace velmora
