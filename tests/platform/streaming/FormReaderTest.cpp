// The component reader: creation by class name, every value kind, references
// (forward ones too), events, Loaded order and the errors of bad form data,
// after which nothing the reader created may stay alive.
#include <gtest/gtest.h>

#include "StreamTestClasses.h"
#include "platform/base/Streams.h"
#include "platform/streaming/FormData.h"
#include "platform/streaming/FormError.h"
#include "resources/Resources.h"

namespace velmora::streamtest {
namespace {

// Names, order and nesting here are relied on by several tests. Panel1 names Button2 before its
// declaration and Timer1 after it, and Button2 points back at the root, so references run in each
// direction. Button1 sits inside Panel1 to tell the parent apart from the owner. A component added
// here changes the expected component count and the Loaded log.
const char* const kForm = R"(object Form1: TStreamForm
  Left = -5
  Caption = 'Main ''form'''#13#10'Привет'
  Limited = 7
  OnClick = ButtonClick
  object Timer1: TStreamTimer
    Interval = 250
    Enabled = False
  end
  object Panel1: TStreamControl
    Buddy = Button2
    Timer = Timer1
    object Button1: TStreamControl
      Ratio = 2.5E-1
      Shape = shTriangle
      Styles = [stBold, stUnderline]
      Color = clRed
      Letter = 'z'
      Font.Name = 'Mono'
      Font.Size = 12
      Font.Color = $00123456
      Font.Style = [stItalic]
      Items.Strings = (
        'one'
        'two')
      Columns = <
        item
          Caption = 'A'
          Width = 10
          Details = <
            item
              Value = 7
            end>
        end
        item
          Shape = shSquare
        end>
      Glyph.Data = {07544269746D6170424D0102}
      OnClick = ButtonClick
      OnChange = ListChange
    end
  end
  object Button2: TStreamControl
    Buddy = Form1
    Visible = False
  end
end
)";

// The cast gives null both for a missing name and for a component of another class, so either case
// ends in the exception. Throwing lets callers use the result without a null check, and gtest
// reports the exception as a failure of that test.
template <class T = TStreamControl>
T* Find(TComponent* root, const char* name) {
  auto* c = dynamic_cast<T*>(root->FindComponent(name));
  if (!c) throw std::runtime_error(String("missing ") + name);
  return c;
}

// The Loaded log and the live count are globals that keep their values from one test to the next,
// so they are cleared before each one.
class FormReader : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadedLog.clear();
    LiveComponents = 0;
  }
  // This runs after the locals of the test body are destroyed. Roots held in a unique_ptr and
  // forms on the stack are gone by then, and a count above zero means a leaked component.
  void TearDown() override { EXPECT_EQ(LiveComponents, 0); }
};

