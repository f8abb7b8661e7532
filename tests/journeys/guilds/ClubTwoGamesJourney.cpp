/*
 * Plays two players' games in turn against one club and checks that what one does reaches the
 * other. The fixture puts Ada and Ben in the same club, and the tests then switch between them
 * with PlayAs, driving menus by tapped paths and reading results from the screen, the client's
 * state and the recorded requests. Values that must outlive a switch, such as an item id or a club
 * id, are held in locals or in the fixture. The journal is flushed before one player's turn gives
 * way to the other's.
 */
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "game/accounts/PlayerInfoCache.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/buildings/FoodClubBuilding.h"
#include "game/guilds/gifts/GuildGiftManager.h"
#include "game/guilds/menus/GuildMenu.h"
#include "game/guilds/records/GuildNodes.h"
#include "game/items/LocalPlayer.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/MessageNodes.h"
#include "game/social/chat/ChatManager.h"
#include "game/social/chat/counters/UnreadCounters.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "tests/support/TownRoads.h"
#include "tests/support/TwoGames.h"

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

/// The four thoughts, which club mates may ask for: 10 a request, 3 from each member.
const std::vector<std::pair<int, int>> kFiveOfEachThought = {{41001, 5}, {41002, 5}, {41003, 5}, {41004, 5}};
/// The first club mate's request on the gifts tab.
constexpr const char* kAdasRow = "Gifts/Active/Requests/View/Grid/000";
/// Past the gift cooldown that joining starts, into the hour between the club event and the bingo fair: from Monday
/// 10:00 to Wednesday 9:05, when no event opens its menus in front of the taps.
constexpr double kPastCooldownAndClubEvent = 47 * 3600 + 5 * 60;

// Walks everything the player owns and marks the club building as built, leaving other items
// alone. An item with the food club component must carry the buildable component too, since that
// pointer is used without a check.
void WithHut(LocalPlayer& player) {
    for (Item::BaseItem* item : player.GetOwnedItems()) {
        if (item->FindComponent<Item::FoodClubBuildingComponent>()) {
            item->FindComponent<Item::BuildableBuildingComponent>()->SetBuilt();
        }
    }
}

// Holds the steps the tests share. clubId stays empty until MeetInOneClub fills it; the invitation
// test founds its club itself and keeps that id in a local.
class ClubTwoGamesJourney : public TwoGames {
protected:
    static GuildManager& Clubs() { return *GuildManager::Instance(); }

    /// Ada founds the club, and Ben joins it.
    void MeetInOneClub(PreparedPlayer ada, PreparedPlayer ben) {
        // Both players are taken by value, so this replaces any prepare step the caller passed
        // without touching the caller's copy.
        ada.prepare = WithHut;
        ben.prepare = WithHut;
        PlayAs(kAda, ada);
        clubId = TownRoads::FoundAClub(Game());
        FlushJournal();

        // Ben has to come second because joining needs the id that founding returned. He is also
        // still the current player when this method returns, so a test that wants Ada must call
        // PlayAs first.
        PlayAs(kBen, ben);
        TownRoads::JoinClub(Game(), clubId);
        FlushJournal();
    }

    void HearSpeechesOut() { TownRoads::HearSpeechesOut(Game()); }

    // Opens the chat and ends on the named tab. The name is turned into a std::string before the
    // comparison, because comparing the bare pointers would test addresses and not text.
    void OpenChatOn(const char* tab) {
        HearSpeechesOut();
        TownRoads::OpenChat(Game());
        // The chat's own tab is the one that opens.
        if (std::string(tab) != "ChatTab") {
            Game().Tap(std::string("ChatMenu/Content/Tabs/") + tab);
        }
        Game().Wait(1);
    }

    void WaitForChat() { TownRoads::WaitForChat(Game()); }

    // Returns a fresh list on each call, so a wait must call it again to see new lines.
    static std::vector<ChatMessage> Kept() { return TownRoads::ClubChatLines(); }

    std::string clubId;
};

}  // namespace

