// Two club mates see each other as they are now, without a restart: a friend who has just come through his tutorial
// and joins shows by his name in the other's open chat and is counted in its club size, and a mate's new level shows in
// a chat or a member list that stays open within the players' poll period.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "backend/functions/chat/ProcessChatRequest.h"
#include "backend/store/Checkpoint.h"
#include "backend/store/Clubs.h"
#include "backend/store/Player.h"
#include "engine/render/Screen.h"
#include "engine/text/TextTable.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/GuildSettingsDescription.h"
#include "game/guilds/menus/GuildMenu.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/items/LocalPlayer.h"
#include "game/server/ServerSettings.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/chat/menus/ChatEntries.h"
#include "game/ui/menus/Menus.h"
#include "tests/support/InEachLanguage.h"
#include "tests/support/TownRoads.h"
#include "tests/support/TwoGames.h"
#include "tools/drive/WindowSizes.h"

namespace {

constexpr const char* kBensFirstName = "Benedict";
constexpr const char* kBensLastName = "Brook";
constexpr const char* kBensName = "Benedict Brook";
constexpr int kLevelAfterTutorial = 3;
constexpr const char* kClubSize = "Live/Club/Size/Label";
constexpr const char* kChatGrid = "Live/List/View/Grid";
/// The room between the top of the chat's view and its first line.
constexpr float kLineMargin = 20;
/// The leader comes first, then the members.
constexpr const char* kBensRow = "MyGuild/Current/Detail/Members/View/Grid/001";

class ClubMatesTwoGamesJourney : public TwoGames {
protected:
    explicit ClubMatesTwoGamesJourney(const LaunchOptions& options = {}) : TwoGames(options.language) {}

    static std::string ClubSize(int members) {
        return fmt::format("{}/{}", members, GuildSettingsDescription::Get().maxGuildSize);
    }

    static double PollPeriod() { return ServerSettings().pollPlayersInfoDuration; }

    /// What Ben's game sends the server with each checkpoint, as his own game would once he has named himself: Ada's
    /// look, with his name and level.
    static JsonValue NamedInfo(int level, const std::string& firstName = kBensFirstName,
                               const std::string& lastName = kBensLastName) {
        const Ptr<FriendNode> info = Player().GetFriendNode();
        info->level = level;
        for (const Ptr<ComponentNode>& component : info->gameActor->components) {
            if (auto* staff = As<StaffActorComponentNode>(component)) {
                staff->firstName = firstName;
                staff->SetLastName(lastName);
            }
        }
        return Utils::JsonNode::SerializeNode(*info);
    }

    /// A checkpoint of Ben's town reaches the server from his game, which plays on beside Ada's.
    void BensCheckpoint(const JsonValue& publicInfo) {
        WithStore([&](Backend::Store& store) {
            Backend::Player ben = *Backend::Player::Find(store, UserId(kBen));
            ben.AddCheckpoint({}, {.record = ben.Record().ToString(), .publicInfo = publicInfo});
        });
    }

    /// Ben, still playing, gains a level: his next checkpoint says so.
    void BenReaches(int level) {
        JsonValue info;
        WithStore([&](Backend::Store& store) { info = Backend::Player::Find(store, UserId(kBen))->PublicInfo(); });
        info.Set("level", level);
        BensCheckpoint(info);
    }

    /// The level that Ada's chat shows on Ben's line.
    std::string BensLevelInChat() {
        for (BaseChatEntry* entry : Game().Object(kChatGrid).GetAllInChildren<BaseChatEntry>()) {
            if (entry->GetPlayerId() == UserId(kBen)) {
                return Game().TextOf(std::string(kChatGrid) + "/" + entry->Object()->Name() + "/Level/Label");
            }
        }
        throw DriverError("Ada's chat has no line of Ben's");
    }

    /// The name that Ada's chat shows on Ben's lines.
    std::string BensNameInChat() {
        for (BaseChatEntry* entry : Game().Object(kChatGrid).GetAllInChildren<BaseChatEntry>()) {
            if (entry->GetPlayerId() == UserId(kBen)) {
                return Game().TextOf(std::string(kChatGrid) + "/" + entry->Object()->Name() + "/Name");
            }
        }
        throw DriverError("Ada's chat has no line of Ben's");
    }

