#include "game/actors/behaviours/AvatarActivityKinds.h"

#include <algorithm>

#include "game/actors/activities/ActorActivityUtils.h"
#include "game/actors/activities/GridPositionProducers.h"
#include "game/actors/activities/ObserveBuildingActivity.h"
#include "game/actors/activities/SocialStandActorActivity.h"
#include "game/actors/activities/StandingActivities.h"
#include "game/actors/activities/UseSocialInteractiveBuilding.h"
#include "game/actors/activities/WanderingActivities.h"
#include "game/actors/buildings/InteractiveBuildingKinds.h"
#include "game/actors/player/PlayerAvatarBehaviour.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/thoughts/ThoughtDescription.h"
#include "game/production/thoughts/ThoughtSlot.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"

namespace {

using Activity = Ptr<ActorActivityDescription>;

bool HasCompany(const ActivityChoice& choice) {
    return Utils::ActorActivityUtils::GetCharactersAvailableForSocialInteraction(choice.player).size() > 1;
}

/// Only the player's avatar has any.
std::vector<Ptr<ThoughtSlot>> PlantedSlotsOf(const AvatarBehaviour& avatar) {
    const auto* playerAvatar = As<PlayerAvatarBehaviour>(&avatar);
    ThoughtSlotsItem* item = playerAvatar ? playerAvatar->GetThoughtSlotsItem() : nullptr;
    std::vector<Ptr<ThoughtSlot>> slots = item ? item->ThoughtSlots() : std::vector<Ptr<ThoughtSlot>>();
    std::erase_if(slots, [](const ThoughtSlot* slot) { return !slot->IsThoughtInProduction(); });
    return slots;
}

Activity UseBuilding(const ActivityChoice& choice, InteractiveBuildingTest kind, AnimationTags tags) {
    const auto interactor = Make<BuildingInteractor>(choice.avatar.GetGameActor(), nullptr, std::move(tags));
    return UseInteractiveBuilding::TryCreateActivity(interactor,
                                                     {.test = std::move(kind),
                                                      .excluded = choice.avatar.InteractiveBuildingsExcluded(),
                                                      .randomStart = choice.avatar.RandomStart()});
}

Activity ShareBuilding(const ActivityChoice& choice, const AnimationTags& tags) {
    GameActor* actor = choice.avatar.GetGameActor();
    const TriggerRequest request{.type = AnimationTriggerType::SocialInteract, .tags = tags};
    const auto suitsActor = [&](InteractiveBuilding& building) {
        return !building.GetInteractiveBuildingData().GetMatchingTriggers(*actor, request).empty();
    };
    return UseSocialInteractiveBuilding::TryCreateActivity(
        choice.player, choice.now, Make<BuildingInteractor>(actor, nullptr, tags),
        {.test = suitsActor, .excluded = choice.avatar.InteractiveBuildingsExcluded()});
}

Activity Meet(const ActivityChoice& choice, AnimationTagName tag) {
    return SocialStandActorActivity::TryCreateActivity(choice.player, choice.avatar, choice.now,
                                                       {.type = AnimationTriggerType::Social, .tags = {tag}});
}

}  // namespace

// Branches.

Activity AvatarActivityIdleDescription::CreateActivity(const ActivityChoice& choice) const {
    AvatarActivities untried = GetAvailableActivityLeaves(choice);
    const ActivityChoice inner{choice.player, choice.avatar, choice.now, untried.size()};
    while (const Ptr<AvatarActivityDescription> picked = Utils::RandomUtils::PickRandomWeightableFloat(untried)) {
        if (const Activity activity = picked->CreateActivity(inner)) {
            return activity;
        }
        std::erase(untried, picked);
    }
    return nullptr;
}

void AvatarActivitySocialDescription::DeclareFields(XmlFields& fields) {
    AvatarActivityBranchDescription::DeclareFields(fields);
    fields.Attribute("maxAvatarsDistance", maxAvatarsDistance);
}

bool AvatarActivitySocialDescription::IsAvailable(const ActivityChoice& choice) const {
    return choice.avatar.IsReadyForSocialActivity(choice.player) && HasCompany(choice) &&
           AvatarActivityBranchDescription::IsAvailable(choice);
}

