/*
 * Plays the use of a boost as a queue of actions: teleport next to the building, turn to it,
 * animate, and then apply the boost from a delegate action. The BoostTarget that the boost mode
 * attached is looked up only at that last step. The outcome goes back to the mode once, through
 * ExitBoostMode, whether the use or an early removal gets there first.
 */
#include "game/promotions/boosts/UseStaffPerk.h"

#include "engine/scene/SceneObject.h"
#include "game/actors/GameActor.h"
#include "game/actors/actions/ActorActionPlayAnimationTrigger.h"
#include "game/actors/actions/InstantActions.h"
#include "game/actors/actions/PlacementActions.h"
#include "game/actors/actions/TransformingActions.h"
#include "game/actors/activities/ActivitySteps.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/promotions/boosts/BoostAgent.h"
#include "game/promotions/boosts/BoostDescription.h"
#include "game/promotions/boosts/BoostMode.h"
#include "game/promotions/boosts/BoostTargets.h"
#include "game/world/buildings/Building.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GameGround.h"

ActorActivity* UseStaffPerkDescription::CreateComponent(SceneObject& actorObject) {
    return actorObject.Add<UseStaffPerk>();
}

std::optional<GridPosition> UseStaffPerk::FindFreeCellAround(const Building& building) {
    GridRect area = building.GetBoundsOnGrid();
    // A building of 3 by 3 cells is searched around 3 by 3, then 5 by 5, and so on to 23 by 23,
    // which makes eleven rings. Shuffling makes the pick within a ring random, while an inner ring
    // still goes first.
    for (int widening = 0; widening <= SEARCH_RADIUS; ++widening) {
        std::vector<GridPosition> ring = area.GetSurroundingGridPositions();
        Utils::RandomUtils::ShuffleList(ring);
        for (const GridPosition cell : ring) {
            if (GameGrid::IsGridPositionWalkableAndUnoccupied(cell)) {
                return cell;
            }
        }
        area = GridRect(area.x, area.y, area.width + 2, area.height + 2);
    }
    return std::nullopt;
}

void UseStaffPerk::StartActivity() {
    const auto* perk = As<UseStaffPerkDescription>(description);
    GameGround* ground = GameGround::Instance();
    // Taken before the early return below, because ExitBoostMode needs it when the activity is
    // removed.
    boostMode = ground ? ground->GetGameMode<BoostMode>() : nullptr;
    if (!perk->agent || !perk->target) {
        Remove();
        return;
    }
    const BoostDescription* boost = perk->agent->boostDescription();
    // With no free cell the agent skips the teleport and uses the boost from where it stands.
    if (const std::optional<GridPosition> cell = FindFreeCellAround(*perk->target)) {
        QueueAction(Make<ActorActionPlayAnimationTriggerDescription>(boost->animationPreTeleport.Get()));
        QueueAction(Make<TeleportActionDescription>(*cell));
    }
    QueueAction(Make<FaceGridPositionActorActionDescription>(perk->target->Position()));
    QueueAction(Make<ActorActionPlayAnimationTriggerDescription>(boost->animationPreAction.Get()));
    // The action holds a Ref, not a bare pointer, since the activity may be gone by the time it
    // runs.
    QueueAction(Make<DelegateActionDescription>([self = Ref<UseStaffPerk>(this)](GameActor&) {
        if (self) {
            self->UseBoost();
        }
    }));
}

void UseStaffPerk::UseBoost() {
    const auto* perk = As<UseStaffPerkDescription>(description);
    BoostTarget* target = perk->target ? perk->target->Object()->Get<BoostTarget>() : nullptr;
    boostResult = perk->agent && perk->agent->UseBoost(target);
    // The mode ends with the use: what the finished dish sets off in the kitchen may clear the agent's actions.
    ExitBoostMode();
    if (boostResult) {
        QueueAction(Make<ActorActionPlayAnimationTriggerDescription>(
            perk->agent->boostDescription()->animationPostAction.Get()));
    }
    QueueAction(ActivitySteps::EndActivity());
}

void UseStaffPerk::ExitBoostMode() {
    if (exited) {
        return;
    }
    // Set before the call, so that a removal set off by the mode's end does not report a second
    // time.
    exited = true;
    const GameGround* ground = GameGround::Instance();
    // Another mode may have started meanwhile, and that one must not be ended.
    if (boostMode && ground && ground->GetGameMode<BoostMode>() == boostMode.Get()) {
        boostMode->RequestExit(boostResult);
    }
}

void UseStaffPerk::OnRemoved() {
    // Removed before the use, the activity still has boostResult at false, so the mode cancels the
    // boost.
    ExitBoostMode();
}
