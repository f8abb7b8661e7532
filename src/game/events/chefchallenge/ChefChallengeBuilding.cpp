/*
 * Runs the chef challenge's building in the world: its look while the challenge is locked, and its
 * content animation once it is unlocked. The item component adds a local behaviour on the player's
 * own world and a visit behaviour elsewhere, and both build on StartBuilding. The local one also
 * follows the challenge's start event and the player's level, and opens the menus on a tap. Its
 * subscriptions are made in OnStarted and dropped in OnDestroyed.
 */
#include "game/events/chefchallenge/ChefChallengeBuilding.h"

#include "engine/scene/SceneObject.h"
#include "game/events/chefchallenge/ChefChallengeDescriptions.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/ChefChallengeManager.h"
#include "game/events/chefchallenge/ChefChallengePendingPrize.h"
#include "game/events/chefchallenge/menus/ChefChallengeMenu.h"
#include "game/events/chefchallenge/menus/ChefChallengeSmallMenus.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/world/buildings/Building.h"

namespace Item {

ChefChallengeBuildingComponent::ChefChallengeBuildingComponent(ChefChallengeBuildingDescription* description)
    : BuildingItemComponent(description) {}

// While the challenge is locked this is the description's inactive prefab. StartBuilding swaps the
// prefab only when the name it gets is not empty.
std::string ChefChallengeBuildingComponent::ChooseLook() const {
    if (ChefChallengeManager::IsChefChallengeUnlocked()) {
        return "";
    }
    const auto* set = As<ChefChallengeBuildingDescription>(description);
    return set ? set->inactivePrefab : "";
}

Component* ChefChallengeBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    ChefChallengeBuilding* behaviour = nullptr;
    if (IsOnOwnWorld()) {
        behaviour = object->Add<ChefChallengeBuildingLocal>();
    } else {
        behaviour = object->Add<ChefChallengeBuildingVisit>();
    }
    // The behaviour reaches its description and its look through this link; without it, both count
    // as absent.
    behaviour->chefChallengeBuildingComponent = this;
    return behaviour;
}

ChefChallengeIngredientComponent::ChefChallengeIngredientComponent(IngredientChefChallengeDescription* description)
    : ItemComponent(description) {}

}  // namespace Item

// Null when no component is linked, or when its description is of another type.
ChefChallengeBuildingDescription* ChefChallengeBuilding::chefChallengeBuildingDescription() const {
    return chefChallengeBuildingComponent
               ? As<ChefChallengeBuildingDescription>(chefChallengeBuildingComponent->description)
               : nullptr;
}

void ChefChallengeBuilding::OnStarted() {
    BuildingComponentBehaviour::OnStarted();
    StartBuilding();
}

// An unlocked building goes straight to its animation and keeps its prefab; only a locked one is
// given the inactive look.
void ChefChallengeBuilding::StartBuilding() {
    if (ChefChallengeManager::IsChefChallengeUnlocked()) {
        OnChefChallengeUnlocked();
        return;
    }
    const std::string inactive = chefChallengeBuildingComponent ? chefChallengeBuildingComponent->ChooseLook() : "";
    if (!inactive.empty() && GetBuilding()) {
        GetBuilding()->SetBuildingPrefab(inactive);
    }
}

void ChefChallengeBuilding::OnChefChallengeUnlocked() {
    // The viewed player and not the local one, so on a visit the animation follows the challenge
    // of the player being visited.
    LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    Building* building = GetBuilding();
    if (!viewed || !building) {
        return;
    }
    const ChefChallengeItem* item = viewed->FindItemWithType<ChefChallengeItem>();
    const bool prizeWaits = viewed->FindItemWithType<ChefChallengePendingPrizeItem>() != nullptr;
    // Talks while the challenge has started, or while a prize still waits and the item is eligible
    // for the leaderboard. Without a challenge item it shows the end loop, even if a prize waits.
    const bool talking = item && (item->HasStarted() || (prizeWaits && item->IsEligibleForLeaderboard()));
    building->PlayContentAnimation(talking ? ANIMATION_TALK_LOOP : ANIMATION_END_LOOP);
}

void ChefChallengeBuildingLocal::OnStarted() {
    // When this returns false, neither the look nor the subscriptions are set up.
    if (!LoadOnStart()) {
        return;
    }
    StartBuilding();
    const ChefChallengeManager* manager = ChefChallengeManager::Instance();
    if (ChefChallengeItem* item = manager ? manager->chefChallengeItem() : nullptr) {
        item->StartEvent.Subscribe(this, &ChefChallengeBuildingLocal::OnChallengeStarted);
    }
    // The level matters only until the unlock, so an unlocked building never subscribes to it.
    if (!ChefChallengeManager::IsChefChallengeUnlocked()) {
        MainController::GetLocalPlayer()->LevelUpdated.Subscribe(this, &ChefChallengeBuildingLocal::OnLevelUpdated);
    }
}

// Drops both subscriptions, whether or not they were made, so that no event reaches a destroyed
// building. The item and the player are checked because either may be gone by now.
void ChefChallengeBuildingLocal::OnDestroyed() {
    const ChefChallengeManager* manager = ChefChallengeManager::Instance();
    if (ChefChallengeItem* item = manager ? manager->chefChallengeItem() : nullptr) {
        item->StartEvent.UnsubscribeAll(this);
    }
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LevelUpdated.UnsubscribeAll(this);
    }
}

void ChefChallengeBuildingLocal::OnChallengeStarted() {
    Building* building = GetBuilding();
    // Only a building at rest after a challenge plays the intro; one that is already talking is
    // not interrupted.
    if (building && (building->IsContentAnimationPlaying(ANIMATION_END_LOOP) ||
                     building->IsContentAnimationPlaying(ANIMATION_END))) {
        building->PlayContentAnimation(ANIMATION_INTRO);
        // Queued, so that the loop follows the intro instead of replacing it.
        building->QueueContentAnimation(ANIMATION_TALK_LOOP);
    }
}

void ChefChallengeBuildingLocal::OnLevelUpdated() {
    // Most level-ups may come before the unlock; the subscription then stays for the next one.
    if (!ChefChallengeManager::IsChefChallengeUnlocked()) {
        return;
    }
    // The unlock is handled once, and later levels no longer concern this building.
    MainController::GetLocalPlayer()->LevelUpdated.UnsubscribeAll(this);
    if (Building* building = GetBuilding()) {
        // Replaces the inactive look before the animation is chosen below, so that it plays on the
        // unlocked prefab.
        building->RefreshBuildingPrefab();
    }
    OnChefChallengeUnlocked();
}

// Returns true on every path, also when the challenge is unlocked but its menu doesn't exist and
// nothing opens.
bool ChefChallengeBuildingLocal::ProcessClick() {
    if (ChefChallengeManager::IsChefChallengeUnlocked()) {
        if (ChefChallengeMenu* menu = Menus::chefChallengeMenu) {
            menu->Show();
        }
    } else {
        ChefChallengeLockedMenu::Create();
    }
    return true;
}
