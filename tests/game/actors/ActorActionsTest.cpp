/*
 * Queues actions on one actor, lets frames pass and compares its cell, position, angle, outfit or
 * animation with what the action promises. Actions come either from XML, through Queue, or from
 * descriptions built in the test, and run in the order they were queued. The last two tests leave
 * the queue aside and check record parsing and the search for a free cell.
 */
#include "engine/animation/StateAnimator.h"
#include "engine/base/DataError.h"
#include "engine/scene/Frame.h"
#include "game/actors/AIUtils.h"
#include "game/actors/ActorDescription.h"
#include "game/actors/SpeedUp.h"
#include "game/actors/actions/ActorActionMove.h"
#include "game/actors/actions/ActorActionXmlToTypeMappings.h"
#include "game/actors/actions/TransformingActions.h"
#include "tests/support/ActorFixture.h"

namespace {

class ActorActions : public ActorFixture {
protected:
    // The wrapping list element gives the text a single root, so a test can pass several sibling
    // elements. They are queued in document order.
    void Queue(std::string_view elements) {
        const XmlElement list = XmlElement::Parse("<list>" + std::string(elements) + "</list>");
        for (ActorActionDescription* action : ActorActionXmlToTypeMappings::ParseChildXmlElements(list)) {
            actor.QueueAction(action);
        }
    }

