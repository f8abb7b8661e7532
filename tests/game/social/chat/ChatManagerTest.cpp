/*
 * Feeds ChatManager with batches through its ChatService and records what comes out. The manager
 * keeps new messages by channel, turns event messages into game events and raises the others to
 * its subscribers, here the fixture's vectors. Publishing runs the other way: the message goes out
 * and is not kept until it comes back in a batch. Messages added locally are held apart from the
 * channels and shown on top of each.
 */
#include "game/social/chat/ChatManager.h"

#include <gmock/gmock.h>

#include "engine/base/DateTime.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/social/chat/ChatService.h"
#include "game/social/chat/stickers/ChatStickerItem.h"
#include "tests/support/PlayerFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// This sticker is permanent, while the thumbs-up below is used up by posting. The sticker test
// asserts both of the game data before it relies on them.
constexpr int WAVE_ID = 660001;
constexpr int THUMBS_UP_ID = 660002;

ChatMessage Message(ChatMessageType type, std::int64_t time, const std::string& text,
                    const std::string& sender = "bob") {
    ChatMessage message(sender);
    message.SetTime(time);
    message.SetType(type);
    message.SetText(text);
    return message;
}

// A message without text shows up as "?", so it stays visible in a comparison instead of vanishing
// from the list.
std::vector<std::string> TextsOf(const std::vector<ChatMessage>& messages) {
    std::vector<std::string> texts;
    for (const ChatMessage& message : messages) {
        texts.push_back(message.Text().value_or("?"));
    }
    return texts;
}

class ChatManagerTest : public PlayerFixture {
protected:
    // Members are initialised before this body runs, so the manager and the vectors that the
    // callbacks write to are ready here.
    ChatManagerTest() {
        chat.GetMessagesEvent.Subscribe(this, [this](std::string channel, std::vector<ChatMessage> messages) {
            raised.push_back(TextsOf(messages));
            channels.push_back(channel);
        });
        chat.EventMessageEvent.Subscribe(this, [this](EventChatMessageType type) { events.push_back(type); });
    }

    // Fires the service's event directly, so the tests need no connection to deliver a batch. The
    // channel is always club-1.
    void Receive(const std::vector<ChatMessage>& batch) {
        chat.GetChatService()->GetMessagesEvent.Fire("club-1", batch);
    }

    // Creates the manager and steps one frame before anything subscribes to it or sends it a
    // batch.
    ChatManager& chat = *[] {
        ChatManager* made = SceneObject::Create("Chat")->Add<ChatManager>();
        FrameLoop::Step();
        return made;
    }();
    std::vector<std::vector<std::string>> raised;
    std::vector<std::string> channels;
    std::vector<EventChatMessageType> events;
};

}  // namespace

TEST_F(ChatManagerTest, KeepsEachMessageOnceAndStillPassesARepeatedHistoryOn) {
    const std::vector<ChatMessage> history = {Message(ChatMessageType::CHAT, 1, "a"),
                                              Message(ChatMessageType::STICKER, 2, "660002"),
                                              Message(ChatMessageType::UNKNOWN, 3, "odd")};
    Receive(history);
    // The repeat adds nothing to the kept list, yet the whole batch is raised again: what the
    // channel already holds is not filtered out.
    Receive(history);
    EXPECT_THAT(TextsOf(chat.GetMessages("club-1")), ElementsAre("a", "660002", "odd"));
    EXPECT_EQ(raised.size(), 2U);
    EXPECT_THAT(raised.back(), ElementsAre("a", "660002", "odd"));

    // Has the time and text of the first message but another sender and type. Time and text alone
    // make up a message's identity, so this one counts as a repeat.
    Receive({Message(ChatMessageType::ANNOUNCEMENT, 1, "a", "carl")});
    EXPECT_EQ(chat.GetMessages("club-1").size(), 3U) << "sender and type do not tell messages apart";
    EXPECT_THAT(chat.GetMessages("club-2"), IsEmpty());
}

