/*
 * Puts the avatar, neighbours, friends and pedestrians into a small town and checks what they do
 * on their own, on a tap and when their surroundings change under them. A test typically enters a
 * plot, parks the actors on known cells, taps a building or an entry of a visitor's menu and waits
 * until the activities reach a state. Afterwards it looks for leftovers such as claimed cells,
 * held seats or journalled methods. Changes to the game data come before the plot is entered, so
 * that the town starts with them.
 */
#include "tests/support/TownJourney.h"

#include <functional>
#include <map>

#include "engine/base/Log.h"
#include "engine/scene/Frame.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/accounts/PlayersInfoLoader.h"
#include "game/actors/ActorDescription.h"
#include "game/actors/activities/ActorActivityUtils.h"
#include "game/actors/activities/SocialStandActorActivity.h"
#include "game/actors/activities/StandingActivities.h"
#include "game/actors/activities/WanderingActivities.h"
#include "game/actors/behaviours/AvatarBehaviour.h"
#include "game/actors/behaviours/VisitorBehaviour.h"
#include "game/actors/characters/FriendCharacterManager.h"
#include "game/actors/characters/NpcManager.h"
#include "game/actors/townsfolk/WanderingBehaviours.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/quests/model/QuestItem.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/portraits/UserBadge.h"

namespace {

constexpr int kMarigoldActor = 1503;
constexpr int kOttoActor = 1504;

// Walkers in the street: cars and visitors are left out, so the players who stroll by as
// pedestrians are not counted. The filter works on a copy of the manager's list.
std::vector<GameActor*> Pedestrians() {
    std::vector<GameActor*> walkers = GameActorManager::Instance()->GameActors();
    std::erase_if(walkers, [](GameActor* actor) {
        return !actor->Object()->Get<PedestrianBehaviour>() || actor->Object()->Get<VisitorBehaviour>() ||
               actor->GetActorDescription()->faction == ActorFaction::Car;
    });
    return walkers;
}

class TownLifeJourney : public TownJourney {
protected:
    /// Fails when any actor is found in one and the same action twice, two minutes apart.
    void ExpectNobodyStuck() {
        // An actor seen for the first time gets an empty entry and passes, as does one that had no
        // action last time. The reference into the map lets the same entry be compared and then
        // overwritten, so each call is measured against the one before.
        for (GameActor* actor : GameActorManager::Instance()->GameActors()) {
            Ptr<ActorAction>& last = lastActions[actor];
            EXPECT_TRUE(!last || last != actor->CurrentAction()) << actor->GetActorDescription()->Name();
            last = actor->CurrentAction();
        }
    }

    // The character is made from the cached record, so the request has to be answered before it
    // can be created. The three frames afterwards give it time to settle before its actor is
    // handed out.
    GameActor& BringFriend(const std::string& userId) {
        PlayersInfoLoaderManager::Instance()->RequestFriendNodes({userId});
        const PlayerInfoCache& cache = *UserManager::Instance()->GetPlayerInfoCache();
        game.WaitUntil([&] { return cache.GetPlayer(userId) != nullptr; }, "the friend's record");
        const SocialCharacterInterface* guest = FriendCharacterManager::Instance()->CreateFriendCharacter(
            *cache.GetPlayer(userId), /*randomStart=*/true, FriendAvatarSpawnContext::Unknown);
        game.Step(3);
        return *guest->GetGameActor();
    }

    // The actor must have a VisitorBehaviour, since its indicator is what gets tapped. The wait
    // gives the menu time to open before a caller reads it.
    void OpenMenuOf(const GameActor& actor) {
        game.Step(2);
        game.Tap(actor.Object()->Get<VisitorBehaviour>()->Indicator());
        game.Wait(0.4);
    }

private:
    std::map<GameActor*, Ptr<ActorAction>> lastActions;
};

}  // namespace

