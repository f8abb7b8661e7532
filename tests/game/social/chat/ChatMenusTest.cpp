#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "game/social/chat/ChatManager.h"
#include "game/social/chat/menus/ChatActivePanel.h"
#include "game/social/chat/menus/ChatEntries.h"
#include "tests/support/MenuFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

ChatMessage Message(ChatMessageType type, std::int64_t time, const std::string& text) {
    ChatMessage message(std::string("bob"));
    message.SetTime(time);
    message.SetType(type);
    message.SetText(text);
    return message;
}

class ChatMenus : public MenuFixture {
protected:
    ChatMenus() {
        SceneObject::Create("Chat")->Add<ChatManager>();
        Run();
        panel = Instantiate<ChatActivePanel>("UI/Chat/ChatActivePanel", ui.Object());
        Run();
    }

    std::vector<std::string> EntryNames() const {
        std::vector<std::string> names;
        for (ChatEntry* entry : panel->Object()->GetAllInChildren<ChatEntry>()) {
            names.push_back(entry->Object()->Name() + " " + entry->GetChatMessage().Text().value_or("?"));
        }
        std::ranges::sort(names);
        return names;
    }

    ChatActivePanel* panel = nullptr;
};

}  // namespace

TEST_F(ChatMenus, LinesStandNewestFirstAndWhatIsNotShownGetsNoEntry) {
    std::vector<ChatMessage> messages;
    for (int i = 0; i < 12; ++i) {
        messages.push_back(Message(ChatMessageType::CHAT, 1000 + i, std::to_string(i)));
    }
    messages.push_back(Message(ChatMessageType::UNKNOWN, 5000, "odd"));
    messages.push_back(Message(ChatMessageType::EVENT, 5001, "1"));
    panel->AddChatMessages(messages);
    const std::vector<std::string> names = EntryNames();
    ASSERT_EQ(names.size(), 12U);
    EXPECT_EQ(names.front(), "b000 11");
    EXPECT_EQ(names.back(), "b011 0");
    EXPECT_NE(panel->FindChatEntry(Message(ChatMessageType::STICKER, 1003, "3")), nullptr) << "found by time and text";
}

TEST_F(ChatMenus, ClosingTheChatReadsUpToItsNewestLineAndAnEmptyOneReadsNothing) {
    const std::int64_t before = player.LastReadChatMessageTime();
    panel->SetActive(false);
    Run();
    EXPECT_EQ(player.LastReadChatMessageTime(), before);
    EXPECT_THAT(journal.TakeMethods(), IsEmpty());

    panel->SetActive(true);
    Run();
    panel->AddChatMessages({Message(ChatMessageType::CHAT, 7000, "read me")});
    panel->SetActive(false);
    Run();
    EXPECT_EQ(player.LastReadChatMessageTime(), 7000);
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("UpdateLastReadChatMessageTime"));
    EXPECT_THAT(EntryNames(), IsEmpty()) << "the entries go with the chat";
}