TEST_F(FormReader, CreatesTheTreeAndSetsEveryKind) {
  std::unique_ptr<TComponent> root(ReadComponentFromText(kForm));
  auto* form = dynamic_cast<TStreamForm*>(root.get());
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Name(), "Form1");
  // Timer1, Panel1, Button1 and Button2 make four. Button1 is counted although it is nested in
  // Panel1, because nesting sets the parent and not the owner.
  EXPECT_EQ(form->ComponentCount(), 4);  // the root owns the whole tree
  EXPECT_EQ(form->Left, -5);
  // Each doubled quote becomes one quote and #13#10 becomes CR LF. The six Cyrillic letters take
  // two UTF-8 bytes each, twelve in all.
  EXPECT_EQ(form->Caption, "Main 'form'\r\n\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82");

  auto* panel = Find(form, "Panel1");
  auto* button1 = Find(form, "Button1");
  auto* button2 = Find(form, "Button2");
  auto* timer = Find<TStreamTimer>(form, "Timer1");
  // The parent follows the nesting of the text, unlike the owner, which is the root for all of
  // them.
  EXPECT_EQ(panel->Parent(), form);
  EXPECT_EQ(button1->Parent(), panel);
  EXPECT_EQ(button2->Parent(), form);
  EXPECT_EQ(timer->Interval, 250);
  EXPECT_FALSE(timer->Enabled);

  EXPECT_DOUBLE_EQ(button1->Ratio, 0.25);
  EXPECT_EQ(button1->Shape, shTriangle);
  EXPECT_EQ(button1->Styles, (TStreamStyles{stBold, stUnderline}));
  EXPECT_EQ(button1->Color, clRed);
  EXPECT_EQ(button1->Letter, 'z');
  EXPECT_EQ(button1->Font()->Name(), "Mono");
  EXPECT_EQ(button1->Font()->Size(), 12);
  EXPECT_EQ(button1->Font()->Color(), 0x123456);
  EXPECT_EQ(button1->Font()->Style(), TStreamStyles{stItalic});
  EXPECT_EQ(button1->Items()->ToVector(), (std::vector<String>{"one", "two"}));
  ASSERT_EQ(button1->Columns()->Count(), 2);
  EXPECT_EQ(button1->Columns()->Items(0)->Caption, "A");
  EXPECT_EQ(button1->Columns()->Items(0)->Width, 10);
  ASSERT_EQ(button1->Columns()->Items(0)->Details()->Count(), 1);
  EXPECT_EQ(button1->Columns()->Items(0)->Details()->Items(0)->Value, 7);
  EXPECT_EQ(button1->Columns()->Items(1)->Shape, shSquare);
  // The second item states only its Shape, so its Width is still the 50 that a new item starts
  // with.
  EXPECT_EQ(button1->Columns()->Items(1)->Width, 50);
  // The binary value begins with a length byte, 07, followed by the seven letters of the class
  // name. The remaining bytes, 42 4D 01 02, are the picture file itself.
  EXPECT_EQ(button1->Glyph()->GraphicClass, "TBitmap");
  EXPECT_EQ(button1->Glyph()->File, (TBytes{'B', 'M', 1, 2}));
  EXPECT_FALSE(button2->Visible);
  // Button1 has no Visible line, so it keeps the value it was created with, while Button2 was
  // switched off explicitly.
  EXPECT_TRUE(button1->Visible);
}

TEST_F(FormReader, ResolvesReferencesIncludingForwardOnes) {
  std::unique_ptr<TComponent> root(ReadComponentFromText(kForm));
  auto* panel = Find(root.get(), "Panel1");
  EXPECT_EQ(panel->Buddy(), Find(root.get(), "Button2"));  // named before it was read
  EXPECT_EQ(panel->Timer(), Find<TStreamTimer>(root.get(), "Timer1"));
  EXPECT_EQ(Find(root.get(), "Button2")->Buddy(), root.get());  // the root by its own name
}

TEST_F(FormReader, BindsEventsToThePublishedMethodsOfTheRoot) {
  std::unique_ptr<TComponent> root(ReadComponentFromText(kForm));
  auto* form = static_cast<TStreamForm*>(root.get());
  auto* button1 = Find(form, "Button1");
  ASSERT_TRUE(button1->OnClick);
  EXPECT_EQ(button1->OnClick.MethodName(), "ButtonClick");
  button1->OnClick(button1);
  form->OnClick(form);
  // Both events are bound to the same method, so the recorded senders show which call came from
  // where: first the button, then the form.
  EXPECT_EQ(form->Clicks, (std::vector<TObject*>{button1, form}));
  // This event passes an integer besides the sender, and the handler must receive it unchanged.
  button1->OnChange(button1, 42);
  EXPECT_EQ(form->Changes, std::vector<int>{42});
  // Button2 has no OnClick line, and an event that the data does not mention stays unassigned.
  EXPECT_FALSE(Find(form, "Button2")->OnClick);
}

TEST_F(FormReader, StatesDuringReadingAndLoadedOrder) {
  std::unique_ptr<TComponent> root(ReadComponentFromText(kForm));
  // The text sets Limited on the root, and StateAtLimited keeps the component state of that
  // moment. That makes the flags visible here, after reading has ended and cleared them.
  auto* form = static_cast<TStreamForm*>(root.get());
  // Properties are set while the component is loading and reading.
  EXPECT_TRUE(form->StateAtLimited.Contains(csLoading));
  EXPECT_TRUE(form->StateAtLimited.Contains(csReading));
  // Loaded runs in creation order, still loading, no longer reading.
  EXPECT_EQ(LoadedLog, (std::vector<String>{"Form1:L", "Timer1:L", "Panel1:L", "Button1:L", "Button2:L"}));
  // Both flags must be gone from the owned components when the call returns. The root is not in
  // its own component list, so it gets its own check below.
  for (int i = 0; i < form->ComponentCount(); ++i) {
    EXPECT_FALSE(form->Components(i)->ComponentState().Contains(csLoading));
    EXPECT_FALSE(form->Components(i)->ComponentState().Contains(csReading));
  }
  EXPECT_FALSE(form->IsLoading());
}

