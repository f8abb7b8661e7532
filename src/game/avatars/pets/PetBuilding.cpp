/*
 * Keeps a pet house in step with its pet, which is shown either as a figure in the house's content
 * or as a walking actor. TryCreatePet makes the actor and hides the figure, OnDeactivated sends
 * the actor home, and OnPetArrivedHome shows the figure again. Collecting can open a
 * BondLevelIndicator, which waits for the flying icons, then fills its bar and plays one level-up
 * after another until it has caught up with the house. Rewards that it did not get to show are
 * applied when it is disabled.
 */
#include "game/avatars/pets/PetBuilding.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/actors/AIUtils.h"
#include "game/actors/GameActor.h"
#include "game/actors/activities/TravelActivities.h"
#include "game/actors/animation/AnimationUtils.h"
#include "game/actors/behaviours/PetBehaviour.h"
#include "game/actors/buildings/ArcadeAnchor.h"
#include "game/actors/characters/NpcManager.h"
#include "game/avatars/pets/PetHouseBuildingComponent.h"
#include "game/avatars/pets/PetHouseDescription.h"
#include "game/avatars/pets/menus/PetActivationMenu.h"
#include "game/avatars/pets/menus/PetNameMenu.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/loot/LootDescription.h"
#include "game/items/loot/LootSubEntryValueDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/ui/widgets/LoadingBar.h"
#include "game/ui/widgets/UIFollow.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

PetHouseBuildingComponent& PetBuilding::petBuildingComponent() const {
    return *As<PetHouseBuildingComponent>(&component());
}

SceneObject* PetBuilding::Pet() {
    // Remembered once found. A failed search is repeated on the next call, and the result can be
    // null.
    if (!pet) {
        SceneObject* content = GetBuilding()->Content();
        const std::string& name = petBuildingComponent().petHouseDescription->deactivePet;
        pet = content && !name.empty() ? content->FindDescendant(name) : nullptr;
    }
    return pet;
}

GridPosition PetBuilding::GetEntryPosition() const {
    std::vector<Ref<InteractiveEntryPoint>> entryPoints;
    for (ArcadeAnchor* anchor : GetAllAnchors()) {
        for (InteractiveEntryPoint* entry : anchor->Object()->GetAllInChildren<InteractiveEntryPoint>()) {
            entryPoints.emplace_back(entry);
        }
    }
    // Without a usable entry point the building's own position serves.
    return AIUtils::GetGridPositionFromEntryPoints(entryPoints).value_or(GetBuilding()->GetGridPosition());
}

GridPosition PetBuilding::GetRandomPetEntryPosition() const {
    return AIUtils::FindClosestWalkableGridPosition(GetEntryPosition(), kEntrySearchDistance);
}

void PetBuilding::Start() {
    FunctionalBuilding::Start();
    // Done before the checks below, so that the figure is dressed even if no pet can be created
    // yet.
    RefreshPetItems();
    petBuildingComponent().ItemEquippedEvent.Subscribe(this, &PetBuilding::RefreshPetItems);
    Building& building = *GetBuilding();
    // An unfinished building gets its pet from OnUnpacked instead.
    if (!building.IsBuildingCompleted()) {
        if (buildableBuildingComponent) {
            buildableBuildingComponent->BuildingUnpackedEvent.Subscribe(this, &PetBuilding::OnUnpacked);
        }
        return;
    }
    // While the building is being edited, the pet waits until it has been added to the map.
    if (building.IsBeingEdited()) {
        building.AddedToMapEvent.Subscribe(this, &PetBuilding::TryCreatePet);
    } else {
        TryCreatePet();
    }
}

void PetBuilding::TryCreatePet() {
    // This may have been called by that event, which must not bring a second call.
    GetBuilding()->AddedToMapEvent.UnsubscribeAll(this);
    // One walking pet at a time. An inactive house gets none; OnActivated tries again.
    if (petBehaviour || !IsActive()) {
        return;
    }
    PetHouseBuildingComponent& petHouse = petBuildingComponent();
    NpcManager* npcs = NpcManager::Instance();
    petBehaviour = npcs ? npcs->CreatePet(petHouse.petHouseDescription->actorId, &petHouse) : nullptr;
    if (!petBehaviour) {
        return;
    }
    petBehaviour->GetGameActor()->SetGridPosition(GetRandomPetEntryPosition());
    // The earlier refresh found no actor to dress.
    RefreshPetItems();
    // Hidden only now, so that the figure stays in view if no actor could be made.
    MenuUtils::SetActive(Pet(), false);
}

void PetBuilding::RefreshPetItems() {
    const PetHouseBuildingComponent& petHouse = petBuildingComponent();
    petHouse.ApplyEquippedItems(Pet());
    if (petBehaviour) {
        petHouse.ApplyEquippedItems(petBehaviour->GetGameActor()->ActorContent());
    }
}

