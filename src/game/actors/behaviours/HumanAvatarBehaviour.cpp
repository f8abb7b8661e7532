/*
 * Makes a human avatar react to changes in the buildings around it, and works out which
 * interactions it offers to a player. On start it subscribes to building, workstation and storage
 * events; the handlers look up the building that shows the changed item and put an activity at the
 * front of the actor's queue. The interaction list is rebuilt by RefreshCharacterInteractions and
 * kept until the next refresh. The two availability checks at the end only read the present state
 * of both actors.
 */
#include "game/actors/behaviours/HumanAvatarBehaviour.h"

#include <algorithm>

#include "game/actors/AISettings.h"
#include "game/actors/AIUtils.h"
#include "game/actors/GameActor.h"
#include "game/actors/activities/ActorActivityUtils.h"
#include "game/actors/activities/ObserveBuildingActivity.h"
#include "game/actors/activities/UseInteractiveBuilding.h"
#include "game/actors/behaviours/AvatarActivityKinds.h"
#include "game/actors/buildings/BuildingInteractor.h"
#include "game/actors/characters/CharacterInteractionDescription.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementContext.h"
#include "game/items/LocalPlayer.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/items/storage/IngredientStorageBuilding.h"
#include "game/production/foodbuildings/FoodBuilding.h"
#include "game/production/functional/FunctionalBuilding.h"
#include "game/production/functional/FunctionalBuildingComponent.h"
#include "game/production/functional/FunctionalBuildingDescription.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipRequirements.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

namespace {

/// Draws by weight until the list is so long, and never two of one name.
void FillUp(CharacterInteractions& list, CharacterInteractions choice, int count) {
    // The count is a target for the whole list, not a number to add. With 2 entries already listed
    // and a count of 5, at most 3 are added; with a count of 2 or less nothing happens.
    while (std::ssize(list) < count) {
        const Ptr<CharacterInteractionDescription> picked = Utils::RandomUtils::PickRandomWeightable(choice);
        if (!picked) {
            return;
        }
        // Removing the pick whether or not it gets listed shrinks the choice on each pass, so the
        // loop ends even if only namesakes remain. The choice is a copy, so the caller's list
        // keeps its entries.
        std::erase(choice, picked);
        const auto isNamesake = [&](CharacterInteractionDescription* listed) {
            return listed->Name() == picked->Name();
        };
        if (std::ranges::none_of(list, isNamesake)) {
            list.push_back(picked);
        }
    }
}

/// Null unless the actor is at an anchor, and in the middle of its animation there.
InteractiveBuilding* BuildingInUseBy(const GameActor& actor) {
    const auto* use = As<UseInteractiveBuilding>(actor.CurrentActivity());
    return use && use->IsPlayingTriggerInsideBuilding() ? use->Interactor().interactiveBuilding.Get() : nullptr;
}

}  // namespace

void HumanAvatarComponentDescription::DeclareFields(XmlFields& fields) {
    AvatarComponentDescription::DeclareFields(fields);
    fields.ListAttribute("characterInteractionIds", characterInteractionIds);
    fields.Attribute("reservedBuildingWeightMultiplier", reservedBuildingWeightMultiplier, 1);
}

HumanAvatarComponentDescription& HumanAvatarBehaviour::GetHumanAvatarComponentDescription() const {
    // The cast must succeed, so the component's description has to derive from
    // HumanAvatarComponentDescription.
    return *As<HumanAvatarComponentDescription>(actorItemComponent->description);
}

// Buildings.

void HumanAvatarBehaviour::OnStarted() {
    AvatarBehaviour::OnStarted();
    BuildingManager& buildings = *BuildingManager::Instance();
    buildings.BuildingCreatedEvent.Subscribe(this, &HumanAvatarBehaviour::OnBuildingCreated);
    // The event tells only of buildings made from now on, so those that already stand are passed
    // to the same handler here.
    for (Building* building : buildings.Buildings()) {
        OnBuildingCreated(building);
    }
    for (FoodBuilding* workstation : buildings.FindBuildingComponents<FoodBuilding>()) {
        workstation->LevelUpEvent.Subscribe(this, &HumanAvatarBehaviour::OnWorkstationLevelUp);
    }
    for (auto* storage : Item::IngredientStorage::FindAllStorages(*MainController::GetCurrentlyViewedPlayer())) {
        storage->UpgradeEvent.Subscribe(this, &HumanAvatarBehaviour::OnIngredientStorageUpgraded);
    }
    if (MainController::IsVisitingFriend()) {
        for (FunctionalBuilding* functional : buildings.FindBuildingComponents<FunctionalBuilding>()) {
            functional->component().HelpEvent.Subscribe(this, &HumanAvatarBehaviour::OnFunctionalBuildingHelped);
        }
    }
}

void HumanAvatarBehaviour::OnFunctionalBuildingHelped(FunctionalBuildingComponent* helped) {
    if (!ActivityTree().GetAvatarActivity<AvatarActivityFunctionalItemDescription>()) {
        return;
    }
    const auto interactor = Make<BuildingInteractor>(GetGameActor(), nullptr, AnimationTags());
    // The interactor names no building, so this test narrows the search to the one whose component
    // raised the event. Components are compared by address: another building of the same kind does
    // not match.
    const auto isHelped = [helped](InteractiveBuilding& building) {
        const auto* functional = As<FunctionalBuilding>(&building);
        return functional && &functional->component() == helped;
    };
    if (const auto use = UseInteractiveBuilding::TryCreateActivity(interactor, {.test = isHelped})) {
        GetGameActor()->QueueActivityAtFront(use);
    }
}