TEST_F(FormReader, ReadsIntoAGivenRootWithAnOwnerOrFromAStream) {
  {
    TStreamForm form(nullptr);
    // With a given root the reader returns that same object and creates only the components below
    // it. The caller still owns it, here on the stack, so the result must not be deleted.
    EXPECT_EQ(ReadComponentFromText(kForm, &form), &form);
    EXPECT_EQ(form.Name(), "Form1");
    EXPECT_EQ(form.ComponentCount(), 4);
  }
  {
    TComponent owner(nullptr);
    // The null second argument asks the reader to create the root itself. The third makes the new
    // root belong to owner, whose destructor frees it, which is why no unique_ptr holds the
    // result.
    TComponent* read = ReadComponentFromText(kForm, nullptr, &owner);
    EXPECT_EQ(read->Owner(), &owner);
    EXPECT_EQ(owner.FindComponent("Form1"), read);
  }
  {
    TMemoryStream stream;
    // The three leading bytes are the UTF-8 byte order mark. The reader has to skip them, or the
    // text would not start with the word object.
    String text = String("\xEF\xBB\xBF") + kForm;
    stream.WriteBuffer(text.data(), int64_t(text.size()));
    // Writing leaves the position at the end of the stream, so without this step the read would
    // find no text.
    stream.SetPosition(0);
    std::unique_ptr<TComponent> root(ReadFormData(stream));
    EXPECT_EQ(root->ComponentCount(), 4);
  }
}

TEST_F(FormReader, InheritedComponentsAreFilledInPlace) {
  TStreamForm form(nullptr);
  // The form owns this control, so the test never deletes it. It has no parent yet, which gives
  // the last check something to prove.
  auto* existing = new TStreamControl(&form);
  existing->SetName("Existing");
  ReadComponentFromText(
      "inherited Form1: TStreamForm\n"
      "  inherited Existing: TStreamControl\n"
      "    Left = 3\n"
      "  end\n"
      "end\n",
      &form);
  // The count stays at one because the inherited block looks up the component by name and fills
  // it, where an object block would create another.
  EXPECT_EQ(form.ComponentCount(), 1);
  EXPECT_EQ(existing->Left, 3);
  // The parent was never set by the test, so it comes from the nesting in the text.
  EXPECT_EQ(existing->Parent(), &form);
}

struct TBadForm {
  const char* Body;  // the lines between "object Form1: TStreamForm" and "end"
  const char* Message;
};

