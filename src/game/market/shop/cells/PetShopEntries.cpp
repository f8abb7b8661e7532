/*
 * Shows pet houses in the shop and lets them be dragged into the world. PetBuildingShopEntry
 * animates the pet and cycles it through its coats, remembering the current one;
 * UnlockedPetBuildingEntry reads that coat from the face on its own object and puts it on the
 * newly created pet. Houses in the stash have a separate pair: PetStashedShopEntry draws the
 * stored item itself, and PetStashedEntry hands that same item to the editing mode.
 */
#include "game/market/shop/cells/PetShopEntries.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/avatars/BodyParts.h"
#include "game/avatars/PuppetUtils.h"
#include "game/avatars/pets/PetHouseBuildingComponent.h"
#include "game/avatars/pets/PetHouseDescription.h"
#include "game/avatars/pets/PetPartItemDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/items/ItemDescription.h"
#include "game/items/LocalPlayer.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/catalogue/ShopItemDescription.h"
#include "game/world/editing/EditBuilding.h"
#include "game/world/editing/EditingMode.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GameGround.h"

namespace {

constexpr std::string_view kShopIdle = "IdleShop";
constexpr int kFirstBondLevel = 1;

}  // namespace

void PetBuildingShopEntry::DeclareFields(Fields& fields) {
    FunctionalBuildingShopEntry::DeclareFields(fields);
    fields.Add("colorPreviewDuration", colorPreviewDuration);
}

void PetBuildingShopEntry::OnEnabled() {
    // Before the first refresh there is no icon yet, and the call then returns early; RefreshIcon
    // calls it again once the icon exists.
    StartPetAnimation();
}

SceneObject* PetBuildingShopEntry::RefreshIcon() {
    petIcon = FunctionalBuildingShopEntry::RefreshIcon();
    StartPetAnimation();
    return petIcon;
}

void PetBuildingShopEntry::StartPetAnimation() {
    // Both enabling and refreshing lead here, so the running cycle is stopped first. Otherwise two
    // loops would recolour the same icon in turn.
    colorCycle.Stop();
    const auto* petHouse =
        GetDescription() ? GetDescription()->GetItemComponentDescription<PetHouseDescription>() : nullptr;
    if (!petIcon || !petHouse) {
        return;
    }
    for (BodyParts* bodyParts : petIcon->GetAllInChildren<BodyParts>(Inactive::Include)) {
        PuppetUtils::PlayAnimationTrigger(bodyParts->Object(), kShopIdle);
    }
    std::vector<Ptr<PetPartItemDescription>> colors = petHouse->GetPetPartItemDescriptions(ItemCategory::FurColor);
    // Coats above the first bond level are dropped: of three coats needing levels 1, 1 and 3, two
    // remain and are cycled. A single remaining coat is applied once, without a task.
    std::erase_if(colors,
                  [](const PetPartItemDescription* color) { return color->bondLevelRequired > kFirstBondLevel; });
    if (colors.empty()) {
        return;
    }
    if (colors.size() == 1) {
        ApplyColor(colors.front());
        return;
    }
    // Shuffled once for each start; the cycle then keeps repeating that order.
    Utils::RandomUtils::ShuffleList(colors);
    colorCycle = StartTask(CycleColors(std::move(colors)));
}

// Runs until its handle is stopped. The list must not be empty, as the index wraps by its size:
// three coats give 0, 1, 2, 0 and so on. It is taken by value so that it lives in the coroutine
// across the waits.
Task PetBuildingShopEntry::CycleColors(std::vector<Ptr<PetPartItemDescription>> colors) {
    for (std::size_t next = 0;; next = (next + 1) % colors.size()) {
        ApplyColor(colors[next]);
        co_await Seconds(colorPreviewDuration);
    }
}

