/*
 * Lets the player tap one of an agent's available buildings and hands that choice to the agent.
 * Initialize hangs the arrows, and production events and timed tasks then show or hide them; a tap
 * counts only where the arrow is showing. The choice puts a BoostTarget component on the building,
 * which the agent's activity looks up when it uses the boost. OnExitMode takes away what the mode
 * added and brings back the HUD group and the badges.
 */
#include "game/promotions/boosts/BoostMode.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/foundation/components/Markers.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/InputUtils.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/production/foodbuildings/BuildingProductionInterface.h"
#include "game/promotions/boosts/BoostAgent.h"
#include "game/promotions/boosts/BoostDescription.h"
#include "game/promotions/boosts/BoostTargets.h"
#include "game/ui/hud/HudGameObjectGroups.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/world/buildings/Building.h"
#include "game/world/ground/GameGround.h"

namespace {

BuildingProductionInterface* ProductionOf(const Building* building) {
    return building ? building->Object()->Get<BuildingProductionInterface>() : nullptr;
}

void SetHudGroupActive(bool active) {
    if (HudGameObjectGroups* hud = HudGameObjectGroups::Instance()) {
        hud->SetGroupActive(BoostMode::HUD_GROUP, active);
    }
}

void SetBadgesVisible(bool visible) {
    if (IngameBadgeIconManager* badges = IngameBadgeIconManager::Instance()) {
        badges->SetVisible(visible);
    }
}

void RefreshCancelButton() {
    if (BoostCancelButton* cancel = BoostCancelButton::Instance()) {
        cancel->Refresh();
    }
}

}  // namespace

void BoostMode::DeclareFields(Fields& fields) {
    fields.Operation("OnPress", &BoostMode::OnPress);
    fields.Operation("OnDrag", &BoostMode::OnDrag);
    fields.Operation("OnClick", &BoostMode::OnClick);
}

void BoostMode::OnCreated() {
    SetHudGroupActive(false);
}

void BoostMode::Initialize(BoostAgentBehaviour* boostAgent) {
    agent = boostAgent;
    // Walks a copy of the list, so a change to the agent's targets while the arrows are made
    // cannot upset the loop.
    for (const Ref<Building>& building : std::vector<Ref<Building>>(boostAgent->availableTargets())) {
        if (building) {
            CreateArrow(building);
        }
    }
    SetBadgesVisible(false);
    RefreshCancelButton();
}

BoostMode::Indicator* BoostMode::FindIndicator(const Building* building) {
    // Reuses the const search; casting the const away is sound because this overload runs on a
    // mode that is not const.
    return const_cast<Indicator*>(std::as_const(*this).FindIndicator(building));
}

const BoostMode::Indicator* BoostMode::FindIndicator(const Building* building) const {
    // The first test keeps an indicator whose building is gone from matching a null argument.
    const auto found = std::ranges::find_if(
        indicators, [&](const Indicator& indicator) { return indicator.building && indicator.building == building; });
    return found == indicators.end() ? nullptr : &*found;
}

SceneObject* BoostMode::FindArrow(const Building* building) const {
    const Indicator* indicator = FindIndicator(building);
    return indicator ? indicator->arrow.Get() : nullptr;
}

void BoostMode::CreateArrow(Building* building) {
    if (FindIndicator(building)) {
        // A building listed twice keeps the one arrow.
        return;
    }
    SceneObject* arrow = Utils::SceneObjectUtils::InstantiateSceneObject(Template(ARROW_TEMPLATE), Object());
    if (!arrow) {
        return;
    }
    // The arrow goes to the building's AnchorPoint, even one on an inactive child, or to the
    // building's own position when it has none.
    const auto* anchor = building->Object()->GetInChildren<AnchorPoint>(Inactive::Include);
    arrow->SetPosition(anchor ? anchor->Object()->Position() : building->Object()->Position());
    // The indicator must be in the list before OnProductionStarted runs, because that method finds
    // it there by its building's item.
    indicators.push_back({building, arrow});
    if (ProductionOf(building)) {
        OnProductionStarted(building->GetBuildingItem());
    }
}

// Runs once for a building when its arrow is made and again for each dish it starts later, so an
// arrow hidden near the end of one dish comes back with the next.
void BoostMode::OnProductionStarted(Item::BuildingItem* item) {
    const auto found = std::ranges::find_if(indicators, [&](const Indicator& indicator) {
        return indicator.building && indicator.building->GetBuildingItem() == item;
    });
    if (found == indicators.end()) {
        return;
    }
    const Ref<Building> building = found->building;
    SetArrowShown(building, true);
    BuildingProductionInterface* production = ProductionOf(building);
    // Takes off this mode's handler, as OnExitMode does, before setting it again, so that dishes
    // started one after another do not pile up handlers.
    production->SetProductionStartedEventHandler(this, nullptr, true);
    production->SetProductionStartedEventHandler(
        this, [this](Item::BuildingItem* started) { OnProductionStarted(started); }, false);
    StartTask(HideArrowBeforeProductionEnds(building, production->GetActiveProductionTimeLeft()));
}

