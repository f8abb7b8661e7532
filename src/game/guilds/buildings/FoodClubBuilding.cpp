#include "game/guilds/buildings/FoodClubBuilding.h"

#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/guilds/GuildManager.h"
#include "game/items/LocalPlayer.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/PlacedBuildingDescription.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

namespace {

constexpr int kDefaultLayout = 1;

Ref<FoodClubBuildingLocal>& LocalHut() {
    return PerRun<Ref<FoodClubBuildingLocal>>();
}

}  // namespace

void FoodClubBuildingDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Attribute("tutorialScriptId", tutorialScriptId);
    fields.Attribute("previewScriptId", previewScriptId);
    fields.Attribute("guildEventStartScriptId", guildEventStartScriptId);
    fields.Attribute("unbuiltPrefab", unbuiltPrefab);
    fields.Attribute("buildingPrefab", buildingPrefab);
    fields.Child("buildingRequirements", buildingRequirements);
    fields.Children("defaultBuildings", "building", defaultBuildings);
}

Ptr<Item::ItemComponent> FoodClubBuildingDescription::CreateComponent() {
    return Make<Item::FoodClubBuildingComponent>(this);
}

FoodClubBuildingDescription* Item::FoodClubBuildingComponent::foodClubBuildingDescription() const {
    return static_cast<FoodClubBuildingDescription*>(description.Get());
}

Component* Item::FoodClubBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    FoodClubBuilding* behaviour = nullptr;
    if (!Owner() || Owner()->IsLocal()) {
        behaviour = object->Add<FoodClubBuildingLocal>();
    } else {
        behaviour = object->Add<FoodClubBuildingVisit>();
    }
    behaviour->foodClubBuildingComponent = this;
    return behaviour;
}

FoodClubBuildingDescription* FoodClubBuilding::foodClubBuildingDescription() const {
    return foodClubBuildingComponent->foodClubBuildingDescription();
}

bool FoodClubBuilding::IsUnpacked() const {
    const auto* construction = GetBuilding()->baseItem->FindComponent<Item::BuildableBuildingComponent>();
    return !construction || construction->IsBuildingUnpacked();
}

void FoodClubBuilding::OnStarted() {
    if (!LoadOnStart() || !IsUnpacked()) {
        return;
    }
    CreateDefaultBuildings();
    // TODO(guilds): start the club event manager, and show the club guy and the signs of the coming or running event.
}

void FoodClubBuilding::CreateDefaultBuildings() {
    if (std::exchange(hasDefaultBuildings, true)) {
        return;
    }
    LocalPlayer* owner = GetBuilding()->Owner();
    for (const Ptr<PlacedBuildingDescription>& placed : foodClubBuildingDescription()->defaultBuildings) {
        const Ptr<Item::BuildingItem> item = placed->CreateBuildingItem();
        if (!item) {
            continue;
        }
        item->SetOwner(owner);
        if (Building* building = item->CreateBuildingOnMap(true, kDefaultLayout)) {
            building->Object()->SetParent(Object()->Parent());
        }
    }
}

FoodClubBuildingLocal* FoodClubBuildingLocal::instance() {
    return LocalHut();
}

void FoodClubBuildingLocal::OnStarted() {
    LocalHut() = this;
    FoodClubBuilding::OnStarted();
    if (!LoadOnStart()) {
        return;
    }
    buildableBuilding = GetBuilding()->baseItem->FindComponent<Item::BuildableBuildingComponent>();
    if (buildableBuilding && !buildableBuilding->IsBuildingUnpacked()) {
        buildableBuilding->BuildingUnpackedEvent.Subscribe(this, &FoodClubBuildingLocal::OnUnpacked);
        // TODO(guilds): queue the hut's tutorial or preview script once its building requirements are met.
    }
}

void FoodClubBuildingLocal::OnUnpacked(Item::BuildableBuildingComponent* /*construction*/) {
    buildableBuilding->BuildingUnpackedEvent.Unsubscribe(this, &FoodClubBuildingLocal::OnUnpacked);
    CreateDefaultBuildings();
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->GetPlayerGuildInfo();
    }
    // TODO(guilds): start the club event manager and refresh the club guy.
}

void FoodClubBuildingLocal::OnDestroyed() {
    if (LocalHut().Get() == this) {
        LocalHut() = nullptr;
    }
    if (buildableBuilding) {
        buildableBuilding->BuildingUnpackedEvent.UnsubscribeAll(this);
    }
}
