#pragma once
// A fresh headless desktop for a test (or a headless run): a new virtual
// screen and clock, an empty window system with the class library's message
// pump, an application without forms, and a scripted dialog service that
// records every message box. Everything is torn down again at the end.
//
//   THeadlessSession session;
//   auto* form = new TForm(Application);
//   form->Show();
//   session.Desktop().Click(100, 100);
#include <memory>

#include "platform/backend/HeadlessBackend.h"
#include "platform/base/Dialogs.h"

namespace velmora {

class THeadlessSession {
 public:
  explicit THeadlessSession(TSize screen = {1024, 768});
  ~THeadlessSession();
  THeadlessSession(const THeadlessSession&) = delete;
  THeadlessSession& operator=(const THeadlessSession&) = delete;

  THeadlessBackend& Desktop() { return *FDesktop; }
  TScriptedDialogService& Dialogs() { return FDialogs; }
  // Runs everything pending (paints included) and presents the surfaces.
  void Flush();

 private:
  THeadlessBackend* FDesktop = nullptr;
  TScriptedDialogService FDialogs;
  TDialogService* FPreviousDialogs = nullptr;
};

}  // namespace velmora