std::optional<AnimationTagName> AvatarActivityThoughtDescription::GetThoughtTag(const ThoughtDescription* thought) {
    const IngredientItemDescription* ingredient = thought ? thought->GetContainedIngredientItemDescription() : nullptr;
    return ingredient ? ParseEnum<AnimationTagName>(ingredient->Name()) : std::nullopt;
}

bool AvatarActivityThoughtDescription::IsAvailable(const ActivityChoice& choice) const {
    return std::ranges::any_of(PlantedSlotsOf(choice.avatar),
                               [&](const ThoughtSlot* slot) { return slot->IsGrowing(choice.now); }) &&
           AvatarActivityBranchDescription::IsAvailable(choice);
}

Activity AvatarActivityThoughtDescription::CreateActivity(const ActivityChoice& choice) const {
    std::optional<AnimationTagName>& tag = choice.avatar.thoughtTagSelected;
    if (!tag) {
        const Ptr<ThoughtSlot> slot = Utils::RandomUtils::PickRandom(PlantedSlotsOf(choice.avatar));
        tag = GetThoughtTag(slot ? slot->GetThoughtDescription() : nullptr);
    }
    const Activity activity = tag ? AvatarActivityBranchDescription::CreateActivity(choice) : nullptr;
    tag.reset();
    return activity;
}

// Idle leaves.

bool AvatarActivityIdleBoredDescription::IsAvailable(const ActivityChoice& choice) const {
    return AvatarActivityLeafDescription::IsAvailable(choice) && choice.parentAvailableCount < 2;
}

Activity AvatarActivityIdleBoredDescription::CreateActivity(const ActivityChoice&) const {
    return Make<BoredActorActivityDescription>();
}

Activity AvatarActivityIdleObserveDescription::CreateActivity(const ActivityChoice&) const {
    return Make<ObserveBuildingActivityDescription>();
}

Activity AvatarActivityIdleRandomWalkDescription::CreateActivity(const ActivityChoice& choice) const {
    return Make<MoveRandomActorActivityDescription>(
        choice.avatar.GetGridPositionProducer(), /*loopCount=*/1,
        choice.avatar.GetAvatarComponentDescription().maxDistanceRandomMovement);
}

Activity AvatarActivityIdleStandDescription::CreateActivity(const ActivityChoice&) const {
    return Make<StandIdleActorActivityDescription>();
}

Activity AvatarActivityIdleUseBasicItemDescription::CreateActivity(const ActivityChoice& choice) const {
    return UseBuilding(choice, IsBuildingOfKind<BasicInteractiveBuilding>, {AnimationTagName::Basic});
}

// Social leaves.

bool AvatarActivitySocialStandDescription::IsAvailable(const ActivityChoice& choice) const {
    return AvatarActivityLeafDescription::IsAvailable(choice) && HasCompany(choice);
}

Activity AvatarActivitySocialStandDescription::CreateActivity(const ActivityChoice& choice) const {
    return Meet(choice, AnimationTagName::Basic);
}

bool AvatarActivitySocialUseItemDescription::IsAvailable(const ActivityChoice& choice) const {
    return AvatarActivityLeafDescription::IsAvailable(choice) && HasCompany(choice) &&
           !Utils::InteractiveBuildingActivityUtils::FindActiveInteractiveBuildings(
                choice.avatar.InteractiveBuildingsExcluded(),
                TriggerRequest{.type = AnimationTriggerType::SocialInteract}, IsFunctionalBuilding)
                .empty();
}

Activity AvatarActivitySocialUseItemDescription::CreateActivity(const ActivityChoice& choice) const {
    return ShareBuilding(choice, {});
}

// Thought leaves.

Activity AvatarActivityThoughtLeafDescription::CreateActivity(const ActivityChoice& choice) const {
    const std::optional<AnimationTagName> thought = choice.avatar.thoughtTagSelected;
    return thought ? ActOut(choice, *thought) : nullptr;
}

