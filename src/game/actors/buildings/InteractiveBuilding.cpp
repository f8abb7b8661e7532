/*
 * Keeps the list of buildings on unlocked ground, finds anchors and triggers at a building, and
 * queues the building's share of a use on an actor's activity. A tap runs from
 * TryCreateLocalPlayerCharacterInteraction to TrySendAvatar, which may turn somebody out, has
 * UseInteractiveBuilding settle the use, and then replaces the avatar's activities. The enter,
 * interaction and exit methods only queue actions, so their effects come when the activity reaches
 * them. The model's data and the reserved anchors are cached in mutable fields, which const
 * methods update.
 */
#include "game/actors/buildings/InteractiveBuilding.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/GameActor.h"
#include "game/actors/actions/InstantActions.h"
#include "game/actors/actions/TransformingActions.h"
#include "game/actors/activities/ActorActivityUtils.h"
#include "game/actors/activities/UseInteractiveBuilding.h"
#include "game/actors/behaviours/AvatarBehaviour.h"
#include "game/actors/buildings/ArcadeAnchor.h"
#include "game/actors/buildings/BuildingInteractor.h"
#include "game/actors/buildings/InteractiveBuildingComponent.h"
#include "game/actors/buildings/InteractiveBuildingData.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/quests/GameEventManager.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/layouts/LayoutManager.h"

namespace {

struct Registry {
    std::vector<Ref<InteractiveBuilding>> interactiveBuildings;
};

std::vector<Ref<InteractiveBuilding>>& Registered() {
    return PerRun<Registry>().interactiveBuildings;
}

}  // namespace

std::vector<InteractiveBuilding*> InteractiveBuilding::InteractiveBuildings() {
    // Builds a new vector, so a caller's loop is not upset when a building registers or leaves the
    // list meanwhile.
    return {Registered().begin(), Registered().end()};
}

void InteractiveBuilding::OnCreated() {
    if (!LoadOnStart()) {
        return;
    }
    if (IsBuildingInsideUnlockedBounds()) {
        Registered().emplace_back(this);
    } else if (GameEventManager* events = GameEventManager::Instance()) {
        // The event may concern other ground, so the building stays subscribed and checks its own
        // cell again at each unlocking.
        events->ExpansionUnlockedEvent.Subscribe(this, &InteractiveBuilding::OnExpansionUnlocked);
    }
}

void InteractiveBuilding::OnExpansionUnlocked() {
    if (IsBuildingInsideUnlockedBounds()) {
        // Unsubscribing keeps later unlockings from adding the building to the list a second time.
        GameEventManager::Instance()->ExpansionUnlockedEvent.UnsubscribeAll(this);
        Registered().emplace_back(this);
    }
}

void InteractiveBuilding::OnDestroyed() {
    // A building that was still waiting for its ground is not in the list, and then nothing is
    // erased.
    std::erase(Registered(), this);
}

bool InteractiveBuilding::IsBuildingInsideUnlockedBounds() const {
    // While it is being created the building has no place yet, but its item has.
    const LayoutManager* layouts = LayoutManager::Instance();
    const BuildingItemLayout* placement =
        layouts ? GetBuilding()->GetBuildingItem()->GetLayout(layouts->ActiveLayoutId()) : nullptr;
    // Without a layout manager, or without a placement in the active layout, the building's own
    // position decides.
    return GameGrid::IsGridPositionUnlocked(placement ? placement->gridPosition : GetBuilding()->Position());
}

InteractiveBuildingData& InteractiveBuilding::GetInteractiveBuildingData() const {
    SceneObject* content = GetBuilding()->Content();
    // A found component is good only for the model it was searched in, so a change of content
    // starts a new search, as does the loss of the component. Without content the building's own
    // object is searched. If nothing turns up, a component is added there, so the reference
    // returned has an object behind it and the next call need not search.
    if (!interactiveBuildingData || searchedContent != content) {
        searchedContent = content;
        SceneObject* holder = content ? content : Object();
        InteractiveBuildingData* found = holder->GetInChildren<InteractiveBuildingData>(Inactive::Include);
        interactiveBuildingData = found ? found : holder->Add<InteractiveBuildingData>();
    }
    return *interactiveBuildingData;
}

InteractiveBuildingDescription* InteractiveBuilding::GetInteractiveBuildingDescription() const {
    return itemComponent ? itemComponent->GetInteractiveBuildingDescription() : nullptr;
}

