#include "demo/PlatformEditsForm.h"

#include "platform/base/Properties.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TPlatformEditsForm, Publish::Method("FormCreate", &TPlatformEditsForm::FormCreate),
                       Publish::Method("ControlChange", &TPlatformEditsForm::ControlChange),
                       Publish::Method("GridDrawCell", &TPlatformEditsForm::GridDrawCell),
                       Publish::Method("GridSelectCell", &TPlatformEditsForm::GridSelectCell))

namespace {
const char* const kDays[] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
}

void TPlatformEditsForm::FormCreate(TObject*) {
  if (auto* date = dynamic_cast<TMaskEdit*>(FindComponent("DateEdit"))) date->SetText("24/12/2024");
  if (auto* grid = dynamic_cast<TDrawGrid*>(FindComponent("MonthGrid"))) grid->SetCol(2);  // the 1st
  FChanges = 0;
}

void TPlatformEditsForm::ControlChange(TObject*) {
  ++FChanges;
}

// A month of days below the day names: the first of the month on a Wednesday.
void TPlatformEditsForm::GridDrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState) {
  auto* grid = static_cast<TDrawGrid*>(Sender);
  String text;
  if (ARow == 0) {
    text = kDays[ACol];
  } else {
    const int day = (ARow - 1) * 7 + ACol - 1;
    if (day >= 1 && day <= 31) text = std::to_string(day);
  }
  TCanvas& c = *grid->Canvas();
  c.Brush().SetStyle(bsClear);
  c.TextOut(Rect.Left + (Rect.Width() - c.TextWidth(text)) / 2,
            Rect.Top + (Rect.Height() - c.TextHeight("0")) / 2, text);
  c.Brush().SetStyle(bsSolid);
}

// Only the days of the month can be chosen.
void TPlatformEditsForm::GridSelectCell(TObject*, int ACol, int ARow, bool& CanSelect) {
  const int day = (ARow - 1) * 7 + ACol - 1;
  CanSelect = day >= 1 && day <= 31;
}

}  // namespace velmora