TEST_F(TownLifeJourney, TheTownLivesByItselfAndJournalsNothing) {
    EnterPlot({{kBench, {4, 4}}, {kChair, {9, 9}}, {kFlowerBed, {12, 5}}});
    ASSERT_EQ(Pedestrians().size(), 10);
    const GridPosition setOut = Pedestrians().front()->GetGridPosition();

    // Each flag stays set once a sample has seen the behaviour, as none of them can be expected at
    // a given second.
    bool hasStrolled = false;
    bool hasIdled = false;
    bool hasUsedFurniture = false;
    for (int second = 0; second < 300; ++second) {
        game.Wait(1);
        hasStrolled |= As<MoveRandomActorActivity>(Avatar().CurrentActivity()) != nullptr;
        hasIdled |= Avatar().CurrentActivity() &&
                    As<StandIdleActorActivityDescription>(Avatar().CurrentActivity()->GetDescription());
        hasUsedFurniture |= UseOf(Avatar()) && UseOf(Avatar())->IsPlayingTriggerInsideBuilding();
        // True at seconds 0, 120 and 240: the first call records the actions, the other two
        // compare.
        if (second % 120 == 0) {
            ExpectNobodyStuck();
        }
    }
    EXPECT_TRUE(hasStrolled);
    EXPECT_TRUE(hasIdled);
    EXPECT_TRUE(hasUsedFurniture);
    EXPECT_NE(Pedestrians().front()->GetGridPosition(), setOut);
    for (const GameActor* walker : Pedestrians()) {
        EXPECT_FALSE(GameGrid::IsGridPositionUnlocked(walker->GetGridPosition()));
    }

    const auto asked = game.Wire("GetRandomPlayersInfo");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.front().RequestJson()["amount"].AsInt(), 2);
    int visitors = 0;
    for (const VisitorBehaviour* visitor : GameActorManager::Instance()->FindGameActorBehaviours<VisitorBehaviour>()) {
        // Visitors who do not walk as pedestrians are passed over, which leaves the two players
        // asked for in the request above.
        if (visitor->Object()->Get<PedestrianBehaviour>()) {
            ++visitors;
            const auto* entry = UserManager::Instance()->GetPlayerInfoCache()->GetPlayerInfoCacheElement(
                *visitor->VisitorFriendNode()->userId);
            ASSERT_TRUE(entry && entry->avatarImage);
            EXPECT_EQ(visitor->Indicator()->GetInChildren<UserBadge>()->GetTexture(), entry->avatarImage.Get());
        }
    }
    EXPECT_EQ(visitors, 2);
    EXPECT_THAT(TakeMethods(), testing::IsEmpty());
}

TEST_F(TownLifeJourney, PedestriansComeOneAFrameUntilTheyAreCalledOff) {
    EnterPlot({}, {.level = 1});
    EXPECT_THAT(game.Wire("GetRandomPlayersInfo"), testing::IsEmpty());
    NpcManager::Instance()->CreatePedestrians();
    game.Step(4);
    // If ten walkers are there to begin with, as in the test above, one more a frame makes 10 + 4
    // = 14 after four frames, or 13 if one of the frames brings none.
    EXPECT_THAT(Pedestrians().size(), testing::AllOf(testing::Ge(13), testing::Le(14)));
    NpcManager::Instance()->RemovePedestrians();
    // Twelve frames would bring new walkers if the creation were still running, so an empty street
    // shows that it was called off too.
    game.Step(12);
    EXPECT_THAT(Pedestrians(), testing::IsEmpty());
}

TEST_F(TownLifeJourney, ATapOnAChairSendsTheAvatarToSitThere) {
    EnterPlot({{kChair, {10, 10}}});
    Park(Avatar(), {1, 3});
    const ArcadeAnchor& seat = *Furniture(kChair).GetAllAnchors().front();

    game.Tap(Find(kChair)->Content());
    EXPECT_LT(Find(kChair)->Content()->LocalScale().y, 1) << "it bounces";
    game.WaitUntil([&] { return IsUsing(Avatar(), kChair); }, "the avatar to teleport and sit", 3);
    EXPECT_TRUE(seat.IsOccupierAttached());
    // Looks the chair's content up at each call, so the same check serves while it is in use and
    // after.
    const auto showsInUse = [] { return Find(kChair)->Content()->FindDescendant("InUse")->IsActiveSelf(); };
    EXPECT_TRUE(showsInUse());

    game.WaitUntil([&] { return !Avatar().CurrentActivity(); }, "it to get up");
    EXPECT_FALSE(showsInUse());
    EXPECT_TRUE(seat.IsFree());
    EXPECT_NE(Avatar().GetGridPosition(), (GridPosition{10, 10}));
    EXPECT_EQ(CountClaimedCells(), 0);
    EXPECT_EQ(CountReported("itemInteraction"), 1);
}