std::vector<ArcadeAnchor*> InteractiveBuilding::GetAllAnchors() const {
    return Object()->GetAllInChildren<ArcadeAnchor>();
}

std::vector<ArcadeAnchor*> InteractiveBuilding::GetFreeAnchors() const {
    // The room is that of the building's own cell, not that of an actor who asks, so an anchor
    // reaching into a neighbouring room is left out for everyone.
    const IRoom* room = GameGrid::GetRoom(GetBuilding()->Position());
    std::vector<ArcadeAnchor*> anchors = GetAllAnchors();
    std::erase_if(anchors, [&](const ArcadeAnchor* anchor) { return !anchor->IsFree() || anchor->GetRoom() != room; });
    return anchors;
}

ArcadeAnchor* InteractiveBuilding::GetRandomFreeAnchor() const {
    return Utils::RandomUtils::PickRandom(GetFreeAnchors());
}

bool InteractiveBuilding::HasReservedAnchor() const {
    // Stale entries are dropped here, since an anchor does not tell the building when its
    // reservation ends.
    std::erase_if(reservedAnchors, [](const Ref<ArcadeAnchor>& anchor) { return !anchor || !anchor->IsReserved(); });
    // Only those that a search of its object would find: below it, and under no inactive object.
    const auto isFound = [this](const ArcadeAnchor* anchor) {
        // Climbs from the anchor to this building's object. Running out of parents means that the
        // anchor no longer belongs to it, and an inactive object on the way hides the anchor. The
        // building's own object ends the loop before its active flag is tested.
        for (const SceneObject* object = anchor->Object(); object != Object(); object = object->Parent()) {
            if (!object || !object->IsActiveSelf()) {
                return false;
            }
        }
        return true;
    };
    return std::ranges::any_of(reservedAnchors, isFound);
}

void InteractiveBuilding::NoteReservation(ArcadeAnchor& anchor) {
    // An anchor that is reserved several times between two looks is listed once.
    if (std::ranges::find(reservedAnchors, &anchor, &Ref<ArcadeAnchor>::Get) == reservedAnchors.end()) {
        reservedAnchors.emplace_back(&anchor);
    }
}

TriggerDescription* InteractiveBuilding::SelectTrigger(const GameActor& actor, const TriggerRequest& request) const {
    return GetInteractiveBuildingData().SelectRandomMatchingTrigger(actor, request);
}

void InteractiveBuilding::CreateBuildingEnterInteraction(ActorActivity& activity, BuildingInteractor& interactor,
                                                         bool randomStart) {
    // The interact trigger must have been chosen by now, as it is used without a check here and in
    // the two steps that follow.
    const std::vector<OutfitType>& outfits = interactor.interactTrigger->outfits;
    if (!outfits.empty()) {
        // With a random start the clothes change without animation, in keeping with an interaction
        // that is joined partway through.
        activity.QueueAction(Make<DressActorActionDescription>(outfits, /*useAnimation=*/!randomStart));
    }
}

ActorActionPlayAnimationTriggerDescription* InteractiveBuilding::CreateInteractionAction(ActorActivity& activity,
                                                                                         BuildingInteractor& interactor,
                                                                                         bool randomStart) {
    // Queued ahead of the animation, so that the model is brought up to date before the actor
    // begins to play.
    QueueActiveStateRefresh(activity);
    const auto play = Make<ActorActionPlayAnimationTriggerDescription>(interactor.interactTrigger);
    if (randomStart) {
        // The start is a fraction of the clip: 0.25 begins a quarter of the way in.
        play->normalizedStartTime = Random::Value();
    }
    activity.QueueAction(play);
    return play;
}

void InteractiveBuilding::CreateBuildingExitInteraction(ActorActivity& activity, BuildingInteractor& interactor) {
    QueueActiveStateRefresh(activity);
    const AvatarBehaviour* avatar = interactor.gameActor->Object()->Get<AvatarBehaviour>();
    if (IsAvatarChangingBackToDefaultOutfit(avatar, interactor.interactTrigger->outfits)) {
        activity.QueueAction(Make<DressActorActionDescription>(std::vector<OutfitType>(), /*useAnimation=*/true));
    }
}