    GameActor& actor = Spawn({0, 0});
};

TEST_F(ActorActions, InstantStepsAndTheStartOfAWalkShareOneFrame) {
    // Nothing here may use up a frame: the move leads to the cell the actor already stands on, and
    // neither juggle nor the None trigger holds up the queue. The angle of 90 wins over the
    // direction UP. Cell {2, 3} has its middle at 2.5 and 3.5, and the offset lifts the actor by
    // 0.5.
    Queue(R"(<setGridPosition gridX="2" gridY="3" faceAngle="90" faceDirection="UP"/> <juggle/>
             <setPosition offsetY="0.5"/> <move gridX="2" gridY="3"/> <playAnimationTrigger trigger="None"/>)");
    Step();
    EXPECT_FALSE(actor.HasAction());
    EXPECT_EQ(actor.Object()->Position(), Vec3(2.5f, 0.5f, 3.5f));
    EXPECT_NEAR(actor.Object()->Euler().y, 90, 0.01);

    Queue(R"(<faceDirection faceDirection="left"/>)");
    Step();
    EXPECT_NEAR(actor.Object()->Euler().y, 315, 0.01);
}

TEST_F(ActorActions, AWalkTakesItsTimeAndEndsOnTheMiddleOfACell) {
    struct Case {
        const char* move;
        float multiplier;
        GridPosition end;
        float seconds;
    };
    // Walking covers one cell a second and running two. With a speed of 0.5 and a multiplier of 4,
    // the 2 seconds for 4 cells match 0.5 x 4 = 2 cells a second, with no further doubling for
    // running. A maxDistance of 3 leaves a walk of two cells, a range from 3 to 8 ends at its near
    // edge, and row -4 is pulled back to 0. A multiplier of 0 means arriving at once.
    const Case cases[] = {
        {R"(<move gridX="4"/>)", 1, {4, 0}, 4},
        {R"(<move gridX="4" running="true"/>)", 1, {4, 0}, 2},
        {R"(<move gridX="4" running="true" speed="0.5"/>)", 4, {4, 0}, 2},
        {R"(<move gridX="9" maxDistance="3"/>)", 1, {2, 0}, 2},
        {R"(<move gridX="3" gridXMax="8" gridYMax="5"/>)", 1, {3, 0}, 3},
        {R"(<move gridX="2" gridY="-4"/>)", 1, {2, 0}, 2},
        {R"(<move gridX="4"/>)", 0, {4, 0}, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.move);
        actor.SetGridPosition({0, 0});
        // The multiplier belongs to SpeedUp and not to the actor, so it outlasts a case and each
        // one has to set its own.
        SpeedUp::SetMultiplier(each.multiplier);
        const float start = Frame::Time();
        Queue(each.move);
        ASSERT_TRUE(Finishes(actor));
        EXPECT_EQ(actor.Object()->Position(), GameActor::GetActorPositionFromGridPosition(each.end));
        EXPECT_NEAR(Frame::Time() - start, each.seconds, 0.15);
    }
}

TEST_F(ActorActions, ATeleportLandsOnItsOwnMarkOrElseNearbyEvenWhenCancelled) {
    struct Case {
        GridPosition target;
        GridPosition landing;
    };
    GameGrid::SetOccupied(GridPosition{9, 9}, true);
    // An occupied target is still used when it is the exact one asked for. {-2, 5} is two columns
    // off the grid and lands on the edge at {0, 5}; {-9, 5} is too far out, so the actor stays at
    // {1, 1}.
    for (const Case& each :
         {Case{{9, 9}, {9, 9}}, Case{{4, 4}, {4, 4}}, Case{{-2, 5}, {0, 5}}, Case{{-9, 5}, {1, 1}}}) {
        for (const bool isCancelled : {false, true}) {
            actor.SetGridPosition({1, 1});
            actor.QueueAction(Make<TeleportActionDescription>(each.target));
            Step();
            EXPECT_EQ(actor.GetGridPosition(), (GridPosition{1, 1}));
            if (isCancelled) {
                // Cancelling must finish the jump at once, or the actor would be left where it
                // started.
                actor.RemoveAllActions(true);
            } else {
                Wait(0.7f);
                EXPECT_TRUE(actor.HasAction());
            }
            EXPECT_EQ(actor.GetGridPosition(), each.landing);
            ASSERT_TRUE(Finishes(actor));
        }
    }
}

TEST_F(ActorActions, DressingChangesHalfwayAndBackToTheDefault) {
    actor.QueueAction(Make<DressActorActionDescription>(std::vector{OutfitType::Swimwear}, true));
    // The outfit has to change between 0.3 and 0.7 seconds, while the action is still under way.
    Wait(0.3f);
    EXPECT_EQ(actor.Outfit(), OutfitType::Casual);
    Wait(0.4f);
    EXPECT_EQ(actor.Outfit(), OutfitType::Swimwear);
    ASSERT_TRUE(Finishes(actor));

    // An empty list stands for the default outfit, and with false the change is there after one
    // frame.
    actor.QueueAction(Make<DressActorActionDescription>(std::vector<OutfitType>(), false));
    Step();
    EXPECT_EQ(actor.Outfit(), OutfitType::Casual);
}

TEST_F(ActorActions, AnIdleStandWithoutAMatchPlaysIdle) {
    // The one trigger on offer has the right type but a weight of 0, so it cannot be drawn and
    // Idle steps in.
    actor.Object()->Add<FakeTriggerSource>()->triggers = {
        GameData::Parse<TriggerDescription>(R"(<animation type="IdleStand" trigger="Dance" weight="0"/>)")};
    actor.QueueAction(Make<ActorActionIdleStandDescription>());
    Wait(1);
    EXPECT_TRUE(actor.IsAnimationPlaying(GameActorAnimationTrigger::Idle));
    EXPECT_TRUE(Finishes(actor));
}

TEST_F(ActorActions, BadRecordsAreRefused) {
    EXPECT_THROW(GameData::Parse<ActorDescription>("<actor/>"), DataError);
    EXPECT_THROW(GameData::Parse<ActorDescription>("<actor><faction>staff</faction></actor>"), DataError);
    EXPECT_THROW(GameData::Parse<TriggerDescription>(R"(<animation trigger="Juggle"/>)"), DataError);

    // This record loads without an error; the failure shows up as null when the actor is created.
    GameData::Load(R"(<actor id="2998"><prefabName>Nobody</prefabName><faction>Car</faction></actor>)");
    EXPECT_FALSE(manager.CreateNewGameActor(2998));
}

TEST_F(ActorActions, ACellToStandOnIsFoundOnTheRightSideOfAWall) {
    FakeRoom room({5, 5, 2, 2});
    GameGrid::AddRoom(room);
    GameGrid::SetOccupied(GridPosition{5, 5}, true);
    const auto find = [](GridPosition cell, GridPosition from, const IRoom* within = nullptr, int distance = 3) {
        return AIUtils::FindClosestWalkableGridPositionInSameRoom(cell, distance, true, from, within, true);
    };

    // Without a room to respect, the search may cross the wall to {4, 5}. A distance of 0 returns
    // the cell itself, although it is occupied.
    EXPECT_EQ(AIUtils::FindClosestWalkableGridPosition({5, 5}, 3), (GridPosition{4, 5}));
    EXPECT_EQ(AIUtils::FindClosestWalkableGridPosition({5, 5}, 0), (GridPosition{5, 5}));
    // {6, 5} and {5, 6} are equally near to {5, 5}, so the one closer to the starting point wins.
    EXPECT_EQ(find({5, 5}, {9, 0}), (GridPosition{6, 5}));
    EXPECT_EQ(find({5, 5}, {0, 9}), (GridPosition{5, 6}));
    EXPECT_EQ(find({0, 0}, {0, 0}), (GridPosition{0, 0}));
    // A given room overrides both the cell's own surroundings and the distance: {6, 5} is more
    // than 3 cells from {0, 0}.
    EXPECT_EQ(find({0, 0}, {9, 0}, &room), (GridPosition{6, 5}));
    EXPECT_EQ(find({5, 5}, {0, 0}, nullptr, 0), std::nullopt);
    EXPECT_EQ(AIUtils::FindClosestTileToPoint({3.9f, 0, 3.5f}), (GridPosition{4, 3}));
}

}  // namespace