TEST_F(TownLifeJourney, PickingUpTheChairOrReplacingItsModelEndsTheWalkToIt) {
    EnterPlot({{kChair, {10, 10}}});
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"picked up", [&] { PickUp(kChair); }},
        {"a new model", [&] { Find(kChair)->SetBuildingPrefab("Kit/Crate"); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        // The first ending may leave another playing mode behind, so every round starts from the
        // default one, with the avatar eight cells from the chair.
        GameGround::Instance()->StartDefaultPlayingMode();
        Park(Avatar(), {10, 2});
        game.Tap(Find(kChair)->Content());
        game.Wait(0.2);
        // The ending must strike while the avatar is on its way: a use exists, but the interaction
        // with the building has not begun.
        ASSERT_TRUE(UseOf(Avatar()) && !UseOf(Avatar())->HasBuildingInteractionStarted());

        end();
        game.Step(2);
        EXPECT_FALSE(UseOf(Avatar())) << "nobody walks on to a seat that is gone";
        // The anchors are asked for again here, as a list taken before the ending could belong to
        // the old model.
        for (const ArcadeAnchor* anchor : Furniture(kChair).GetAllAnchors()) {
            EXPECT_FALSE(anchor->GetOccupierOrGameActorReserving());
        }
        EXPECT_EQ(CountClaimedCells(), 0);
    }
}

TEST_F(TownLifeJourney, TheAvatarCooksWhatIsQueuedAndOutlivesTheModel) {
    EnterWorld();
    game.Wait(1);
    Park(Avatar(), {3, 9});
    game.Tap("PancakeGriddle");
    game.Tap("Pancakes/Cook");
    game.Tap("FoodBuildingMenu/Close");
    game.WaitUntil([&] { return IsUsing(Avatar(), kGriddle); }, "the avatar to cook", 9);
    UseOf(Avatar())->TryAddAdditionalPlayAnimationTriggerAction();

    game.Skip(10);
    game.Wait(0.5);
    EXPECT_FALSE(UseOf(Avatar()));
    // The distance is taken from the griddle's bounds, not from its origin, so the avatar may be
    // at most two cells from its edge.
    EXPECT_LE(Find(kGriddle)->GetBoundsOnGrid().DistanceFromGridPosition(Avatar().GetGridPosition()), 2);
    // The default behaviour is what finds an idle avatar something to do, so it is switched on by
    // hand before waiting for an action.
    Avatar().Object()->Get<DefaultActorBehaviour>()->SetEnabled(true);
    game.WaitUntil([] { return Avatar().HasAction(); }, "something else to do", 1);
    EXPECT_THAT(TakeMethods(), testing::ElementsAre("StartProduction", "CompleteProduction"));
}

TEST_F(TownLifeJourney, ATapOnTheAvatarOpensItsThoughtsWhichItActsOut) {
    // The avatar's activity tree is cut down to one thought with one way of acting it out, so
    // neither the menu entry nor the activity that follows depends on a random draw.
    ChangeGameData(R"(<actor id="1001"><prefabName>Actors/Human</prefabName><faction>Staff</faction><components>
        <playerAvatar id="1" animationTriggersId="2001">
          <activityTree><thought weight="1"><thoughtStand weight="1"/></thought></activityTree>
        </playerAvatar></components></actor>)");
    EnterPlot({}, {.level = 1});
    Park(Avatar(), {8, 8});
    game.Tap(Avatar().ActorContent());
    game.Tap("00/Thought");
    const auto isThinking = [] { return Avatar().HasCurrentOrInQueueActivity<StandThoughtActorActivityDescription>(); };
    game.WaitUntil(isThinking, "the thought to show", 1);
}

TEST_F(TownLifeJourney, TheAvatarAndANeighbourPlayTheirHalvesTogether) {
    EnterPlot({}, {.level = 1});
    Park(Avatar(), {8, 5});
    GameActor& marigold = *GameActorManager::Instance()->FindGameActor(kMarigoldActor);
    OpenMenuOf(marigold);
    EXPECT_EQ(game.TextOf("InteractionVisitorMenu/Name"), "Marigold ");
    EXPECT_TRUE(game.Shows("InteractionVisitorMenu/Visit") && game.Shows("List/003")) << "her town can be visited";

    game.Tap("List/001");
    EXPECT_FALSE(game.Shows("InteractionVisitorMenu"));
    // Having the social activity is not enough: an actor with further actions still queued does
    // not count as playing yet.
    const auto isPlaying = [](GameActor& actor) {
        return As<SocialStandActorActivity>(actor.CurrentActivity()) && actor.ActionQueue().size() == 1;
    };
    // Waiting for either one and then demanding both at once shows that the halves start together;
    // a wait for both would also pass if one began early.
    game.WaitUntil([&] { return isPlaying(Avatar()) || isPlaying(marigold); }, "the two to meet");
    EXPECT_TRUE(isPlaying(Avatar()) && isPlaying(marigold));
    // A squared distance of 1 means neighbouring cells along one axis; a diagonal would give 2.
    EXPECT_EQ((Avatar().GetGridPosition() - marigold.GetGridPosition()).SqrMagnitude(), 1);
    EXPECT_EQ(CountReported("playerInteraction"), 1);
    EXPECT_EQ(CountClaimedCells(), 0);
}

