/*
 * Places small test buildings on the grid and checks how actors reserve, use and leave their
 * seats. A building offers anchors, a BuildingInteractor ties one actor to a building, an anchor
 * and an entry cell, and the use activities hold both until they end or are called off. Several
 * tests swap the building's prefab or destroy it halfway, because anchors belong to the model
 * while reservations and actors must be cleaned up or outlive it. Grid occupancy, the list of
 * interactive buildings and the defined templates are shared state that the tests read and change
 * directly.
 */
#include <gmock/gmock.h>

#include "engine/templates/Template.h"
#include "game/actors/actions/InstantActions.h"
#include "game/actors/activities/StandingActivities.h"
#include "game/actors/activities/UseInteractiveBuilding.h"
#include "game/actors/activities/UseSocialInteractiveBuilding.h"
#include "game/actors/buildings/ArcadeAnchor.h"
#include "game/actors/buildings/BuildingInteractor.h"
#include "game/actors/buildings/InteractiveBuildingData.h"
#include "game/actors/buildings/InteractiveBuildingKinds.h"
#include "game/quests/GameEventManager.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "tests/support/ActorFixture.h"

namespace {

using testing::ElementsAre;

/// Takes only the building's own steps, where the actor stands.
class Visit : public ActorActivityDescription {
public:
    explicit Visit(BuildingInteractor* interactor) : interactor(interactor) {}

protected:
    ActorActivity* CreateComponent(SceneObject& object) override { return object.Add<Steps>(); }

private:
    class Steps : public ActorActivity {
        // The three steps are added in the order they must run. All of them are requested while
        // the building still exists, so the way out is already there if it disappears during the
        // interaction.
        void StartActivity() override {
            BuildingInteractor& user = *As<Visit>(description)->interactor;
            user.interactiveBuilding->CreateBuildingEnterInteraction(*this, user, false);
            user.interactiveBuilding->CreateInteractionAction(*this, user, false);
            user.interactiveBuilding->CreateBuildingExitInteraction(*this, user);
        }
    };

    // Keeps the interactor alive for as long as the description, since the steps reach it through
    // there.
    Ptr<BuildingInteractor> interactor;
};

class InteractiveBuildings : public ActorFixture {
protected:
    InteractiveBuildings() {
        // The seats are raised by 0.3 and turned by 20, so a test can tell an actor attached to
        // one from an actor standing on the floor.
        Templates::Define("Bench", R"(
            <object>
              <BasicInteractiveBuildingState activeBuilding="@Lit" inactiveBuilding="@Dark"/>
              <object name="Lit"/>
              <object name="Dark"/>
              <object from="Actors/SeatsForTwo" at="0 0.3 0" turn="20 0 0"/>
            </object>)");
        // The single spot lies 0.9 off the centre, in front of the building and not on it, so
        // other things on the grid can block it.
        Templates::Define("Stove", R"(<object><object from="Actors/WorkSpot" at="0.2 0 -0.9"/></object>)");
        GameData::Load(R"(<buildingItem id="259999" prefab="Bench" sizeX="2" sizeY="1">
                            <components><basicInteractiveBuilding id="1"/></components>
                          </buildingItem>)");
    }