void InteractiveBuilding::QueueActiveStateRefresh(ActorActivity& activity) {
    // The refresh is delegated so that it reads the anchors when the activity gets to it, not
    // while the actions are being queued.
    activity.QueueAction(
        Make<DelegateActionDescription>(Bind(this, [this](GameActor& actor) { RefreshActiveState(&actor); })));
}

void InteractiveBuilding::RefreshActiveState(GameActor*) {
    if (InteractiveBuildingActiveState* state = Object()->GetInChildren<InteractiveBuildingActiveState>()) {
        state->Refresh(*this);
    }
}

void InteractiveBuilding::BounceBuilding() {
    constexpr float kSeconds = 1;
    const Vec3 wallSquash(1, 0.5f, 0.75f);

    SceneObject* content = GetBuilding()->Content();
    if (!content) {
        return;
    }
    if (!GetBuilding()->IsWallBuilding()) {
        Utils::SceneObjectUtils::Bounce(content);
        return;
    }
    // A bounce still running is brought to its end first. Otherwise the scale read next could be a
    // squashed one, and the wall would settle at that size. From a scale of (2, 2, 2) the tween
    // starts at (2, 1, 1.5) and springs back to (2, 2, 2).
    Tweens::CompleteAll(content);
    const Vec3 scale = content->LocalScale();
    Tweens::Scale(content, scale * wallSquash, scale, kSeconds).With(Ease::OutElastic);
}

bool InteractiveBuilding::IsAvatarChangingBackToDefaultOutfit(const AvatarBehaviour* avatar,
                                                              const std::vector<OutfitType>& outfits) {
    if (!avatar || outfits.empty()) {
        return false;
    }
    const auto lists = [&](OutfitType outfit) { return std::ranges::count(outfits, outfit) > 0; };
    // Swimwear comes off without a draw, and so does sleepwear on a female actor. Other outfits
    // are left to chance: with a chance of 30, a draw of 29 changes back and a draw of 30 does
    // not.
    return lists(OutfitType::Swimwear) || (lists(OutfitType::Sleepwear) && avatar->GetGameActor()->IsFemale()) ||
           Random::Range(0, 100) < avatar->GetAvatarComponentDescription().changeBackOutfitChance;
}

bool InteractiveBuilding::TryCreateLocalPlayerCharacterInteraction(const AnimationTags& tags) {
    const SocialCharacterInterface* character = Utils::ActorActivityUtils::GetLocalPlayerCharacter();
    if (!character) {
        return false;
    }
    GameActor& avatar = *character->GetGameActor();
    const auto* use = As<UseInteractiveBuilding>(avatar.CurrentActivity());
    // An avatar whose current activity already uses this building is not sent again. The tap then
    // counts as taken, and the building bounces, only until the interaction has started.
    const bool isTaken = use && use->Interactor().interactiveBuilding == this
                             ? !use->HasBuildingInteractionStarted()
                             : TrySendAvatar(avatar, {.type = AnimationTriggerType::Interact, .tags = tags});
    if (isTaken) {
        BounceBuilding();
    }
    return isTaken;
}

bool InteractiveBuilding::TrySendAvatar(GameActor& avatar, const TriggerRequest& request) {
    using namespace Utils::InteractiveBuildingActivityUtils;
    // Tested before anybody is turned out, so that a request the building cannot serve disturbs no
    // one.
    if (!IsInteractiveBuildingValidForTriggerRequest(*this, request)) {
        return false;
    }
    if (GetFreeAnchors().empty()) {
        TryKickRandomGameActorFromInteractiveBuilding(*this);
    }
    const auto interactor = Make<BuildingInteractor>(&avatar, nullptr, request.tags);
    // The interactor starts with only the actor and the tags, and choosing among the triggers of
    // this one building fills in the rest.
    if (!UseInteractiveBuilding::TryUseAnyOf(
            UseInteractiveBuilding::GetInteractiveBuildingTriggers(interactor, {this}, request))) {
        return false;
    }
    interactor->canUseTeleportation = true;
    // Cleared only after a use has been found, so a tap that comes to nothing does not empty the
    // avatar's queue here. It must also come before the new use is queued, or that would be
    // removed too.
    avatar.RemoveAllActivities();
    avatar.QueueActivity(
        Make<UseInteractiveBuildingDescription>(interactor, /*randomStart=*/false, /*sendAnalyticsEvent=*/true));
    return true;
}