bool AvatarActivityThoughtSocialStandDescription::IsAvailable(const ActivityChoice& choice) const {
    return AvatarActivityLeafDescription::IsAvailable(choice) && choice.avatar.IsReadyForSocialActivity(choice.player);
}

Activity AvatarActivityThoughtSocialStandDescription::ActOut(const ActivityChoice& choice,
                                                             AnimationTagName thought) const {
    return Meet(choice, thought);
}

bool AvatarActivityThoughtSocialUseItemDescription::IsAvailable(const ActivityChoice& choice) const {
    return AvatarActivityLeafDescription::IsAvailable(choice) && choice.avatar.IsReadyForSocialActivity(choice.player);
}

Activity AvatarActivityThoughtSocialUseItemDescription::ActOut(const ActivityChoice& choice,
                                                               AnimationTagName thought) const {
    return ShareBuilding(choice, {thought});
}

Activity AvatarActivityThoughtStandDescription::ActOut(const ActivityChoice&, AnimationTagName thought) const {
    return Make<StandThoughtActorActivityDescription>(thought);
}

Activity AvatarActivityThoughtUseItemDescription::ActOut(const ActivityChoice& choice, AnimationTagName thought) const {
    return UseBuilding(choice, {}, {thought});
}

// Working leaves.

bool AvatarActivityFunctionalItemDescription::IsAvailable(const ActivityChoice& choice) const {
    return AvatarActivityLeafDescription::IsAvailable(choice) &&
           !Utils::InteractiveBuildingActivityUtils::FindActiveInteractiveBuildings({}, {}, IsFunctionalBuilding)
                .empty();
}

Activity AvatarActivityFunctionalItemDescription::CreateActivity(const ActivityChoice& choice) const {
    return UseBuilding(choice, IsFunctionalBuilding, {});
}

bool AvatarActivityWorkstationDescription::IsAvailable(const ActivityChoice& choice) const {
    const auto isCooking = [](Item::BaseItem& item) {
        const auto* workstation = item.FindComponent<Item::FoodBuildingComponent>();
        return workstation && workstation->IsActive();
    };
    return AvatarActivityLeafDescription::IsAvailable(choice) && choice.player && choice.player->FindItem(isCooking);
}

Activity AvatarActivityWorkstationDescription::CreateActivity(const ActivityChoice& choice) const {
    return UseBuilding(choice, IsBuildingOfKind<InteractiveWorkbenchBuilding>, {});
}

void RegisterAvatarActivities() {
    using Kinds = AvatarActivityXmlToTypeMappings;
    Kinds::AddMapping<AvatarActivityIdleDescription>("idle");
    Kinds::AddMapping<AvatarActivitySocialDescription>("social");
    Kinds::AddMapping<AvatarActivityThoughtDescription>("thought");
    Kinds::AddMapping<AvatarActivityIdleBoredDescription>("idleBored");
    Kinds::AddMapping<AvatarActivityIdleObserveDescription>("idleObserve");
    Kinds::AddMapping<AvatarActivityIdleRandomWalkDescription>("idleRandomWalk");
    Kinds::AddMapping<AvatarActivityIdleRandomLoopRandomWalkDescription>("idleRandomLoopRandomWalk");
    Kinds::AddMapping<AvatarActivityIdleStandDescription>("idleStand");
    Kinds::AddMapping<AvatarActivityIdleUseBasicItemDescription>("idleUseBasicItem");
    Kinds::AddMapping<AvatarActivitySocialStandDescription>("socialStand");
    Kinds::AddMapping<AvatarActivitySocialUseItemDescription>("socialUseItem");
    Kinds::AddMapping<AvatarActivityThoughtSocialStandDescription>("thoughtSocialStand");
    Kinds::AddMapping<AvatarActivityThoughtSocialUseItemDescription>("thoughtSocialUseItem");
    Kinds::AddMapping<AvatarActivityThoughtStandDescription>("thoughtStand");
    Kinds::AddMapping<AvatarActivityThoughtUseItemDescription>("thoughtUseItem");
    Kinds::AddMapping<AvatarActivityFunctionalItemDescription>("functionalItem");
    Kinds::AddMapping<AvatarActivityWorkstationDescription>("workstation");
}
