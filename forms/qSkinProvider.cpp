// The form skin provider: taking the form over, the gate every message
// passes, skin changes and the way back to the platform's look.
#include "forms/qSkinProvider.h"

#include "core/qLookPassivePaint.h"
#include "forms/qSystemMenu.h"
#include "foundation/qMessages.h"
#include "platform/base/Properties.h"
#include "platform/graphics/TBitmap.h"
#include "skin/qMaskData.h"
#include "skin/qSkinManager.h"

namespace velmora {

// The same names the class library gives the form's icons.
VELMORA_ENUM_NAMES(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp)

VELMORA_REGISTER_CLASS(TqSkinProvider, Publish::Set("BorderIcons", &TqSkinProvider::BorderIcons,
                                                    &TqSkinProvider::SetBorderIcons,
                                                    TqBorderIcons{biSystemMenu, biMinimize, biMaximize}))

namespace {

TCustomForm* FirstFormUp(TComponent* c) {
  for (; c; c = c->Owner())
    if (auto* f = dynamic_cast<TCustomForm*>(c)) return f;
  return nullptr;
}

}  // namespace

// What the form's WindowProc holds while the provider has it: the provider
// and the procedure it replaced. A provider that goes while someone else's
// procedure lies over its own leaves the link passing everything on.
struct TqSkinProvider::TLink {
  TqSkinProvider* Provider = nullptr;
  std::function<void(TMessage&)> Old;
};

namespace {

struct TLinkedProc {
  std::shared_ptr<TqSkinProvider::TLink> Link;
  void operator()(TMessage& m) const {
    if (Link->Provider)
      Link->Provider->ProviderWndProc(m);
    else if (Link->Old)
      Link->Old(m);
  }
};

}  // namespace

TqSkinProvider::TqSkinProvider(TComponent* AOwner)
    : TComponent(AOwner),
      TqBroadcastReceiver(this),
      FForm(FirstFormUp(AOwner)),
      FStyle(std::make_unique<TqPassivePaintStyle>(this, kSkinProviderKind)),
      FButtonsBG(std::make_unique<TBitmap>(0, 0, pf24bit)),
      FMenuLineBG(std::make_unique<TBitmap>(0, 0, pf24bit)) {
  FStyle->SetSkinSection("FORM");
  FStyle->CacheBmp()->SetPixelFormat(pf24bit);
  if (FForm) FCaption = FForm->Caption();
  FSystemMenu = new TqSystemMenu(this);
  FSystemMenu->UpdateItems();
  TaskbarCreatedMessage();
  if (SkinData.Manager) SetSkinManager(SkinData.Manager);
  // The look of a skin already active, before the first skin message.
  if (SkinData.Active) {
    TMessage resolve{QM_SKINCHANGED, 0, 0, 0};
    FStyle->HandleMessage(resolve);
    ResolveButtonImages();
  }
  Hook();
}

TqSkinProvider::~TqSkinProvider() {
  const bool formLives = FForm && !FForm->IsDestroying();
  if (formLives) {
    if (FPressedButton && GetCapture() == FForm->HandleValue()) ReleaseCapture();
    const bool showed = FShowsSkin;
    Unhook();
    if (showed) RestorePlatformLook();
  } else if (FLink) {
    // The form's parts are gone already: only the link lets go.
    FLink->Provider = nullptr;
    FLink.reset();
  }
  SetSkinManager(nullptr);
}

void TqSkinProvider::SetBorderIcons(TqBorderIcons v) {
  if (FBorderIcons == v) return;
  FBorderIcons = v;
  FSystemMenu->UpdateItems();
  BGChanged = true;
  if (Skinned()) InvalidateFrame();
}

TBitmap* TqSkinProvider::CacheBmp() const {
  return FStyle->CacheBmp();
}

// ---- taking the form over

void TqSkinProvider::Hook() {
  if (!FForm || Hooked()) return;
  FLink = std::make_shared<TLink>();
  FLink->Provider = this;
  FLink->Old = FForm->WindowProc;
  FForm->WindowProc = TLinkedProc{FLink};
}

bool TqSkinProvider::Hooked() const {
  const TLinkedProc* p = FForm ? FForm->WindowProc.target<TLinkedProc>() : nullptr;
  return p && FLink && p->Link == FLink;
}

void TqSkinProvider::Unhook() {
  if (!FLink) return;
  if (Hooked()) FForm->WindowProc = FLink->Old;
  FLink->Provider = nullptr;
  FLink.reset();
}

void TqSkinProvider::PassOn(TMessage& m) {
  if (FLink && FLink->Old) FLink->Old(m);
}

// ---- the gate

bool TqSkinProvider::Skinned() const {
  if (!FForm || FForm->IsDestroying() || IsDestroying() || IsDesigning()) return false;
  if (!FSkinManager || !SkinData.Manager || !SkinData.Active) return false;
  return FStyle->SkinIndex >= 0 && !FSuspended;
}

void TqSkinProvider::ProviderWndProc(TMessage& m) {
  if (!Skinned()) {
    PassOn(m);
    // The platform's look comes back the moment the skin stops painting.
    if (FShowsSkin && FForm && !FForm->IsDestroying() && m.Msg != WM_NCDESTROY) RestorePlatformLook();
    return;
  }
  m.Result = 0;
  if (!HandleMessage(m)) PassOn(m);
}

void TqSkinProvider::SetSuspended(bool v) {
  if (FSuspended == v) return;
  FSuspended = v;
  if (v) {
    if (FShowsSkin) RestorePlatformLook();
  } else {
    AfterSkinChange(Skinned());
  }
}

// ---- the skin manager and skin changes

void TqSkinProvider::SetSkinManager(TqSkinManager* m) {
  if (FSkinManager == m) return;
  if (FSkinManager) FSkinManager->RemoveFreeNotification(this);
  FSkinManager = m;
  if (FSkinManager) FSkinManager->FreeNotification(this);
}

void TqSkinProvider::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // A manager freed elsewhere says so from its last destructor, when it is a
  // mere component already: it is known by its address.
  if (Operation == opRemove && FSkinManager && AComponent == static_cast<TComponent*>(FSkinManager)) {
    FSkinManager = nullptr;
    if (FShowsSkin) RestorePlatformLook();
    return;
  }
  auto* manager = dynamic_cast<TqSkinManager*>(AComponent);
  if (manager && Operation == opInsert && !FSkinManager) SetSkinManager(manager);
}