    /// How far below the top of the chat's view its newest line begins.
    float GapAboveNewestLine() {
        const Rect view = Game().Object("Live/List/View").Get<ScrollView>()->GetPanel().WorldViewRect();
        float top = view.Min().y;
        for (BaseChatEntry* entry : Game().Object(kChatGrid).GetAllInChildren<BaseChatEntry>()) {
            top = std::max(top, WidgetBounds(*entry->Object())->Max().y);
        }
        return view.Max().y - top;
    }

    /// Ada founds a club and Ben joins it. The club's id, and the level at which Ben plays.
    std::pair<std::string, int> FoundAndJoin() {
        PlayAs(kAda, TownRoads::ClubCook());
        const std::string clubId = TownRoads::FoundAClub(Game());
        FlushJournal();
        PlayAs(kBen, TownRoads::ClubCook());
        TownRoads::JoinClub(Game(), clubId);
        FlushJournal();
        return {clubId, Player().LevelNumber()};
    }

    void OpenChat() {
        TownRoads::HearSpeechesOut(Game());
        TownRoads::WaitForChat(Game());
        TownRoads::OpenChat(Game());
        Game().WaitFor(kClubSize);
        Game().Wait(1);
    }

    void OpenMembers() {
        TownRoads::HearSpeechesOut(Game());
        Menus::guildMenu->ShowMyGuildPanel();
        Game().WaitFor(std::string(kBensRow) + "/Name");
        Game().Wait(1);
    }
};

/// Ben's names hold what a player may type, which the texts that show them must not read as their own escapes.
class TypedNamesInTheClubJourney : public InEachLanguage<ClubMatesTwoGamesJourney> {
protected:
    /// The line of the club's chat that tells of Ben's new rank, with his name as it stands.
    static std::string RankLine(const std::string& name, const char* rank) {
        std::string line = TextTable::Get("GuildAnnouncementPromoteMember");
        line.replace(line.find("%rank%"), 6, TextTable::Get(rank));
        line.replace(line.find("%name%"), 6, name);
        return line;
    }

    void KeepShotAtEverySize(const std::string& name) {
        for (const auto& [width, height] : kWindowSizes) {
            Screen::SetSize(width, height);
            Game().Wait(1);
            KeepShot(fmt::format("{}-{}-{}x{}", name, GetParam(), width, height));
        }
    }
};

}  // namespace

TEST_F(ClubMatesTwoGamesJourney, AFriendJustThroughHisTutorialWhoJoinsShowsByNameInTheOpenChatAndIsCounted) {
    PlayAs(kAda, TownRoads::ClubCook());
    const std::string clubId = TownRoads::FoundAClub(Game());
    FlushJournal();
    PlayAs(kBen, {.isTutorialDone = false});
    PlayAs(kAda);
    BookmarkByCode(kBen);
    Game().PressKey(Key::Escape);
    Game().Wait(1);
    OpenChat();
    EXPECT_EQ(Game().TextOf(kClubSize), ClubSize(1));

    // Ben comes through his tutorial with a name, and joins the club while Ada reads its chat.
    BensCheckpoint(NamedInfo(kLevelAfterTutorial));
    const std::int64_t now = NowUtc().EpochMilliseconds();
    WithStore([&](Backend::Store& store) {
        Backend::Clubs::AddMember(store, clubId, UserId(kBen), Backend::ClubRanks::kMember, now);
        Backend::PostChatLine(store, clubId, UserId(kBen), "GuildAnnouncementJoinClub", now + 1,
                              Backend::ChatLineKind::Announcement);
    });
    Game().WaitFor("A new member joined the club!", 3);
    Game().WaitUntil([&] { return Game().TextOf(kClubSize) == ClubSize(2); }, "the chat counts Ben", 5);
    Game().WaitFor(kBensName, 5);
    EXPECT_EQ(BensLevelInChat(), std::to_string(kLevelAfterTutorial));
    Game().Wait(1);
    EXPECT_LT(GapAboveNewestLine(), kLineMargin)
        << "the chat, which she had not scrolled, shows its newest line on top";
    KeepShot("club-chat-new-member");
    Game().PressKey(Key::Escape);
    Game().Wait(1);

    OpenMembers();
    EXPECT_EQ(Game().TextOf(std::string(kBensRow) + "/Name"), kBensName);
    EXPECT_EQ(Game().TextOf(std::string(kBensRow) + "/Level/Label"), std::to_string(kLevelAfterTutorial));
}

