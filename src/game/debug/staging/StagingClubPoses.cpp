/*
 * Poses the club hut, its arch and its storage by passing saved fields to the game's own building
 * behaviours. AbstractBuilding calls Refresh on a frame when the pose is dirty and IsValid accepts
 * the behaviour found among the children. Each Refresh applies its own look first and then ends
 * with the base class's. The hut also brings the other two poses onto its own object and puts up
 * the buildings of an active club event.
 */
#include "game/debug/staging/StagingClubPoses.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/debug/staging/MovieStudioUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/buildings/GuildArchBuilding.h"
#include "game/guilds/events/GuildEventBuildings.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventPlanningBuilding.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/items/references/InitialItemsDescription.h"
#include "game/items/storage/IngredientStorageBuilding.h"
#include "game/production/ingredients/IngredientStorageDescription.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/buildings/PlacedBuildingDescription.h"

namespace MovieStudio::Buildings {

namespace {

// Passed to the made-up club when `hasLeague` is off; the `league` field keeps its value
// meanwhile.
constexpr int kNoLeague = 0;

/// What a club event brings along that is a building at a cell.
std::vector<const PlacedBuildingDescription*> EventBuildingsOf(int eventId) {
    // An unknown event, or one without items, gives an empty list. Entries of the event's initial
    // items that are not placed buildings are passed over.
    std::vector<const PlacedBuildingDescription*> placed;
    const auto* event = DescriptionDatabase::FindDescription<GuildEventDescription>(eventId);
    if (!event || !event->items) {
        return placed;
    }
    for (const ItemReferenceDescription* entry : event->items->initialItems) {
        if (const auto* building = As<PlacedBuildingDescription>(entry)) {
            placed.push_back(building);
        }
    }
    return placed;
}

}  // namespace

void FoodClub::DeclareFields(Fields& fields) {
    AbstractBuilding::DeclareFields(fields);
    fields.Add("state", state);
    fields.Add("animationState", animationState);
    fields.Add("eventState", eventState);
    fields.Add("eventId", eventId);
}

// The hut takes its name before its arch and storage could give it theirs.
void FoodClub::Validate() {
    AbstractBuilding::Validate();
    // GetOrAdd makes repeated validation harmless: a pose that is already on the object is kept,
    // with the fields its author set.
    Object()->GetOrAdd<GuildArch>();
    Object()->GetOrAdd<IngredientStorage>();
}

// Refresh binds the building and the hut's description to references without looking again, so
// both have to exist before it may run. Until then the pose stays dirty and is tried again on the
// next frame.
bool FoodClub::IsValid(FoodClubBuildingLocal* behaviour) const {
    return behaviour && behaviour->foodClubBuildingComponent && behaviour->foodClubBuildingDescription() &&
           behaviour->GetBuilding();
}

// The state picks the prefab, while the animation and event fields are applied in every state. For
// example, BUILDING with COMING_SOON shows the construction prefab and passes false for "no event"
// and true for "coming soon"; ACTIVE passes false for both.
void FoodClub::Refresh(FoodClubBuildingLocal& behaviour) {
    ::Building& building = *behaviour.GetBuilding();
    const FoodClubBuildingDescription& hut = *behaviour.foodClubBuildingDescription();
    switch (state) {
        case FoodClubState::BUILD:
            ShowPrefab(building, building.GetBuildingItemDescription()->prefab);
            // Only an open hut gets its default buildings, and only after its own prefab has been
            // set.
            CreateDefaultBuildingsOnce(behaviour);
            break;
        case FoodClubState::BUILDING:
            ShowPrefab(building, hut.buildingPrefab);
            break;
        case FoodClubState::UNBUILD:
            ShowPrefab(building, hut.unbuiltPrefab);
            break;
    }
    behaviour.RefreshGuildEventAnimation(animationState, eventState == FoodClubEventState::NO_EVENT,
                                         eventState == FoodClubEventState::COMING_SOON);
    RefreshEventBuildings();
    AbstractBuilding::Refresh(behaviour);
}

// The hut's arch stands among its own buildings: without one that shows a building, they are not there yet.
void FoodClub::CreateDefaultBuildingsOnce(FoodClubBuildingLocal& behaviour) {
    const auto* arch = Object()->GetInChildren<GuildArchBuilding>(Inactive::Include);
    const ::Building* archBuilding = arch ? arch->GetBuilding() : nullptr;
    if (!archBuilding || !archBuilding->GetBuildingItemDescription()) {
        behaviour.CreateDefaultBuildings();
    }
}

void FoodClub::RefreshEventBuildings() {
    // The old event components go before the check below, so that switching the event off, or to
    // another id, does not leave the earlier ones behind.
    RemoveComponents<GuildEventBuilding>();
    RemoveComponents<GuildEventOrderBuilding>();
    RemoveComponents<GuildEventPlanningBuilding>();
    // Both conditions must hold: an id of 0 or more with COMING_SOON still puts up no buildings.
    if (eventId < 0 || eventState != FoodClubEventState::ACTIVE) {
        return;
    }
    for (const PlacedBuildingDescription* placed : EventBuildingsOf(eventId)) {
        auto* description = DescriptionDatabase::FindDescription<BuildingItemDescription>(placed->itemId);
        // An entry whose item id has no building description is skipped, and the rest of the event
        // still appears.
        if (!description) {
            continue;
        }
        const Ptr<Item::BuildingItem> item = description->CreateBuildingItem();
        ::Building* eventBuilding = item->CreateBuilding(Object());
        // The cell and facing come from the event's entry and are used as they stand, not relative
        // to the hut. UpdateTransform follows them because it has to work from the new values.
        eventBuilding->SetPosition({placed->gridX, placed->gridY});
        eventBuilding->SetFacing(placed->facing);
        eventBuilding->UpdateTransform();
        Shared::MovieStudioUtils::DisableGameObject(eventBuilding->Object(), false, true);
    }
}

void GuildArch::DeclareFields(Fields& fields) {
    AbstractBuilding::DeclareFields(fields);
    fields.Add("hasGuild", hasGuild);
    fields.Add("clubName", clubName);
    fields.Add("logo", logo);
    fields.Add("logoBackground", logoBackground);
    fields.Add("hasLeague", hasLeague);
    fields.Add("league", league);
}

bool GuildArch::IsValid(GuildArchBuildingLocal* behaviour) const {
    return behaviour && behaviour->GetBuilding() && behaviour->GetBuilding()->GetBuildingItem();
}

// The club is made anew at every refresh, so a changed name or logo shows without further
// bookkeeping. A null club stands for an arch without one. With `hasLeague` off the summary gets
// 0, whatever `league` holds.
void GuildArch::Refresh(GuildArchBuildingLocal& behaviour) {
    if (hasGuild) {
        const Ptr<GuildSummary> club =
            Make<GuildSummary>(clubName, logo, logoBackground, hasLeague ? league : kNoLeague);
        behaviour.RefreshGuild(club);
    } else {
        behaviour.RefreshGuild(nullptr);
    }
    AbstractBuilding::Refresh(behaviour);
}

void IngredientStorage::DeclareFields(Fields& fields) {
    AbstractBuilding::DeclareFields(fields);
    fields.Add("level", level);
}

bool IngredientStorage::IsValid(IngredientStorageBuildingLocal* behaviour) const {
    return behaviour && behaviour->ingredientStorageBuildingComponent &&
           behaviour->ingredientStorageBuildingComponent->description && behaviour->GetBuilding();
}

void IngredientStorage::Refresh(IngredientStorageBuildingLocal& behaviour) {
    const auto* storage =
        DescriptionDatabase::FindDescription<IngredientStorageDescription>(behaviour.IngredientStorageId());
    // A missing storage description or a level without an upgrade leaves the current prefab in
    // place. The refresh still counts as done, so the pose turns clean and waits for its next
    // change.
    if (const IngredientStorageUpgradeDescription* upgrade =
            storage ? storage->GetUpgradeDescription(level) : nullptr) {
        ShowPrefab(*behaviour.GetBuilding(), upgrade->buildingPrefab);
    }
    AbstractBuilding::Refresh(behaviour);
}

}  // namespace MovieStudio::Buildings
