/*
 * Builds a modal colour form whose grid, swatch and three channel bars all edit or show one shared
 * 24-bit value. A click in the grid or on a bar goes through TColorDialogState::Set, which stores
 * the colour and invalidates each watcher, so the controls never talk to each other. Programs
 * enter through the dialog service, while RunColorDialogForm creates the form, shows it and reads
 * the value back before the form is freed.
 */
#include "platform/controls/ColorDialog.h"

#include <memory>

#include "platform/base/Properties.h"
#include "platform/base/SysUtils.h"
#include "platform/controls/TButton.h"
#include "platform/controls/TLabel.h"

namespace velmora {

namespace {

constexpr int kCell = 20;
constexpr int kCols = 8;
// One column for each of the 256 channel values plus a one-pixel frame on both sides, so value v
// is drawn at x = v + 1.
constexpr int kBarWidth = 256 + 2;

// What the controls of one dialog share: the colour being edited.
struct TColorDialogState {
  TColor Value = clBlack;
  std::vector<TControl*> Watchers;  // repainted when Value changes
  void Set(TColor c) {
    // Reduced to plain RGB so that the grid can compare it with its cells by equality and the bars
    // can shift channels out of it.
    Value = ColorToRGB(c) & 0xFFFFFF;
    for (TControl* w : Watchers) w->Invalidate();
  }
};

// The grid of basic colours: a click picks a cell.
class TColorGrid : public TGraphicControl {
  VELMORA_CLASS(TColorGrid, TGraphicControl)
 public:
  TColorGrid(TComponent* AOwner, TColorDialogState* state) : TGraphicControl(AOwner), FState(state) {
    // With 48 colours this gives 6 rows and a height of 120. The number of colours has to stay a
    // multiple of kCols, or a partial last row would fall below the control.
    int rows = static_cast<int>(BasicDialogColors().size()) / kCols;
    FWidth = kCols * kCell;
    FHeight = rows * kCell;
  }

 protected:
  void Paint() override {
    TCanvas& c = *Canvas();
    const auto& colors = BasicDialogColors();
    for (size_t i = 0; i < colors.size(); ++i) {
      TRect r =
          Bounds(static_cast<int>(i % kCols) * kCell, static_cast<int>(i / kCols) * kCell, kCell, kCell);
      c.Brush().SetColor(clBlack);
      c.FrameRect(r);
      InflateRect(r, -1, -1);
      if (colors[i] == FState->Value) {
        c.Brush().SetColor(clWhite);
        c.FrameRect(r);
        InflateRect(r, -1, -1);
      }
      c.Brush().SetColor(colors[i]);
      c.FillRect(r);
    }
  }
  void MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) override {
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    // Negative positions are dropped first, because -5 / kCell is 0 and would otherwise pick a
    // cell in the first column or row.
    if (Button != mbLeft || X < 0 || Y < 0) return;
    // For example X = 45, Y = 25 gives 1 * 8 + 2 = 10, the pure yellow. The X test on the next
    // line stops a point right of the last column from counting as a cell of the next row.
    size_t i = static_cast<size_t>(Y / kCell * kCols + X / kCell);
    if (X < kCols * kCell && i < BasicDialogColors().size()) FState->Set(BasicDialogColors()[i]);
  }

 private:
  TColorDialogState* FState;
};

// One channel bar (0 red, 1 green, 2 blue): a click or drag sets the value
// from the x position; the value is written beside the bar.
class TChannelBar : public TGraphicControl {
  VELMORA_CLASS(TChannelBar, TGraphicControl)
 public:
  TChannelBar(TComponent* AOwner, TColorDialogState* state, int channel)
      : TGraphicControl(AOwner), FState(state), FChannel(channel) {
    FWidth = kBarWidth + 40;
    FHeight = 16;
  }
  int Value() const { return (FState->Value >> (8 * FChannel)) & 0xFF; }
  void SetValue(int v) {
    v = v < 0 ? 0 : v > 255 ? 255 : v;
    // Clears this channel's byte and then puts v in its place, leaving the other two alone.
    // Setting green (channel 1) to 0xFF in 0x804020 gives 0x800020, then 0x80FF20.
    TColor c = FState->Value & ~(0xFF << (8 * FChannel));
    FState->Set(c | (v << (8 * FChannel)));
  }

