/*
 * Checks the badges that count unread guild messages and chat lines. The static functions work the
 * number out from the player's state, while a counter component keeps the last number and raises
 * an event when it changes. A counter listens only from its first frame, and chat counters also
 * obey a switch shared by all of them.
 */
#include "game/social/chat/counters/UnreadCounters.h"

#include <gmock/gmock.h>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/server/records/MessageNodes.h"
#include "game/social/chat/ChatManager.h"
#include "game/social/chat/ChatService.h"
#include "tests/support/PlayerFixture.h"

namespace {

class UnreadCounters : public PlayerFixture {
protected:
    UnreadCounters() {
        SceneObject::Create("Chat")->Add<ChatManager>();
        // One frame lets the chat manager start, so that its instance and service are there when a
        // test asks for them.
        FrameLoop::Step();
    }

    template <class T>
    Ptr<T> GuildMessage(std::int64_t time) {
        const Ptr<T> message = Make<T>();
        message->time = time;
        player.AddMessage(message);
        return message;
    }
};

}  // namespace

TEST_F(UnreadCounters, ACounterTellsOnlyOfAChangeAndHooksInFromItsFirstFrame) {
    UnreadGuildMessageCounter& counter = *SceneObject::Create("Badge")->Add<UnreadGuildMessageCounter>();
    int raised = 0;
    counter.CountUpdatedEvent.Subscribe(&counter, [&raised] { ++raised; });
    GuildMessage<GuildAcceptMessageNode>(100);
    EXPECT_EQ(counter.Count(), 0) << "nothing is hooked before the first frame";

    // The message that came before the hook is not lost: the first frame counts it and raises the
    // event once. Setting the same number again raises nothing, so the total stays 1.
    FrameLoop::Step();
    EXPECT_EQ(counter.Count(), 1);
    counter.SetCount(1);
    EXPECT_EQ(raised, 1);
}

TEST_F(UnreadCounters, AnInvitationCountsUnlessThePlayerTurnedThemOff) {
    GuildMessage<GuildKickMessageNode>(50);
    GuildMessage<GuildInviteMessageNode>(200);
    // The mark at 100 lies between the two messages: the kick at 50 is read, the invitation at 200
    // is not. Turning invitations off then takes away the only one left.
    player.SetLastReadGuildMessageTime(100);
    EXPECT_EQ(UnreadGuildMessageCounter::GetUnreadGuildMessageCount(), 1);
    player.SetDisableGuildInvites(true);
    EXPECT_EQ(UnreadGuildMessageCounter::GetUnreadGuildMessageCount(), 0);
}

TEST_F(UnreadCounters, TheChatCountsNothingForAPlayerInNoClubOrWhileItIsOpen) {
    ChatMessage line(std::string("bob"));
    line.SetTime(500);
    line.SetType(ChatMessageType::CHAT);
    line.SetText("hi");
    // Fires the service's event directly, as if the line had arrived from the channel.
    ChatManager::Instance()->GetChatService()->GetMessagesEvent.Fire("club-1", {line});
    EXPECT_EQ(UnreadChatMessageCounter::GetUnreadChatCount(), 0);

    // The switch is static and outlives any counter, so the test must turn it on again before it
    // ends or later tests would start with it off.
    UnreadChatMessageCounter::SetAllUnreadChatMessageCountersEnabled(false);
    UnreadChatMessageCounter& counter = *SceneObject::Create("Badge")->Add<UnreadChatMessageCounter>();
    EXPECT_FALSE(counter.IsEnabled()) << "one made while the chat is open starts off";
    UnreadChatMessageCounter::SetAllUnreadChatMessageCountersEnabled(true);
    EXPECT_TRUE(counter.IsEnabled());
}
