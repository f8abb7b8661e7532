/*
 * Gives the three club event buildings their behaviours, on the player's own world alone, and
 * decides what a tap on each does. A tap's result says whether the building took it; false leaves
 * it to others. Taps on the event building and the order board are decided by GuildEventManager's
 * state at that moment, and both start the event through the hut's start script.
 */
#include "game/guilds/events/GuildEventBuildings.h"

#include "engine/scene/SceneObject.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/guilds/buildings/FoodClubBuilding.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/events/menus/GuildEventBoardMenu.h"
#include "game/items/LocalPlayer.h"
#include "game/items/storage/IngredientStorageBuilding.h"
#include "game/ui/dialogs/InfoAlert.h"
#include "game/world/buildings/Building.h"

namespace {

// Does nothing while the town has no hut, yet the callers still report the tap as taken.
void StartTheStartTutorial() {
    if (FoodClubBuildingLocal* hut = FoodClubBuildingLocal::instance()) {
        hut->StartGuildEventStartTutorial();
    }
}

}  // namespace

Ptr<Item::ItemComponent> GuildEventBuildingDescription::CreateComponent() {
    return Make<Item::GuildEventBuildingComponent>(this);
}

Ptr<Item::ItemComponent> GuildEventOrderBuildingDescription::CreateComponent() {
    return Make<Item::GuildEventOrderBuildingComponent>(this);
}

Ptr<Item::ItemComponent> GuildIngredientStorageBuildingDescription::CreateComponent() {
    return Make<Item::GuildIngredientStorageBuildingComponent>(this);
}

namespace Item {

// Null on another player's world, so the building gets no behaviour from this component there.
Component* GuildEventBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    if (!IsOnOwnWorld()) {
        return nullptr;
    }
    auto* behaviour = object->Add<GuildEventBuilding>();
    behaviour->guildEventBuildingComponent = this;
    return behaviour;
}

Component* GuildEventOrderBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    if (!IsOnOwnWorld()) {
        return nullptr;
    }
    auto* behaviour = object->Add<GuildEventOrderBuilding>();
    behaviour->guildEventOrderBuildingComponent = this;
    return behaviour;
}

Component* GuildIngredientStorageBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    if (!IsOnOwnWorld()) {
        return nullptr;
    }
    auto* behaviour = object->Add<GuildIngredientStorageBuilding>();
    behaviour->guildIngredientStorageBuildingComponent = this;
    return behaviour;
}

}  // namespace Item

bool GuildEventBuilding::ProcessClick() {
    const GuildEventManager* events = GuildEventManager::Instance();
    // A building with an owner, even the local player, never starts the event.
    if (GetBuilding()->Owner() || !events || !events->CanStartNextActiveGuildEvent()) {
        return false;
    }
    StartTheStartTutorial();
    return true;
}

// The order of the checks matters. A board without an owner first offers the start; then an event
// that can be stopped leaves the tap alone; in the remaining cases the menu opens. A board owned
// by the local player skips the start check, and one owned by somebody else takes no tap.
bool GuildEventOrderBuilding::ProcessClick() {
    const GuildEventManager* events = GuildEventManager::Instance();
    const LocalPlayer* owner = GetBuilding()->Owner();
    if ((owner && !owner->IsLocal()) || !events) {
        return false;
    }
    if (!owner && events->CanStartNextActiveGuildEvent()) {
        StartTheStartTutorial();
        return true;
    }
    if (events->CanStopActiveGuildEvent()) {
        return false;
    }
    GuildEventBoardMenu::Show();
    return true;
}

void GuildIngredientStorageBuilding::OnStarted() {
    BuildingComponentBehaviour::OnStarted();
    // The ordinary storage behaviour may share this object; it is disabled so that it doesn't
    // answer the tap as well.
    if (auto* storage = Object()->Get<IngredientStorageBuilding>()) {
        storage->SetEnabled(false);
    }
}

bool GuildIngredientStorageBuilding::ProcessClick() {
    const LocalPlayer* owner = GetBuilding()->Owner();
    if (owner && !owner->IsLocal()) {
        return false;
    }
    if (InfoAlert* alert = Menus::infoAlert.Get()) {
        alert->Show(Utils::LocalizationUtils::Get("EventIngredientStorageDisableText"),
                    Utils::LocalizationUtils::Get("OK"));
    }
    // Taken even when there is no alert to show.
    return true;
}
