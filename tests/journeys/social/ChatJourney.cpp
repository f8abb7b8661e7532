#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "app/LocalBackend.h"
#include "backend/functions/chat/ProcessChatRequest.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/records/GuildNodes.h"
#include "game/items/LocalPlayer.h"
#include "game/social/chat/ChatManager.h"
#include "game/social/chat/counters/UnreadCounters.h"
#include "game/social/chat/menus/ChatMenu.h"
#include "tests/support/Journey.h"
#include "tests/support/TownRoads.h"
#include "tools/drive/Unfinished.h"

using testing::Contains;
using testing::Each;

namespace {

class ChatJourney : public Journey {
protected:
    static GuildManager& Clubs() { return *GuildManager::Instance(); }
    static ChatManager& Chat() { return *ChatManager::Instance(); }

    void FoundAClub() { TownRoads::FoundAClub(game); }

    std::vector<ChatMessage> Kept() const { return Chat().GetMessages(Clubs().PlayerGuild()->channel); }
};

}  // namespace

TEST_F(ChatJourney, AFounderChatsOnHisClubsChannelAndReadsWhatHeSent) {
    EnterWorld({.level = 10, .coins = 5000});
    FoundAClub();
    game.WaitUntil([] { return Chat().IsSubscribed(); }, "the chat", 2);

    Menus::chatMenu->Show();
    game.WaitFor("Live/Write/Input");
    game.Tap("Live/Write/Input");
    game.Type("Who has lemons?");
    game.Tap("Live/Write/Send");
    game.WaitUntil([this] { return Kept().size() == 1; }, "the echo", 1);
    game.Wait(1);
    EXPECT_EQ(Kept().front().Text(), "Who has lemons?");
    EXPECT_EQ(Kept().front().sender, Player().userId) << "the server names the sender";
    EXPECT_EQ(Chat().chatMessagesSent, 1);
    EXPECT_TRUE(game.Shows("Who has lemons?"));
    EXPECT_TRUE(game.Shows("Crumpet Crew")) << "the live chat shows the club";
    for (const Unfinished& unfinished : FindUnfinished()) {
        ADD_FAILURE() << unfinished.Describe();
    }

    game.Tap("Live/Write/Sticker");
    game.Tap("ChatStickerMenu/List/View/Grid/ChatStickerEntry");
    game.Tap("ChatStickerMenu/List/View/Grid/ChatStickerEntry");
    game.WaitUntil([this] { return Kept().size() == 2; }, "the sticker", 1);
    EXPECT_EQ(Kept().back().Type(), ChatMessageType::STICKER);

    game.PressKey(Key::Escape);
    game.Wait(1);
    const std::vector<std::string> methods = TakeMethods();
    EXPECT_THAT(methods, Contains("UseChatSticker"));
    EXPECT_THAT(methods, Contains("UpdateLastReadChatMessageTime"));
    EXPECT_EQ(Player().LastReadChatMessageTime(), Kept().back().Time());
}

TEST_F(ChatJourney, LinesInOtherScriptsArriveAndShowAsTheyWereWritten) {
    EnterWorld({.level = 10, .coins = 5000});
    FoundAClub();
    game.WaitUntil([] { return Chat().IsSubscribed(); }, "the chat", 2);
    Menus::chatMenu->Show();
    game.WaitFor("Live/Write/Input");
    const std::vector<std::string> lines{"谁有柠檬？我有糖。", "من لديه ليمون؟", "레몬 있어요?"};
    for (const std::string& line : lines) {
        game.Tap("Live/Write/Input");
        game.Type(line);
        game.Tap("Live/Write/Send");
        game.WaitUntil([&] { return !Kept().empty() && Kept().back().Text() == line; }, "the echo", 2);
    }
    game.Wait(1);
    for (const std::string& line : lines) {
        EXPECT_TRUE(game.Shows(line)) << line;
    }
    if (const char* folder = std::getenv("PELLBROOK_SHOTS")) {
        game.SaveScreenshot(std::filesystem::path(folder) / "chat-in-other-scripts.png");
    }
}

TEST_F(ChatJourney, AnotherMembersLinesAreUnreadUntilThePlayerHasSeenThem) {
    EnterWorld({.level = 10, .coins = 5000});
    FoundAClub();
    game.WaitUntil([] { return Chat().IsSubscribed(); }, "the chat", 2);

    const std::string clubId = Clubs().PlayerGuild()->guildId;
    const std::int64_t now = NowUtc().EpochMilliseconds();
    GetBackend().server.WithStore([&](Backend::Store& store) {
        Backend::PostChatLine(store, clubId, "neighbour-1", "Lemons at mine!", now + 1000);
        Backend::PostChatLine(store, clubId, "neighbour-2", "Mine too.", now + 2000);
    });
    game.WaitUntil([this] { return Kept().size() == 2; }, "the neighbours' lines", 1);
    EXPECT_EQ(UnreadChatMessageCounter::GetUnreadChatCount(), 2);

    Menus::chatMenu->Show();
    game.WaitFor("Lemons at mine!");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("Mine too."));
    game.PressKey(Key::Escape);
    game.Wait(1);
    EXPECT_EQ(UnreadChatMessageCounter::GetUnreadChatCount(), 0);
    EXPECT_EQ(Player().LastReadChatMessageTime(), now + 2000);
}