TEST_F(ChatManagerTest, RaisesEachEventOnceABatchAndKeepsNone) {
    // The first three messages raise one REFRESH_GUILD between them. The text "refresh" raises
    // nothing and does not keep the chat line behind it from being handled.
    Receive({Message(ChatMessageType::EVENT, 1, "1"), Message(ChatMessageType::EVENT, 2, "1"),
             Message(ChatMessageType::EVENT, 3, "01"), Message(ChatMessageType::EVENT, 4, "refresh"),
             Message(ChatMessageType::CHAT, 5, "after")});
    EXPECT_THAT(events, ElementsAre(EventChatMessageType::REFRESH_GUILD));
    EXPECT_THAT(TextsOf(chat.GetMessages("club-1")), ElementsAre("after")) << "the rest of the batch is handled";

    raised.clear();
    Receive({Message(ChatMessageType::EVENT, 6, "1")});
    EXPECT_EQ(events.size(), 2U) << "a later batch raises it again";
    EXPECT_THAT(raised, IsEmpty()) << "a batch of events alone raises no messages";
}

TEST_F(ChatManagerTest, PutsLocalMessagesFirstOnEveryChannelOnceEach) {
    Receive({Message(ChatMessageType::CHAT, 10, "line")});
    const DateTime started = DateTime::FromEpochMilliseconds(20);
    chat.AddLocalMessage("GuildEventStartedChat", started, ChatMessageType::GUILD_EVENT,
                         ChatTextMap{{"event", "Fair"}});
    // Differs from the call before in its text map alone, which does not tell messages apart
    // either, so a single message remains.
    chat.AddLocalMessage("GuildEventStartedChat", started, ChatMessageType::GUILD_EVENT, std::nullopt);
    // The local message comes first although its time, 20, is later than the line's 10. It also
    // shows on club-9, which has received nothing.
    EXPECT_THAT(TextsOf(chat.GetMessages("club-1")), ElementsAre("GuildEventStartedChat", "line"));
    EXPECT_THAT(TextsOf(chat.GetMessages("club-9")), ElementsAre("GuildEventStartedChat"));
    EXPECT_EQ(chat.GetMessages("club-1").front().sender, std::nullopt);

    raised.clear();
    // Same time and text as the local message. Unlike a repeat of what the channel holds, this is
    // not raised again.
    Receive({Message(ChatMessageType::GUILD_EVENT, 20, "GuildEventStartedChat")});
    EXPECT_THAT(raised, IsEmpty()) << "what equals a local message is no news";
}

TEST_F(ChatManagerTest, PostsStickersAndCountsWhatThePlayerSent) {
    auto* wave = DescriptionDatabase::FindDescription<ChatStickerItemDescription>(WAVE_ID);
    auto* thumbs = DescriptionDatabase::FindDescription<ChatStickerItemDescription>(THUMBS_UP_ID);
    ASSERT_TRUE(wave && wave->isPermanent && thumbs && !thumbs->isPermanent);

    EXPECT_EQ(chat.PublishSticker("club-1", thumbs), std::nullopt) << "one that the player does not own";
    EXPECT_THAT(journal.TakeMethods(), IsEmpty());

    Give(THUMBS_UP_ID, 2);
    // A posted sticker travels as its id in the message text. Posting uses up one of the two
    // owned, and the permanent one is journaled in the same way.
    const std::optional<ChatMessage> posted = chat.PublishSticker("club-1", thumbs);
    ASSERT_TRUE(posted.has_value());
    EXPECT_EQ(posted->Type(), ChatMessageType::STICKER);
    EXPECT_EQ(posted->Text(), "660002");
    EXPECT_EQ(player.GetItemCount(THUMBS_UP_ID), 1);

    ASSERT_TRUE(chat.PublishSticker("club-1", wave).has_value());
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("UseChatSticker", "UseChatSticker"));

    chat.PublishChat("club-1", "hello");
    chat.PublishAnnouncement("club-1", "GuildAnnouncementJoinClub", std::nullopt);
    EXPECT_EQ(chat.chatMessagesSent, 3) << "two stickers and a line; no announcement";
    EXPECT_THAT(chat.GetMessages("club-1"), IsEmpty()) << "what is published is kept when it comes back";
}

TEST_F(ChatManagerTest, AManagerThatGoesTakesItsConnectionWithIt) {
    chat.Connect("ada", {"club-1"});
    // Holds its own reference to the service, so the connection can still be checked after the
    // manager is gone.
    const Ptr<ChatService> service = chat.GetChatService();
    ASSERT_TRUE(service->IsConnected());
    Destroy(chat.Object());
    FrameLoop::Step();
    EXPECT_FALSE(service->IsConnected()) << "a visit or a reload would otherwise leave it open";
    // Asked through the class, because `chat` refers to the destroyed manager by now.
    EXPECT_EQ(ChatManager::Instance(), nullptr);
}