/// A neighbour whose town takes no visitors greys the visit button, which says so rather than "Visit".
TEST_F(TownLifeJourney, ANeighbourWithoutATownToVisitSaysSoOnHisGreyedButton) {
    EnterPlot({}, {.level = 1});
    GameActor* otto = GameActorManager::Instance()->FindGameActor(kOttoActor);
    ASSERT_NE(otto, nullptr);
    OpenMenuOf(*otto);
    EXPECT_FALSE(game.Shows("InteractionVisitorMenu/Visit"));
    EXPECT_TRUE(game.Shows("InteractionVisitorMenu/NoVisit"));
    EXPECT_EQ(game.TextOf("InteractionVisitorMenu/NoVisit/Label"), "No visitors");
    ExpectWholeAtEverySize("a neighbour who takes no visitors",
                           [&](const std::string& size) { KeepShot("visitor-without-visits-" + size); });
}

TEST_F(TownLifeJourney, AQuestMarksItsNeighbourAndHeadsHerMenu) {
    ChangeGameData(R"(
        <characterInteraction id="4999" actionText="InteractionDance" entryPrefab="UI/Quest/InteractionEntry"/>
        <storyQuest id="319999" name="InteractionDance" actorId="1503">
          <tasks><npcInteraction id="1" action="Interaction" npcId="3101" interactionId="4999" count="2"/></tasks>
        </storyQuest>)");
    EnterPlot({}, {.level = 1, .isStoryDone = false});
    game.WaitUntil([] { return Player().GetQuestItem()->IsQuestActive(319999); }, "the quest to start");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("VisitorIndicator/Quest"));

    OpenMenuOf(*GameActorManager::Instance()->FindGameActor(kMarigoldActor));
    // The quest's entry takes 001 and makes the list one longer: without it the list ends at 003,
    // as the next test shows.
    EXPECT_TRUE(game.Shows("001/Enabled") && game.Shows("List/004"));
    game.Tap("List/001");
    EXPECT_TRUE(Avatar().HasCurrentOrInQueueActivity<SocialStandActorActivityDescription>());
}

TEST_F(TownLifeJourney, AQuestWhoseInteractionHasNoQuestEntryIsLeftOutOfTheMenu) {
    // Like the quest in the test above, but its characterInteraction has no entryPrefab, so there
    // is nothing to build its menu entry from.
    ChangeGameData(R"(
        <characterInteraction id="4998" actionText="InteractionDance"/>
        <storyQuest id="319998" name="InteractionDance" actorId="1503">
          <tasks><npcInteraction id="1" action="Interaction" npcId="3101" interactionId="4998" count="2"/></tasks>
        </storyQuest>)");
    std::vector<std::string> warnings;
    // Added before the plot is entered, so that a warning given while loading would count as well.
    // It writes into a local vector and therefore has to be removed before the test ends.
    const Log::ListenerId listener = Log::AddListener([&warnings](Log::Level level, const std::string& line) {
        if (level == Log::Level::Warning && line.find("319998") != std::string::npos) {
            warnings.push_back(line);
        }
    });
    EnterPlot({}, {.level = 1, .isStoryDone = false});
    game.WaitUntil([] { return Player().GetQuestItem()->IsQuestActive(319998); }, "the quest to start");

    OpenMenuOf(*GameActorManager::Instance()->FindGameActor(kMarigoldActor));
    Log::RemoveListener(listener);
    EXPECT_TRUE(game.Shows("List/003"));
    EXPECT_FALSE(game.Shows("List/004"));
    EXPECT_FALSE(game.Shows("001/Enabled") || game.Shows("001/Disabled"));
    // One warning for the load and the opened menu together. The listener has already matched the
    // quest's id; the line must name the interaction too.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings.front().find("4998"), std::string::npos) << warnings.front();
}

