/*
 * Shows game buildings in a chosen state and animation without the game logic that would normally
 * lead there. Validate or MakeDirty marks a pose dirty; OnFrame then looks for the game's
 * behaviour among the children, asks IsValid whether it is ready and calls Refresh once. A Refresh
 * picks a prefab or switches the behaviour, starts a clip where the pose has one, and ends with
 * the base class's Refresh. Poses that are not ready stay dirty and are tried again each frame.
 */
#include "game/debug/staging/StagingPoses.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/debug/staging/MovieStudioUtils.h"
#include "game/events/chefchallenge/ChefChallengeBuilding.h"
#include "game/events/chefchallenge/ChefChallengeDescriptions.h"
#include "game/guilds/buildings/FoodClubBuilding.h"
#include "game/guilds/buildings/GuildArchBuilding.h"
#include "game/items/storage/IngredientStorageBuilding.h"
#include "game/market/trading/TradingStallBuilding.h"
#include "game/market/trading/TradingStallBuildingDescription.h"
#include "game/monetization/video/VideoCampaigns.h"
#include "game/orders/truck/FoodTruckBuildingLocal.h"
#include "game/orders/truck/FoodTruckComponentDescription.h"
#include "game/orders/truck/FoodTruckSign.h"
#include "game/promotions/tent/PrizeTentBuilding.h"
#include "game/promotions/wheel/DailyRewardBuilding.h"
#include "game/quests/achievements/AchievementBuilding.h"
#include "game/social/mailbox/MailboxBuilding.h"
#include "game/social/news/Newsstand.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/buildings/buildable/BuildableBuildingDescription.h"

