// A control adds and overrides message handlers with a table of its own: its
// handlers come first, a handler may ask for its ancestor's answer through the
// ancestor's Dispatch, and what the table does not list reaches the
// ancestor's handlers, then DefaultHandler.
#include <string>
#include <vector>

#include "ControlsTestUtil.h"
#include "platform/controls/MessageTable.h"

namespace velmora::test {
namespace {

constexpr uint32_t kOwnMessage = WM_USER + 40;
constexpr uint32_t kUnlisted = WM_USER + 41;

class TTableControl : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  std::vector<std::string> Seen;

  void Dispatch(TMessage& m) override {
    static constexpr auto kHandlers = MakeMessageTable<TTableControl>({
        {kOwnMessage, &TTableControl::OwnMessage},
        {CM_ENABLEDCHANGED, &TTableControl::CMEnabledChanged},
        {CM_DIALOGCHAR, &TTableControl::CMDialogChar},
    });
    if (!kHandlers.Dispatch(*this, m)) TCustomControl::Dispatch(m);
  }
  void DefaultHandler(TMessage& m) override {
    if (m.Msg == kUnlisted) Seen.push_back("default");
    TCustomControl::DefaultHandler(m);
  }

 private:
  void OwnMessage(TMessage& m) {
    Seen.push_back("own");
    m.Result = 7;
  }
  void CMEnabledChanged(TMessage& m) {
    Seen.push_back("enabled");
    TCustomControl::Dispatch(m);  // the ancestor's handler: the window follows
    Seen.push_back("after the ancestor");
  }
  void CMDialogChar(TMessage& m) {
    Seen.push_back("dialog char");
    m.Result = m.WParam == 'x';
  }
};

class MessageTableTest : public ControlsTest {};

TEST_F(MessageTableTest, OwnHandlersFirstThenTheAncestorsThenTheDefault) {
  TForm* form = MakeForm();
  auto* c = new TTableControl(form);
  c->SetParent(form);
  c->SetBounds(10, 10, 50, 20);
  form->Show();
  EXPECT_EQ(c->Perform(kOwnMessage), 7);
  c->SetEnabled(false);
  EXPECT_FALSE(IsWindowEnabled(c->Handle()));
  // Listed here, overriding the ancestor's (which offers the key to the children).
  EXPECT_EQ(c->Perform(CM_DIALOGCHAR, 'x'), 1);
  // Not listed: the ancestor's handler answers (WM_GETMINMAXINFO takes the constraints).
  c->Constraints()->SetMinWidth(33);
  MINMAXINFO mmi{};
  c->Perform(WM_GETMINMAXINFO, 0, reinterpret_cast<intptr_t>(&mmi));
  EXPECT_EQ(mmi.ptMinTrackSize.X, 33);
  c->Perform(kUnlisted);
  EXPECT_EQ(c->Seen,
            (std::vector<std::string>{"own", "enabled", "after the ancestor", "dialog char", "default"}));
}

}  // namespace
}  // namespace velmora::test