void PetBuilding::OnUnpacked(Item::BuildableBuildingComponent* construction) {
    construction->BuildingUnpackedEvent.UnsubscribeAll(this);
    RefreshPetItems();
    TryCreatePet();
    // A house unpacked at a higher level does not ask for a name.
    if (petBuildingComponent().petHouseDescription->level == 1) {
        PetNameMenu::Create(&petBuildingComponent());
    }
}

void PetBuilding::OnActivated() {
    FunctionalBuilding::OnActivated();
    if (!petBehaviour) {
        TryCreatePet();
    } else if (GameActor* actor = petBehaviour->GetGameActor()) {
        // The pet is still walking home from the last deactivation. Dropping that errand keeps it
        // outside, and no second pet is needed.
        actor->RemoveAllActivities(
            [](const ActorActivityDescription& activity) { return As<GoToPetHouseActivityDescription>(&activity); });
        MenuUtils::SetActive(Pet(), false);
    }
    if (auto* follow = bondLevelIndicator ? bondLevelIndicator->Get<UIFollow>() : nullptr) {
        follow->InvalidateTarget();
        follow->ForceRefresh();
    }
}

void PetBuilding::OnDeactivated() {
    FunctionalBuilding::OnDeactivated();
    RefreshPetItems();
    if (!petBehaviour) {
        MenuUtils::SetActive(Pet(), true);
        return;
    }
    MenuUtils::SetActive(Pet(), false);
    // petBehaviour is kept until the pet arrives, so that OnActivated can still call it back.
    petBehaviour->GoHome(GetRandomPetEntryPosition(), Bind(this, &PetBuilding::OnPetArrivedHome));
}

void PetBuilding::OnPetArrivedHome(GameActor& /*walker*/) {
    MenuUtils::SetActive(Pet(), true);
    RefreshPetItems();
    // Once forgotten, the next activation creates a new pet.
    petBehaviour = nullptr;
}

void PetBuilding::Collect() {
    // Has to come before the base class collects: the indicator takes down level and progress when
    // it is made, and should start from those before the loot.
    TryCreateBondLevelIndicator();
    FunctionalBuilding::Collect();
}

void PetBuilding::TryCreateBondLevelIndicator() {
    PetHouseBuildingComponent& petHouse = petBuildingComponent();
    if (bondLevelIndicator) {
        return;
    }
    const Lootable* loot = petHouse.petHouseDescription->lootable;
    const LootDescription* table = loot ? loot->GetLootDescription() : nullptr;
    const bool lootBringsBond = table && table->GetValueFromSubEntry<LootSubEntryBondExpDescription>() > 0;
    // Neither the loot nor a pending amount brings bond experience, so there would be nothing to
    // show.
    if (!lootBringsBond && petHouse.PendingBondExp() <= 0) {
        return;
    }
    bondLevelIndicator =
        IngameBadgeIconManager::CreateIngameBadgeIcon(Template(kBondLevelIndicator), Object(), kUIAnchorName);
    if (auto* bar = bondLevelIndicator ? bondLevelIndicator->GetInChildren<::BondLevelIndicator>() : nullptr) {
        bar->SetPetHouseComponent(&petHouse);
    }
}

void PetBuilding::ShowMenu() {
    PetActivationMenu::Create(&petBuildingComponent(), GetBuilding(), Bind(this, &PetBuilding::OnExternalActivation));
}

void PetBuilding::OnDisabled() {
    FunctionalBuilding::OnDisabled();
    if (Building* building = GetBuilding()) {
        building->AddedToMapEvent.UnsubscribeAll(this);
    }
    if (petBehaviour) {
        // The actor does not outlast the house being disabled.
        petBehaviour->GetGameActor()->DestroyGameActor();
        petBehaviour = nullptr;
    }
    if (buildableBuildingComponent) {
        buildableBuildingComponent->BuildingUnpackedEvent.UnsubscribeAll(this);
    }
    petBuildingComponent().ItemEquippedEvent.UnsubscribeAll(this);
}

void BondLevelIndicator::DeclareFields(Fields& fields) {
    fields.Add("bondLevelLabel", bondLevelLabel);
    fields.Add("contentAnimation", contentAnimation);
    fields.Add("levelUpAnimation", levelUpAnimation);
    fields.Add("levelUpContainer", levelUpContainer);
    fields.Add("outroAnimation", outroAnimation);
    fields.Add("progressBar", progressBar);
}

void BondLevelIndicator::SetPetHouseComponent(PetHouseBuildingComponent* petHouse) {
    petHouseBuildingComponent = petHouse;
    MenuUtils::SetActive(levelUpContainer, false);
    // This is the level on display, which can lag behind the house's until LevelUp has caught up.
    bondLevel = petHouse->BondLevel();
    bondLevelLabel->SetText(std::to_string(bondLevel));
    progressBar->SetProgress(petHouse->GetBondLevelProgress());
    // Subscribed after the first SetProgress, so that the starting value does not count as a
    // completed fill.
    progressBar->CompleteEvent.Subscribe(this, &BondLevelIndicator::OnBarComplete);
}

void BondLevelIndicator::OnRewardletStart() {
    ++flyIconCount;
}