// Follows one gift through three turns: Ada asks, Ben gives 2 of his 5, and Ada sees 2/10 and
// claims them, ending with 2 more than before.
TEST_F(ClubTwoGamesJourney, BenGivesTwoThoughtsToAdasRequestAndSheClaimsThemFromHisName) {
    MeetInOneClub({.level = 10, .coins = 5000}, {.level = 10, .coins = 5000, .items = kFiveOfEachThought});
    Game().Skip(kPastCooldownAndClubEvent);

    PlayAs(kAda);
    OpenChatOn("GiftsTab");
    Game().Tap("Ask your club");
    Game().WaitFor("CreateGuildGiftRequestIngredientMenu/Ask/Ask");
    Game().Wait(1);
    KeepShot("club-gift-request");
    Game().Tap("CreateGuildGiftRequestIngredientMenu/Ask/Ask");
    Game().WaitUntilGone("CreateGuildGiftRequestIngredientMenu");
    // The game picks which thought is asked for, so its id is read here and kept for both later
    // turns.
    const int asked = GuildGiftManager::Instance()->guildGiftIngredientItemDescription()->id;
    EXPECT_THAT(Game().Wire("RequestGuildGift"), Not(IsEmpty()));
    Game().WaitFor("Own/Cooldown");
    EXPECT_THAT(Game().TextOf("Own/Cooldown/Label"), testing::HasSubstr("Ask again in")) << "the cooldown shows";
    FlushJournal();

    PlayAs(kBen, {});
    const int stock = Player().GetItemCount(asked);
    OpenChatOn("GiftsTab");
    Game().WaitFor(kAdasRow);
    KeepShot("club-gift-donate");
    // Ben was given five of each of the four thoughts, so this holds whichever of them was asked
    // for. The wait below counts down from it: 5 - 2 = 3.
    ASSERT_EQ(stock, 5);
    Game().Tap(std::string(kAdasRow) + "/Give/More");
    Game().Tap(std::string(kAdasRow) + "/Give/More");
    EXPECT_EQ(Game().TextOf(std::string(kAdasRow) + "/Give/Amount"), "Give 2/3");
    Game().Tap(std::string(kAdasRow) + "/Give/Donate");
    Game().WaitUntil([&] { return Player().GetItemCount(asked) == stock - 2; }, "the gift's answer", 10);
    EXPECT_THAT(Game().Wire("DonateGuildGift"), Not(IsEmpty()));
    FlushJournal();

    PlayAs(kAda);
    Game().WaitFor("ChatButton/Unread");
    EXPECT_EQ(Game().TextOf("ChatButton/Unread"), "1") << "what the club gave, however much";
    // Read before the claim, so the later check measures the gain and holds whatever Ada already
    // owned.
    const int before = Player().GetItemCount(asked);
    OpenChatOn("GiftsTab");
    EXPECT_EQ(Game().TextOf("Own/Claim/Claim/Row/Progress"), "2/10");
    Game().Tap("Own/Claim");
    Game().WaitFor("CreateGuildGiftClaimIngredientMenu/Donators/000");
    EXPECT_EQ(Game().TextOf("CreateGuildGiftClaimIngredientMenu/Donators/000/Amount"), "2");
    KeepShot("club-gift-claim");
    Game().Tap("CreateGuildGiftClaimIngredientMenu/Buttons/Claim");
    Game().WaitUntilGone("CreateGuildGiftClaimIngredientMenu", 3);
    EXPECT_EQ(Player().GetItemCount(asked), before + 2);
    EXPECT_TRUE(Player().GetMessages<GuildGiftHelpMessageNode>().empty());
    FlushJournal();
    EXPECT_THAT(Game().Wire("ClaimGuildGift"), Not(IsEmpty()));
}

