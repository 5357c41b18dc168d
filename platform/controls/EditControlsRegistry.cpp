// The text and list controls by class name, for form data.
#include "platform/controls/TCustomComboBox.h"
#include "platform/controls/TCustomEdit.h"
#include "platform/controls/TCustomListBox.h"
#include "platform/controls/TCustomMemo.h"
#include "platform/controls/TDrawGrid.h"
#include "platform/controls/TMaskEdit.h"
#include "platform/controls/TextControls_p.h"

namespace velmora {

bool detail::StoredWindowColor(const TObject* o) {
  auto* c = static_cast<const TControl*>(o);
  return !c->ParentColor() && c->Color() != clWindow;
}

void RegisterEditControlClasses() {
  // Touching each class record keeps its registration in the link.
  for (TClass c : {TCustomEdit::StaticClass(), TEdit::StaticClass(), TCustomMemo::StaticClass(),
                   TMemo::StaticClass(), TMemoStrings::StaticClass(), TCustomMaskEdit::StaticClass(),
                   TMaskEdit::StaticClass(), TListBoxStrings::StaticClass(), TCustomListBox::StaticClass(),
                   TListBox::StaticClass(), TCustomComboBox::StaticClass(), TComboBox::StaticClass(),
                   TCustomDrawGrid::StaticClass(), TDrawGrid::StaticClass()})
    RegisterClass(c);
}

}  // namespace velmora
