/*
 * Checks the scripted message double: queued answers are given first, then the default answer.
 * Every message shown or question asked is recorded with its text, caption and buttons.
 */
#include "platform/scripted_messages.h"

#include <gtest/gtest.h>

using namespace cyclora::platform;

TEST(ScriptedMessages, AnswersFromTheQueueThenTheDefaultAndRecordsAll) {
    ScriptedMessages messages;
    messages.queueAnswer(MessageAnswer::Yes);
    messages.setDefaultAnswer(MessageAnswer::No);
    messages.showMessage(QStringLiteral("Notice"));
    EXPECT_EQ(messages.ask(QStringLiteral("Cap"), QStringLiteral("Q1"), MessageButtons::YesNo,
                           MessageIcon::Question),
              MessageAnswer::Yes);
    // The queue held only one answer, so the second question gets the default No even though
    // Cancel was offered.
    EXPECT_EQ(messages.ask(QStringLiteral("Cap"), QStringLiteral("Q2"), MessageButtons::YesNoCancel,
                           MessageIcon::Question),
              MessageAnswer::No);
    EXPECT_EQ(messages.texts(),
              (QStringList{QStringLiteral("Notice"), QStringLiteral("Q1"), QStringLiteral("Q2")}));
    EXPECT_EQ(messages.shown()[2].buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(messages.shown()[0].caption.isEmpty());
}