 protected:
  void Paint() override {
    TCanvas& c = *Canvas();
    for (int x = 0; x < 256; ++x) {
      // Each column shows the colour that a click there would produce, with the other two channels
      // at their current values. This is why a bar must be repainted when another bar changes.
      c.Brush().SetColor((FState->Value & ~(0xFF << (8 * FChannel))) | (x << (8 * FChannel)));
      c.FillRect({x + 1, 1, x + 2, FHeight - 1});
    }
    c.Brush().SetColor(clBlack);
    c.FrameRect({0, 0, kBarWidth, FHeight});
    int v = Value();
    c.Brush().SetColor(clWhite);
    // The marker is three pixels wide and centred on column v + 1, where the value v is drawn.
    c.FillRect({v, 0, v + 3, FHeight});
    c.Font().SetColor(clBlack);
    c.RequiredState();
    SetBkMode(c.Handle(), TRANSPARENT);
    TRect t{kBarWidth + 6, 0, FWidth, FHeight};
    static const char* names[] = {"R ", "G ", "B "};
    DrawText(c.Handle(), String(names[FChannel]) + IntToStr(v), &t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  }
  void MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) override {
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    // Undoes the one-pixel frame: X = 129 sets 128. On the frame itself X - 1 is -1 or 256, which
    // SetValue clamps to 0 or 255. The number beside the bar does not react.
    if (Button == mbLeft && X < kBarWidth) SetValue(X - 1);
  }
  void MouseMove(TShiftState Shift, int X, int Y) override {
    TGraphicControl::MouseMove(Shift, X, Y);
    if (Shift.Contains(ssLeft) && X < kBarWidth) SetValue(X - 1);
  }

 private:
  TColorDialogState* FState;
  int FChannel;
};

// The preview of the colour being edited.
class TColorSwatch : public TGraphicControl {
  VELMORA_CLASS(TColorSwatch, TGraphicControl)
 public:
  TColorSwatch(TComponent* AOwner, TColorDialogState* state) : TGraphicControl(AOwner), FState(state) {
    FWidth = 60;
    FHeight = 40;
  }

 protected:
  void Paint() override {
    TCanvas& c = *Canvas();
    c.Brush().SetColor(clBlack);
    c.FrameRect(ClientRect());
    c.Brush().SetColor(FState->Value);
    TRect r = ClientRect();
    InflateRect(r, -1, -1);
    c.FillRect(r);
  }

 private:
  TColorDialogState* FState;
};

// The form keeps the shared state alive as long as it lives.
class TColorDialogForm : public TForm {
  VELMORA_CLASS(TColorDialogForm, TForm)
 public:
  explicit TColorDialogForm(TComponent* AOwner) : TForm(AOwner) {}
  // The child controls hold plain pointers to this member, so it must not be moved or replaced
  // while they exist.
  TColorDialogState State;
};

}  // namespace

VELMORA_REGISTER_CLASS(TColorGrid)
VELMORA_REGISTER_CLASS(TChannelBar)
VELMORA_REGISTER_CLASS(TColorSwatch)
VELMORA_REGISTER_CLASS(TColorDialogForm)
VELMORA_REGISTER_CLASS(TColorDialog,
                       Publish::Color("Color", &TColorDialog::Color, &TColorDialog::SetColor, clBlack))

const std::vector<TColor>& BasicDialogColors() {
  // Six rows from light to dark over eight hues, then the greys.
  static const std::vector<TColor> colors = [] {
    std::vector<TColor> v;
    const int hues[8][3] = {{255, 0, 0},   {255, 128, 0}, {255, 255, 0}, {0, 255, 0},
                            {0, 255, 255}, {0, 0, 255},   {255, 0, 255}, {128, 64, 0}};
    // Rows: half way to white, the pure hue, then three steps toward black.
    const int lighten[5] = {50, 0, 0, 0, 0};
    const int keep[5] = {100, 100, 75, 50, 25};
    for (int row = 0; row < 5; ++row)
      for (const auto& h : hues) {
        int c[3];
        // Integer steps: lighten moves each channel toward 255, then keep scales it toward 0. Red
        // in row 0 becomes 255, 127, 127; in row 2 it becomes 191, 0, 0.
        for (int k = 0; k < 3; ++k) c[k] = (h[k] + (255 - h[k]) * lighten[row] / 100) * keep[row] / 100;
        v.push_back(RGB(c[0], c[1], c[2]));
      }
    // Eight greys from black (g = 0) to white (g = 7); g = 3 gives 109 in each channel.
    for (int g = 0; g < 8; ++g) v.push_back(RGB(255 * g / 7, 255 * g / 7, 255 * g / 7));
    return v;
  }();
  return colors;
}