TEST_F(TownLifeJourney, AFriendCanBeCalledOverAndInvitedOntoTheBench) {
    EnterPlot({{kBench, {7, 7}}}, {.level = 1});
    GameActor& guest = BringFriend("townKofi");
    Park(Avatar(), {4, 4});
    Park(guest, {11, 4});

    OpenMenuOf(guest);
    game.Tap("Call Kofi over");
    game.WaitUntil([&] { return !Avatar().CurrentActivity() && !guest.CurrentActivity(); }, "the chat");
    EXPECT_EQ(guest.GetGridPosition(), (GridPosition{5, 4}));

    // The guest is moved off again, so that the invitation has to bring him to the bench.
    Park(guest, {11, 5});
    game.Tap(Find(kBench)->Content());
    game.WaitUntil([&] { return IsUsing(Avatar(), kBench); }, "the avatar to sit");
    OpenMenuOf(guest);
    game.Tap("List/001");
    game.WaitUntil([&] { return IsUsing(Avatar(), kBench) && IsUsing(guest, kBench); }, "both to sit");

    // Removes the guest while he still holds his seat; the reference must not be used from here
    // on. His seat has to come free as well as the avatar's, which makes the two free anchors
    // below.
    guest.DestroyGameActor();
    game.Step();
    game.WaitUntil([] { return !Avatar().CurrentActivity(); }, "the avatar to get up");
    EXPECT_EQ(Furniture(kBench).GetFreeAnchors().size(), 2);
    EXPECT_EQ(CountClaimedCells(), 0);
    EXPECT_THAT(FriendCharacterManager::Instance()->FriendCharacters(), testing::IsEmpty());
}

TEST_F(TownLifeJourney, AMeetingWhoseGreetingsAllWeighNothingIsNotArranged) {
    EnterPlot({}, {.level = 1});
    GameActor& guest = BringFriend("townKofi");
    Park(Avatar(), {4, 4});
    Park(guest, {6, 4});
    game.Step();
    auto& avatar = *Avatar().Object()->Get<AvatarBehaviour>();
    LocalPlayer* player = MainController::GetLocalPlayer();
    const TriggerRequest request{.type = AnimationTriggerType::Social, .tags = {AnimationTagName::Basic}};
    // The same call has to succeed first, or the refusal below could come from something other
    // than the weights.
    ASSERT_TRUE(SocialStandActorActivity::TryCreateActivity(player, avatar, NowUtc(), request)) << "they would meet";

    std::vector<std::pair<TriggerDescription*, float>> weights;
    for (const Ptr<TriggerDescription>& trigger : *Avatar().Triggers()) {
        // std::exchange hands back the old weight as it sets 0, so the avatar's own triggers are
        // changed in place and can be restored.
        weights.emplace_back(trigger.Get(), std::exchange(trigger->weight, 0.0f));
    }
    // EXPECT rather than ASSERT, as a failure must not skip the loop that puts the weights back.
    EXPECT_FALSE(SocialStandActorActivity::TryCreateActivity(player, avatar, NowUtc(), request));
    for (const auto& [trigger, weight] : weights) {
        trigger->weight = weight;
    }
}

TEST_F(TownLifeJourney, AnHourOfRearrangingLeavesNothingHeld) {
    EnterPlot({{kBench, {4, 4}}, {kChair, {9, 9}}, {kFlowerBed, {12, 5}}}, {.level = 1});
    const std::vector<Ref<GameActor>> residents{&Avatar(), &BringFriend("townMei"), &BringFriend("townDev")};
    // At four frames a second the hour of waiting comes to 60 * 60 * 4 = 14,400 frames.
    Frame::SetTargetRate(4);
    for (int minute = 0; minute < 60; ++minute) {
        game.Wait(60);
        const int kind = std::array{kBench, kChair, kFlowerBed}[minute % 3];
        Mode()->StartEditBuilding(Find(kind), /*isNewBuilding=*/false, /*fromStash=*/false);
        game.Step();
        // The first coordinate runs from 2 to 14, the second is 2, 6 or 10. Minute 4 moves the
        // chair, since 4 % 3 = 1, to 2 + 20 % 13 = 9 and 2 + 1 * 4 = 6. The second depends on the
        // kind alone, so each piece keeps to its own row once moved.
        Floating()->PlaceBuildingAtGridPosition({2 + minute * 5 % 13, 2 + minute % 3 * 4});
        Mode()->TryPlaceEditBuilding();
        GameGround::Instance()->StartDefaultPlayingMode();
        // Even minutes keep the two minutes between calls that ExpectNobodyStuck counts on.
        if (minute % 2 == 0) {
            ExpectNobodyStuck();
        }
    }
    // Parked where they stand, the residents should have no errand left, so a claim counted below
    // is one that nobody gave back.
    for (GameActor* actor : residents) {
        Park(*actor, actor->GetGridPosition());
    }
    EXPECT_EQ(CountClaimedCells(), 0);
    for (const int kind : {kBench, kChair, kFlowerBed}) {
        EXPECT_TRUE(GameGrid::IsGridPositionOccupied(Find(kind)->Position()));
        for (const ArcadeAnchor* anchor : Furniture(kind).GetAllAnchors()) {
            EXPECT_FALSE(anchor->GetOccupierOrGameActorReserving());
        }
    }
}