TEST_F(ClubMatesTwoGamesJourney, AMatesNewLevelShowsInTheOpenMemberListAndChatWithinThePollPeriod) {
    const auto [clubId, level] = FoundAndJoin();

    PlayAs(kAda);
    OpenMembers();
    ASSERT_EQ(Game().TextOf(std::string(kBensRow) + "/Level/Label"), std::to_string(level));
    BenReaches(level + 1);
    Game().Skip(PollPeriod());
    Game().Wait(2);
    EXPECT_EQ(Game().TextOf(std::string(kBensRow) + "/Level/Label"), std::to_string(level + 1))
        << "the member list, open all along";
    Game().PressKey(Key::Escape);
    Game().Wait(1);

    OpenChat();
    ASSERT_EQ(BensLevelInChat(), std::to_string(level + 1));
    BenReaches(level + 2);
    Game().Skip(PollPeriod());
    Game().Wait(2);
    EXPECT_EQ(BensLevelInChat(), std::to_string(level + 2)) << "the chat, open all along";
}

TEST_F(ClubMatesTwoGamesJourney, TheChatsClubSizeCountsAnApplicantAsSoonAsAdaAcceptsHimThere) {
    constexpr const char* kAccept = "Live/List/View/Grid/a000/Buttons/Accept";
    PlayAs(kAda, TownRoads::ClubCook());
    GuildSummary club;
    club.guildId = TownRoads::FoundAClub(Game(), "APPLY");
    FlushJournal();
    PlayAs(kBen, TownRoads::ClubCook());
    GuildManager::Instance()->ApplyToGuild(club);
    Game().WaitUntil([this] { return !Game().Wire("ApplyToGuild").empty() && Game().Wire("ApplyToGuild")[0].response; },
                     "Ben's application", 5);
    FlushJournal();

    PlayAs(kAda);
    OpenChat();
    Game().WaitFor(kAccept, 3);
    EXPECT_EQ(Game().TextOf(kClubSize), ClubSize(1));
    Game().Tap(kAccept);
    Game().WaitUntilGone(kAccept, 5);
    Game().Wait(1);
    EXPECT_EQ(Game().TextOf(kClubSize), ClubSize(2)) << "the chat that stayed open counts him";
    EXPECT_EQ(GuildManager::Instance()->PlayerGuild()->size(), 2);
}

TEST_P(TypedNamesInTheClubJourney, AMatesNameWithEscapesAndMarkUpShowsAsHeTypedItInTheMembersChatAndAnnouncements) {
    // First and last names of the kinds that a text could read as its own: escapes, mark-up, a placeholder.
    const std::pair<std::string, std::string> names[] = {{R"(Ann\nBob)", R"(50\%)"},
                                                         {"[FF0000]Cy", R"(C:\new %rank%)"}};
    const auto [clubId, level] = FoundAndJoin();

    PlayAs(kAda);
    bool promote = true;
    for (const auto& [firstName, lastName] : names) {
        const std::string name = firstName + " " + lastName;
        BensCheckpoint(NamedInfo(level, firstName, lastName));
        const std::int64_t now = NowUtc().EpochMilliseconds();
        WithStore([&](Backend::Store& store) { Backend::PostChatLine(store, clubId, UserId(kBen), "Hello!", now); });
        Game().Skip(PollPeriod());
        OpenMembers();
        Game().WaitUntil([&] { return Game().TextOf(std::string(kBensRow) + "/Name") == name; }, name, 5);
        KeepShotAtEverySize(promote ? "club-members-typed-escapes" : "club-members-typed-markup");

        // Ada changes his rank, which the club's chat announces by his name.
        Game().Tap(std::string(kBensRow) + "/Edit");
        Game().WaitFor("EditGuildMemberMenu");
        Game().Tap(promote ? "EditGuildMemberMenu/Ranks/ManagerRank/Button"
                           : "EditGuildMemberMenu/Ranks/MemberRank/Button");
        Game().Tap("EditGuildMemberMenu/Buttons/Save");
        Game().WaitUntilGone("EditGuildMemberMenu");
        Game().PressKey(Key::Escape);
        Game().Wait(1);

        OpenChat();
        Game().WaitFor(RankLine(name, promote ? "GuildMemberRankType_MANAGER" : "GuildMemberRankType_MEMBER"), 5);
        EXPECT_EQ(BensNameInChat(), name);
        KeepShotAtEverySize(promote ? "club-chat-typed-escapes" : "club-chat-typed-markup");
        Game().PressKey(Key::Escape);
        Game().Wait(1);
        promote = false;
    }
}

PLAY_IN_EACH_LANGUAGE(TypedNamesInTheClubJourney);
