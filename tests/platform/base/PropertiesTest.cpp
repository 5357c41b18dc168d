/*
 * Drives the published-property system through a few demo classes, which register getters, setters
 * and defaults and are then reached by property name instead of by member. A value written as text
 * or as a typed variant passes through the property's descriptor to the setter, and is read back
 * through the descriptor or the object's own getter. The defaults given at registration repeat the
 * members' initial values, and the checks on stored and reset properties rely on the two agreeing.
 * Later tests bind events by method name, copy one object's properties to another and create
 * objects from their class records.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/base/Properties.h"
#include "platform/base/TCollection.h"
#include "platform/base/TComponent.h"
#include "platform/base/TStrings.h"

namespace velmora {
namespace {

// Order matters: the ordinals run 0, 1, 2, and the range checks below count on 3 being the first
// value outside the type.
VELMORA_ENUM(TDemoLayout, dlLeft, dlTopLeft, dlTopCenter)
VELMORA_ENUM(TDemoMode, dmBorder, dmColor, dmShadow)
using TDemoModes = TSet<TDemoMode>;

// Plays the owned sub-object of TDemoControl, so that reset and copy have something to descend
// into.
class TDemoFont : public TPersistent {
  VELMORA_CLASS(TDemoFont, TPersistent)
 public:
  int Size() const { return size_; }
  void SetSize(int v) { size_ = v; }
  // Starts out empty although the registered default is "DejaVu Sans"; the owning control's
  // constructor fills it in.
  std::string Name;

 private:
  // Has to equal the 8 given at registration, otherwise a new font would already count as changed.
  int size_ = 8;
};
// Name is a plain public field, so the same member pointer serves for both reading and writing.
VELMORA_REGISTER_CLASS(TDemoFont, Publish::Integer("Size", &TDemoFont::Size, &TDemoFont::SetSize, 8),
                       Publish::String("Name", &TDemoFont::Name, &TDemoFont::Name, "DejaVu Sans"))

class TDemoControl : public TComponent {
  VELMORA_CLASS(TDemoControl, TComponent)
 public:
  // The font is created in the initialiser list because the body already writes to it.
  explicit TDemoControl(TComponent* owner) : TComponent(owner), font_(std::make_unique<TDemoFont>()) {
    // Brings the font to its published default, the same text that ResetToDefaults is expected to
    // restore.
    font_->Name = "DejaVu Sans";
  }
  int Spacing() const { return spacing_; }
  void SetSpacing(int v) { spacing_ = v; }
  double Ratio() const { return ratio_; }
  void SetRatio(double v) { ratio_ = v; }
  bool Soft() const { return soft_; }
  void SetSoft(bool v) { soft_ = v; }
  TDemoLayout Layout() const { return layout_; }
  void SetLayout(TDemoLayout v) { layout_ = v; }
  TDemoModes Modes() const { return modes_; }
  void SetModes(TDemoModes v) { modes_ = v; }
  TColor Color() const { return color_; }
  void SetColor(TColor v) { color_ = v; }
  char Accel() const { return accel_; }
  void SetAccel(char v) { accel_ = v; }
  TDemoControl* Buddy() const { return buddy_; }
  // Stores a borrowed pointer; the buddy stays the property of whoever created it.
  void SetBuddy(TDemoControl* v) { buddy_ = v; }
  // Hands out a borrowed pointer; the control keeps ownership for its whole life.
  TDemoFont* Font() const { return font_.get(); }
  // The getter is const to suit the registration, but callers fill the list through the result, so
  // the const is cast away. The pointer refers to a member and is valid only as long as the
  // control.
  TStringList* Items() const { return const_cast<TStringList*>(&items_); }
  TBytes Data() const { return data_; }
  void SetData(const TBytes& v) { data_ = v; }

  std::string Caption;
  TNotifyEvent OnChange;

 private:
  // This value and those below that have a registered default must match it. Changing one side
  // alone would make a fresh control report the property as stored.
  int spacing_ = 3;
  double ratio_ = 0.5;
  bool soft_ = false;
  TDemoLayout layout_ = dlLeft;
  TDemoModes modes_{dmBorder};
  TColor color_ = clBtnFace;
  char accel_ = '&';
  TDemoControl* buddy_ = nullptr;
  std::unique_ptr<TDemoFont> font_;
  TStringList items_;
  TBytes data_;
};

// The order here is the order in which the property list returns the entries. Font and Items get a
// getter only: their contents can be edited, but the object itself cannot be replaced. Caption,
// Buddy, Data and OnChange name no default, and their empty or null state counts as one.
VELMORA_REGISTER_CLASS(
    TDemoControl, Publish::Integer("Spacing", &TDemoControl::Spacing, &TDemoControl::SetSpacing, 3),
    Publish::Float("Ratio", &TDemoControl::Ratio, &TDemoControl::SetRatio, 0.5),
    Publish::Bool("Soft", &TDemoControl::Soft, &TDemoControl::SetSoft, false),
    Publish::Enum("Layout", &TDemoControl::Layout, &TDemoControl::SetLayout, dlLeft),
    Publish::Set("Modes", &TDemoControl::Modes, &TDemoControl::SetModes, TDemoModes{dmBorder}),
    Publish::Color("Color", &TDemoControl::Color, &TDemoControl::SetColor, clBtnFace),
    Publish::Char("Accel", &TDemoControl::Accel, &TDemoControl::SetAccel, '&'),
    Publish::String("Caption", &TDemoControl::Caption, &TDemoControl::Caption),
    Publish::Component("Buddy", &TDemoControl::Buddy, &TDemoControl::SetBuddy),
    Publish::Object("Font", &TDemoControl::Font), Publish::Object("Items", &TDemoControl::Items),
    Publish::Binary("Data", &TDemoControl::Data, &TDemoControl::SetData),
    Publish::Event("OnChange", &TDemoControl::OnChange))

// A descendant publishing a new property and a new default for an old one.
class TDemoButton : public TDemoControl {
  VELMORA_CLASS(TDemoButton, TDemoControl)
 public:
  // The base constructor leaves Spacing at 3, so it is raised here to the 4 that this class
  // registers as its own default.
  explicit TDemoButton(TComponent* owner) : TDemoControl(owner) { SetSpacing(4); }
  int Margin = -1;
};
// Registering Spacing again replaces the inherited default but adds no second entry. Margin has no
// accessor methods, so it goes through lambdas, with the class named explicitly as template
// argument.
VELMORA_REGISTER_CLASS(TDemoButton,
                       Publish::Integer("Spacing", &TDemoButton::Spacing, &TDemoButton::SetSpacing, 4),
                       Publish::Integer<TDemoButton>(
                           "Margin", [](const TDemoButton& b) { return b.Margin; },
                           [](TDemoButton& b, int v) { b.Margin = v; }, -1))

class TDemoForm : public TComponent {
  VELMORA_CLASS(TDemoForm, TComponent)
 public:
  explicit TDemoForm(TComponent* owner) : TComponent(owner) {}
  // Remembers the sender, which lets a test prove that firing the event really reached this
  // object.
  void Control1Change(TObject* Sender) { last = Sender; }
  // Published on purpose with a parameter that does not fit TNotifyEvent, so that binding can fail
  // on the signature while the name is found.
  void WrongShape(int) {}
  TObject* last = nullptr;
};
VELMORA_REGISTER_CLASS(TDemoForm, Publish::Method("Control1Change", &TDemoForm::Control1Change),
                       Publish::Method("WrongShape", &TDemoForm::WrongShape))

namespace inner {
// Sits in a nested namespace to show that a class can be registered under a name without its
// qualifier.
class TQualified : public TPersistent {
  VELMORA_CLASS(TQualified, TPersistent)
};
}  // namespace inner
// The explicit text is the key for lookups and also what ClassName() returns, so inner:: appears
// in neither.
VELMORA_REGISTER_CLASS_AS(inner::TQualified, "TQualified")

std::vector<std::string> Names(const TObject* o) {
  std::vector<std::string> names;
  // Keeps the list's own order, so a comparison checks the sequence as well as the contents.
  for (const TPropInfo* p : GetPropList(o)) names.push_back(p->Name);
  return names;
}

TEST(Properties, ListFollowsTheClassChain) {
  TDemoButton b(nullptr);
  // Ancestors come first: Name and Tag from TComponent, then the control's properties, then
  // Margin. Spacing appears once, at the control's position, even though the button registers it
  // again.
  const std::vector<std::string> expected = {"Name",  "Tag",   "Spacing",  "Ratio",   "Soft",  "Layout",
                                             "Modes", "Color", "Accel",    "Caption", "Buddy", "Font",
                                             "Items", "Data",  "OnChange", "Margin"};
  EXPECT_EQ(Names(&b), expected);
  // Lookup by name ignores case.
  EXPECT_EQ(FindProp(&b, "spacing")->HasDefault, true);
  // Integer defaults are held as int64_t in a variant; std::get would throw if another type were
  // stored.
  EXPECT_EQ(std::get<int64_t>(FindProp(&b, "Spacing")->Default), 4) << "the descendant's default wins";
  // FindProp reports an unknown name with null, GetPropInfo with an exception.
  EXPECT_EQ(FindProp(&b, "NoSuch"), nullptr);
  EXPECT_THROW(GetPropInfo(&b, "NoSuch"), EPropertyError);
  // Font and Items are registered through the same Publish::Object call; the kind follows from the
  // type the getter returns.
  EXPECT_EQ(FindProp(&b, "Font")->Kind, pkPersistent);
  EXPECT_EQ(FindProp(&b, "Items")->Kind, pkStrings);
  EXPECT_EQ(FindProp(&b, "Buddy")->ObjectClass(), TDemoControl::StaticClass());
  EXPECT_EQ(FindProp(&b, "Font")->ObjectClass(), TDemoFont::StaticClass());
}

// All cases run on one control, each overwriting the last. Results are normalised: "$10" is
// hexadecimal and reads back as 16, set members come back in ordinal order without spaces, and
// names regain their declared case. The number 255 is $0000FF, which reads back as clRed because
// red occupies the lowest byte.
TEST(Properties, ValuesAsText) {
  TDemoControl c(nullptr);
  struct Case {
    const char* prop;
    const char* text;
    const char* back;  // what GetPropText gives afterwards
  } cases[] = {
      {"Spacing", "12", "12"},
      {"Spacing", "$10", "16"},
      {"Ratio", "0.25", "0.25"},
      {"Soft", "true", "True"},
      {"Layout", "dltopcenter", "dlTopCenter"},
      {"Modes", "[dmShadow, dmBorder]", "[dmBorder,dmShadow]"},
      {"Modes", "[]", "[]"},
      {"Color", "clRed", "clRed"},
      {"Color", "clbtnface", "clBtnFace"},
      {"Color", "$00123456", "$00123456"},
      {"Color", "255", "clRed"},
      {"Accel", "x", "x"},
      {"Caption", "Hello 'x'", "Hello 'x'"},
      {"Data", "0A0b FF", "0A0BFF"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.prop) + " = " + k.text);
    const TPropInfo& p = GetPropInfo(&c, k.prop);
    SetPropText(&c, p, k.text);
    EXPECT_EQ(GetPropText(&c, p), k.back);
  }
  // Pairs of property and text that must be refused. "[dmBorder,bogus]" fails although its first
  // member is valid, and "ABC" fails because three hex digits do not make whole bytes.
  const char* bad[][2] = {{"Spacing", "x"},    {"Layout", "dlNowhere"}, {"Modes", "[dmBorder,bogus]"},
                          {"Soft", "perhaps"}, {"Color", "clPlaid"},    {"Data", "ABC"}};
  for (auto& b : bad) {
    SCOPED_TRACE(b[1]);
    EXPECT_THROW(SetPropText(&c, GetPropInfo(&c, b[0]), b[1]), EPropertyError);
  }
}

TEST(Properties, OrdinalsOutsideTheTypeAreRefused) {
  TDemoControl c(nullptr);
  // The layout ordinals are 0 to 2, so 3 and -1 are the nearest values on either side of the
  // range.
  EXPECT_THROW(SetPropValue(&c, GetPropInfo(&c, "Layout"), int64_t{3}), EPropertyError);
  EXPECT_THROW(SetPropValue(&c, GetPropInfo(&c, "Layout"), int64_t{-1}), EPropertyError);
  // Sets travel as bit masks: three members use bits 0 to 2, so 7 is the largest valid mask.
  EXPECT_THROW(GetPropInfo(&c, "Modes").Set(&c, int64_t{8}), EPropertyError) << "bit 3 names no value";
  // The largest value that fits in one byte is 255, so 256 is the first one refused.
  EXPECT_THROW(SetPropValue(&c, GetPropInfo(&c, "Accel"), int64_t{256}), EPropertyError);
  EXPECT_THROW(SetPropValue(&c, GetPropInfo(&c, "Spacing"), std::string("x")), EPropertyError)
      << "a value of the wrong kind";
  // Two to the power of 40 does not fit an int; it has to be refused, since narrowing it would
  // silently store 0.
  EXPECT_THROW(SetPropValue(&c, GetPropInfo(&c, "Spacing"), int64_t{1} << 40), EPropertyError);
  // As a number this is 2147483663, above the signed 32-bit maximum, so colours need a wider check
  // than plain integers.
  SetPropValue(&c, GetPropInfo(&c, "Color"), int64_t{0x8000000F});
  EXPECT_EQ(c.Color(), clBtnFace) << "a 32-bit pattern";
  uint8_t percent = 0;
  // The accepted range comes from the setter's uint8_t parameter. Without the check 300 would wrap
  // to 44. The lambdas capture percent by reference, so the descriptor must not outlive it.
  auto p = Publish::Integer<TDemoControl>(
      "Percent", [&](const TDemoControl&) { return percent; }, [&](TDemoControl&, uint8_t v) { percent = v; },
      0);
  EXPECT_THROW(SetPropValue(&c, p, int64_t{300}), EPropertyError);
  SetPropValue(&c, p, int64_t{100});
  EXPECT_EQ(percent, 100);
  // The refused writes above must have left both properties at their initial values.
  EXPECT_EQ(c.Layout(), dlLeft);
  EXPECT_EQ(c.Modes(), TDemoModes{dmBorder});
  SetPropValue(&c, GetPropInfo(&c, "Layout"), int64_t{2});
  EXPECT_EQ(c.Layout(), dlTopCenter);
}

TEST(Properties, EnumAndSetNames) {
  // The argument only selects the enum type; any other TDemoLayout value would give the same
  // table.
  const TEnumInfo& info = VelmoraEnumInfo(dlLeft);
  EXPECT_EQ(info.TypeName, "TDemoLayout");
  EXPECT_EQ(info.Names, (std::vector<std::string>{"dlLeft", "dlTopLeft", "dlTopCenter"}));
  EXPECT_EQ(GetEnumValue(info, "DLTOPLEFT"), 1);
  // An unknown name gives -1, since 0 is a valid ordinal. In the other direction an ordinal
  // without a name gives an empty string.
  EXPECT_EQ(GetEnumValue(info, "other"), -1);
  EXPECT_EQ(GetEnumName(info, 2), "dlTopCenter");
  EXPECT_EQ(GetEnumName(info, 7), "");
  const TEnumInfo& modes = VelmoraEnumInfo(dmBorder);
  // dmColor is bit 1 and dmShadow bit 2, so the mask is 2 + 4 = 6.
  EXPECT_EQ(SetToString(modes, TDemoModes{dmColor, dmShadow}.Bits()), "[dmColor,dmShadow]");
  // The false argument drops the brackets, which leaves nothing at all for an empty set.
  EXPECT_EQ(SetToString(modes, 0, false), "");
  // Brackets are optional when parsing.
  EXPECT_EQ(StringToSet(modes, "dmColor"), TDemoModes{dmColor}.Bits());
}

TEST(Properties, DefaultsAndStoredRules) {
  TDemoControl c(nullptr);
  // Captures the control by reference, so each call sees its current state.
  auto stored = [&](const char* name) { return IsStoredProp(&c, GetPropInfo(&c, name)); };
  for (const char* n : {"Spacing", "Ratio", "Soft", "Layout", "Modes", "Color", "Accel", "Caption", "Buddy",
                        "Data", "OnChange"}) {
    EXPECT_FALSE(stored(n)) << n << " holds its default on a new object";
  }
  EXPECT_TRUE(stored("Font")) << "sub-objects are always visited";
  c.SetSpacing(5);
  // An empty set is not the default here, because the control starts with dmBorder; it therefore
  // has to be stored.
  c.SetModes({});
  c.SetColor(clRed);
  c.Caption = "x";
  // Declared after c and so destroyed before it; by then the reset below has cleared c's pointer
  // to it.
  TDemoControl other(nullptr);
  c.SetBuddy(&other);
  EXPECT_TRUE(stored("Spacing"));
  EXPECT_TRUE(stored("Modes"));
  EXPECT_TRUE(stored("Color"));
  EXPECT_TRUE(stored("Caption"));
  EXPECT_TRUE(stored("Buddy"));
  c.OnChange = [](TObject*) {};
  EXPECT_FALSE(stored("OnChange")) << "an anonymous handler has no name to write";
  // Being non-default and being stored are separate questions: this handler is set, yet it is not
  // written.
  EXPECT_FALSE(IsDefaultPropValue(&c, GetPropInfo(&c, "OnChange")));

  c.Font()->SetSize(20);
  c.Font()->Name = "Other";
  // Puts the registered defaults back and descends into the font, whose two properties were
  // changed just above.
  ResetToDefaults(&c);
  EXPECT_EQ(c.Spacing(), 3);
  EXPECT_EQ(c.Modes(), TDemoModes{dmBorder});
  EXPECT_EQ(c.Color(), clBtnFace);
  EXPECT_EQ(c.Caption, "");
  EXPECT_EQ(c.Buddy(), nullptr);
  EXPECT_EQ(c.Font()->Size(), 8) << "owned sub-objects are reset too";
  EXPECT_EQ(c.Font()->Name, "DejaVu Sans");

  TDemoButton b(nullptr);
  EXPECT_FALSE(IsStoredProp(&b, GetPropInfo(&b, "Spacing"))) << "4 is the button's default";
  // 3 is the default of the base class, but for a button it is a change and must be stored.
  b.SetSpacing(3);
  EXPECT_TRUE(IsStoredProp(&b, GetPropInfo(&b, "Spacing")));
}

TEST(Properties, NoDefaultAndNotStored) {
  // The control still holds 3, the value given as default; NoDefault makes it count as stored all
  // the same.
  auto p = Publish::Integer("X", &TDemoControl::Spacing, &TDemoControl::SetSpacing, 3).NoDefault();
  TDemoControl c(nullptr);
  EXPECT_TRUE(IsStoredProp(&c, p));
  // A second descriptor over the same accessors as Spacing. Its default is 0 and the value becomes
  // 9, so only NotStored can explain the negative answer.
  auto legacy =
      Publish::Integer("LimitOffset", &TDemoControl::Spacing, &TDemoControl::SetSpacing, 0).NotStored();
  c.SetSpacing(9);
  EXPECT_FALSE(IsStoredProp(&c, legacy));
  SetPropValue(&c, legacy, int64_t{11});
  EXPECT_EQ(c.Spacing(), 11) << "a legacy property is still accepted when read";
  // The condition is asked anew on each query, so switching Soft changes the answer. It also
  // overrides the rule that sub-objects are always visited.
  auto ruled = Publish::Object("Font", &TDemoControl::Font).StoredIf(Publish::StoredBy(&TDemoControl::Soft));
  EXPECT_FALSE(IsStoredProp(&c, ruled));
  c.SetSoft(true);
  EXPECT_TRUE(IsStoredProp(&c, ruled));
}

TEST(Properties, SubObjectByReference) {
  TDemoControl c(nullptr);
  // This getter returns a reference instead of a pointer. The explicit return type is required:
  // without it the lambda would return a copy of the font. Comparing addresses below shows that
  // the original object is reached.
  auto p =
      Publish::Object<TDemoControl>("FontRef", [](const TDemoControl& d) -> TDemoFont& { return *d.Font(); });
  EXPECT_EQ(p.Kind, pkPersistent);
  EXPECT_EQ(p.ObjectClass(), TDemoFont::StaticClass());
  EXPECT_EQ(std::get<TObject*>(GetPropValue(&c, p)), c.Font());
}

TEST(Properties, ComponentReferencesCheckTheClass) {
  TDemoControl c(nullptr);
  TDemoControl buddy(nullptr);
  TComponent plain(nullptr);
  const TPropInfo& p = GetPropInfo(&c, "Buddy");
  SetPropValue(&c, p, static_cast<TObject*>(&buddy));
  EXPECT_EQ(c.Buddy(), &buddy);
  // TComponent is the base of TDemoControl, so a plain component is too general for a property
  // typed as TDemoControl.
  EXPECT_THROW(SetPropValue(&c, p, static_cast<TObject*>(&plain)), EPropertyError);
  // Null is a valid component reference and clears the property.
  SetObjectProp(&c, "Buddy", nullptr);
  EXPECT_EQ(c.Buddy(), nullptr);
  EXPECT_THROW(SetPropValue(&c, GetPropInfo(&c, "Font"), static_cast<TObject*>(nullptr)), EPropertyError)
      << "a sub-object without setter is read-only";
  EXPECT_EQ(GetObjectProp(&c, "Font"), c.Font());
}

TEST(Properties, EventsBindToPublishedMethodsByName) {
  TDemoForm form(nullptr);
  // The form owns the control, so the test does not delete it.
  auto* control = new TDemoControl(&form);
  const TPropInfo& p = GetPropInfo(control, "OnChange");
  // The method name is matched without regard to case, but the event then carries the registered
  // spelling, which is also what the property gives as text.
  BindEventProp(control, p, &form, "control1change");
  ASSERT_TRUE(control->OnChange);
  EXPECT_EQ(control->OnChange.MethodName(), "Control1Change");
  EXPECT_EQ(control->OnChange.MethodData(), &form);
  EXPECT_EQ(GetPropText(control, p), "Control1Change");
  EXPECT_TRUE(IsStoredProp(control, p));
  control->OnChange(control);
  EXPECT_EQ(form.last, control);

  TNotifyEvent copy = control->OnChange;
  EXPECT_TRUE(copy.SameMethod(control->OnChange));
  // The first name is not found at all; the second is found but takes an int. Both end in the same
  // exception type.
  EXPECT_THROW(BindEventProp(control, p, &form, "Missing"), EPropertyError);
  EXPECT_THROW(BindEventProp(control, p, &form, "WrongShape"), EPropertyError);
  // An empty name unbinds the event instead of failing.
  BindEventProp(control, p, &form, "");
  EXPECT_FALSE(control->OnChange);

  // Same object and method as before, but only binding through the property system attaches a
  // name.
  control->OnChange = MethodOf(&form, &TDemoForm::Control1Change);
  EXPECT_EQ(control->OnChange.MethodName(), "") << "a plain assignment carries no name";
}

TEST(Properties, CopyPublishedProperties) {
  TComponent owner(nullptr);
  // Both controls belong to the owner on the stack, which frees them at the end of the test.
  TDemoControl& a = *new TDemoControl(&owner);
  TDemoControl& b = *new TDemoControl(&owner);
  a.SetName("A");
  b.SetName("B");
  a.SetSpacing(9);
  a.SetLayout(dlTopLeft);
  a.Caption = "copied";
  a.Font()->SetSize(14);
  a.Items()->Add("one");
  // The source comes first. Font and Items have no setter, so their contents are copied into the
  // objects b already has.
  CopyPublishedProperties(&a, &b);
  EXPECT_EQ(b.Spacing(), 9);
  EXPECT_EQ(b.Layout(), dlTopLeft);
  EXPECT_EQ(b.Caption, "copied");
  EXPECT_EQ(b.Font()->Size(), 14);
  EXPECT_EQ(b.Items()->Text(), "one\n");
  // Name is a published property like the others, yet the copy leaves it out.
  EXPECT_EQ(b.Name(), "B") << "names stay";
}

TEST(Registry, ClassRecords) {
  // Class records are compared by address, so the registry and StaticClass() must hand out the
  // same record.
  EXPECT_EQ(GetClass("TDemoButton"), TDemoButton::StaticClass());
  EXPECT_EQ(TDemoButton::StaticClass()->Parent, TDemoControl::StaticClass());
  EXPECT_TRUE(TDemoButton::StaticClass()->InheritsFrom(TPersistent::StaticClass()));
  EXPECT_FALSE(TPersistent::StaticClass()->InheritsFrom(TComponent::StaticClass()));
  EXPECT_FALSE(GetClass("TStrings")->CanCreate()) << "abstract";
  EXPECT_THROW(GetClass("TStrings")->Create(), EInvalidOperation);
  // Create returns a new object that the caller owns, hence the unique_ptr.
  std::unique_ptr<TObject> list(GetClass("TStringList")->Create());
  EXPECT_EQ(list->ClassName(), "TStringList");
  EXPECT_NE(TDemoForm::StaticClass()->FindMethod("CONTROL1CHANGE"), nullptr);
  std::unique_ptr<TObject> q(FindClass("TQualified")->Create());
  EXPECT_EQ(q->ClassName(), "TQualified");
}

}  // namespace
}  // namespace velmora