TEST_F(ClubTwoGamesJourney, AdasLineAndStickerReachBenOnceAndAreUnreadUntilHeOpensTheChat) {
    MeetInOneClub({.level = 10, .coins = 5000}, {.level = 10, .coins = 5000});
    // Ben is still playing here. He reads the notice of his own joining first, so that it doesn't
    // add to the two unread lines expected later.
    OpenChatOn("ChatTab");
    Game().WaitFor("A new member joined the club!");
    Game().PressKey(Key::Escape);
    Game().Wait(1);
    FlushJournal();

    PlayAs(kAda);
    WaitForChat();
    // Counted after WaitForChat, since older lines still arriving would otherwise pass for the
    // echoes of the new ones.
    const std::size_t before = Kept().size();
    OpenChatOn("ChatTab");
    TownRoads::WriteInChat(Game(), "Pancakes at mine tonight!");
    TownRoads::SendFirstSticker(Game());
    Game().WaitUntil([&] { return Kept().size() == before + 2; }, "the echoes", 2);
    // The wait above ends the moment the count reaches before + 2. This pause gives a duplicate
    // time to turn up, which the next check would then catch.
    Game().Wait(1);
    EXPECT_EQ(Kept().size(), before + 2) << "each once";
    Game().PressKey(Key::Escape);
    FlushJournal();
    EXPECT_THAT(Game().Wire("UseChatSticker"), Not(IsEmpty()));

    PlayAs(kBen);
    WaitForChat();
    Game().WaitUntil([] { return UnreadChatMessageCounter::GetUnreadChatCount() == 2; }, "Ada's two lines", 3);
    const std::vector<ChatMessage> kept = Kept();
    // Counts matches instead of looking for one, so a line delivered twice fails. A line without
    // text, compared as an optional, simply doesn't match.
    EXPECT_EQ(std::ranges::count_if(kept,
                                    [](const ChatMessage& line) {
                                        return line.Text() == std::optional<std::string>("Pancakes at mine tonight!");
                                    }),
              1);
    Game().WaitFor("ChatButton/Unread");
    EXPECT_EQ(Game().TextOf("ChatButton/Unread"), "2");
    KeepShot("club-chat-two-games");
    OpenChatOn("ChatTab");
    EXPECT_TRUE(Game().Shows("Pancakes at mine tonight!"));
    Game().PressKey(Key::Escape);
    Game().Wait(1);
    EXPECT_FALSE(Game().Shows("ChatButton/Unread"));
    FlushJournal();
    EXPECT_THAT(Game().Wire("UpdateLastReadChatMessageTime"), Not(IsEmpty()));
}

// Begins in Ben's game, as a plain member, and tries the kick there before Ada promotes him in
// hers.
TEST_F(ClubTwoGamesJourney, TheServerRefusesAMembersKickAndBenIsAManagerOnlyOnceAdaMakesHimOne) {
    MeetInOneClub({.level = 10, .coins = 5000}, {.level = 10, .coins = 5000});
    const std::string ada = UserId(kAda);
    const std::string ben = UserId(kBen);
    EXPECT_FALSE(Clubs().CanKickMember(ada, *Clubs().PlayerGuild())) << "the game offers a member no kick";

    // Whatever a member's game may send, the server weighs his rank itself.
    Clubs().KickMember(ada);
    // The emptiness test must come first, because the first element is read right after it. A
    // request alone isn't enough; its response must have arrived.
    Game().WaitUntil([&] { return !Game().Wire("KickMember").empty() && Game().Wire("KickMember")[0].response; },
                     "the kick's answer", 3);
    // Leaves time for a wrongly applied removal to show before the members are counted.
    Game().Wait(0.5);
    EXPECT_EQ(Game().Wire("KickMember")[0].ResponseJson()["error"]["errorCode"].AsInt(), 513);
    EXPECT_EQ(Clubs().PlayerGuild()->size(), 2);
    FlushJournal();

    PlayAs(kAda);
    Game().WaitUntil([] { return Clubs().IsPlayerInGuild(); }, "Ada still in her club", 3);
    EXPECT_EQ(Clubs().PlayerGuild()->size(), 2) << "the refused kick changed nothing";
    HearSpeechesOut();
    Menus::guildMenu->ShowMyGuildPanel();
    // Rows count from 000, so this is the second member. The wait for Ben's rank below confirms,
    // by his id, that the right row was edited.
    Game().WaitFor("MyGuild/Current/Detail/Members/View/Grid/001/Edit");
    Game().Tap("MyGuild/Current/Detail/Members/View/Grid/001/Edit");
    Game().WaitFor("EditGuildMemberMenu");
    Game().Tap("EditGuildMemberMenu/Ranks/ManagerRank/Button");
    Game().Tap("EditGuildMemberMenu/Buttons/Save");
    Game().WaitUntilGone("EditGuildMemberMenu");
    Game().WaitUntil([&] { return Clubs().PlayerGuild()->IsPlayerManager(ben); }, "Ben made a manager", 3);
    EXPECT_THAT(Game().Wire("ChangeMembershipRank"), Not(IsEmpty()));
    const FriendNode* bensInfo = UserManager::Instance()->GetPlayerInfoCache()->GetPlayer(ben);
    ASSERT_NE(bensInfo, nullptr) << "Ada's game knows whom she promoted";
    // Built from the name Ada's game holds and copied into a string, so that Ben's chat can be
    // searched for the same words after the switch.
    const std::string line = FriendNodeExtensions::GetFullName(*bensInfo) + " is now Manager.";
    KeepShot("club-rank-two-games");
    Game().PressKey(Key::Escape);
    FlushJournal();

    PlayAs(kBen);
    Game().WaitUntil([] { return Clubs().IsPlayerInGuild(); }, "Ben's club", 3);
    EXPECT_TRUE(Clubs().PlayerGuild()->IsPlayerManager(ben)) << "his game learns his rank from the server";
    WaitForChat();
    OpenChatOn("ChatTab");
    Game().WaitFor(line, 3);
    KeepShot("club-rank-announcement");
}