void BondLevelIndicator::OnFlyIconComplete() {
    // Does not drop below zero, even if an icon lands that was never counted. With three under
    // way, the first two landings leave 2 and 1, and the third moves the bar.
    flyIconCount = std::max(flyIconCount - 1, 0);
    Utils::SceneObjectUtils::Bounce(Object());
    if (flyIconCount == 0) {
        RefreshBar();
    }
}

void BondLevelIndicator::RefreshBar() {
    if (progressBarSet || closing || !petHouseBuildingComponent) {
        return;
    }
    const PetHouseBuildingComponent& petHouse = *petHouseBuildingComponent;
    const bool levelsAhead = bondLevel != petHouse.BondLevel();
    const bool lastLevelRewards =
        PetHouseBuildingComponent::IsMaxBondLevel(bondLevel) && petHouse.HasBondLevelPendingRewards(bondLevel);
    // A full bar leads to LevelUp. With 3 on display, the house at 5 and its progress at 0.4, the
    // bar fills to 1 twice, for levels 4 and 5, and then goes to 0.4. At the highest level it also
    // fills to 1 while that level has rewards pending.
    const float target = levelsAhead || lastLevelRewards ? 1 : petHouse.GetBondLevelProgress();
    // Set before the bar moves, because OnBarComplete ignores a completion without it.
    progressBarSet = true;
    progressBar->SetProgress(target, true);
}

void BondLevelIndicator::OnBarComplete() {
    // Leaves out completions that RefreshBar did not ask for, such as from the reset to 0 in
    // LevelUp.
    if (!progressBarSet) {
        return;
    }
    progressBarSet = false;
    const PetHouseBuildingComponent& petHouse = *petHouseBuildingComponent;
    const bool lastLevelRewards =
        PetHouseBuildingComponent::IsMaxBondLevel(bondLevel) && petHouse.HasBondLevelPendingRewards(bondLevel);
    // Closes only when level, rewards and progress have all caught up. A bar that stands above the
    // house's progress goes to LevelUp as well.
    if (bondLevel == petHouse.BondLevel() && !lastLevelRewards &&
        progressBar->Progress() <= petHouse.GetBondLevelProgress()) {
        StartTask(Close());
    } else {
        StartTask(LevelUp());
    }
}

Task BondLevelIndicator::LevelUp() {
    PetHouseBuildingComponent& petHouse = *petHouseBuildingComponent;
    // At the highest level the number stays, and only the pending rewards are paid out.
    if (!PetHouseBuildingComponent::IsMaxBondLevel(bondLevel)) {
        ++bondLevel;
    }
    // Taking the rewards out of the house keeps ApplyUnshownRewards from granting them again.
    const LootRewards rewards = petHouse.GetAndRemoveBondLevelPendingRewards(bondLevel);
    if (!rewards.empty()) {
        Rewardlet::CreateFromRewards(rewards, Object());
    }
    bondLevelLabel->SetText(std::to_string(bondLevel));
    progressBar->SetProgress(0);
    progressBarSet = false;
    MenuUtils::SetActive(progressBar->Object(), false);
    MenuUtils::SetActive(levelUpContainer, true);
    if (levelUpAnimation) {
        levelUpAnimation->Rewind();
        levelUpAnimation->Play();
        co_await AnimationUtils::WaitForAnimationToStop(levelUpAnimation);
    }
    MenuUtils::SetActive(progressBar->Object(), true);
    MenuUtils::SetActive(levelUpContainer, false);
    // Starts the next round: another level, or the final fill that ends in Close.
    RefreshBar();
}

Task BondLevelIndicator::Close() {
    // Set before the wait, so that an icon landing during the outro cannot move the bar again.
    closing = true;
    if (contentAnimation && contentAnimation->Play(outroAnimation)) {
        co_await AnimationUtils::WaitForAnimationToStop(contentAnimation);
    }
    Destroy(Object());
}

void BondLevelIndicator::ApplyUnshownRewards() {
    if (!petHouseBuildingComponent) {
        return;
    }
    LocalPlayer* owner = petHouseBuildingComponent->Owner();
    // Begins with the level on display, since the highest level can still have rewards pending.
    // With 3 on display and the house at 5, it goes through 3, 4 and 5; levels already paid out
    // have none left.
    for (int level = bondLevel; level <= petHouseBuildingComponent->BondLevel(); ++level) {
        for (LootReward* reward : petHouseBuildingComponent->GetAndRemoveBondLevelPendingRewards(level)) {
            if (owner) {
                owner->ApplyLootReward(reward);
            }
        }
    }
    // Makes a second call do nothing and stops RefreshBar.
    petHouseBuildingComponent = nullptr;
}

void BondLevelIndicator::OnDisabled() {
    // The indicator can be disabled in the middle of its animations, and the player must still get
    // the rewards.
    ApplyUnshownRewards();
    if (progressBar) {
        progressBar->CompleteEvent.UnsubscribeAll(this);
    }
    // A disabled indicator is not used again; TryCreateBondLevelIndicator makes a new one.
    Destroy(Object());
}
