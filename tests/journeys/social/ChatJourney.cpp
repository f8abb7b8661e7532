/*
 * Plays the club chat in a running game, from the text field through the local server and back to
 * the drawn bubbles. A test first founds a club and waits for its channel, then opens the chat
 * menu, writes or receives lines, and compares the lines the game keeps with what the screen
 * shows. Lines from other members are put straight into the server's store, so the game learns of
 * them by polling. Further tests check the menu's layout at several window sizes and the shaping
 * of text in many scripts.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/LocalBackend.h"
#include "backend/functions/chat/ProcessChatRequest.h"
#include "engine/render/Screen.h"
#include "engine/text/Typeface.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/social/chat/ChatManager.h"
#include "game/social/chat/ChatService.h"
#include "game/social/chat/counters/UnreadCounters.h"
#include "game/social/chat/menus/ChatEntries.h"
#include "game/social/chat/menus/ChatMenu.h"
#include "sdk/chat/ServerChatClient.h"
#include "tests/support/Journey.h"
#include "tests/support/TownRoads.h"
#include "tools/drive/Unfinished.h"
#include "tools/drive/WindowSizes.h"

using testing::Contains;
using testing::Each;

namespace {

class ChatJourney : public Journey {
protected:
    static ChatManager& Chat() { return *ChatManager::Instance(); }

    /// A player of level 10 in a club of his own, on its channel.
    void EnterWorldInAClub() {
        EnterWorld({.level = 10, .coins = 5000});
        // The club's id is kept because a test needs it to post other members' lines to the same
        // channel on the server.
        clubId = TownRoads::FoundAClub(game);
        TownRoads::WaitForChat(game);
    }

    // Returns a copy, so each call is a fresh snapshot. Use its lines within the same expression,
    // or store the vector first.
    static std::vector<ChatMessage> Kept() { return TownRoads::ClubChatLines(); }

    // Reaches through the chat service to the client that polls. Casting to references throws
    // std::bad_cast if another kind of service or client is in use, so a test fails there instead
    // of reading a wrong object.
    static const ServerChatClient& ChatClient() {
        return dynamic_cast<const ServerChatClient&>(
            dynamic_cast<const ChannelChatService&>(*Chat().GetChatService()).Client());
    }

    /// The letters of the chat's bubble that shows the line, in the line's order, as they are drawn.
    static std::vector<PlacedGlyph> DrawnGlyphs(const std::string& line) {
        // The same text may also stand in a label outside the bubbles, so a match must be active
        // and have a ChatEntry above it. If none matches, the result is empty, which the caller
        // has to check.
        for (const Label* label : FindAllInScene<Label>()) {
            if (label->Object()->IsActiveInScene() && label->Text() == line &&
                label->Object()->GetInParents<ChatEntry>()) {
                std::vector<PlacedGlyph> glyphs = label->Layout().glyphs;
                // Spaces draw nothing, so they would only disturb the checks on drawn letters.
                std::erase_if(glyphs, [](const PlacedGlyph& glyph) { return glyph.letter == ' '; });
                // Sorting by offset puts the glyphs in the order of the text, whatever order they
                // were laid out in. The sort is stable, so glyphs that share an offset keep their
                // layout order.
                std::ranges::stable_sort(glyphs, {}, &PlacedGlyph::offset);
                return glyphs;
            }
        }
        return {};
    }

    std::string clubId;
};

}  // namespace

// Sends an invisible line, a written line and a sticker in turn, then closes the chat. The
// invisible one goes first, so that later counts of 1 and 2 also show that it never arrived.
TEST_F(ChatJourney, AFounderChatsOnHisClubsChannelAndReadsWhatHeSent) {
    EnterWorldInAClub();

    Menus::chatMenu->Show();
    game.WaitFor("Live/Write/Input");
    // Spaces of other scripts, a C1 control, format characters and a byte order mark: a line that shows nothing.
    TownRoads::WriteInChat(game, "\u00A0\u3000\u0085\u200B\u2060\uFEFF");
    // Nothing is expected to happen, so there is nothing to wait for; a full second gives a
    // wrongly sent line time to show up.
    game.Wait(1);
    EXPECT_THAT(Kept(), testing::IsEmpty()) << "a line with nothing visible is not sent";
    // Only active entries count, as the search can also return entries that are not shown.
    EXPECT_FALSE(std::ranges::any_of(FindAllInScene<ChatPlayerMessageEntry>(), [](const ChatPlayerMessageEntry* entry) {
        return entry->Object()->IsActiveInScene();
    })) << "nor shown as an empty bubble";
    TownRoads::WriteInChat(game, "Who has lemons?");
    // A line is kept once the server has sent it back, so this covers the whole round trip, with a
    // limit of 1 second.
    game.WaitUntil([] { return Kept().size() == 1; }, "the echo", 1);
    game.Wait(1);
    EXPECT_EQ(Kept().front().Text(), "Who has lemons?");
    EXPECT_EQ(Kept().front().sender, Player().userId) << "the server names the sender";
    EXPECT_EQ(Chat().chatMessagesSent, 1);
    EXPECT_TRUE(game.Shows("Who has lemons?"));
    EXPECT_TRUE(game.Shows("Crumpet Crew")) << "the live chat shows the club";
    // Adds a failure for each find instead of stopping at the first, so one run lists them all.
    for (const Unfinished& unfinished : FindUnfinished()) {
        ADD_FAILURE() << unfinished.Describe();
    }

    TownRoads::SendFirstSticker(game);
    game.WaitUntil([] { return Kept().size() == 2; }, "the sticker", 1);
    EXPECT_EQ(Kept().back().Type(), ChatMessageType::STICKER);

    game.PressKey(Key::Escape);
    game.Wait(1);
    const std::vector<std::string> methods = TakeMethods();
    EXPECT_THAT(methods, Contains("UseChatSticker"));
    EXPECT_THAT(methods, Contains("UpdateLastReadChatMessageTime"));
    // Once the chat is closed, the read mark equals the time of the newest line, here the sticker.
    EXPECT_EQ(Player().LastReadChatMessageTime(), Kept().back().Time());
}

// Resizes one open chat through the listed window sizes and checks each time that it leaves the
// coin and gem counters visible.
TEST_F(ChatJourney, TheChatKeepsClearOfTheCoinsAndGemsAtEverySize) {
    EnterWorldInAClub();
    Menus::chatMenu->Show();
    game.WaitFor("Live/Write/Input");
    // Remembered so that the size can be put back at the end; Screen is shared and would otherwise
    // stay at the last size tried.
    const Vec2 window = Screen::Size();
    for (const auto& [width, height] : kWindowSizes) {
        Screen::SetSize(width, height);
        game.Wait(1);
        const Rect board = game.Object("ChatMenu/Content/Board").Get<Widget>()->WorldRect();
        const Rect counters = WidgetBounds(game.Object("Hud/Content/Counters")).value();
        // World y grows upwards, so the chat is clear if it ends left of the counters or below
        // them. With counters starting at x 950, a board ending at x 900 passes at any height.
        EXPECT_TRUE(board.Max().x <= counters.x || board.Max().y <= counters.y)
            << "the coins stay in sight beside or above the chat at " << width << "x" << height;
        // The fixed height is demanded only where the chat fits beside the counters; where it has
        // to stay below them, it may be shorter.
        if (board.Max().x <= counters.x) {
            EXPECT_EQ(board.height, 740) << "where the screen is wide enough, the chat keeps its height at " << width;
        }
        // An overlap counts only if it involves both the chat and the HUD, in either order, since
        // a fault names its two objects as path and other. Empty panels count when they belong to
        // the chat.
        for (const Unfinished& found : FindLayoutFaults()) {
            const bool chat =
                found.path.find("ChatMenu") != std::string::npos || found.other.find("ChatMenu") != std::string::npos;
            const bool hud =
                found.path.find("Hud") != std::string::npos || found.other.find("Hud") != std::string::npos;
            // A freshly founded club has said nothing yet: the list says so rather than show nothing.
            if ((found.kind == Unfinished::Kind::Overlap && chat && hud) ||
                (found.kind == Unfinished::Kind::EmptyPanel && chat)) {
                ADD_FAILURE() << width << "x" << height << ": " << found.Describe();
            }
        }
    }
    Screen::SetSize(static_cast<int>(window.x), static_cast<int>(window.y));
    game.Wait(1);
}

TEST_F(ChatJourney, TheClubsBannerAndItsEmblemStandBelowTheAwning) {
    EnterWorldInAClub();
    Menus::chatMenu->Show();
    game.WaitFor("Live/Write/Input");
    game.Wait(1);
    // The awning's scallops and their shadow hang this far below its rectangle.
    constexpr float kScallopsHang = 8;
    // The rectangle's y is its lower edge, and the scallops hang 8 below that. With an awning at y
    // 600, the banner and the emblem must end at 592 or lower.
    const Rect awning = game.Object("ChatMenu/Content/Board/Awning").Get<Widget>()->WorldRect();
    for (const char* part : {"Live/Club", "Live/Club/Emblem"}) {
        const Rect rect = game.Object(part).Get<Widget>()->WorldRect();
        EXPECT_LE(rect.Max().y, awning.y - kScallopsHang) << part << " is hidden under the awning's scallops";
    }
}

// Closes and reopens the chat after the first line, because the empty notice could be hidden once
// and still return when the menu is shown again.
TEST_F(ChatJourney, AnEmptyChatSaysSoUntilTheFirstLine) {
    EnterWorldInAClub();
    Menus::chatMenu->Show();
    game.WaitFor("Live/Write/Input");
    EXPECT_TRUE(game.Shows("No one has said anything yet. Say hello to your club!"));
    TownRoads::WriteInChat(game, "Hello, club!");
    game.WaitUntil([] { return Kept().size() == 1; }, "the echo", 1);
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Hello, club!"));
    EXPECT_FALSE(game.Shows("No one has said anything yet. Say hello to your club!")) << "the first line hides it";
    Menus::chatMenu->Close();
    game.Wait(1);
    Menus::chatMenu->Show();
    game.WaitFor("Live/Write/Input");
    game.Wait(1);
    EXPECT_FALSE(game.Shows("No one has said anything yet. Say hello to your club!")) << "nor does it come back";
    for (const Unfinished& found : FindLayoutFaults()) {
        if (found.path.find("ChatMenu") != std::string::npos) {
            EXPECT_NE(found.kind, Unfinished::Kind::EmptyPanel) << found.Describe();
        }
    }
}

TEST_F(ChatJourney, LinesInOtherScriptsArriveAndShowAsTheyWereWritten) {
    EnterWorldInAClub();
    Menus::chatMenu->Show();
    game.WaitFor("Live/Write/Input");
    // Says which checks a line gets beyond those for all lines. AsWritten adds none, Joined wants
    // a glyph chosen by shaping, and RightToLeftJoined wants letters running leftwards in joined
    // forms.
    enum class Shape { AsWritten, Joined, RightToLeftJoined };
    struct Line {
        std::string text;
        Shape shape;
    };
    // Who has lemons? In Chinese, Arabic, Korean, then in scripts that join, reorder and stack their letters (Thai,
    // Hindi, Tamil, Khmer), and in Georgian and Amharic.
    const std::vector<Line> lines{
        {"谁有柠檬？我有糖。", Shape::AsWritten}, {"من لديه ليمون؟", Shape::RightToLeftJoined},
        {"레몬 있어요?", Shape::AsWritten},       {"ใครมีมะนาวบ้าง?", Shape::Joined},
        {"किसके पास नींबू हैं?", Shape::Joined},       {"யாரிடம் எலுமிச்சை இருக்கிறது?", Shape::Joined},
        {"តើអ្នកណាមានក្រូចឆ្មា?", Shape::Joined},     {"ვის აქვს ლიმონი?", Shape::AsWritten},
        {"ሎሚ ያለው ማን ነው?", Shape::AsWritten}};
    for (const auto& [line, shape] : lines) {
        TownRoads::WriteInChat(game, line);
        // The newest kept line is compared by its text, so the echo of an earlier line cannot end
        // the wait.
        game.WaitUntil([&] { return !Kept().empty() && Kept().back().Text() == line; }, "the echo", 2);
        game.Wait(1);
        EXPECT_TRUE(game.Shows(line)) << line;
        const std::vector<PlacedGlyph> glyphs = DrawnGlyphs(line);
        ASSERT_FALSE(glyphs.empty()) << "no bubble draws " << line;
        // The glyph number is optional, and an empty one compares as different from 0. A letter
        // drawn without a number therefore passes if its face has it, while an explicit glyph 0
        // fails.
        for (const PlacedGlyph& glyph : glyphs) {
            // A face that lacks the letter would draw a box, and so would the font's glyph 0.
            EXPECT_TRUE(glyph.face && glyph.face->Has(glyph.letter) && glyph.fontGlyph != 0U)
                << line << ": " << static_cast<int>(glyph.letter);
        }
        if (shape == Shape::Joined) {
            EXPECT_TRUE(
                std::ranges::any_of(glyphs, [](const PlacedGlyph& glyph) { return glyph.fontGlyph.has_value(); }))
                << line << " is shaped";
        }
        if (shape == Shape::RightToLeftJoined) {
            // The glyphs are in text order, so in right-to-left writing each must start left of
            // the one before: pens at 90, 75 and 60 pass, 60 and 75 do not.
            for (std::size_t i = 1; i < glyphs.size(); ++i) {
                EXPECT_LT(glyphs[i].pen.x, glyphs[i - 1].pen.x) << "the letter at byte " << glyphs[i].offset;
            }
            // Unicode's block Arabic Presentation Forms-B starts at 0xFE70. A letter from there
            // shows that the plain Arabic letters were replaced by their joined forms.
            EXPECT_TRUE(std::ranges::any_of(glyphs, [](const PlacedGlyph& glyph) { return glyph.letter >= 0xFE70; }))
                << "joined forms";
        }
    }
    KeepShot("chat-in-other-scripts");
}

TEST_F(ChatJourney, AnotherMembersLinesAreUnreadUntilThePlayerHasSeenThem) {
    EnterWorldInAClub();

    // The two lines are dated 1 and 2 seconds ahead of now, so they are newer than anything read
    // so far and have a definite order.
    const std::int64_t now = NowUtc().EpochMilliseconds();
    GetBackend().server.WithStore([&](Backend::Store& store) {
        Backend::PostChatLine(store, clubId, "neighbour-1", "Lemons at mine!", now + 1000);
        Backend::PostChatLine(store, clubId, "neighbour-2", "Mine too.", now + 2000);
    });
    // With the chat closed the game asks seldom, but often enough for the count on the chat's button.
    EXPECT_EQ(ChatClient().PollPause(), ServerChatClient::kOutOfViewPollSeconds);
    // A line posted just after a poll waits a full pause for the next one, hence that pause plus a
    // second of margin.
    game.WaitUntil([] { return Kept().size() == 2; }, "the neighbours' lines",
                   ServerChatClient::kOutOfViewPollSeconds + 1);
    EXPECT_EQ(UnreadChatMessageCounter::GetUnreadChatCount(), 2);

    Menus::chatMenu->Show();
    game.WaitFor("Lemons at mine!");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("Mine too."));
    EXPECT_EQ(ChatClient().PollPause(), ServerChatClient::kInViewPollSeconds) << "while the player reads";
    game.PressKey(Key::Escape);
    game.Wait(1);
    EXPECT_EQ(ChatClient().PollPause(), ServerChatClient::kOutOfViewPollSeconds);
    EXPECT_EQ(UnreadChatMessageCounter::GetUnreadChatCount(), 0);
    // The mark takes the time of the newest line, now + 2000, and not the moment at which the chat
    // was closed.
    EXPECT_EQ(Player().LastReadChatMessageTime(), now + 2000);
}