// Every way form data can be wrong for the objects, with the message it gives.
const TBadForm kBadForms[] = {
    {"  object X: TNoSuch\n  end\n", "line 2: unknown class TNoSuch"},
    {"  object X: TStreamFont\n  end\n", "line 2: class TStreamFont is not a component"},
    {"  object X: TStreamAbstract\n  end\n", "line 2: class TStreamAbstract cannot be created"},
    {"  Bogus = 1\n", "line 2: property Bogus: TStreamForm has no property Bogus"},
    {"  Font.Bogus = 1\n", "line 2: property Font.Bogus: TStreamFont has no property Bogus"},
    {"  Left.X = 1\n", "line 2: property Left.X: Left is not an object property"},
    {"  Left = 'x'\n", "line 2: property Left: expected an integer, found a string"},
    {"  Left = 1.5\n", "line 2: property Left: expected an integer, found a number"},
    {"  Left = 99999999999\n", "line 2: property Left: 99999999999 does not fit a 32-bit property"},
    {"  Caption = Hello\n", "line 2: property Caption: expected a string, found a name"},
    {"  Visible = Maybe\n", "line 2: property Visible: unknown value Maybe of Boolean"},
    {"  Visible = 1\n", "line 2: property Visible: expected True or False, found an integer"},
    {"  Shape = shHexagon\n", "line 2: property Shape: unknown value shHexagon of TStreamShape"},
    {"  Styles = [stBold, stWide]\n", "line 2: property Styles: unknown value stWide of TStreamStyle"},
    {"  Styles = stBold\n", "line 2: property Styles: expected a set, found a name"},
    {"  Color = clNoSuch\n", "line 2: property Color: unknown colour clNoSuch"},
    {"  Color = 99999999999\n", "line 2: property Color: value out of range"},
    {"  Letter = 'ab'\n", "line 2: property Letter: expected exactly one character"},
    {"  Letter = 300\n", "line 2: property Letter: character code out of range"},
    {"  Limited = 500\n", "line 2: property Limited: Limited must be at most 100"},
    {"  Items = ('a')\n", "line 2: property Items: a string list is written as Items.Strings = ( ... )"},
    {"  Items.Strings = ('a' 1)\n", "line 2: property Items.Strings: expected a string, found an integer"},
    {"  Font = 1\n", "line 2: property Font: an object is written property by property: Font.X = ..."},
    {"  Columns = 1\n", "line 2: property Columns: expected a collection, found an integer"},
    {"  Columns = <\n    item\n      Bogus = 1\n    end>\n",
     "line 4: property Columns[0].Bogus: TStreamItem has no property Bogus"},
    {"  Columns = <\n    item\n    end\n    item\n      Details = <\n        item\n          Value = 'x'\n"
     "        end>\n    end>\n",
     "line 8: property Columns[1].Details[0].Value: expected an integer, found a string"},
    {"  Glyph.Data = {09414243}\n",
     "line 2: property Glyph.Data: picture data: the class name runs past the end of the data"},
    {"  Glyph.Data = 'x'\n", "line 2: property Glyph.Data: expected binary data, found a string"},
    {"  Buddy = Nobody\n", "line 2: property Buddy: unknown component Nobody"},
    {"  Buddy = 5\n", "line 2: property Buddy: expected a component name, found an integer"},
    {"  Buddy = Timer1\n  object Timer1: TStreamTimer\n  end\n",
     "line 2: property Buddy: component Timer1 is a TStreamTimer, not a TStreamControl"},
    {"  Timer = Panel1\n  object Panel1: TStreamControl\n  end\n",
     "line 2: property Timer: component Panel1 is a TStreamControl, not a TStreamTimer"},
    {"  Buddy = Form2.Button1\n", "line 2: property Buddy: unknown component Form2.Button1"},
    {"  OnClick = NoSuchMethod\n",
     "line 2: property OnClick: unknown handler NoSuchMethod: TStreamForm publishes no such method"},
    {"  OnClick = WrongShape\n",
     "line 2: property OnClick: handler WrongShape does not fit the event's parameters"},
    {"  OnClick = 'ButtonClick'\n", "line 2: property OnClick: expected a handler name, found a string"},
    {"  object B: TStreamControl\n  end\n  object B: TStreamControl\n  end\n",
     "line 4: duplicate component name B"},
    {"  object form1: TStreamControl\n  end\n",
     "line 2: duplicate component name form1 (the name of the form)"},
    {"  object B: TStreamControl\n    object C: TStreamControl\n      FailInLoaded = True\n    end\n  end\n",
     "line 3: loading C failed: refused to load"},
    {"  inherited Gone: TStreamControl\n  end\n", "line 2: inherited component Gone not found"},
    {"  Left = 'unterminated\n", "line 2: property Left: unterminated string"},
};

// The closing end is appended directly, so a body has to finish with a line break.
String Wrap(const char* body) {
  return String("object Form1: TStreamForm\n") + body + "end\n";
}

