/*
 * Tests the chat panel as laid out in a menu: which messages become lines, which lines have an
 * entry object, what closing the chat marks as read and how wide a line gets. The panel keeps a
 * line for each message it shows but makes entries just for those in view, which is why the tests
 * tell LineCount and HasLine from FindChatEntry. After a change of view, size or activity, Run()
 * brings the panel up to date before anything is checked. The last test needs no panel and checks
 * the width calculation alone.
 */
#include <gmock/gmock.h>

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "game/social/chat/ChatManager.h"
#include "game/social/chat/menus/ChatActivePanel.h"
#include "game/social/chat/menus/ChatEntries.h"
#include "tests/support/MenuFixture.h"
#include "tools/drive/WindowSizes.h"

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
    // The chat manager is created and run first, so that it is in place when the panel starts.
    ChatMenus() {
        SceneObject::Create("Chat")->Add<ChatManager>();
        Run();
        panel = Instantiate<ChatActivePanel>("UI/Chat/ChatActivePanel", ui.Object());
        Run();
    }

    // Joins each entry's object name and text, then sorts. The names carry a zero-padded line
    // number, so sorting them as strings gives the order of the lines, newest first.
    std::vector<std::string> EntryNames() const {
        std::vector<std::string> names;
        for (ChatEntry* entry : panel->Object()->GetAllInChildren<ChatEntry>()) {
            names.push_back(entry->Object()->Name() + " " + entry->GetChatMessage().Text().value_or("?"));
        }
        std::ranges::sort(names);
        return names;
    }

    // Moves by the whole height of the content, which is further than the view can go, and then
    // lets the bounds pull it back to the end. Run() gives the lines now in view their entries.
    void ScrollToTheEnd() const {
        auto* view = panel->Object()->GetInChildren<ScrollView>();
        view->MoveBy(Vec2(0, view->ContentBounds().height));
        view->KeepWithinBounds(true);
        Run();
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
    EXPECT_EQ(panel->LineCount(), 12);
    EXPECT_EQ(EntryNames().front(), "b000 11");
    // Asks with another type than the line has, and still finds it.
    EXPECT_NE(panel->FindChatEntry(Message(ChatMessageType::STICKER, 1011, "11")), nullptr) << "found by time and text";

    ScrollToTheEnd();
    EXPECT_EQ(EntryNames().back(), "b011 0");
    EXPECT_NE(panel->FindChatEntry(Message(ChatMessageType::CHAT, 1000, "0")), nullptr);
}

TEST_F(ChatMenus, ALongChatHasEntriesForTheLinesInViewAloneAndTheyKeepTheirOrderPastAThousand) {
    std::vector<ChatMessage> messages;
    // Passes a thousand lines so that the numbers need four digits. With three, "b1000" would sort
    // between "b100" and "b101" and the order would break.
    for (int i = 0; i < 1001; ++i) {
        messages.push_back(Message(ChatMessageType::CHAT, 1000 + i, std::to_string(i)));
    }
    panel->AddChatMessages(messages);
    const std::vector<std::string> top = EntryNames();
    ASSERT_LT(top.size(), 20U);
    EXPECT_EQ(top.front(), "b0000 1000");
    // The oldest line is known to the panel but has no entry until it is scrolled into view.
    EXPECT_TRUE(panel->HasLine(Message(ChatMessageType::CHAT, 1000, "0")));
    EXPECT_EQ(panel->FindChatEntry(Message(ChatMessageType::CHAT, 1000, "0")), nullptr) << "out of view";

    panel->AddChatMessages({Message(ChatMessageType::CHAT, 9000, "new"), Message(ChatMessageType::CHAT, 1005, "5")});
    Run();
    EXPECT_EQ(EntryNames().front(), "b0000 new");
    EXPECT_EQ(panel->LineCount(), 1002) << "a line comes once";

    ScrollToTheEnd();
    const std::vector<std::string> bottom = EntryNames();
    ASSERT_LT(bottom.size(), 20U);
    EXPECT_EQ(bottom.back(), "b1001 0");
    EXPECT_EQ(bottom[bottom.size() - 2], "b1000 1");
}

TEST_F(ChatMenus, ClosingTheChatReadsUpToItsNewestLineAndAnEmptyOneReadsNothing) {
    // Closing a chat with no lines must leave the read time as it was and journal nothing; the
    // second half closes one that has a line at 7000.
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

TEST_F(ChatMenus, ALineTakesTheWidthOfTheViewUpToAWidthForReadingAndStaysWithinIt) {
    std::vector<ChatMessage> messages;
    for (int i = 0; i < 30; ++i) {
        messages.push_back(Message(ChatMessageType::CHAT, 1000 + i, std::to_string(i)));
    }
    panel->AddChatMessages(messages);
    const Panel& view = panel->Object()->GetInChildren<ScrollView>()->GetPanel();
    float narrowest = ChatActivePanel::WIDEST_LINE;
    // The panel is resized in place and not built anew, so this also checks that lines already on
    // screen follow the view. The panel keeps the width of the last size, so the check after the
    // loop needs the list to end with a very wide one.
    for (const auto& [width, height] : kWindowSizes) {
        Screen::SetSize(width, height);
        Run();
        const float expected = ChatActivePanel::LineWidthFor(view.LocalViewRect().width);
        EXPECT_EQ(panel->LineWidth(), expected) << width << "x" << height;
        const Rect room = view.WorldViewRect();
        for (ChatEntry* entry : panel->Object()->GetAllInChildren<ChatEntry>()) {
            const Rect line = entry->Object()->Get<Widget>()->WorldRect();
            EXPECT_EQ(line.width, expected) << entry->Object()->Name() << " at " << width << "x" << height;
            // One unit of slack is allowed on either side of the view.
            EXPECT_GE(line.x, room.x - 1) << entry->Object()->Name() << " at " << width << "x" << height;
            EXPECT_LE(line.Max().x, room.Max().x + 1) << entry->Object()->Name() << " at " << width << "x" << height;
        }
        narrowest = std::min(narrowest, expected);
    }
    EXPECT_EQ(panel->LineWidth(), ChatActivePanel::WIDEST_LINE) << "a very wide screen stops at a width for reading";
    EXPECT_LT(narrowest, ChatActivePanel::WIDEST_LINE) << "a narrower screen has narrower lines";
}

TEST(ChatLineWidth, FollowsTheViewWithinItsBounds) {
    EXPECT_EQ(ChatActivePanel::LineWidthFor(300), ChatActivePanel::NARROWEST_LINE);
    // Between the bounds a line is 24 narrower than its view, so 724 gives 700. A view of 300 ends
    // at the lower bound and one of 2400 at the upper.
    EXPECT_EQ(ChatActivePanel::LineWidthFor(724), 700);
    EXPECT_EQ(ChatActivePanel::LineWidthFor(2400), ChatActivePanel::WIDEST_LINE);
}
