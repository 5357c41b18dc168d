#include "demo/DemoIcon.h"

#include "platform/controls/TApplication.h"
#include "platform/graphics/TIcon.h"
#include "resources/Resources.h"

namespace velmora {

void UseDemoIcon() {
  TIcon icon;
  icon.LoadFromBytes(FindResource("VELMORA"), "VELMORA.ico");
  Application->SetIcon(&icon);
}

}  // namespace velmora
