/*
 * Each session starts and ends with the same clean-up, so nothing set on the global application,
 * screen or mouse bookkeeping passes from one run to the next. In between, a virtual desktop, the
 * application's pump and scripted dialogs stand in, and the destructor puts the previous dialog
 * service back.
 */
#include "platform/controls/HeadlessSession.h"

#include "platform/controls/Controls.h"
#include "platform/controls/Controls_p.h"

namespace velmora {

namespace {
// The pointer's bookkeeping starts afresh.
void SetMouseCaptureControlsFree() {
  SetCaptureControl(nullptr);
  detail::SetMouseControlQuietly(nullptr);
}
void ClearAll() {
  if (Application) Application->ResetState();
  if (Screen) {
    Screen->OnActiveFormChange = nullptr;
    Screen->OnActiveControlChange = nullptr;
    Screen->SetCursor(crDefault);
  }
  SetMouseCaptureControlsFree();
  ResetWindowSystem();
}
}  // namespace

THeadlessSession::THeadlessSession(TSize screen) {
  RegisterControlClasses();
  ClearAll();
  auto desktop = std::make_unique<THeadlessBackend>(screen);
  // The plain pointer must be taken before the move below hands the backend over.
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
