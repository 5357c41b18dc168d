/*
 * Registers the published properties of the streaming test classes and implements those members
 * that do more than hold a value. Reading a form sets properties through the registered setters
 * and attaches each control through SetParentComponent, while writing walks the tree through
 * GetChildren. Two globals observe this from outside: LiveComponents counts controls and timers
 * that exist, and LoadedLog gathers an entry from each Loaded call. Both outlive a single test, so
 * a test compares against a known starting state.
 */
#include "StreamTestClasses.h"

#include <algorithm>

#include "platform/streaming/PictureData.h"

namespace velmora::streamtest {

int LiveComponents = 0;
std::vector<String> LoadedLog;

// The defaults here repeat the member initialisers in the header and must change together with
// them. If they differ, a value equal to the declared default can be left out on writing and come
// back as the constructor's value instead.
VELMORA_REGISTER_CLASS(TStreamFont,
                       Publish::String("Name", &TStreamFont::Name, &TStreamFont::SetName, "DejaVu Sans"),
                       Publish::Integer("Size", &TStreamFont::Size, &TStreamFont::SetSize, 8),
                       Publish::Color("Color", &TStreamFont::Color, &TStreamFont::SetColor, clWindowText),
                       Publish::Set("Style", &TStreamFont::Style, &TStreamFont::SetStyle, TStreamStyles{}))

VELMORA_REGISTER_CLASS(TStreamGlyph, Publish::Binary("Data", &TStreamGlyph::Data, &TStreamGlyph::SetData))

TBytes TStreamGlyph::Data() const {
  // With no class name and no file bytes the result is an empty block, so an unset glyph has no
  // data.
  return EncodePictureData(GraphicClass, File);
}
void TStreamGlyph::SetData(TBytes v) {
  // Decoding comes before either assignment, so a malformed block throws while the glyph still
  // holds its former picture.
  TPictureData d = DecodePictureData(v);
  GraphicClass = d.ClassName;
  File = d.Data;
}

// Passing one data member pointer as both getter and setter publishes a public field directly,
// with no accessor methods.
VELMORA_REGISTER_CLASS(TStreamDetail,
                       Publish::Integer("Value", &TStreamDetail::Value, &TStreamDetail::Value, 0),
                       Publish::String("Text", &TStreamDetail::Text, &TStreamDetail::Text))

VELMORA_REGISTER_CLASS(TStreamItem, Publish::String("Caption", &TStreamItem::Caption, &TStreamItem::Caption),
                       Publish::Integer("Width", &TStreamItem::Width, &TStreamItem::Width, 50),
                       Publish::Enum("Shape", &TStreamItem::Shape, &TStreamItem::Shape, shCircle),
                       Publish::Object("Details", &TStreamItem::Details),
                       Publish::Object("Picture", &TStreamItem::Picture))

VELMORA_REGISTER_CLASS(TStreamTimer,
                       Publish::Integer("Interval", &TStreamTimer::Interval, &TStreamTimer::Interval, 1000),
                       Publish::Bool("Enabled", &TStreamTimer::Enabled, &TStreamTimer::Enabled, true))

static String LogEntry(const TComponent* c) {
  // An entry is the name, a colon and the flags that are set: a component named Timer1 in both
  // states gives "Timer1:LR", in neither "Timer1:".
  String s = c->Name() + ":";
  if (c->ComponentState().Contains(csLoading)) s += "L";
  if (c->ComponentState().Contains(csReading)) s += "R";
  return s;
}

void TStreamTimer::Loaded() {
  // The entry is made before the base call so that it records the flags as they were on entry,
  // whatever the base then changes.
  LoadedLog.push_back(LogEntry(this));
  TComponent::Loaded();
}

// Limited goes through its setter so that reading a form can raise an error partway. LegacyOffset
// is marked NotStored, so old text containing it still reads but new text omits it.
VELMORA_REGISTER_CLASS(
    TStreamControl, Publish::Integer("Left", &TStreamControl::Left, &TStreamControl::Left, 0),
    Publish::Float("Ratio", &TStreamControl::Ratio, &TStreamControl::Ratio, 1.0),
    Publish::Bool("Visible", &TStreamControl::Visible, &TStreamControl::Visible, true),
    Publish::String("Caption", &TStreamControl::Caption, &TStreamControl::Caption),
    Publish::Char("Letter", &TStreamControl::Letter, &TStreamControl::Letter, 'A'),
    Publish::Enum("Shape", &TStreamControl::Shape, &TStreamControl::Shape, shCircle),
    Publish::Set("Styles", &TStreamControl::Styles, &TStreamControl::Styles, TStreamStyles{}),
    Publish::Color("Color", &TStreamControl::Color, &TStreamControl::Color, clBtnFace),
    Publish::Bool("FailInLoaded", &TStreamControl::FailInLoaded, &TStreamControl::FailInLoaded, false),
    Publish::Integer("Limited", &TStreamControl::Limited, &TStreamControl::SetLimited, 0),
    Publish::Integer("LegacyOffset", &TStreamControl::LegacyOffset, &TStreamControl::LegacyOffset, 0)
        .NotStored(),
    Publish::Object("Font", &TStreamControl::Font), Publish::Object("Items", &TStreamControl::Items),
    Publish::Object("Columns", &TStreamControl::Columns), Publish::Object("Glyph", &TStreamControl::Glyph),
    Publish::Component("Buddy", &TStreamControl::Buddy, &TStreamControl::SetBuddy),
    Publish::Component("Timer", &TStreamControl::Timer, &TStreamControl::SetTimer),
    Publish::Event("OnClick", &TStreamControl::OnClick),
    Publish::Event("OnChange", &TStreamControl::OnChange))

TStreamControl::TStreamControl(TComponent* owner)
    : TComponent(owner),
      FFont(std::make_unique<TStreamFont>()),
      FItems(std::make_unique<TStringList>()),
      FColumns(std::make_unique<TCollectionOf<TStreamItem>>(this)),
      FGlyph(std::make_unique<TStreamGlyph>()) {
  // Counting happens in the body, after all members are built. Should one of them throw, neither
  // this line nor the destructor runs, and the count stays balanced.
  ++LiveComponents;
}

TStreamControl::~TStreamControl() {
  // The control first leaves its parent's list, then clears the back pointers of its children so
  // that none refers to a destroyed parent. Children are not deleted here, because parenthood does
  // not imply ownership.
  SetParent(nullptr);
  for (TStreamControl* c : FChildren) c->FParent = nullptr;
  --LiveComponents;
}

void TStreamControl::SetLimited(int v) {
  // The check precedes both assignments: 100 is accepted, while 101 throws and leaves the value
  // and the recorded state as they were.
  if (v > 100) throw EInvalidOperation("Limited must be at most 100");
  FLimited = v;
  StateAtLimited = ComponentState();
}

void TStreamControl::SetBuddy(TStreamControl* v) {
  FBuddy = v;
  // The buddy is not owned and may be destroyed first. Asking for its free notification lets
  // Notification clear the pointer.
  if (v) v->FreeNotification(this);
}

void TStreamControl::SetTimer(TStreamTimer* v) {
  FTimer = v;
  if (v) v->FreeNotification(this);
}

void TStreamControl::Notification(TComponent* c, TOperation op) {
  TComponent::Notification(c, op);
  if (op != opRemove) return;
  // One component could be referred to by either pointer, so each is compared on its own, and only
  // identity matters.
  if (c == FBuddy) FBuddy = nullptr;
  if (c == FTimer) FTimer = nullptr;
}

void TStreamControl::SetParent(TStreamControl* p) {
  // Leaving the old parent before joining the new one keeps a control in at most one child list.
  // Setting the same parent again moves the control to the end, and null just detaches it.
  if (FParent) {
    auto& siblings = FParent->FChildren;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  FParent = p;
  if (p) p->FChildren.push_back(this);
}

void TStreamControl::SetParentComponent(TComponent* v) {
  // A parent that is not a TStreamControl casts to null, so the control ends up without a parent.
  SetParent(dynamic_cast<TStreamControl*>(v));
}

void TStreamControl::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  // The loop runs over a copy, so proc may reparent controls without invalidating the iteration.
  // Children owned by a component other than root are skipped.
  for (TStreamControl* c : std::vector<TStreamControl*>(FChildren))
    if (c->Owner() == root) proc(c);
}

void TStreamControl::Loaded() {
  LoadedLog.push_back(LogEntry(this));
  TComponent::Loaded();
  // The throw comes last, so even a refused control has its log entry and has finished the base
  // step.
  if (FailInLoaded) throw EInvalidOperation("refused to load");
}

// The form writes its non-visual components first, then its controls.
void TStreamForm::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  TComponent::GetChildren(proc, root);
  TStreamControl::GetChildren(proc, root);
}

// WrongShape takes a lone int, unlike ButtonClick and ListChange, so naming it as a handler for
// OnChange gives a signature mismatch.
VELMORA_REGISTER_CLASS(TStreamForm, Publish::Method("ButtonClick", &TStreamForm::ButtonClick),
                       Publish::Method("ListChange", &TStreamForm::ListChange),
                       Publish::Method("WrongShape", &TStreamForm::WrongShape))

VELMORA_REGISTER_CLASS(TOtherForm)
VELMORA_REGISTER_CLASS(TStreamAbstract)

VELMORA_REGISTER_CLASS(TStreamBadDefaults,
                       Publish::Integer("Spacing", &TStreamBadDefaults::Spacing, &TStreamBadDefaults::Spacing,
                                        3),
                       Publish::Enum("Shape", &TStreamBadDefaults::Shape, &TStreamBadDefaults::Shape,
                                     shSquare),
                       Publish::Object("Font", &TStreamBadDefaults::Font))

}  // namespace velmora::streamtest
