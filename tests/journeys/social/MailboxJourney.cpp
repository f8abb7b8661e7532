/*
 * Plays the town's mailbox and friend bar as a player would: claiming help points, ordering
 * favours, watching the helper come and go, and looking up the tutorial's targets. State that has
 * to exist beforehand is given to EnterWorld or written straight into the backend store, and a
 * store write is followed by ReloadIntoWorld so that the client picks it up. After that the tests
 * act through taps and compare the screen, the client's own objects and the method names sent to
 * the server. Favours run on game time, so Skip moves the clock on while Wait and WaitUntil let
 * figures and menus catch up.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/LocalBackend.h"
#include "backend/store/Player.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"
#include "game/actors/GameActor.h"
#include "game/actors/GameActorManager.h"
#include "game/actors/activities/StandingActivities.h"
#include "game/actors/characters/FriendCharacterManager.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/finders/FindGameObjectDescription.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/friends/FriendVisitMenu.h"
#include "game/social/friends/VisitFriendEntry.h"
#include "game/social/help/HelpExpItem.h"
#include "game/social/mailbox/MailboxBuilding.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/portraits/UserBadge.h"
#include "game/social/workstation/SocialCollectibleManager.h"
#include "game/social/workstation/SocialWorkstationItem.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/Journey.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// One neighbour under two ids: this user id finds the figure that walks into town, the actor id
// below finds the one posted by the plot. The favour test relies on both to show that they are
// never out together.
constexpr const char* kMarigold = "3101";
constexpr int kMarigoldActor = 1503;

class MailboxJourney : public Journey {
protected:
    // What this tap opens depends on the town's state: waiting help points bring up the help menu,
    // a finished favour is collected, and with neither the friend bar opens.
    void TapTheMailbox() {
        const Vec3 mailbox = MailboxBuildingLocal::instance()->Object()->Position();
        // The mailbox is brought to the middle first, so that the tap has it on screen, and the
        // short wait lets the view catch up.
        GameGround::Instance()->GetMoveCamera()->CenterZoomRotate(mailbox.x, mailbox.z, {}, {}, {}, 0);
        game.Wait(0.3);
        game.Tap("Mailbox");
    }

    void Shot(const std::string& name) {
        game.Wait(1);
        KeepShot(name);
    }

    void OpenBar() {
        game.Tap("FriendsButton");
        // Entries exist to be tapped only once the friends are loaded, so callers may use grid
        // paths as soon as this returns.
        game.WaitUntil([] { return Menus::friendVisitMenu->FriendsLoaded(); }, "the friend bar");
    }

    /// The favour's name, icon, count, time, costs and button each keep to a place of their own on the card.
    void ExpectSelectedCardPartsApart() {
        const SceneObject& card = game.Object("SelectedHelperEntry");
        std::vector<const SceneObject*> parts;
        // "Icon" has to come before "Icon/Owned", because the pair loop below only asks whether
        // the later part lies inside the earlier one.
        for (const char* path : {"Name", "Icon", "Icon/Owned", "Time/Icon", "Time/Label", "Produce"}) {
            parts.push_back(card.FindChild(path));
        }
        // The costs are taken from the card rather than named, so the check fits a favour with one
        // cost as well as one with several.
        for (const SceneObject* cost : card.FindChild("Costs")->Children()) {
            parts.push_back(cost);
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            // Starting at i + 1 compares each pair once and no part with itself: six named parts
            // and two costs make 8 * 7 / 2 = 28 pairs. A part nested in another may lie over it;
            // other pairs must not overlap.
            for (size_t j = i + 1; j < parts.size(); ++j) {
                const bool nested = parts[j]->IsInside(parts[i]);
                EXPECT_TRUE(nested ||
                            !parts[i]->Get<Widget>()->WorldRect().Overlaps(parts[j]->Get<Widget>()->WorldRect()))
                    << parts[i]->Path() << " covers " << parts[j]->Path();
            }
        }
    }

    /// The friends whom the avatar phones from now on, in order.
    static std::shared_ptr<std::vector<std::string>> RecordCalls() {
        // The handler holds its own share of the list, so the list stays valid for as long as
        // either the subscription or the test still uses it.
        auto calls = std::make_shared<std::vector<std::string>>();
        GameActor* avatar = PlayerAvatarManager::Instance()->GetPlayerGameActor().Get();
        // This listens to the avatar that exists now, so call it after EnterWorld and before the
        // favour is ordered; calls begun earlier are not in the list. Activities other than
        // phoning a friend are passed over.
        avatar->ActivityStartedEvent.Subscribe(avatar, [calls](ActorActivityDescription* activity) {
            if (const auto* call = As<CallFriendActivityDescription>(activity)) {
                calls->push_back(call->playerId);
            }
        });
        return calls;
    }

    /// The figure of Marigold that stands by the first plot.
    static GameActor& MarigoldAtHerPost() { return *GameActorManager::Instance()->FindGameActor(kMarigoldActor); }

    static SocialWorkstationItem& Workstation() {
        return *SocialCollectibleManager::Instance()->socialWorkstationItem();
    }

    // Reads the backend's copy, not the client's, so flush the journal first if the client has
    // just changed something. The user must exist in the store, as the result of Find is used
    // directly.
    JsonValue MessagesOf(const std::string& userId) {
        JsonValue messages;
        GetBackend().server.WithStore(
            [&](Backend::Store& store) { messages = Backend::Player::Find(store, userId)->Messages(); });
        return messages;
    }

    // The messages go into the store behind the running client's back, so the world must be
    // reloaded before they count there. The list of helpers must not be empty.
    void GiveHelpMessages(int count, const std::vector<std::string>& helpers = {"helper-0", "helper-1"}) {
        const std::string me = Player().userId;
        GetBackend().server.WithStore([&](Backend::Store& store) {
            Backend::Player player = *Backend::Player::Find(store, me);
            // Helpers take turns: eight messages from the two default helpers give four each, and
            // two messages from two named neighbours give one each.
            for (int i = 0; i < count; ++i) {
                player.AddMessage(JsonValue::Object(
                    {{"_t", "SocialProductHelpMessageNode"}, {"helperId", helpers[i % helpers.size()]}}));
            }
        });
    }
};

}  // namespace

/// The neighbours whose favours he did come as they dress in town; while the game asks who they are, their frames
/// stand empty rather than show grey strangers. The points are for his own help, so a newcomer who has asked nobody
/// for a favour yet is not told that his friends helped with his.
TEST_F(MailboxJourney, TheHelpMenuShowsTheNeighboursHeHelpedAndNoStrangerMeanwhile) {
    EnterWorld({.level = 5});
    // Two messages from two different neighbours, so that the menu has to show exactly two badges.
    GiveHelpMessages(2, {"townRafael", "townZuzana"});
    ReloadIntoWorld();
    // The wording checked below belongs to a player without a favour of his own, so an empty queue
    // is a precondition here and not a result.
    ASSERT_TRUE(Workstation().queue().empty()) << "he has asked for no favour";
    game.WaitUntil([] { return MailboxBuildingLocal::instance()->HelpPointsIndicator() != nullptr; }, "the indicator");
    TapTheMailbox();
    game.WaitFor("SocialCollectibleHelpExpMenu");
    EXPECT_EQ(game.TextOf("SocialCollectibleHelpExpMenu/TitleBar/Title"), "You lent a hand");
    EXPECT_EQ(game.TextOf("SocialCollectibleHelpExpMenu/Thanks"),
              "You did your friends favours. Your help fills your help bar.");
    const std::vector<UserBadge*> helpers = game.Object("SocialCollectibleHelpExpMenu").GetAllInChildren<UserBadge>();
    ASSERT_EQ(helpers.size(), 2U);
    // The unknown portrait counts only while it can be seen: a badge that carries it at alpha 0 is
    // the empty frame that is wanted.
    const auto isStranger = [](const UserBadge* badge) {
        const Widget* picture = badge->Object()->Get<Widget>();
        return badge->GetTexture() && badge->GetTexture()->Name() == "Portraits/Unknown" && picture &&
               picture->Alpha() > 0;
    };
    // Summed over all polls of the wait, so a placeholder that flashes up once still fails the
    // test although both portraits are right in the end. Two strangers seen in three polls would
    // make 6.
    int strangerFrames = 0;
    game.WaitUntil(
        [&] {
            // Counted before the end condition is tested, so the last poll is included too.
            strangerFrames += static_cast<int>(std::ranges::count_if(helpers, isStranger));
            return std::ranges::all_of(helpers, [](const UserBadge* badge) {
                return badge->GetTexture() && badge->GetTexture()->Name() != "Portraits/Unknown";
            });
        },
        "both helpers' portraits", 3);
    EXPECT_EQ(strangerFrames, 0);
    Shot("mailbox-help-menu-helpers");
}

// With neither help points nor a finished favour waiting, the tap leads on to the friend bar.
TEST_F(MailboxJourney, TheMailboxStandsInTownAndOpensTheFriendBar) {
    EnterWorld({.level = 5});
    ASSERT_NE(MailboxBuildingLocal::instance(), nullptr);
    Shot("mailbox");
    TapTheMailbox();
    game.WaitFor("FriendVisitMenu");
    Shot("mailbox-friend-bar");
}

TEST_F(MailboxJourney, HelpMessagesShowOnTheMailboxAndAreClaimedOnce) {
    EnterWorld({.level = 5});
    // Eight messages at 2 points would be 16, twice the daily cap of 8, so both the menu and the
    // gain must say 8 while all eight messages disappear.
    GiveHelpMessages(8);
    ReloadIntoWorld();
    ASSERT_NE(MailboxBuildingLocal::instance(), nullptr);
    game.WaitUntil([] { return MailboxBuildingLocal::instance()->HelpPointsIndicator() != nullptr; }, "the indicator");
    Shot("mailbox-help-points");
    // Taken before the claim, because the check is on the gain and the player may already own
    // points.
    const int before = Player().FindItemWithType<HelpExpItem>()->points;
    TapTheMailbox();
    game.WaitFor("SocialCollectibleHelpExpMenu");
    Shot("mailbox-help-menu");
    EXPECT_TRUE(game.Shows("8")) << "eight messages of 2 points, capped at 8 a day";
    game.Tap("SocialCollectibleHelpExpMenu/Collect");
    game.WaitUntilGone("SocialCollectibleHelpExpMenu", 2);
    game.Wait(3);
    EXPECT_EQ(Player().FindItemWithType<HelpExpItem>()->points, before + 8);
    EXPECT_THAT(TakeMethods(), Contains("CollectSocialProductHelpExp"));
    // The claim must have reached the store before its messages are read, or they could still be
    // lying there.
    FlushJournal();
    EXPECT_THAT(MessagesOf(Player().userId).Items(), IsEmpty()) << "every help message goes, also those past the cap";
    EXPECT_EQ(MailboxBuildingLocal::instance()->HelpPointsIndicator(), nullptr);
}

TEST_F(MailboxJourney, ANeighbourHelpsWithAFavourThatArrivesAtTheMailbox) {
    EnterWorld({.level = 5, .coins = 1000, .items = {{41001, 10}, {41002, 10}}});
    OpenBar();
    Shot("favours-bar");
    // The same grid cell is looked at twice: it holds an AvailableHelperEntry before the order and
    // a QueuedHelperEntry after it.
    const std::string npcEntry = "FriendVisitMenu/Bar/List/View/Grid/002";
    game.Tap(npcEntry + "/AvailableHelperEntry");
    game.WaitFor("SelectedHelperEntry");
    Shot("favours-selected");
    ExpectSelectedCardPartsApart();
    // Only a drop in coins is checked later, so a change of the favour's price does not break the
    // test.
    const int coins = Player().Coins();
    game.Tap("SelectedHelperEntry/Produce");
    game.Wait(2);
    Shot("favours-queued");
    EXPECT_THAT(TakeMethods(), Contains("QueueSocialProduct"));
    EXPECT_LT(Player().Coins(), coins) << "the favour's cost is paid";
    ASSERT_EQ(Workstation().GetUncompleteSocialProductCount(NowUtc()), 1);
    EXPECT_TRUE(game.Shows("ActiveQueueEntry"));
    EXPECT_TRUE(game.Shows(npcEntry + "/QueuedHelperEntry")) << "the neighbour now helps";
    game.PressKey(Key::Escape);
    game.Wait(1);
    // The avatar phones her, and she walks round from the pavement, her post by the plot empty meanwhile.
    const FriendCharacterManager& friends = *FriendCharacterManager::Instance();
    // A friend character exists only while the helper is in town, so its appearing and its
    // vanishing further down mark the start and the end of the visit.
    game.WaitUntil([&] { return friends.GetFriendCharacter(kMarigold) != nullptr; }, "Marigold walks in", 30);
    Shot("favour-neighbour-walks-in");
    EXPECT_TRUE(MarigoldAtHerPost().IsDisabled()) << "one Marigold at a time";

    // Moves the clock an hour on, which has to outlast the favour; the completed product asserted
    // below would be null otherwise.
    game.Skip(3600);
    game.Wait(1);
    EXPECT_THAT(TakeMethods(), Contains("CompleteSocialProduct"));
    game.WaitUntil([&] { return friends.GetFriendCharacter(kMarigold) == nullptr; }, "Marigold walks off", 60);
    EXPECT_FALSE(MarigoldAtHerPost().IsDisabled()) << "she is back at her post";
    ASSERT_NE(Workstation().GetFirstSocialProductCompleted(NowUtc()), nullptr);
    Shot("mailbox-full");
    // The four counts are added up because the test leaves open which of these items the favour
    // yields; the total must rise by exactly one.
    const int pantry = Player().GetItemCount(43001) + Player().GetItemCount(43002) + Player().GetItemCount(43003) +
                       Player().GetItemCount(43004);
    // Not every run comes through here. Without this branch the tap meant for the favour would be
    // spent on the help menu, and the favour would stay in the queue.
    if (Workstation().HasAvailableHelpPoints(NowUtc())) {
        // A neighbour's help that came meanwhile is claimed first.
        TapTheMailbox();
        game.WaitFor("SocialCollectibleHelpExpMenu");
        game.Tap("SocialCollectibleHelpExpMenu/Collect");
        game.WaitUntilGone("SocialCollectibleHelpExpMenu", 2);
        game.Wait(2);
    }
    TapTheMailbox();
    game.Wait(3);
    Shot("mailbox-collected");
    EXPECT_THAT(TakeMethods(), Contains("CollectSocialProduct"));
    EXPECT_EQ(Player().GetItemCount(43001) + Player().GetItemCount(43002) + Player().GetItemCount(43003) +
                  Player().GetItemCount(43004),
              pantry + 1);
    // A finished favour keeps its place in the queue until it is collected, which is why it could
    // still be found there above.
    EXPECT_TRUE(Workstation().queue().empty());

    // The favour's social experience has filled Marigold's first status.
    game.WaitFor("RelationshipLevelupMenu", 5);
    Shot("relationship-level-up");
    // The level-up is claimed and its menu gone before the mailbox is tapped again, so that the
    // last tap meets a town with nothing left to collect.
    game.Tap("RelationshipLevelupMenu/Collect");
    game.WaitUntilGone("RelationshipLevelupMenu", 2);
    game.Wait(2);
    EXPECT_THAT(TakeMethods(), Contains("LevelUpRelationship"));
    TapTheMailbox();
    game.WaitFor("FriendVisitMenu");  // with nothing to collect, the mailbox opens the bar
}

TEST_F(MailboxJourney, ThePlayerWhoHelpsWithAFavourIsCalledAndWalksIntoTown) {
    EnterWorld({.level = 5, .coins = 1000, .items = {{41001, 10}, {41002, 10}}});
    // Subscribed before the first order, so that the very first phone call is caught.
    const auto calls = RecordCalls();
    OpenBar();
    game.Tap("FriendVisitMenu/Bar/List/View/Grid/004/AvailableHelperEntry");
    game.WaitFor("SelectedHelperEntry");
    game.Tap("SelectedHelperEntry/Produce");
    game.Wait(2);
    const SocialProduct* active = Workstation().GetActiveUncompleteSocialProduct(NowUtc());
    ASSERT_NE(active, nullptr);
    // Copied as a string, since it is compared long after this favour has finished.
    const std::string helper = active->userId;
    // A second favour waits behind the first: its friend is phoned only once the first is done.
    game.Tap("FriendVisitMenu/Bar/List/View/Grid/002/AvailableHelperEntry");
    game.WaitFor("SelectedHelperEntry");
    game.Tap("SelectedHelperEntry/Produce");
    game.Wait(2);
    game.PressKey(Key::Escape);
    ASSERT_EQ(Workstation().GetUncompleteSocialProductCount(NowUtc()), 2);
    const std::string next = Workstation().GetLastProductInQueue()->userId;
    // The two helpers must differ, or the final list of calls could not tell the second friend's
    // call from a repeated one to the first.
    ASSERT_NE(next, helper);
    game.WaitUntil([&] { return FriendCharacterManager::Instance()->GetFriendCharacter(helper) != nullptr; },
                   "the avatar calls the helper, who walks in", 30);
    Shot("favour-helper-walks-in");
    // ElementsAre pins length and order, so one call too many fails as surely as a wrong friend.
    EXPECT_THAT(*calls, ElementsAre(helper)) << "not the friend of a favour that waits";

    // Only as long as the first favour still takes, so that the second still runs.
    game.Skip(*Workstation().GetActiveUncompleteSocialProduct(NowUtc())->GetTimeLeft(NowUtc()) + 1);
    // The second added to the time left carries the clock just past the first favour's end: with
    // 600 seconds left, 601 are skipped. The count of one below confirms that the second favour is
    // still running.
    game.Wait(2);
    ASSERT_EQ(Workstation().GetUncompleteSocialProductCount(NowUtc()), 1);
    game.WaitUntil([&] { return FriendCharacterManager::Instance()->GetFriendCharacter(helper) == nullptr; },
                   "the helper walks off once the favour is done", 60);
    EXPECT_THAT(*calls, ElementsAre(helper, next)) << "the next favour's friend, once";
}

// A finder yields null while its target is not on show, so the test walks from closed bar to open
// bar to chosen card and asks at each stage.
TEST_F(MailboxJourney, TheTutorialFindsTheBarsButtonsAndTheFirstNeighboursFavour) {
    EnterWorld({.level = 5, .coins = 1000, .items = {{41001, 10}, {41002, 10}}});
    // Turns a finder's name into an element such as <findFriendsButton/>, parses it as game data
    // would be, and searches at once. Every call searches afresh, so the same name can give null
    // first and an object later.
    const auto find = [](const std::string& finder) -> SceneObject* {
        return FindGameObjectXmlToTypeMappings::ParseXmlElement(XmlElement::Parse("<" + finder + "/>"))
            ->FindGameObject();
    };
    SceneObject* friends = find("findFriendsButton");
    ASSERT_NE(friends, nullptr);
    EXPECT_EQ(find("findNpcFriendbarProfile"), nullptr) << "the bar is closed";
    OpenBar();
    EXPECT_NE(find("findCloseButtonInFriendsMenu"), nullptr);
    SceneObject* marigold = find("findNpcFriendbarProfile");
    ASSERT_NE(marigold, nullptr);
    EXPECT_EQ(marigold->Get<VisitNpcEntry>()->GetFriendNode()->userId, NpcDatabase::Instance().FindFirstNpcId());
    SceneObject* favour = find("findSocialProductAvailableHelperEntry");
    ASSERT_NE(favour, nullptr);
    EXPECT_EQ(find("findSocialProductSelectedHelperEntry"), nullptr) << "not chosen yet";
    // Tapping by the found object's own path shows that the finder returned the very entry that
    // opens the card.
    game.Tap(favour->Path());
    game.WaitFor("SelectedHelperEntry");
    SceneObject* produce = find("findSocialProductSelectedHelperEntry");
    ASSERT_NE(produce, nullptr);
    EXPECT_EQ(produce->Name(), "Produce");
}
