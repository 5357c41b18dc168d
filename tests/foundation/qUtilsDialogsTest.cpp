/*
 * Checks the message box helpers against a scripted dialog service, which hands out queued answers
 * and records each request in Messages, so no real dialog has to be answered.
 */
#include <gtest/gtest.h>

#include "foundation/qUtils.h"
#include "platform/base/Dialogs.h"

namespace velmora {
namespace {

class MessageBoxTest : public ::testing::Test {
 protected:
  TScriptedDialogService service;
  // Must stay below service: members are built in order and destroyed in reverse, so the service
  // outlives the scope that refers to it.
  TDialogServiceScope scope{service};
};

TEST_F(MessageBoxTest, AskConfirmationIsTrueOnlyForYes) {
  service.QueueAnswer(mrYes);
  service.QueueAnswer(mrNo);
  service.QueueAnswer(mrCancel);
  EXPECT_TRUE(AskConfirmation("Delete?"));
  EXPECT_FALSE(AskConfirmation("Delete?"));
  EXPECT_FALSE(AskConfirmation("Delete?"));
  // The three answers are used up, and a missing answer must not count as Yes.
  EXPECT_FALSE(AskConfirmation("Delete?"));  // unanswered
  ASSERT_EQ(service.Messages.size(), 4u);
  EXPECT_EQ(service.Messages[0].Type, mtConfirmation);
  EXPECT_EQ(service.Messages[0].Buttons, mbYesNo);
  EXPECT_EQ(service.Messages[0].Text, "Delete?");
}

TEST_F(MessageBoxTest, WarningErrorAndAlertAskWithOK) {
  ShowWarning("Careful");
  ShowError("Error of PixelFormat changing");
  // Called without a text, it falls back to "Alert!" and is recorded as a warning.
  ShowAlert();
  ASSERT_EQ(service.Messages.size(), 3u);
  EXPECT_EQ(service.Messages[0].Type, mtWarning);
  EXPECT_EQ(service.Messages[0].Text, "Careful");
  EXPECT_EQ(service.Messages[1].Type, mtError);
  EXPECT_EQ(service.Messages[1].Text, "Error of PixelFormat changing");
  EXPECT_EQ(service.Messages[2].Type, mtWarning);
  EXPECT_EQ(service.Messages[2].Text, "Alert!");
  for (const TMessageRequest& m : service.Messages) EXPECT_EQ(m.Buttons, TMsgDlgButtons{mbOK});
}

}  // namespace
}  // namespace velmora
