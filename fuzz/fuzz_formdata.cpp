// Form data from outside must never crash. The parser either raises
// EReadError or gives a tree whose canonical text reads back to the same
// text. The component reader, fed the same text over a small set of classes
// with every kind of property, either raises EReadError (leaving nothing
// alive) or gives components whose written text reads back to the same text.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/base/Properties.h"
#include "platform/base/TCollection.h"
#include "platform/base/TComponent.h"
#include "platform/base/TStrings.h"
#include "platform/streaming/FormData.h"

namespace velmora::fuzzform {

// Gives the Kind and Kinds properties their values: an enumerated property holds one element, a
// set property any mix of the three.
VELMORA_ENUM(TFuzzKind, fkOne, fkTwo, fkThree)
using TFuzzKinds = TSet<TFuzzKind>;

// Counts the TFuzzControl and TFuzzTimer objects alive. It persists between inputs, so each run
// must bring it back to zero or the next one starts off balance.
static int Live = 0;

class TFuzzFont : public TPersistent {
  VELMORA_CLASS(TFuzzFont, TPersistent)
 public:
  String Name = "DejaVu Sans";
  // The starting value equals the default registered below (8 in both places). Change the two
  // together, or a value left out as default would read back differently.
  int Size = 8;
  TColor Color = clWindowText;
};

// Each item holds a collection of its own class, so form text can nest items inside items.
class TFuzzItem : public TCollectionItem {
  VELMORA_CLASS(TFuzzItem, TCollectionItem)
 public:
  explicit TFuzzItem(TCollection* c) : TCollectionItem(c), FSub(this) {}
  String Text;
  TFuzzKind Kind = fkOne;
  // The cast is needed because FSub is held by value and a const getter sees it as const.
  TCollectionOf<TFuzzItem>* Sub() const { return const_cast<TCollectionOf<TFuzzItem>*>(&FSub); }

 private:
  TCollectionOf<TFuzzItem> FSub;
};

class TFuzzControl : public TComponent {
  VELMORA_CLASS(TFuzzControl, TComponent)
 public:
  explicit TFuzzControl(TComponent* owner)
      : TComponent(owner),
        FFont(std::make_unique<TFuzzFont>()),
        FLines(std::make_unique<TStringList>()),
        FItems(std::make_unique<TCollectionOf<TFuzzItem>>(this)) {
    ++Live;
  }
  // Leaves the parent's child list, then clears the children's back pointers, so that neither side
  // keeps a pointer to a dead control. This has to happen here, since FChildren no longer exists
  // once the base destructor runs. Children are detached, not deleted.
  ~TFuzzControl() override {
    SetParent(nullptr);
    for (TFuzzControl* c : FChildren) c->FParent = nullptr;
    --Live;
  }
  int64_t Number = 0;
  double Ratio = 0;
  bool Flag = false;
  char Letter = 'A';
  String Caption;
  TFuzzKind Kind = fkOne;
  TFuzzKinds Kinds;
  TColor Color = clBtnFace;
  TBytes Data;
  TFuzzFont* Font() const { return FFont.get(); }
  TStrings* Lines() const { return FLines.get(); }
  TCollectionOf<TFuzzItem>* Items() const { return FItems.get(); }
  TComponent* Link() const { return FLink; }
  // Asks the linked component to announce its destruction; Notification then clears FLink. Null
  // simply drops the link.
  void SetLink(TComponent* v) {
    FLink = v;
    if (v) v->FreeNotification(this);
  }
  TNotifyEvent OnClick;

  // Keeps FParent and the parent's FChildren in step. Setting the same parent again moves the
  // control to the end: with children a, b, re-parenting a gives b, a.
  void SetParent(TFuzzControl* p) {
    if (FParent) std::erase(FParent->FChildren, this);
    FParent = p;
    if (p) p->FChildren.push_back(this);
  }
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override { return FParent; }
  // A component of another class, such as TFuzzTimer, casts to null and leaves the control without
  // a parent.
  void SetParentComponent(TComponent* v) override { SetParent(dynamic_cast<TFuzzControl*>(v)); }
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override {
    if (root == this) TComponent::GetChildren(proc, root);
    // Iterates over a copy, so proc may re-parent controls without invalidating the loop. Children
    // owned by something other than root are skipped.
    for (TFuzzControl* c : std::vector<TFuzzControl*>(FChildren))
      if (c->Owner() == root) proc(c);
  }
  // Does nothing; it is published so that OnClick has a method name to refer to.
  void Click(TObject*) {}

 protected:
  void Notification(TComponent* c, TOperation op) override {
    TComponent::Notification(c, op);
    // The comparison matters because SetLink does not cancel an earlier link's request, so a
    // former target may still report here.
    if (op == opRemove && c == FLink) FLink = nullptr;
  }

