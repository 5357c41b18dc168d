#include "platform/controls/MessageDialog.h"

#include <algorithm>
#include <memory>

#include "platform/base/Properties.h"
#include "platform/controls/ColorDialog.h"
#include "platform/controls/FileDialogs.h"
#include "platform/controls/TApplication.h"
#include "platform/controls/TButton.h"
#include "platform/controls/TLabel.h"

namespace velmora {

namespace {

// The icon of the message kind: a round sign with its mark, drawn with the
// canvas so that it needs no picture resources.
class TMessageIcon : public TGraphicControl {
  VELMORA_CLASS(TMessageIcon, TGraphicControl)
 public:
  explicit TMessageIcon(TComponent* AOwner) : TGraphicControl(AOwner) {
    FWidth = 32;
    FHeight = 32;
  }
  TMsgDlgType Kind = mtInformation;

 protected:
  void Paint() override {
    TCanvas& c = *Canvas();
    TColor fill = Kind == mtError     ? RGB(200, 30, 30)
                  : Kind == mtWarning ? RGB(240, 190, 20)
                                      : RGB(30, 90, 200);
    const char* mark = Kind == mtError ? "x" : Kind == mtWarning ? "!" : Kind == mtConfirmation ? "?" : "i";
    c.Brush().SetColor(fill);
    c.Pen().SetColor(clBlack);
    c.Ellipse(0, 0, 32, 32);
    c.Font().SetSize(16);
    c.Font().SetStyle({fsBold});
    c.Font().SetColor(Kind == mtWarning ? clBlack : clWhite);
    c.RequiredState();
    // Without the transparent mode the text would paint its own background box over the coloured
    // sign.
    SetBkMode(c.Handle(), TRANSPARENT);
    TRect r{0, 0, 32, 32};
    // DT_VCENTER takes effect only together with DT_SINGLELINE.
    DrawText(c.Handle(), mark, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
};

// The left-to-right order of the buttons, whatever order the caller names them in; its first match
// is also the fallback default button.
const TMsgDlgBtn kButtonOrder[] = {mbYes,    mbNo,  mbOK,      mbCancel,   mbAbort, mbRetry,
                                   mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp,  mbClose};

}  // namespace

VELMORA_REGISTER_CLASS(TMessageIcon)

String MessageDialogCaption(TMsgDlgType DlgType) {
  switch (DlgType) {
    case mtWarning:
      return "Warning";
    case mtError:
      return "Error";
    case mtInformation:
      return "Information";
    case mtConfirmation:
      return "Confirm";
    default:
      // Reached by mtCustom, among others; the fixed text serves when there is no application
      // object.
      return Application ? Application->Title() : String("Message");
  }
}

String MessageButtonCaption(TMsgDlgBtn Button) {
  switch (Button) {
    case mbYes:
      return "&Yes";
    case mbNo:
      return "&No";
    case mbOK:
      return "OK";
    case mbCancel:
      return "Cancel";
    case mbAbort:
      return "&Abort";
    case mbRetry:
      return "&Retry";
    case mbIgnore:
      return "&Ignore";
    case mbAll:
      return "&All";
    case mbNoToAll:
      return "N&o to All";
    case mbYesToAll:
      return "Yes to &All";
    case mbHelp:
      return "&Help";
    case mbClose:
      return "&Close";
  }
  return "OK";
}

TForm* CreateMessageDialog(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons) {
  // At least one button is needed: the default button below falls back to `buttons.front()`.
  if (Buttons.Empty()) Buttons = {mbOK};
  // Until the release at the end, an exception frees the form together with the controls it owns.
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBorderStyle(bsDialog);
  form->SetPosition(poScreenCenter);
  form->SetCaption(MessageDialogCaption(DlgType));
  constexpr int kMargin = 12, kButtonW = 75, kButtonH = 25, kGap = 8;

  int textLeft = kMargin;
  if (DlgType != mtCustom) {
    auto* icon = new TMessageIcon(form.get());
    icon->Kind = DlgType;
    icon->SetBounds(kMargin, kMargin, 32, 32);
    icon->SetParent(form.get());
    // Margin, icon and margin again: 12 + 32 + 12 puts the text at 56, against 12 without an icon.
    textLeft = kMargin + 32 + kMargin;
  }
  auto* text = new TLabel(form.get());
  text->SetName("Message");
  // An ampersand in the message is shown as it is instead of underlining the next letter.
  text->SetShowAccelChar(false);
  text->SetParent(form.get());
  text->SetBounds(textLeft, kMargin, 320, 17);
  text->SetCaption(Msg);
  // Long texts wrap at a readable width.
  if (text->Width() > 360) {
    text->SetWordWrap(true);
    text->SetWidth(360);
    text->SetCaption(Msg + " ");
    text->SetCaption(Msg);
  }

  std::vector<TMsgDlgBtn> buttons;
  for (TMsgDlgBtn b : kButtonOrder)
    if (Buttons.Contains(b)) buttons.push_back(b);
  // The last button has no gap after it. Three buttons take 3 * 83 - 8 = 241; with an icon and a
  // text 100 wide, the content is max(156, 253) + 12 = 265 wide, so the row starts at (265 - 241)
  // / 2 = 12.
  int rowWidth = static_cast<int>(buttons.size()) * (kButtonW + kGap) - kGap;
  int contentWidth = std::max(textLeft + text->Width(), kMargin + rowWidth) + kMargin;
  // The icon's height is the minimum even without an icon. A text 17 high gives max(44, 29) + 12 =
  // 56 for the buttons' top and 56 + 25 + 12 = 93 for the client height.
  int top = std::max(kMargin + 32, kMargin + text->Height()) + kMargin;
  form->SetClientWidth(std::max(contentWidth, 200));
  form->SetClientHeight(top + kButtonH + kMargin);

  TMsgDlgBtn defaultButton = Buttons.Contains(mbOK)    ? mbOK
                             : Buttons.Contains(mbYes) ? mbYes
                                                       : buttons.front();
  // With several buttons but neither Cancel nor No, this stays mbCancel, which matches no button
  // in the row, so Escape gets no button.
  TMsgDlgBtn cancelButton = Buttons.Contains(mbCancel) ? mbCancel
                            : Buttons.Contains(mbNo)   ? mbNo
                                                       : (buttons.size() == 1 ? buttons.front() : mbCancel);
  int x = (form->ClientWidth() - rowWidth) / 2;
  for (TMsgDlgBtn b : buttons) {
    auto* button = new TButton(form.get());
    // The enum name without its two-letter prefix: mbYes becomes "YesButton".
    button->SetName(GetEnumName(VelmoraEnumInfo(b), b).substr(2) + "Button");
    button->SetParent(form.get());
    button->SetCaption(MessageButtonCaption(b));
    button->SetModalResult(ModalResultOf(b));
    button->SetBounds(x, top, kButtonW, kButtonH);
    if (b == defaultButton) {
      button->SetDefault(true);
      form->SetActiveControl(button);
    }
    if (b == cancelButton && Buttons.Contains(b)) button->SetCancel(true);
    x += kButtonW + kGap;
  }
  return form.release();
}

TModalResult TInteractiveDialogService::MessageDlg(const TMessageRequest& Request) {
  // The dialog is freed when this scope ends, after ShowModal has given its result.
  std::unique_ptr<TForm> dialog(CreateMessageDialog(Request.Text, Request.Type, Request.Buttons));
  if (!Request.Caption.empty()) dialog->SetCaption(Request.Caption);
  return dialog->ShowModal();
}

bool TInteractiveDialogService::ExecuteFileDialog(TFileDialogRequest& Request) {
  return RunFileDialogForm(Request);
}
bool TInteractiveDialogService::ExecuteFolderDialog(TFolderDialogRequest& Request) {
  return RunFolderDialogForm(Request);
}
bool TInteractiveDialogService::ExecuteColorDialog(TColorDialogRequest& Request) {
  return RunColorDialogForm(Request);
}

void InstallInteractiveDialogs() {
  // The service is registered by address, so it has to outlive this call; calling again registers
  // the same object.
  static TInteractiveDialogService service;
  SetDialogService(&service);
}

}  // namespace velmora