void HumanAvatarBehaviour::OnBuildingCreated(Building* building) {
    if (auto* construction = building->GetBuildingItem()->FindComponent<Item::BuildableBuildingComponent>()) {
        // An item outlives its building, which may be made more than once.
        construction->BuildingUnpackedEvent.UnsubscribeAll(this);
        construction->BuildingUnpackedEvent.Subscribe(this, &HumanAvatarBehaviour::OnBuildingUnpacked);
    }
}

void HumanAvatarBehaviour::OnBuildingUnpacked(Item::BuildableBuildingComponent* construction) {
    // One unpacking gives one reaction. OnBuildingCreated subscribes again if the item gets
    // another building.
    construction->BuildingUnpackedEvent.UnsubscribeAll(this);
    const auto* functional = construction->GetItem()->FindComponent<FunctionalBuildingComponent>();
    // A building unpacked at level 1 is new and has gained no level, so nothing is queued; one
    // unpacked at level 2 is admired.
    if (functional && functional->functionalBuildingDescription->level > 1) {
        // The event brings the item's side, while observing needs the building in the scene, so
        // the one that shares this component is looked up. If none is shown, nothing is queued.
        const auto shown = BuildingManager::Instance()->FindBuildingComponents<FunctionalBuilding>(
            [&](FunctionalBuilding& building) { return &building.component() == functional; });
        if (!shown.empty()) {
            QueueObserveLevelUpBuildingActivity(shown.front()->GetBuilding());
        }
    }
}

void HumanAvatarBehaviour::OnWorkstationLevelUp(FoodBuilding* workstation) {
    QueueObserveLevelUpBuildingActivity(workstation->GetBuilding());
}

void HumanAvatarBehaviour::OnIngredientStorageUpgraded(Item::IngredientStorage* storage) {
    const auto showing = BuildingManager::Instance()->FindBuildingComponents<IngredientStorageBuilding>(
        [&](IngredientStorageBuilding& building) { return building.GetIngredientStorage() == storage; });
    if (!showing.empty()) {
        QueueObserveLevelUpBuildingActivity(showing.front()->GetBuilding());
    }
}

void HumanAvatarBehaviour::QueueObserveLevelUpBuildingActivity(Building* building) {
    QueueObserveBuildingActivity(building, GameActorAnimationTrigger::ObserveLevelUpItem);
}

void HumanAvatarBehaviour::QueueObserveBuildingActivity(Building* building, GameActorAnimationTrigger trigger) {
    if (building) {
        GetGameActor()->QueueActivityAtFront(Make<ObserveBuildingActivityDescription>(building, trigger));
    }
}

// Interactions.

bool HumanAvatarBehaviour::TryAddPredefinedCharacterInteractions() {
    // The list is replaced even when no ids are given, so entries of the previous refresh do not
    // linger. The result says whether ids were configured, not whether they led to any
    // interaction: with ids set, the random draw is skipped in either case.
    const std::vector<int>& ids = GetHumanAvatarComponentDescription().characterInteractionIds;
    characterInteractions = CharacterInteractionDatabase::Instance().PickPredefinedInteractions(ids);
    return !ids.empty();
}

void HumanAvatarBehaviour::RefreshCharacterInteractions(LocalPlayer* player) {
    if (TryAddPredefinedCharacterInteractions()) {
        return;
    }
    const RelationshipItem* relationships = player ? player->GetRelationshipItem() : nullptr;
    // Stays null without a player, without relationship data or without a player id. The context
    // is made all the same, so the requirements are still evaluated.
    Relationship* relationship = relationships && playerId ? relationships->TryGetRelationship(*playerId) : nullptr;
    const auto context = Make<Requirements::RelationshipRequirementContext>(relationship, player);
    const CharacterInteractionDatabase& database = CharacterInteractionDatabase::Instance();
    // The order matters: relationship interactions go first, up to their own count, and the others
    // then fill the list up to the total. From an empty list, with counts of 2 and 5, a single
    // relationship interaction leaves room for 4 others, and two leave room for 3.
    FillUp(characterInteractions, database.GetValidRelationshipInteractions(context),
           database.Settings().relationshipInteractionCount);
    FillUp(characterInteractions, database.GetValidNonRelationshipInteractions(context),
           database.Settings().totalInteractionCount);
}

bool HumanAvatarBehaviour::IsAskToJoinInteractionAvailable(const SocialCharacterInterface& other) const {
    const GameActor& guest = *other.GetGameActor();
    const InteractiveBuilding* building = BuildingInUseBy(*GetGameActor());
    // There must be room for a second person, so a building with a single anchor is ruled out. A
    // guest in the middle of using the same building has nothing to join, while a guest at no
    // building gives null here and passes the comparison.
    if (!guest.Object()->Get<HumanAvatarBehaviour>() || !building || building == BuildingInUseBy(guest) ||
        building->GetAllAnchors().size() <= 1) {
        return false;
    }
    const RelationshipLevel level = Utils::ActorActivityUtils::GetRelationshipLevel(*this, other);
    const auto offers = [&](AnimationTriggerType type) {
        const TriggerRequest request{.type = type, .maxRelationshipLevel = level, .searchForAnchors = false};
        return !building->GetInteractiveBuildingData().GetMatchingAnchorTriggers(guest, request).empty();
    };
    return offers(AnimationTriggerType::Interact) || offers(AnimationTriggerType::SocialInteract);
}

bool HumanAvatarBehaviour::IsCallOverInteractionAvailable(const GameActor& other) const {
    // The bound is inclusive: with a minimum distance of 6, a person 6 away can be called over and
    // one 5 away cannot.
    return other.Object()->Get<HumanAvatarBehaviour>() &&
           AIUtils::CalculateSimpleDistance(GetGameActor()->GetGridPosition(), other.GetGridPosition()) >=
               AISettingsDatabase::Instance().Settings().callOverMinDistance;
}