namespace MovieStudio::Buildings {

namespace {

// The name by which Validate recognises an object that nobody has named yet.
constexpr std::string_view kNewPlaceholderName = "building";

/// The staging tool plays clips only while the game runs, which it always does here.
bool IsGameRunning() {
    return !Shared::MovieStudioUtils::isEditing();
}

/// The building item description's component of that kind, when the behaviour has a building.
template <class Description>
Description* ComponentOf(const BuildingComponentBehaviour& behaviour) {
    const ::Building* building = behaviour.GetBuilding();
    const BuildingItemDescription* description = building ? building->GetBuildingItemDescription() : nullptr;
    return description ? description->GetItemComponentDescription<Description>() : nullptr;
}

}  // namespace

// An empty prefab name is no request to clear the building: it keeps what it shows.
void ShowPrefab(::Building& building, const std::string& prefab) {
    if (!prefab.empty()) {
        building.SetBuildingPrefab(prefab);
    }
}

void PlayClip(::Building& building, std::string_view clip) {
    if (IsGameRunning()) {
        building.PlayContentAnimation(clip);
    }
}

template <class T>
void AbstractBuilding<T>::Validate() {
    // Only the placeholder name is replaced, so a name given by the author survives every later
    // validation. A pose with an empty building name leaves the object's name alone.
    if (Object()->Name() == kNewPlaceholderName && !buildingName().empty()) {
        Object()->SetName(buildingName());
    }
    MakeDirty();
}

template <class T>
void AbstractBuilding<T>::MakeDirty() {
    // The scene is marked as changed once per round of edits; further edits before the next
    // refresh find the flag already set.
    if (!dirty) {
        Shared::MovieStudioUtils::ForceDirtyScene(Object());
        dirty = true;
    }
}

template <class T>
void AbstractBuilding<T>::OnFrame() {
    if (!dirty) {
        return;
    }
    // Inactive children are searched too, because a pose may have switched its building off, as
    // CruiseShip does for UNBUILD, and must find it again to bring it back.
    T* behaviour = Object()->template GetInChildren<T>(Inactive::Include);
    // The behaviour may be null here, so an IsValid override has to test for that first. The flag
    // is cleared only after a refresh has run; a building that appears some frames later is
    // therefore still posed.
    if (IsValid(behaviour)) {
        Refresh(*behaviour);
        dirty = false;
    }
}

template <class T>
void AbstractBuilding<T>::Refresh(T& behaviour) {
    Shared::MovieStudioUtils::DisableGameObject(behaviour.Object(), false, true);
}

// The template's members are defined in this source file, so each behaviour type that a pose uses
// needs its instantiation here. A new pose on another behaviour would otherwise fail to link.
template class AbstractBuilding<FoodTruckBuildingLocal>;
template class AbstractBuilding<MailboxBuildingLocal>;
template class AbstractBuilding<NewsstandBuilding>;
template class AbstractBuilding<ChefChallengeBuildingLocal>;
template class AbstractBuilding<DailyRewardBuilding>;
template class AbstractBuilding<AchievementBuilding>;
template class AbstractBuilding<PrizeTentBuildingLocal>;
template class AbstractBuilding<TradingStallBuildingLocal>;
template class AbstractBuilding<VideoBillboardBuilding>;
template class AbstractBuilding<FoodClubBuildingLocal>;
template class AbstractBuilding<GuildArchBuildingLocal>;
template class AbstractBuilding<IngredientStorageBuildingLocal>;

void CruiseShip::DeclareFields(Fields& fields) {
    AbstractBuilding::DeclareFields(fields);
    fields.Add("state", state);
    fields.Add("level", level);
    fields.Add("animationState", animationState);
}

// Gives the clip for a pair of state and animation, or nothing where the pair has none.
// CONSTRUCTING and COMPLETED have a clip only for STATIONARY: COMPLETED with ARRIVE gives nothing,
// and Refresh then stops the player.
std::optional<std::string_view> CruiseShip::Clip(CruiseShipState shipState, CruiseShipAnimationState animation) {
    using enum CruiseShipState;
    using enum CruiseShipAnimationState;
    switch (shipState) {
        // Both states share the sign's clips. What is neither ARRIVE nor STATIONARY falls through
        // to the disappearing sign.
        case CRASHED:
        case AWAY:
            return animation == ARRIVE       ? "CruiseShipSignAppear"
                   : animation == STATIONARY ? "CruiseShipSignIdle"
                                             : "CruiseShipSignDisappear";
        case CONSTRUCTING:
            return animation == STATIONARY ? std::optional<std::string_view>("CruiseshipBuilding") : std::nullopt;
        case COMPLETED:
            return animation == STATIONARY ? std::optional<std::string_view>("Take 001") : std::nullopt;
        case BUILD:
        case SPECIAL:
            return animation == ARRIVE       ? "CruiseShipArrive"
                   : animation == STATIONARY ? "CruiseShipStationary"
                                             : "CruiseShipDepart";
        case UNBUILD:
            return std::nullopt;
    }
    return std::nullopt;
}

// Refresh dereferences the truck component and the buildable description, so both are required
// here. A description for the chosen level is not: Refresh checks that itself.
bool CruiseShip::IsValid(FoodTruckBuildingLocal* behaviour) const {
    if (!behaviour || !behaviour->GetBuilding()) {
        return false;
    }
    const BuildingItemDescription* building = behaviour->GetBuilding()->GetBuildingItemDescription();
    return building && building->GetItemComponentDescription<FoodTruckComponentDescription>() &&
           behaviour->GetBuildableDescription();
}

// Sets the prefab for the state first and deals with the clip afterwards. `level` matters only to
// CONSTRUCTING, COMPLETED, BUILD and SPECIAL; if it has no description, the building keeps its
// current prefab while the clip still changes.
void CruiseShip::Refresh(FoodTruckBuildingLocal& behaviour) {
    using enum CruiseShipState;
    ::Building& building = *behaviour.GetBuilding();
    const auto& truck =
        *building.GetBuildingItemDescription()->GetItemComponentDescription<FoodTruckComponentDescription>();
    const FoodTruckLevelDescription* levelDescription = truck.GetLevelDescription(level);
    // An earlier UNBUILD may have switched the object off, so every refresh starts by switching it
    // on; only UNBUILD switches it off again.
    building.Object()->SetActive(true);
    const auto show = [&building](const std::string& prefab) { ShowPrefab(building, prefab); };
    switch (state) {
        case UNBUILD:
            building.Object()->SetActive(false);
            break;
        case CRASHED:
            show(behaviour.GetBuildableDescription()->unbuiltPrefab);
            break;
        case AWAY:
            show(truck.secondaryPrefab);
            // The sign is looked up after the prefab has been set and may be inactive, hence the
            // search that includes hidden children. A prefab without a sign is accepted.
            if (auto* sign = building.Object()->GetInChildren<FoodTruckSign>(Inactive::Include)) {
                sign->Object()->SetActive(true);
            }
            break;
        case CONSTRUCTING:
            if (levelDescription) {
                show(levelDescription->constructionPrefab);
            }
            break;
        case COMPLETED:
            if (levelDescription) {
                show(levelDescription->completePrefab);
            }
            break;
        case BUILD:
            if (levelDescription) {
                show(levelDescription->buildingPrefab);
            }
            break;
        case SPECIAL:
            if (levelDescription) {
                show(levelDescription->specialTruckPrefab);
            }
            break;
    }
    if (IsGameRunning()) {
        if (const std::optional<std::string_view> clip = Clip(state, animationState)) {
            building.PlayContentAnimation(*clip);
        } else if (ClipPlayer* player = building.ContentAnimation()) {
            // Without this, a clip from the previous pose could run on in a state that has none.
            player->Stop();
        }
    }
    AbstractBuilding::Refresh(behaviour);
}

void Mailbox::DeclareFields(Fields& fields) {
    AbstractBuilding::DeclareFields(fields);
    fields.Add("hasMail", hasMail);
}

// Works on the behaviour alone and never asks for its building, so it needs no prefab or
// description.
void Mailbox::Refresh(MailboxBuildingLocal& behaviour) {
    behaviour.SetActive(hasMail);
    AbstractBuilding::Refresh(behaviour);
}

void ChefChallenge::DeclareFields(Fields& fields) {
    AbstractBuilding::DeclareFields(fields);
    fields.Add("state", state);
    fields.Add("animationState", animationState);
}

// The return after the switch covers a value outside the enumeration, which gets the intro.
std::string_view ChefChallenge::Clip(ChefChallengeAnimationState animation) {
    using enum ChefChallengeAnimationState;
    switch (animation) {
        case INTRO:
            return "TVCrewIntro";
        case TALK_LOOP:
            return "TVCrewTalkLoop";
        case ATTRACT:
            return "TVCrewAttract";
        case END:
            return "TVCrewEnd";
        case END_LOOP:
            return "TVCrewEndLoop";
    }
    return "TVCrewIntro";
}

// The component is required even for the active state, although only INACTIVE takes its prefab
// from it.
bool ChefChallenge::IsValid(ChefChallengeBuildingLocal* behaviour) const {
    return behaviour && behaviour->GetBuilding() && ComponentOf<ChefChallengeBuildingDescription>(*behaviour);
}

void ChefChallenge::Refresh(ChefChallengeBuildingLocal& behaviour) {
    ::Building& building = *behaviour.GetBuilding();
    // An inactive challenge plays no clip, so `animationState` has no effect there. In the other
    // case the building's standard prefab goes in before the clip is started.
    if (state == ChefChallengeState::INACTIVE) {
        ShowPrefab(building, ComponentOf<ChefChallengeBuildingDescription>(behaviour)->inactivePrefab);
    } else {
        ShowPrefab(building, building.GetBuildingItemDescription()->prefab);
        PlayClip(building, Clip(animationState));
    }
    AbstractBuilding::Refresh(behaviour);
}

void DailyRewardWheel::DeclareFields(Fields& fields) {
    AbstractBuilding::DeclareFields(fields);
    fields.Add("animationState", animationState);
}

// Whatever is not SPIN gives the clip of a spent wheel.
std::string_view DailyRewardWheel::Clip(DailyRewardWheelAnimationState animation) {
    return animation == DailyRewardWheelAnimationState::SPIN ? "Dailyrewardwheelfreespin" : "Dailyrewardwheelspent";
}

bool DailyRewardWheel::IsValid(DailyRewardBuilding* behaviour) const {
    return behaviour && behaviour->GetBuilding();
}

// The wheel has no states with prefabs of their own; the clip is the whole pose.
void DailyRewardWheel::Refresh(DailyRewardBuilding& behaviour) {
    PlayClip(*behaviour.GetBuilding(), Clip(animationState));
    AbstractBuilding::Refresh(behaviour);
}

void Fountain::DeclareFields(Fields& fields) {
    AbstractBuilding::DeclareFields(fields);
    fields.Add("state", state);
    fields.Add("animationState", animationState);
}

std::string_view Fountain::Clip(FountainAnimationState animation) {
    using enum FountainAnimationState;
    switch (animation) {
        case HIDDEN:
            return "fountainspray_hidden";
        case VISIBLE:
            return "fountainspray_visible";
        case BUIDLING:
            return "fountain_building";
    }
    return "fountainspray_hidden";
}

bool Fountain::IsValid(AchievementBuilding* behaviour) const {
    return behaviour && behaviour->GetBuilding();
}

// `animationState` counts only for UNBUILD; BUILD and COMPLETED set a prefab and start no clip.
void Fountain::Refresh(AchievementBuilding& behaviour) {
    ::Building& building = *behaviour.GetBuilding();
    // May be null, since IsValid does not ask for it. COMPLETED and UNBUILD then keep the current
    // prefab, and UNBUILD still plays its clip.
    const BuildableBuildingDescription* buildable = behaviour.GetBuildableDescription();
    switch (state) {
        case FountainState::BUILD:
            ShowPrefab(building, building.GetBuildingItemDescription()->prefab);
            break;
        case FountainState::COMPLETED:
            if (buildable) {
                ShowPrefab(building, buildable->completePrefab);
            }
            break;
        case FountainState::UNBUILD:
            if (buildable) {
                ShowPrefab(building, buildable->unbuiltPrefab);
            }
            PlayClip(building, Clip(animationState));
            break;
    }
    AbstractBuilding::Refresh(behaviour);
}

void PrizeTent::DeclareFields(Fields& fields) {
    AbstractBuilding::DeclareFields(fields);
    fields.Add("state", state);
}

// The tent's component holds the locked prefab that Refresh reads without a further check.
bool PrizeTent::IsValid(PrizeTentBuildingLocal* behaviour) const {
    return behaviour && behaviour->GetBuilding() && ComponentOf<PrizeTentBuildingDescription>(*behaviour);
}

void PrizeTent::Refresh(PrizeTentBuildingLocal& behaviour) {
    ::Building& building = *behaviour.GetBuilding();
    // Only LOCKED has a look of its own; otherwise the tent shows the standard prefab of its
    // building description.
    if (state == PrizeTentState::LOCKED) {
        ShowPrefab(building, ComponentOf<PrizeTentBuildingDescription>(behaviour)->lockedPrefab);
    } else {
        ShowPrefab(building, building.GetBuildingItemDescription()->prefab);
    }
    AbstractBuilding::Refresh(behaviour);
}

void TradingStall::DeclareFields(Fields& fields) {
    AbstractBuilding::DeclareFields(fields);
    fields.Add("state", state);
    fields.Add("animationState", animationState);
}

// These names are animation states: UNBUILD here picks a clip and is separate from the stall's own
// state.
std::string_view TradingStall::Clip(TradingStallAnimationState animation) {
    using enum TradingStallAnimationState;
    switch (animation) {
        case BROKEN:
            return "tradingstall_broken";
        case UNBUILD:
            return "tradingstall_unbuilt";
        case BUIDLING:
            return "tradingstall_building";
    }
    return "tradingstall_broken";
}

bool TradingStall::IsValid(TradingStallBuildingLocal* behaviour) const {
    return behaviour && behaviour->GetBuilding() && ComponentOf<TradingStallBuildingDescription>(*behaviour);
}

void TradingStall::Refresh(TradingStallBuildingLocal& behaviour) {
    ::Building& building = *behaviour.GetBuilding();
    // A built stall takes its prefab from the stall component and plays no clip. Otherwise the
    // unbuilt prefab stays the same and the animation tells the looks apart: BUIDLING, for
    // example, plays "tradingstall_building" on it.
    if (state == TradingStallState::BUILD) {
        ShowPrefab(building, ComponentOf<TradingStallBuildingDescription>(behaviour)->activePrefab);
    } else {
        // Without a buildable description the prefab is left as it is, and the clip is played all
        // the same.
        if (const BuildableBuildingDescription* buildable = behaviour.GetBuildableDescription()) {
            ShowPrefab(building, buildable->unbuiltPrefab);
        }
        PlayClip(building, Clip(animationState));
    }
    AbstractBuilding::Refresh(behaviour);
}

}  // namespace MovieStudio::Buildings
