// The picture dialog's preview.
#include <algorithm>

#include "platform/base/Properties.h"
#include "platform/controls/FileDialogs_p.h"

namespace velmora {

TDialogPreview::TDialogPreview(TComponent* AOwner) : TGraphicControl(AOwner) {
  FWidth = 150;
  FHeight = 150;
}

void TDialogPreview::ShowFile(const String& FileName) {
  try {
    FPicture.LoadFromFile(FileName);
  } catch (const Exception&) {
    FPicture.Assign(nullptr);
  }
  Invalidate();
}

void TDialogPreview::Paint() {
  TCanvas& c = *Canvas();
  TRect r = ClientRect();
  c.Brush().SetColor(clBtnFace);
  c.FillRect(r);
  DrawEdge(c.BlitHandle(), &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
  if (FPicture.Empty()) {
    c.RequiredState();
    SetBkMode(c.Handle(), TRANSPARENT);
    SetTextColor(c.Handle(), clGrayText);
    DrawText(c.Handle(), "No preview", &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  // Scaled down to fit, keeping its shape; a small picture keeps its size.
  const int w = FPicture.Width(), h = FPicture.Height();
  const double scale = std::min({1.0, double(r.Width()) / w, double(r.Height()) / h});
  const int sw = std::max(1, int(w * scale)), sh = std::max(1, int(h * scale));
  const TRect dst = Bounds(r.Left + (r.Width() - sw) / 2, r.Top + (r.Height() - sh) / 2, sw, sh);
  c.StretchDraw(dst, *FPicture.Graphic());
}

VELMORA_REGISTER_CLASS(TDialogPreview)

}  // namespace velmora