// Ben plays first so that his town is there to visit, and he stays out of any club until he
// accepts. MeetInOneClub would have made him a member already.
TEST_F(ClubTwoGamesJourney, AdaInvitesBenOnHisTownsBannerAndHisAcceptanceBringsHimIn) {
    PlayAs(kBen, {.level = 10, .coins = 5000, .prepare = WithHut});
    FlushJournal();
    PlayAs(kAda, {.level = 10, .coins = 5000, .prepare = WithHut});
    const auto node = Make<GuildNode>();
    node->name = "Crumpet Crew";
    node->membershipType = "INVITE";
    node->playstyle = "RELAXED";
    node->langId = "en";
    Clubs().CreateGuild(*node);
    Game().WaitUntil([] { return Clubs().IsPlayerInGuild(); }, "Ada's club");
    // Kept as a string for Ben's turn, where both his club and his join request are compared with
    // it.
    const std::string club = Clubs().PlayerGuild()->guildId;
    HearSpeechesOut();

    VisitByCode(kBen);
    Game().WaitFor("PlayerBanner/ClubInvite/Active");
    Game().Tap("PlayerBanner/ClubInvite");
    Game().WaitFor("GuildInviteMenu/Yes");
    Game().Tap("GuildInviteMenu/Yes");
    Game().WaitFor("PlayerBanner/ClubInvite/Disabled");
    EXPECT_FALSE(Game().Shows("PlayerBanner/ClubInvite/Active")) << "the invite button greys";
    Game().Wait(1);
    KeepShot("club-invite-banner");
    // One tap on Yes must send exactly one invitation. Asserting the size also makes reading the
    // first element valid.
    ASSERT_THAT(Game().Wire("InviteToGuild"), testing::SizeIs(1));
    EXPECT_EQ(Game().Wire("InviteToGuild")[0].RequestJson()["otherUserId"].AsString(), UserId(kBen));
    FlushJournal();

    PlayAs(kBen);
    HearSpeechesOut();
    Game().Tap("ChatButton");
    // Out of a club, the chat opens on the club mail while something waits in it.
    Game().WaitFor("ChatMenu/Content/Board/InboxPanel/Messages");
    Game().WaitFor("InboxPanel/Messages/View/Grid/000/Accept");
    Game().Wait(1);
    KeepShot("club-invite-inbox");
    Game().Tap("InboxPanel/Messages/View/Grid/000/Accept");
    Game().WaitUntil([] { return Clubs().IsPlayerInGuild(); }, "Ben in Ada's club", 5);
    EXPECT_EQ(Clubs().PlayerGuild()->guildId, club);
    ASSERT_THAT(Game().Wire("JoinGuild"), Not(IsEmpty()));
    // The latest join request is the one his acceptance sent, and the assertion above ensures
    // there is a last element to read.
    EXPECT_EQ(Game().Wire("JoinGuild").back().RequestJson()["guildId"].AsString(), club)
        << "an accepted invitation joins by the club's id";
}
