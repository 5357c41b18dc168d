// Integer properties whose values have names in form data (ModalResult = mrOk).
#include <gtest/gtest.h>

#include "platform/base/ModalResult.h"
#include "platform/base/Properties.h"
#include "platform/base/TComponent.h"
#include "platform/streaming/FormData.h"

namespace velmora {
namespace {

class TIdentHolder : public TComponent {
  VELMORA_CLASS(TIdentHolder, TComponent)
 public:
  explicit TIdentHolder(TComponent* owner) : TComponent(owner) {}
  int ModalResult() const { return FModalResult; }
  void SetModalResult(int v) { FModalResult = v; }

 private:
  int FModalResult = mrNone;
};

// The default given here equals the field's initial value, so an untouched holder counts as
// unchanged. Idents adds a name table on top of the plain integer property.
VELMORA_REGISTER_CLASS(TIdentHolder, Publish::Integer("ModalResult", &TIdentHolder::ModalResult,
                                                      &TIdentHolder::SetModalResult, mrNone)
                                         .Idents(&ModalResultIdents()))

std::unique_ptr<TComponent> Read(const String& text) {
  return std::unique_ptr<TComponent>(ReadComponentFromText(text));
}

TEST(IntIdents, NamesAndNumbersReadAndNamesAreWritten) {
  struct Case {
    const char* value;
    int expected;
  };
  // "MRCANCEL" shows that names match without regard to case, "7" that the number behind a name is
  // accepted in its place, and "99" that a number need not have a name at all.
  for (Case c : {Case{"mrOk", mrOk}, Case{"MRCANCEL", mrCancel}, Case{"7", mrNo}, Case{"99", 99}}) {
    auto holder = Read(String("object H: TIdentHolder\n  ModalResult = ") + c.value + "\nend\n");
    // The static_cast is unchecked and relies on the text naming TIdentHolder as the class of the
    // root object.
    EXPECT_EQ(static_cast<TIdentHolder*>(holder.get())->ModalResult(), c.expected) << c.value;
  }
  auto holder = Read("object H: TIdentHolder\n  ModalResult = mrYes\nend\n");
  String text = WriteComponentToText(holder.get());
  EXPECT_NE(text.find("ModalResult = mrYes"), String::npos) << text;
  // A value with no name has to come back as digits, or it would be lost when the form is saved.
  auto numbered = Read("object H: TIdentHolder\n  ModalResult = 99\nend\n");
  EXPECT_NE(WriteComponentToText(numbered.get()).find("ModalResult = 99"), String::npos);
}

TEST(IntIdents, UnknownNameFailsWithLineAndProperty) {
  try {
    Read("object H: TIdentHolder\n  ModalResult = mrMaybe\nend\n");
    FAIL() << "no error";
  } catch (const Exception& e) {
    String m = e.Message();
    EXPECT_NE(m.find("line 2"), String::npos) << m;
    EXPECT_NE(m.find("ModalResult"), String::npos) << m;
    EXPECT_NE(m.find("mrMaybe"), String::npos) << m;
  }
}

}  // namespace
}  // namespace velmora