void TqSkinProvider::ResolveButtonImages() {
  FClose.MaskIndex = FStyle->FindImage("BICONCLOSE");
  FMax.MaskIndex = FStyle->FindImage("BICONMAX");
  FMin.MaskIndex = FStyle->FindImage("BICONMIN");
  FHelp.MaskIndex = FStyle->FindImage("BICONHELP");
  FNormImage = FStyle->FindImage("BICONNORM");
}

void TqSkinProvider::ReceiveBroadcast(TMessage& m) {
  if (!FStyle->HandleMessage(m)) return;
  switch (m.Msg) {
    case QM_SKINCHANGED:
      if (!FSkinManager && SkinData.Manager) SetSkinManager(SkinData.Manager);
      ResolveButtonImages();
      if (FForm && FForm->HandleAllocated()) FFormActive = FForm->Active();
      AfterSkinChange(Skinned());
      break;
    case QM_SKINREMOVED:
      ResolveButtonImages();
      AfterSkinChange(false);
      break;
    default:
      break;
  }
}

void TqSkinProvider::AfterSkinChange(bool skinned) {
  BGChanged = true;
  FRegionChanged = true;
  if (skinned) {
    // The new picture replaces the old in one paint of the frame and the
    // client; the children repaint on their own skin messages.
    InvalidateWindow(false);
  } else if (FShowsSkin) {
    RestorePlatformLook();
  }
}

void TqSkinProvider::RestorePlatformLook() {
  FShowsSkin = false;
  FHotButton = FPressedButton = 0;
  FClose.State = FMax.State = FMin.State = FHelp.State = 0;
  // A form being freed has nothing left to show (nor its control parts).
  if (!FForm || FForm->IsDestroying() || !FForm->HandleAllocated()) return;
  SetWindowRgn(FForm->HandleValue(), nullptr, false);
  InvalidateWindow(true);
}

void TqSkinProvider::InvalidateFrame() {
  if (!FForm || FForm->IsDestroying() || !FForm->HandleAllocated()) return;
  const TRect none{0, 0, 0, 0};
  RedrawWindow(FForm->HandleValue(), &none, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
}

void TqSkinProvider::InvalidateWindow(bool children) {
  if (!FForm || FForm->IsDestroying() || !FForm->HandleAllocated()) return;
  RedrawWindow(FForm->HandleValue(), nullptr, nullptr,
               RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | (children ? RDW_ALLCHILDREN : RDW_NOCHILDREN));
}

TqSkinProvider* TqSkinProvider::ProviderOf(TComponent* component) {
  TCustomForm* form = FirstFormUp(component);
  if (!form) return nullptr;
  return reinterpret_cast<TqSkinProvider*>(form->Perform(QM_GETPROVIDER, 0, 0));
}

void RegisterSkinProviderClasses() {
  for (TClass c : {TqSkinProvider::StaticClass(), TqSystemMenu::StaticClass()}) (void)c;
}

}  // namespace velmora