TForm* CreateColorDialogForm(TColor Initial) {
  auto* dialog = new TColorDialogForm(nullptr);
  std::unique_ptr<TForm> form(dialog);  // freed if building it fails
  form->SetCaption("Color");
  form->SetPosition(poScreenCenter);
  form->SetBorderStyle(bsDialog);
  TColorDialogState* state = &dialog->State;
  // Assigned directly rather than through Set, since there are no watchers to repaint yet.
  state->Value = ColorToRGB(Initial) & 0xFFFFFF;
  auto* grid = new TColorGrid(form.get(), state);
  grid->SetParent(form.get());
  grid->SetBounds(10, 10, grid->Width(), grid->Height());
  auto* swatch = new TColorSwatch(form.get(), state);
  swatch->SetParent(form.get());
  swatch->SetBounds(grid->Width() + 30, 10, 60, 40);
  // This assignment replaces the whole list, so it has to come before the loop that appends the
  // bars. A control left out of Watchers would keep showing the old colour.
  state->Watchers = {grid, swatch};
  int y = grid->Height() + 20;
  for (int ch = 0; ch < 3; ++ch) {
    auto* bar = new TChannelBar(form.get(), state, ch);
    bar->SetName(ch == 0 ? "RedBar" : ch == 1 ? "GreenBar" : "BlueBar");
    bar->SetParent(form.get());
    bar->SetBounds(10, y, bar->Width(), bar->Height());
    state->Watchers.push_back(bar);
    y += 22;
  }
  auto* ok = new TButton(form.get());
  ok->SetName("OKButton");
  ok->SetParent(form.get());
  ok->SetCaption("OK");
  ok->SetModalResult(mrOk);
  ok->SetDefault(true);
  ok->SetBounds(10, y + 8, 75, 25);
  auto* cancel = new TButton(form.get());
  cancel->SetName("CancelButton");
  cancel->SetParent(form.get());
  cancel->SetCaption("Cancel");
  cancel->SetModalResult(mrCancel);
  cancel->SetCancel(true);
  cancel->SetBounds(95, y + 8, 75, 25);
  // Follows from the layout above: y is now 206, so the buttons end at 239 in a client height of
  // 251, and the bars end at 308 in a width of 318.
  form->SetClientSize(kBarWidth + 60, y + 45);
  form->SetActiveControl(ok);
  // The form has no owner component, so the caller takes over its deletion here.
  return form.release();
}

TColor ColorDialogFormValue(TForm* Form) {
  auto* f = dynamic_cast<TColorDialogForm*>(Form);
  // A null pointer or a form of another class gives clNone.
  return f ? f->State.Value : clNone;
}

bool RunColorDialogForm(TColorDialogRequest& Request) {
  std::unique_ptr<TForm> form(CreateColorDialogForm(Request.Color));
  // Any result but mrOk leaves Request untouched.
  if (form->ShowModal() != mrOk) return false;
  Request.Color = ColorDialogFormValue(form.get());
  return true;
}

// Color is written only after confirmation. No custom colours are passed along, unlike in
// TColorDialog::Execute.
bool ExecuteColorDialog(TColor& Color) {
  TColorDialogRequest request;
  request.Color = Color;
  if (!DialogService().ExecuteColorDialog(request)) return false;
  Color = request.Color;
  return true;
}

bool TColorDialog::Execute() {
  TColorDialogRequest request;
  request.Color = FColor;
  // The custom colours travel both ways, so a confirmed run keeps the service's list for the next
  // one, while a cancelled run changes neither field.
  request.CustomColors = FCustomColors;
  if (!DialogService().ExecuteColorDialog(request)) return false;
  FColor = request.Color;
  FCustomColors = request.CustomColors;
  return true;
}

}  // namespace velmora
