#include "platform/controls/HeadlessSession.h"

#include "platform/controls/Controls.h"

namespace velmora {

namespace {
void ClearAll() {
  if (Application) Application->ResetState();
  ResetWindowSystem();
}
}  // namespace

THeadlessSession::THeadlessSession(TSize screen) {
  RegisterControlClasses();
  ClearAll();
  auto desktop = std::make_unique<THeadlessBackend>(screen);
  FDesktop = desktop.get();
  SetBackend(std::move(desktop));
  ResetWindowSystem();
  SetMessagePump(&TApplication::Pump);
  FPreviousDialogs = SetDialogService(&FDialogs);
}

THeadlessSession::~THeadlessSession() {
  ClearAll();
  SetDialogService(FPreviousDialogs == &FDialogs ? nullptr : FPreviousDialogs);
}

void THeadlessSession::Flush() {
  ProcessPendingMessages();
}

}  // namespace velmora
