/*
 * Checks how a chat message reads, compares and writes the dictionary that carries it. Payload
 * entries are typed variants filled in by another sender, so the first test passes missing,
 * narrow, wide and wrongly typed values to the constructor and expects defaults. The other two fix
 * what equality covers and take a message through its record node and back.
 */
#include "game/social/chat/ChatMessage.h"

#include <gmock/gmock.h>

#include "game/server/records/ChatMessageNode.h"

namespace {

ChatMessage Received(ChatDictionary payload) {
    return ChatMessage(std::string("bob"), std::move(payload));
}

}  // namespace

TEST(ChatMessage, ReadsWhatAnotherGameSentWithoutTrustingIt) {
    struct Case {
        const char* what;
        ChatDictionary payload;
        std::int64_t time;
        ChatMessageType type;
    };
    // Either integer width is accepted: a 32-bit 5000 reads as time 5000 and a 64-bit 5 as
    // STICKER. A number that fits its variant can still be refused: 1 << 62 gives time 0, and 1 <<
    // 40 does not fit 32 bits and gives UNKNOWN.
    const std::vector<Case> cases = {
        {"no keys", {}, 0, ChatMessageType::UNKNOWN},
        {"as sent",
         {{"time", std::int64_t{1748858400000}}, {"type", std::int32_t{1}}},
         1748858400000,
         ChatMessageType::CHAT},
        {"a 32-bit time", {{"time", std::int32_t{5000}}, {"type", std::int64_t{5}}}, 5000, ChatMessageType::STICKER},
        {"a time of text", {{"time", "yesterday"}, {"type", "1"}}, 0, ChatMessageType::UNKNOWN},
        {"no date", {{"time", std::int64_t{1} << 62}, {"type", std::int64_t{1} << 40}}, 0, ChatMessageType::UNKNOWN},
    };
    for (const Case& each : cases) {
        const ChatMessage message = Received(each.payload);
        EXPECT_EQ(message.Time(), each.time) << each.what;
        EXPECT_EQ(message.Type(), each.type) << each.what;
    }

    const ChatMessage odd = Received({{"text", std::int32_t{3}}, {"textParams", "name"}});
    EXPECT_EQ(odd.Text(), std::nullopt);
    EXPECT_EQ(odd.TextParams(), std::nullopt);
    EXPECT_EQ(ChatMessage(std::string("bob"), std::nullopt).Time(), 0) << "no payload reads as an empty one";
}

TEST(ChatMessage, IsEqualByTimeAndTextAlone) {
    ChatMessage mine(std::string("ada"));
    mine.SetTime(100);
    mine.SetType(ChatMessageType::CHAT);
    mine.SetText("hi");
    ChatMessage echo(std::string("bob"));
    echo.SetTime(100);
    echo.SetType(ChatMessageType::ANNOUNCEMENT);
    echo.SetText("hi");
    EXPECT_EQ(mine, echo);
    // Equal messages must hash alike for hashed containers to work, so the sender and the type
    // must stay out of the hash too.
    EXPECT_EQ(mine.Hash(), echo.Hash());

    echo.SetText(std::nullopt);
    EXPECT_NE(mine, echo);
    ChatMessage later = mine;
    later.SetTime(101);
    EXPECT_NE(mine, later);
}

TEST(ChatMessage, WritesItsPayloadAndItsRecord) {
    ChatMessage message(std::string("ada"));
    message.SetTime(1748858400000);
    message.SetType(ChatMessageType::ANNOUNCEMENT);
    message.SetText("GuildAnnouncementJoinClub");
    message.SetTextParams(ChatTextMap{{"name", "Ada"}});
    ASSERT_TRUE(message.Payload().has_value());
    // std::get throws when the variant holds another type, so this pins the 32-bit form of the
    // stored type as well as its number.
    EXPECT_EQ(std::get<std::int32_t>(*message.GetPayloadValue(ChatMessage::KEY_TYPE)), 2);
    EXPECT_EQ(message.GetPayloadValue("other"), nullptr);

    const ChatMessage copy(*message.GetNode());
    EXPECT_EQ(copy, message);
    // Equality covers neither sender, type nor parameters, so each is compared on its own.
    EXPECT_EQ(copy.sender, "ada");
    EXPECT_EQ(copy.Type(), ChatMessageType::ANNOUNCEMENT);
    EXPECT_EQ(copy.TextParams(), message.TextParams());

    ChatMessage plain;
    plain.SetTextParams(std::nullopt);
    EXPECT_NE(plain.GetPayloadValue(ChatMessage::KEY_TEXT_PARAMS), nullptr) << "the key is written even for none";
}