 private:
  std::unique_ptr<TFuzzFont> FFont;
  std::unique_ptr<TStringList> FLines;
  std::unique_ptr<TCollectionOf<TFuzzItem>> FItems;
  TComponent* FLink = nullptr;
  TFuzzControl* FParent = nullptr;
  // Not owned; SetParent and the destructor maintain it.
  std::vector<TFuzzControl*> FChildren;
};

class TFuzzTimer : public TComponent {
  VELMORA_CLASS(TFuzzTimer, TComponent)
 public:
  explicit TFuzzTimer(TComponent* owner) : TComponent(owner) { ++Live; }
  ~TFuzzTimer() override { --Live; }
  int Interval = 1000;
};

// Object properties below are registered with a getter alone, so their instances are filled in
// place and never replaced.
VELMORA_REGISTER_CLASS(TFuzzFont, Publish::String("Name", &TFuzzFont::Name, &TFuzzFont::Name, "DejaVu Sans"),
                       Publish::Integer("Size", &TFuzzFont::Size, &TFuzzFont::Size, 8),
                       Publish::Color("Color", &TFuzzFont::Color, &TFuzzFont::Color, clWindowText))
VELMORA_REGISTER_CLASS(TFuzzItem, Publish::String("Text", &TFuzzItem::Text, &TFuzzItem::Text),
                       Publish::Enum("Kind", &TFuzzItem::Kind, &TFuzzItem::Kind, fkOne),
                       Publish::Object("Sub", &TFuzzItem::Sub))
VELMORA_REGISTER_CLASS(TFuzzControl,
                       Publish::Integer("Number", &TFuzzControl::Number, &TFuzzControl::Number, 0),
                       Publish::Float("Ratio", &TFuzzControl::Ratio, &TFuzzControl::Ratio, 0.0),
                       Publish::Bool("Flag", &TFuzzControl::Flag, &TFuzzControl::Flag, false),
                       Publish::Char("Letter", &TFuzzControl::Letter, &TFuzzControl::Letter, 'A'),
                       Publish::String("Caption", &TFuzzControl::Caption, &TFuzzControl::Caption),
                       Publish::Enum("Kind", &TFuzzControl::Kind, &TFuzzControl::Kind, fkOne),
                       Publish::Set("Kinds", &TFuzzControl::Kinds, &TFuzzControl::Kinds, TFuzzKinds{}),
                       Publish::Color("Color", &TFuzzControl::Color, &TFuzzControl::Color, clBtnFace),
                       Publish::Binary("Data", &TFuzzControl::Data, &TFuzzControl::Data),
                       Publish::Object("Font", &TFuzzControl::Font),
                       Publish::Object("Lines", &TFuzzControl::Lines),
                       Publish::Object("Items", &TFuzzControl::Items),
                       Publish::Component("Link", &TFuzzControl::Link, &TFuzzControl::SetLink),
                       Publish::Event("OnClick", &TFuzzControl::OnClick),
                       Publish::Method("Click", &TFuzzControl::Click))
VELMORA_REGISTER_CLASS(TFuzzTimer,
                       Publish::Integer("Interval", &TFuzzTimer::Interval, &TFuzzTimer::Interval, 1000))

}  // namespace velmora::fuzzform

using namespace velmora;

// The input need not be in canonical form, so the first output is compared with the second, not
// with the input.
static void CheckTextRoundTrip(std::string_view text) {
  try {
    String once = WriteFormText(ParseFormText(text));
    String twice = WriteFormText(ParseFormText(once));
    if (once != twice) std::abort();
  } catch (const EReadError&) {
  }
}

static void CheckComponentRoundTrip(std::string_view text) {
  String once;
  try {
    // The tree lives only inside the try block, so it is destroyed before the handler looks at
    // Live and before the second read begins.
    std::unique_ptr<TComponent> root(ReadComponentFromText(text));
    once = WriteComponentToText(root.get());
  } catch (const EFilerError&) {
    if (fuzzform::Live != 0) std::abort();  // a failed read left components alive
    return;
  }
  // Outside the try block on purpose: text the writer produced must be readable, and an exception
  // here ends the run as a failure.
  std::unique_ptr<TComponent> again(ReadComponentFromText(once));
  if (WriteComponentToText(again.get()) != once) std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckTextRoundTrip(text);
  CheckComponentRoundTrip(text);
  // Both checks have released their trees by now, so a nonzero count means a component outlived
  // its root or was destroyed without being counted.
  if (fuzzform::Live != 0) std::abort();
  return 0;
}