    // The reference points into the building's scene object and dangles once that is destroyed or
    // its component goes.
    static InteractiveBuilding& Place(GridPosition cell) {
        const auto item = Make<Item::BuildingItem>(GameData::Find<BuildingItemDescription>(259999));
        item->SetDefaultLayout(cell, BuildingFacing::LEFT);
        return *item->CreateBuildingOnMap(true, 1)->Object()->Get<InteractiveBuilding>();
    }
};

TEST_F(InteractiveBuildings, OneOnLockedLandJoinsOnceWhenThatIsBought) {
    GameEventManager& events = *SceneObject::Create("Events")->Add<GameEventManager>();
    GameGrid::SetUnlocked({0, 0, 20, 20}, false);
    InteractiveBuilding& bench = Place({5, 5});
    // The event alone is not enough: the land under the bench is still locked, so it must not
    // join.
    events.ExpansionUnlockedEvent.Fire(nullptr);
    EXPECT_TRUE(InteractiveBuilding::InteractiveBuildings().empty());

    GameGrid::SetUnlocked({0, 0, 20, 20}, true);
    events.ExpansionUnlockedEvent.Fire(nullptr);
    // A second event for the same land must not list the bench twice.
    events.ExpansionUnlockedEvent.Fire(nullptr);
    EXPECT_THAT(InteractiveBuilding::InteractiveBuildings(), ElementsAre(&bench));

    DestroyNow(bench.Object());
    EXPECT_TRUE(InteractiveBuilding::InteractiveBuildings().empty());
}

TEST_F(InteractiveBuildings, WhatIsOfferedDependsOnTheAnchorAndFollowsTheModel) {
    InteractiveBuilding& bench = Place({5, 5});
    const auto count = [&](const TriggerRequest& request) {
        return bench.GetInteractiveBuildingData().GetMatchingTriggers(request).size();
    };
    ArcadeAnchor* left = bench.GetAllAnchors().front();
    EXPECT_EQ(count({.type = AnimationTriggerType::Interact, .anchor = left}), 3U);
    EXPECT_EQ(count({.type = AnimationTriggerType::SocialInteract, .anchor = left}), 1U);
    // With the search for anchors turned off, a second social trigger matches that is held back
    // when anchors count.
    EXPECT_EQ(count({.type = AnimationTriggerType::SocialInteract, .anchor = left, .searchForAnchors = false}), 2U);
    // Unlike the bather further down, this actor has no FakeTriggerSource, and an open request
    // yields nothing for it.
    EXPECT_FALSE(bench.SelectTrigger(Spawn({0, 0}), {}));

    bench.GetBuilding()->SetBuildingPrefab("Kit/Crate");
    // The crate offers nothing and the stove one trigger, so the data must follow each new model
    // and not keep what was gathered for the bench.
    EXPECT_EQ(count({}), 0U);
    bench.GetBuilding()->SetBuildingPrefab("Stove");
    EXPECT_EQ(count({}), 1U);
}

TEST_F(InteractiveBuildings, AnAnchorIsFreeUnlessHeldOrBlockedOutsideTheFootprint) {
    InteractiveBuilding& bench = Place({5, 5});
    const std::vector<ArcadeAnchor*> seats = bench.GetAllAnchors();
    EXPECT_EQ(bench.GetFreeAnchors(), seats);
    // The bench stands on row 5, so its seats are entered from row 4.
    EXPECT_EQ(seats[0]->GetClosestWalkableEntryPosition({0, 0}), (GridPosition{5, 4}));
    GameGrid::SetOccupied(GridPosition{5, 4}, true);
    // With cell 5,4 taken, the same seat falls back to the next walkable cell beside the bench.
    EXPECT_EQ(seats[0]->GetClosestWalkableEntryPosition({9, 4}), (GridPosition{6, 4}));

    seats[0]->SetGameActorReserving(&Spawn({0, 0}));
    seats[1]->SetOccupier(&Spawn({0, 1}));
    // A reserved seat and an occupied seat both count as held, so none is left and the result is
    // null.
    EXPECT_FALSE(bench.GetRandomFreeAnchor());

    bench.GetBuilding()->SetBuildingPrefab("Stove");
    ArcadeAnchor* spot = bench.GetRandomFreeAnchor();
    ASSERT_TRUE(spot);
    // The stove's spot is outside its footprint, so blocking that cell makes the anchor
    // unavailable although nobody holds it.
    GameGrid::SetOccupied(spot->GetEntryPosition(), true);
    EXPECT_FALSE(spot->IsFree());
}

TEST_F(InteractiveBuildings, AReservationCountsWhileItsAnchorIsHeldAndInTheModel) {
    InteractiveBuilding& bench = Place({5, 5});
    ArcadeAnchor& seat = *bench.GetAllAnchors().front();
    EXPECT_FALSE(bench.HasReservedAnchor());
    seat.SetGameActorReserving(&Spawn({0, 0}));
    EXPECT_TRUE(bench.HasReservedAnchor());

    // Switching the seat off hides its reservation without ending it. The same holder counts again
    // as soon as the seat is back on.
    seat.Object()->SetActive(false);
    EXPECT_FALSE(bench.HasReservedAnchor());
    seat.Object()->SetActive(true);
    EXPECT_TRUE(bench.HasReservedAnchor());
    seat.SetGameActorReserving(nullptr);
    EXPECT_FALSE(bench.HasReservedAnchor());

    // The reserved seat belongs to the bench model and goes with it, so the reservation must not
    // linger on the stove.
    bench.GetAllAnchors().back()->SetGameActorReserving(&Spawn({0, 1}));
    bench.GetBuilding()->SetBuildingPrefab("Stove");
    Step();
    EXPECT_FALSE(bench.HasReservedAnchor());
}

TEST_F(InteractiveBuildings, ASitterLightsItUpAndOutlivesItsModel) {
    InteractiveBuilding& bench = Place({5, 5});
    const SceneObject& lit = *bench.Object()->FindDescendant("Lit");
    Step();
    EXPECT_FALSE(lit.IsActiveSelf());

    // A Ref and not a plain reference, so that the check after the model change can tell whether
    // the actor was destroyed.
    const Ref<GameActor> actor = &Spawn({0, 0});
    ArcadeAnchor& seat = *bench.GetAllAnchors().back();
    seat.SetOccupier(actor);
    // The occupier has to be set before it can be attached. From then on the actor moves with the
    // seat, and would be destroyed with it too.
    seat.AttachOccupier();
    bench.RefreshActiveState(actor);
    EXPECT_TRUE(lit.IsActiveSelf());
    // The seat's height of 0.3 shows that the actor was really lifted onto it.
    EXPECT_GT(actor->Object()->Position().y, 0.29f);

    bench.GetBuilding()->SetBuildingPrefab("Stove");
    Step();
    ASSERT_TRUE(actor);
    // The actor is let go before the old model is destroyed. It ends up enabled, on the cell of
    // its seat, on the floor and upright, with no height or tilt kept from the seat.
    EXPECT_FALSE(actor->IsDisabled());
    EXPECT_EQ(actor->GetGridPosition(), (GridPosition{6, 5}));
    EXPECT_EQ(actor->Object()->Position().y, 0);
    EXPECT_NEAR(actor->Object()->Up().y, 1, 1e-4);
}

TEST_F(InteractiveBuildings, ABatherChangesFirstAndGetsOutEvenIfTheBathIsGone) {
    InteractiveBuilding& bath = Place({5, 5});
    bath.GetBuilding()->SetBuildingPrefab("Buildings/Furniture/BubbleBath");
    GameActor& actor = Spawn({0, 0});
    // Added before SelectTrigger is called, which needs a source of triggers on the actor.
    actor.Object()->Add<FakeTriggerSource>();
    const auto bather = Make<BuildingInteractor>(&actor, nullptr, AnimationTags());
    bather->interactiveBuilding = &bath;
    bather->interactTrigger = bath.SelectTrigger(actor, {.tags = {AnimationTagName::Basic}});
    actor.QueueActivity(Make<Visit>(bather));

    ASSERT_TRUE(RunUntil([&] { return actor.IsAnimationPlaying(GameActorAnimationTrigger::Bath); }));
    // By the time the bath animation plays, the clothes have already been changed.
    EXPECT_EQ(actor.Outfit(), OutfitType::Swimwear);
    DestroyNow(bath.Object());
    // The interaction loses its building midway, and the activity must still come to its end or
    // the actor would be stuck.
    EXPECT_TRUE(Finishes(actor));
}

TEST_F(InteractiveBuildings, AGoneBenchTakesBackTheUseWaitingForIt) {
    InteractiveBuilding& bench = Place({5, 5});
    GameActor& walker = Spawn({0, 0});
    // Standing about keeps the walker busy, so the use queued below waits and does not start.
    walker.QueueActivity(Make<StandIdleActorActivityDescription>());
    Step();
    const auto user = Make<BuildingInteractor>(&walker, nullptr, AnimationTags());
    user->interactiveBuilding = &bench;
    user->anchor = bench.GetAllAnchors().front();
    user->entryPosition = user->anchor->GetEntryPosition();
    walker.QueueActivity(Make<UseInteractiveBuildingDescription>(user, false, false));
    // Queuing is enough to claim the seat and its entry cell, long before the walker gets there.
    ASSERT_EQ(user->anchor->GameActorReserving(), &walker);
    ASSERT_TRUE(GameGrid::IsGridPositionOccupied(user->entryPosition));

    DestroyNow(bench.Object());
    // The waiting use is taken out of the queue along with its claim on the cell, while the idling
    // that was under way can still finish.
    EXPECT_FALSE(walker.HasCurrentOrInQueueActivity<UseInteractiveBuildingDescription>());
    EXPECT_FALSE(GameGrid::IsGridPositionOccupied(user->entryPosition));
    EXPECT_TRUE(Finishes(walker));
}

TEST_F(InteractiveBuildings, AUseWhoseSeatIsTakenBeforeItStartsMovesToTheOtherAndFreesTheFirst) {
    InteractiveBuilding& bench = Place({5, 5});
    const std::vector<ArcadeAnchor*> seats = bench.GetAllAnchors();
    ASSERT_EQ(seats.size(), 2U);
    // If both seats shared an entry cell, it could not be free for the first and taken for the
    // second at the end.
    ASSERT_NE(seats[0]->GetEntryPosition(), seats[1]->GetEntryPosition());
    GameActor& walker = Spawn({0, 0});
    walker.Object()->Add<FakeTriggerSource>();
    walker.QueueActivity(Make<StandIdleActorActivityDescription>());
    Step();
    const auto user = Make<BuildingInteractor>(&walker, nullptr, AnimationTags());
    user->interactiveBuilding = &bench;
    user->anchor = seats[0];
    user->entryPosition = seats[0]->GetEntryPosition();
    walker.QueueActivity(Make<UseInteractiveBuildingDescription>(user, false, false));
    // Copied now, because moving to the other seat overwrites the interactor's entry position.
    const GridPosition firstEntry = user->entryPosition;
    ASSERT_TRUE(GameGrid::IsGridPositionOccupied(firstEntry));

    // Someone sits down there while the walker still stands about.
    GameActor& sitter = Spawn({0, 3});
    seats[0]->SetOccupier(&sitter);
    // Ending the idle activity lets the queued use start, and that is when it finds its seat
    // taken.
    walker.RemoveCurrentActivity();
    // An empty queue with a current activity means that the use has left the queue and is running.
    ASSERT_TRUE(RunUntil([&] { return walker.ActivityQueue().empty() && walker.CurrentActivity(); }));

    EXPECT_EQ(user->anchor.Identity(), seats[1]);
    EXPECT_EQ(seats[1]->GameActorReserving(), &walker);
    // The old seat may be held by someone else by now, so the check is just that the walker has
    // let go of it.
    EXPECT_NE(seats[0]->GameActorReserving(), &walker);
    EXPECT_FALSE(GameGrid::IsGridPositionOccupied(firstEntry));
    EXPECT_TRUE(GameGrid::IsGridPositionOccupied(user->entryPosition));
}

TEST_F(InteractiveBuildings, ASharedUseThatIsCalledOffFreesBothSeats) {
    InteractiveBuilding& bench = Place({5, 5});
    const std::vector<ArcadeAnchor*> seats = bench.GetAllAnchors();
    std::vector<Ptr<BuildingInteractor>> users;
    for (const int i : {0, 1}) {
        users.push_back(Make<BuildingInteractor>(&Spawn({0, i}), nullptr, AnimationTags()));
        users[i]->interactiveBuilding = &bench;
        users[i]->anchor = seats[i];
        users[i]->entryPosition = seats[i]->GetEntryPosition();
    }
    // Refused before it was ever queued, it holds what it was made with.
    const auto shared = Make<UseSocialInteractiveBuildingDescription>(users[0], users[1], false);
    // The seats are claimed by hand, since queuing, which would normally do it, never happens
    // here.
    users[0]->Reserve();
    users[1]->Reserve();

    // Calling it off for the first actor must release the partner's seat and entry cell as well.
    shared->OnActivityCancelled(*users[0]->gameActor);
    EXPECT_EQ(bench.GetFreeAnchors(), seats);
    for (const Ptr<BuildingInteractor>& user : users) {
        EXPECT_FALSE(GameGrid::IsGridPositionOccupied(user->entryPosition));
    }
}

TEST_F(InteractiveBuildings, AChainPrefersWhatIsNearAndInTheSameRoom) {
    FakeRoom room({0, 0, 6, 9});
    GameGrid::AddRoom(room);
    const GameActor& actor = Spawn({5, 5});
    // The expected values fit e to the power of minus the distance, times 1000 within the same
    // room. Two cells away in the room gives 1000 x 0.1353 = 135.3. One cell away but outside it
    // gives 0.368, so the room outweighs nearness.
    EXPECT_NEAR(TryCreateChainedTriggerDescription::GetBuildingWeight(actor, Place({3, 5})), 135.3, 0.1);
    EXPECT_NEAR(TryCreateChainedTriggerDescription::GetBuildingWeight(actor, Place({6, 5})), 0.368, 0.001);
}

}  // namespace