TEST_F(FormReader, BadFormDataFailsAndFreesWhatWasCreated) {
  for (const TBadForm& c : kBadForms) {
    // Each case starts from zero, so a leak in one case is not counted against the next.
    LiveComponents = 0;
    try {
      // The delete only matters if the read succeeds unexpectedly. It frees the tree, and the
      // failure recorded below does not stop the loop, so the remaining cases still run.
      delete ReadComponentFromText(Wrap(c.Body));
      ADD_FAILURE() << "no error for\n" << c.Body;
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
    // Some cases fail late. When C refuses to load, the form, B and C all exist already, and all
    // three have to be freed.
    EXPECT_EQ(LiveComponents, 0) << c.Body;
  }
}

// Read into a given root, a failure frees the components the reader made and
// gives the root its name and state back.
TEST_F(FormReader, BadFormDataIntoAGivenRootRestoresIt) {
  // One form serves all cases in turn, so each case also shows that the failure before it left the
  // form usable.
  TStreamForm form(nullptr);
  form.SetName("Original");
  for (const TBadForm& c : kBadForms) {
    EXPECT_THROW(ReadComponentFromText(Wrap(c.Body), &form), EReadError) << c.Body;
    EXPECT_EQ(form.ComponentCount(), 0) << c.Body;
    // Every wrapped text calls its root Form1, so the old name can only be here if the failed read
    // put it back.
    EXPECT_EQ(form.Name(), "Original");
    EXPECT_FALSE(form.ComponentState().Contains(csLoading));
    EXPECT_FALSE(form.ComponentState().Contains(csReading));
  }
  EXPECT_EQ(LiveComponents, 1);  // the form itself
}

TEST_F(FormReader, ErrorsNameTheSourceWhenGiven) {
  try {
    // The two null arguments are the root and the owner. The last one names the source, which goes
    // in front of the message and into the Source field of the exception.
    ReadComponentFromText(Wrap("  Left = 'x'\n"), nullptr, nullptr, "UNIT9");
    FAIL();
  } catch (const EFormReadError& e) {
    EXPECT_EQ(e.Message(), "UNIT9: line 2: property Left: expected an integer, found a string");
    EXPECT_EQ(e.Source, "UNIT9");
    EXPECT_EQ(e.Line, 2);
  }
  try {
    ReadComponentFromResource("NoSuchFormData");
    FAIL();
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "form data NoSuchFormData not found");
  }
  // A resource that is not form data (a bitmap) fails with its name.
  for (std::string_view name : ResourceNames()) {
    std::span<const unsigned char> data = FindResource(name);
    // The size is tested first, so that data of fewer than two bytes is never indexed. The first
    // two bytes are what marks a bitmap here.
    if (data.size() >= 2 && data[0] == 'B' && data[1] == 'M') {
      try {
        ReadComponentFromResource(name);
        FAIL();
      } catch (const EFormReadError& e) {
        // The resource name takes the place of the source. The line is 1 because the very first
        // word is already not object.
        EXPECT_EQ(e.Message(), String(name) + ": line 1: form data must start with 'object'");
      }
      // One bitmap is enough to show the message, so the search ends here.
      break;
    }
  }
}

TEST_F(FormReader, RootOfAnotherClassIsRefused) {
  TStreamForm form(nullptr);
  // The refusal comes from the class name on the header line, and the same form is then used for a
  // read that must succeed.
  try {
    ReadComponentFromText("object Form1: TOtherForm\nend\n", &form);
    FAIL();
  } catch (const EFormReadError& e) {
    EXPECT_EQ(e.Line, 1);
    EXPECT_EQ(e.Message(), "line 1: the form data is for class TOtherForm, not for TStreamForm");
  }
  // A form class reads the data of its ancestor class.
  EXPECT_NO_THROW(ReadComponentFromText("object Form1: TStreamControl\nend\n", &form));
}

TEST_F(FormReader, OtherFormsAreReachedThroughTheResolver) {
  TStreamForm other(nullptr);
  other.SetName("Form2");
  auto* target = new TStreamControl(&other);
  target->SetName("Button1");
  // The resolver gets the form name and the component name separately, so Form2.Button1 arrives as
  // Form2 and Button1. The lambda refers to a local form and may not stay installed after this
  // test.
  SetFormReferenceResolver([&](const String& form, const String& name) -> TComponent* {
    return form == "Form2" ? other.FindComponent(name) : nullptr;
  });
  std::unique_ptr<TComponent> root(ReadComponentFromText(Wrap("  Buddy = Form2.Button1\n")));
  // The setting lives outside the fixture and would carry over to later tests. One of the bad-data
  // cases expects Form2.Button1 to be unknown.
  SetFormReferenceResolver(nullptr);
  EXPECT_EQ(static_cast<TStreamForm*>(root.get())->Buddy(), target);
  // The form holding the reference is destroyed while its target in the other form still exists.
  root.reset();
}

}  // namespace
}  // namespace velmora::streamtest
