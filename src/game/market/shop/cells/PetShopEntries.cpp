#include "game/market/shop/cells/PetShopEntries.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/avatars/BodyParts.h"
#include "game/avatars/PuppetUtils.h"
#include "game/avatars/pets/PetHouseBuildingComponent.h"
#include "game/avatars/pets/PetHouseDescription.h"
#include "game/avatars/pets/PetPartItemDescription.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/items/ItemDescription.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/catalogue/ShopItemDescription.h"
#include "game/world/editing/EditBuilding.h"
#include "game/world/editing/EditingMode.h"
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
    StartPetAnimation();
}

SceneObject* PetBuildingShopEntry::RefreshIcon() {
    petIcon = FunctionalBuildingShopEntry::RefreshIcon();
    StartPetAnimation();
    return petIcon;
}

void PetBuildingShopEntry::StartPetAnimation() {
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
    std::erase_if(colors,
                  [](const PetPartItemDescription* color) { return color->bondLevelRequired > kFirstBondLevel; });
    if (colors.empty()) {
        return;
    }
    if (colors.size() == 1) {
        ApplyColor(colors.front());
        return;
    }
    Utils::RandomUtils::ShuffleList(colors);
    colorCycle = StartTask(CycleColors(std::move(colors)));
}

Task PetBuildingShopEntry::CycleColors(std::vector<Ptr<PetPartItemDescription>> colors) {
    for (std::size_t next = 0;; next = (next + 1) % colors.size()) {
        ApplyColor(colors[next]);
        co_await Seconds(colorPreviewDuration);
    }
}

void PetBuildingShopEntry::ApplyColor(PetPartItemDescription* color) {
    petColorItemSelected = color;
    if (!petIcon) {
        return;
    }
    for (BodyParts* bodyParts : petIcon->GetAllInChildren<BodyParts>(Inactive::Include)) {
        PuppetUtils::ApplyAvatarItems(bodyParts, {color});
    }
}

void UnlockedPetBuildingEntry::OnItemDragStart() {
    UnlockedBuildingEntry::OnItemDragStart();
    const auto* mode = GameGround::Instance()->GetGameMode<EditingMode>();
    const EditBuilding* edit = mode ? mode->GetEditBuilding() : nullptr;
    auto* pet = edit ? edit->GetBuilding()->GetBuildingItem()->FindComponent<PetHouseBuildingComponent>() : nullptr;
    const auto* face = Object()->Get<PetBuildingShopEntry>();
    if (!pet || pet->Owner()) {
        return;
    }
    if (PetPartItemDescription* color = face ? face->PetColorItemSelected() : nullptr) {
        pet->TryEquipItem(color);
    }
    if (!pet->Name()) {
        pet->RandomizeName(false);
    }
}