void PetBuildingShopEntry::ApplyColor(PetPartItemDescription* color) {
    // Remembered along with each change, so a drag picks up the coat that is on show at that
    // moment.
    petColorItemSelected = color;
    if (!petIcon) {
        return;
    }
    for (BodyParts* bodyParts : petIcon->GetAllInChildren<BodyParts>(Inactive::Include)) {
        PuppetUtils::ApplyAvatarItems(bodyParts, {color});
    }
}

void UnlockedPetBuildingEntry::OnItemDragStart() {
    auto* mode = GameGround::Instance()->GetGameMode<EditingMode>();
    auto* building = As<BuildingItemDescription>(shopItemDescription.Get());
    if (!mode || !building) {
        return;
    }
    // Always a new pet: those in the stash come back through the cells of their own.
    const Ptr<Item::BuildingItem> house = building->CreateBuildingItem();
    mode->StartEditBuilding(house, GameGrid::GetMouseGridPositionOrDefault(), BuildingFacing::LEFT,
                            /*fromStash=*/false);
    mode->StartDraggingEditBuilding();
    auto* pet = house->FindComponent<PetHouseBuildingComponent>();
    const auto* face = Object()->Get<PetBuildingShopEntry>();
    if (!pet) {
        return;
    }
    // Without a face on this object, or without a coat on show, the pet keeps the look it was
    // created with.
    if (PetPartItemDescription* color = face ? face->PetColorItemSelected() : nullptr) {
        pet->TryEquipItem(color);
    }
    // A random name is given only to a pet that has none yet.
    if (!pet->Name()) {
        pet->RandomizeName(false);
    }
}

void PetStashedShopEntry::DeclareFields(Fields& fields) {
    fields.Add("buildingIconContainer", buildingIconContainer);
    fields.Add("nameLabel", nameLabel);
}

void PetStashedShopEntry::SetPetBuildingItem(Item::BuildingItem* petHouse) {
    petBuildingItem = petHouse;
    // The item may arrive before or after the start. Refresh waits until both are there, since it
    // uses the item and the label without checking them.
    if (started) {
        Refresh();
    }
}

void PetStashedShopEntry::OnStarted() {
    started = true;
    if (petBuildingItem) {
        Refresh();
    }
}

void PetStashedShopEntry::Refresh() {
    const auto* pet = petBuildingItem->FindComponent<PetHouseBuildingComponent>();
    // A house without a pet component, or a pet without a name, shows the localised name of the
    // building instead.
    const OptionalText name = pet ? pet->Name() : std::nullopt;
    nameLabel->SetPlainText(name.value_or(Utils::LocalizationUtils::Get(petBuildingItem->description->Name())));
    RefreshIcon();
}

void PetStashedShopEntry::RefreshIcon() {
    MenuUtils::Clear(buildingIconContainer);
    MenuUtils::SetUILayer(petBuildingItem->CreateIcon(buildingIconContainer));
}

std::vector<Item::BuildingItem*> PetStashedEntry::StashedPetHouses(LocalPlayer& player) {
    return player.PeekStashStatefulItems(
        [](Item::BuildingItem& item) { return item.FindComponent<PetHouseBuildingComponent>() != nullptr; });
}

void PetStashedEntry::OnItemDragStart() {
    auto* mode = GameGround::Instance()->GetGameMode<EditingMode>();
    if (!mode || !petBuildingItem) {
        return;
    }
    // The stashed item itself is passed on, not a new one made from its description, so the pet
    // keeps its name and state.
    mode->StartEditBuilding(petBuildingItem, GameGrid::GetMouseGridPositionOrDefault(), BuildingFacing::LEFT,
                            /*fromStash=*/true);
    mode->StartDraggingEditBuilding();
}

void PetStashedEntry::OnItemDragEnd() {
    // The mode is looked up again because it may have changed since the drag began; without an
    // editing mode there is nothing to stop.
    if (auto* mode = GameGround::Instance()->GetGameMode<EditingMode>()) {
        mode->StopDraggingEditBuilding();
    }
}