Task BoostMode::HideArrowBeforeProductionEnds(Ref<Building> building, float secondsLeft) {
    // With 60 seconds left the arrow goes after 50; with 10 or fewer it goes at once.
    if (secondsLeft > MIN_PRODUCTION_TIME) {
        co_await DateTimeManager::WaitUntilDateTimeUtc(NowUtc().AddSeconds(secondsLeft - MIN_PRODUCTION_TIME));
    }
    // The building may have gone during the wait. The task holds its own Ref to it, so the test
    // sees that.
    if (building) {
        SetArrowShown(building, false);
    }
}

void BoostMode::SetArrowShown(const Building* building, bool shown) {
    if (const Indicator* indicator = FindIndicator(building); indicator && indicator->arrow) {
        indicator->arrow->SetActive(shown);
    }
}

// A press clears the mark and a drag sets it again, which lets OnClick tell a tap from a drag that
// ends over a building.
void BoostMode::OnPress(bool down) {
    if (down) {
        dragged = false;
    }
}

void BoostMode::OnDrag() {
    dragged = true;
}

void BoostMode::OnClick() {
    // The mode takes one choice only; once a building is chosen, further taps do nothing.
    if (dragged || chosen || !agent) {
        return;
    }
    // A hit that leads to no shown arrow is passed over rather than ending the search, so a
    // building behind another object can still be picked.
    for (SceneObject* hit : Utils::InputUtils::GetAllTouchOrMouseRaycastHitSceneObjects(Camera::Main())) {
        Building* building = hit == Object() ? nullptr : hit->GetInParents<Building>();
        const Indicator* indicator = building ? FindIndicator(building) : nullptr;
        if (!indicator || !indicator->arrow || !indicator->arrow->IsActiveSelf()) {
            continue;
        }
        // The arrows date from Initialize, so the building is checked against the agent's targets
        // as they stand at the tap.
        const std::vector<Ref<Building>>& available = agent->availableTargets();
        if (std::ranges::find(available, building, &Ref<Building>::Get) != available.end()) {
            Choose(building);
            return;
        }
    }
}

void BoostMode::Choose(Building* building) {
    // The order matters: the activity expects to find the BoostTarget on the building, and the
    // cancel button hides only once AttachTarget has set chosen.
    AttachTarget(building);
    RefreshCancelButton();
    agent->StartBoostActivity(building);
}

void BoostMode::AttachTarget(Building* building) {
    BoostTarget* target = nullptr;
    switch (agent->boostType()) {
        case BoostType::SOUS_CHEF:
        case BoostType::ANIMAL_WHISPERER:
            target = building->Object()->Add<BoostTargetFood>();
            break;
        case BoostType::TREASURE_HUNTER:
            target = building->Object()->Add<BoostTargetLoot>();
            break;
        case BoostType::NONE:
            break;
    }
    if (target) {
        // The loot target reads its lootable from this description; the food target does not use
        // it.
        target->targetDescription = agent->boostDescription()->GetTargetDescription();
    }
    activeTarget = target;
    chosen = true;
}

void BoostMode::RequestExit(bool result) {
    // Stored before the mode is switched, because OnExitMode reads it to decide whether the agent
    // must be told of a cancel.
    usedBoost = result;
    if (GameGround* ground = GameGround::Instance()) {
        ground->StartDefaultPlayingMode();
    }
}

void BoostMode::OnExitMode() {
    // Arrow tasks may still be waiting for a dish to near its end, and their arrows are destroyed
    // below.
    StopAllTasks();
    // A refused boost counts as a cancel too, as does leaving before any building was chosen.
    if (!usedBoost && agent) {
        agent->BoostModeCancel();
    }
    for (const Indicator& indicator : indicators) {
        if (BuildingProductionInterface* production = ProductionOf(indicator.building)) {
            production->SetProductionStartedEventHandler(this, nullptr, true);
        }
        Destroy(indicator.arrow);
    }
    indicators.clear();
    // Left on the building, the component could be found by a later use of another boost there.
    if (activeTarget) {
        Destroy(activeTarget.Get());
    }
    SetHudGroupActive(true);
    SetBadgesVisible(true);
}

void BoostCancelButton::DeclareFields(Fields& fields) {
    fields.Add("button", button);
    fields.Operation("OnClick", &BoostCancelButton::OnClick);
}

void BoostCancelButton::OnCreated() {
    RegisterInstance();
}

void BoostCancelButton::OnStarted() {
    if (GameGround* ground = GameGround::Instance()) {
        ground->GameModeStartedEvent.Subscribe(this, &BoostCancelButton::OnModeStarted);
    }
    // A mode may already be running when the button starts, and its start event would then have
    // been missed.
    Refresh();
}

void BoostCancelButton::OnDestroyed() {
    if (GameGround* ground = GameGround::Instance()) {
        ground->GameModeStartedEvent.UnsubscribeAll(this);
    }
    RemoveInstance();
}

void BoostCancelButton::Refresh() {
    const GameGround* ground = GameGround::Instance();
    const BoostMode* mode = ground ? ground->GetGameMode<BoostMode>() : nullptr;
    if (button) {
        button->SetActive(mode && !mode->HasChosen());
    }
}

// Leaves without RequestExit, so usedBoost stays false and OnExitMode cancels the boost with the
// agent.
void BoostCancelButton::OnClick() {
    if (GameGround* ground = GameGround::Instance()) {
        ground->StartDefaultPlayingMode();
    }
}
