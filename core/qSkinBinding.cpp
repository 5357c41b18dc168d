// The cache every skin binding keeps.
#include "core/qSkinBinding.h"

#include "platform/controls/TControl.h"
#include "platform/graphics/DC.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {

TqSkinBinding::~TqSkinBinding() {
  if (Region != nullptr) DeleteObject(Region);
}

void TqSkinBinding::MakeCache() {
  if (FCacheBmp) return;
  FCacheBmp = std::make_unique<TBitmap>();
  FCacheBmp->SetPixelFormat(pf24bit);
}

void TqSkinBinding::SizeCache(int width, int height) {
  if (!FCacheBmp) return;
  if (FCacheBmp->PixelFormat() != pf24bit) FCacheBmp->SetPixelFormat(pf24bit);
  if (FCacheBmp->Width() != width || FCacheBmp->Height() != height) FCacheBmp->SetSize(width, height);
}

void TqSkinBinding::BlitCache(HDC dc, int x, int y, int w, int h) const {
  // The pixels alone: a copy needs none of a canvas's state.
  if (dc != nullptr && FCacheBmp && !FCacheBmp->Empty()) BitBlt(dc, x, y, w, h, *FCacheBmp, x, y, SRCCOPY);
}

void TqSkinBinding::AnswerGetCache(bool ready) const {
  ParentCache = TqCacheInfo{};
  if (!FCacheBmp) return;
  ParentCache.Bmp = FCacheBmp.get();
  ParentCache.Ready = ready;
}

bool PassToStyle(TControl& control, TqSkinBinding* binding, TMessage& m) {
  if (!binding || !binding->HandleMessage(m)) return false;
  if (m.Msg == CM_MOUSEENTER && control.OnMouseEnter) control.OnMouseEnter(&control);
  if (m.Msg == CM_MOUSELEAVE && control.OnMouseLeave) control.OnMouseLeave(&control);
  return true;
}

}  // namespace velmora
