/*
 * Runs the boost an avatar carries, from finding it in the game data to using it on a building.
 * Buildings offered to the agent become targets if compatible, and production events move them in
 * and out of the available list. A tap on a ready agent opens the boost mode, the chosen building
 * starts an activity, and UseBoost then spends the boost and starts the wait for the next one. The
 * Boost object holds the running cooldown and lock, while the player's BoostItem keeps the ready
 * time between sessions. Badge and dialogues are derived from that state, and Initialize must
 * succeed before any of it is used.
 */
#include "game/promotions/boosts/BoostAgent.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/actors/GameActor.h"
#include "game/actors/actions/ActorActionPlayAnimationTrigger.h"
#include "game/actors/actions/PlacementActions.h"
#include "game/actors/player/PlayerAvatarBehaviour.h"
#include "game/actors/player/PlayerAvatarComponent.h"
#include "game/foundation/components/OnClickProxy.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/production/foodbuildings/BuildingProductionInterface.h"
#include "game/promotions/boosts/BoostDescription.h"
#include "game/promotions/boosts/BoostItem.h"
#include "game/promotions/boosts/BoostMode.h"
#include "game/promotions/boosts/UseStaffPerk.h"
#include "game/server/saves/SerializerUtils.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/ground/GameGround.h"

namespace {

constexpr std::string_view kBadgeAnchor = "UIAnchorPoint";

BuildingProductionInterface* ProductionOf(const Building* building) {
    return building ? building->Object()->Get<BuildingProductionInterface>() : nullptr;
}

// Production events carry the building's item, not the building, so targets are matched by item
// identity. A target whose building has gone matches nothing.
bool Shows(const Ref<Building>& building, const Item::BuildingItem* item) {
    return building && building->GetBuildingItem() == item;
}

}  // namespace

Ptr<Item::ItemComponent> BoostAgentComponentDescription::CreateComponent() {
    return Make<BoostAgentComponent>(this);
}

ActorBehaviour* BoostAgentComponent::CreateActorBehaviour(SceneObject* object) {
    return object->Add<BoostAgentBehaviour>();
}

// Even with no state to store, a header is written, and ReadSaveData has to consume exactly the
// same. Changing one without the other would leave the reader at the wrong place for the data that
// follow.
void BoostAgentComponent::WriteSaveData(BinaryWriter& writer) {
    SerializerUtils::WriteDummySerializerHeader(writer);
}

void BoostAgentComponent::ReadSaveData(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
}

void BoostBadge::DeclareFields(Fields& fields) {
    fields.Add("iconSprite", iconSprite);
    fields.Add("iconContainer", iconContainer);
    fields.Add("dialogueCooldownContainer", dialogueCooldownContainer);
    fields.Add("dialogueCooldownLabel", dialogueCooldownLabel);
    fields.Add("dialogueNoTargetsContainer", dialogueNoTargetsContainer);
    fields.Add("dialogueNoTargetsLabel", dialogueNoTargetsLabel);
}

// This can be set while the agent carries no boost: on a friend's world Initialize finds the
// description but stops before it makes the boost.
BoostDescription* BoostAgentBehaviour::boostDescription() const {
    return description;
}

bool BoostAgentBehaviour::IsActive() const {
    return !MainController::IsVisitingFriend() && carried;
}

// Links the avatar's boost type to its description, then to the player's item, then to a live
// Boost that takes over the item's ready time. The result is remembered through carried, so a
// failed first attempt stays failed and later calls return false without searching again.
bool BoostAgentBehaviour::Initialize() {
    if (initialized) {
        return carried != nullptr;
    }
    // Set before the checks, so that an early return also counts as the one attempt.
    initialized = true;
    const auto* avatar = Object()->Get<PlayerAvatarBehaviour>();
    const PlayerAvatarComponent* component = avatar ? avatar->GetPlayerAvatarComponent() : nullptr;
    if (!component || !component->playerAvatarDescription) {
        return false;
    }
    type = component->playerAvatarDescription->boostType;
    description = BoostDescription::Find(type);
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!description || !player || MainController::IsVisitingFriend()) {
        return false;
    }
    item = As<BoostItem>(player->FindItem(description));
    // A player without the item gets one now. CreateItem sets its ready time a full cooldown
    // ahead, so with a cooldown of 3600 seconds a new agent can first be used after an hour.
    if (!item) {
        item = As<BoostItem>(description->CreateItem());
        player->AddItem(item);
    }
    carried = Make<Boost>();
    carried->Initialize(description, nullptr, item->readyAt);
    // The delegate captures the boost and not this, so the item can ask for the remaining time
    // without reaching into the agent.
    const Ptr<Boost> boostToSave = carried;
    item->SetCooldownDelegate([boostToSave] { return boostToSave->timeRemaining(); });
    return true;
}

void BoostAgentBehaviour::OnStarted() {
    if (!Initialize() || !IsActive()) {
        return;
    }
    CreateBadge();
    if (boostBadge) {
        boostBadge->iconSprite->SetSpriteName(description->icon);
        boostBadge->dialogueNoTargetsLabel->SetTextId(description->noValidTargets);
    }
    // Boosts with random targets don't wait for production: they draw from all compatible
    // buildings known so far. Buildings added later get their chance when a tap draws again.
    if (carried->isReady() && description->randomTargets >= 1) {
        PickRandomTargets(description->randomTargets);
        ShowIcon(true);
    }
    if (!carried->IsCooldownOver()) {
        ScheduleBadgeRefresh();
    }
}

void BoostAgentBehaviour::ScheduleBadgeRefresh() {
    // Stopping the old wait first leaves at most one refresh pending, set for the latest ready
    // time.
    badgeRefresh.Stop();
    badgeRefresh = Utils::SceneObjectUtils::WaitAndCallFunction(
        this,
        [self = Ref<BoostAgentBehaviour>(this)] {
            // The agent may be gone when the wait ends, hence the Ref and this test.
            if (self) {
                self->RefreshBadge();
            }
        },
        carried->TimeReady());
}

void BoostAgentBehaviour::CreateBadge() {
    SceneObject* created = IngameBadgeIconManager::CreateIngameBadgeIcon(Template(BADGE_TEMPLATE), Object(),
                                                                         kBadgeAnchor, /*destroyWithTarget=*/true);
    // Without a badge the agent still works; the methods that show something test boostBadge and
    // do nothing.
    if (!created) {
        return;
    }
    boostBadge = created->GetInChildren<BoostBadge>(Inactive::Include);
    if (auto* proxy = created->Get<IngameBadgeIconOnClickProxy>()) {
        // Aims the badge's click proxy at the avatar, so that a tap on the badge is handled as one
        // on the agent.
        proxy->SetTarget(Object());
    }
    RefreshBadge();
    // Puts both dialogues away whatever state the template leaves them in.
    HideDialoguesImmediately();
}

void BoostAgentBehaviour::OnDestroyed() {
    if (item) {
        // The item outlives the agent, and keeps the time it was last told.
        item->readyAt = carried->TimeReady();
        // Drops the item's delegate, and with it the share in the boost that the delegate holds.
        item->SetCooldownDelegate(nullptr);
    }
    // Walks a copy, because ForgetBuilding erases from targets and would invalidate the loop's
    // iterators.
    for (const Ref<Building>& building : std::vector<Ref<Building>>(targets)) {
        if (building) {
            ForgetBuilding(building);
        }
    }
}

// Compatible buildings join targets at once, but reach available only while they produce or
// through a random draw. A building without a production interface is therefore usable only by
// boosts that draw at random.
bool BoostAgentBehaviour::AddCompatibleBuilding(Building* building) {
    if (!building || !Initialize() || !IsActive()) {
        return false;
    }
    const BuildingItemDescription* kind = building->GetBuildingItemDescription();
    if (!kind || !description->IsCompatible(*kind)) {
        return false;
    }
    targets.emplace_back(building);
    building->DestroyEvent.Subscribe(this, &BoostAgentBehaviour::OnBuildingDestroyed);
    if (BuildingProductionInterface* production = ProductionOf(building)) {
        // The handlers capture this, so ForgetBuilding has to clear them before the agent goes
        // away.
        production->SetProductionStartedEventHandler(
            this, [this](Item::BuildingItem* started) { OnProductionStarted(started); }, false);
        production->SetProductionEndedEventHandler(
            this, [this](Item::BuildingItem* ended) { OnProductionEnded(ended); }, false);
        // Production that began before the handler was set won't be announced, so the start is
        // replayed by hand.
        if (production->IsProductionActive()) {
            OnProductionStarted(building->GetBuildingItem());
        }
    }
    return true;
}

void BoostAgentBehaviour::OnProductionStarted(Item::BuildingItem* started) {
    const auto found =
        std::ranges::find_if(targets, [&](const Ref<Building>& target) { return Shows(target, started); });
    if (found != targets.end()) {
        available.push_back(*found);
    }
    if (carried->isReady() && !available.empty()) {
        ShowIcon(true);
    }
}

void BoostAgentBehaviour::OnProductionEnded(Item::BuildingItem* ended) {
    const auto found =
        std::ranges::find_if(available, [&](const Ref<Building>& target) { return Shows(target, ended); });
    if (found != available.end()) {
        available.erase(found);
    }
    if (available.empty()) {
        HideDialoguesImmediately();
    }
}

void BoostAgentBehaviour::OnBuildingDestroyed(Building* building) {
    // This clears the handlers and the entry in targets; available is a separate list and is
    // cleaned next.
    ForgetBuilding(building);
    // The boost mode must never be offered a building that has gone.
    std::erase_if(available, [&](const Ref<Building>& target) { return !target || target.Get() == building; });
}

void BoostAgentBehaviour::ForgetBuilding(Building* building) {
    building->DestroyEvent.UnsubscribeAll(this);
    if (BuildingProductionInterface* production = ProductionOf(building)) {
        production->SetProductionStartedEventHandler(this, nullptr, true);
        production->SetProductionEndedEventHandler(this, nullptr, true);
    }
    std::erase_if(targets, [&](const Ref<Building>& target) { return !target || target.Get() == building; });
}

// Replaces available with a random part of targets. With five targets and a count of 2, the
// shuffled list's first two are taken; with one target and a count of 3, just that one. A negative
// count is raised to 0 before the cast, which would otherwise turn it into a huge number.
void BoostAgentBehaviour::PickRandomTargets(int count) {
    available.clear();
    // Dead references go before the shuffle, so they can't use up a place in the draw.
    std::erase_if(targets, [](const Ref<Building>& target) { return !target; });
    Utils::RandomUtils::ShuffleList(targets);
    const auto taken = std::min<std::size_t>(targets.size(), static_cast<std::size_t>(std::max(count, 0)));
    available.assign(targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(taken));
}

void BoostAgentBehaviour::OnClickThrough(OnClickResult* result) {
    if (result->processed || !IsActive()) {
        return;
    }
    // Returning with processed still false is what lets the tap travel on.
    if (!carried->isReady()) {
        // The avatar's thoughts take the tap; the agent only says how long it still needs.
        ShowCooldownDialogue();
        return;
    }
    result->processed = OnSelected();
}

// Returns true on each path, so a ready agent consumes the tap even if all it can do is say that
// there are no targets. Random boosts draw afresh on each tap, so the choice can change between
// two openings.
bool BoostAgentBehaviour::OnSelected() {
    if (carried->isReady() && description->randomTargets >= 1) {
        PickRandomTargets(description->randomTargets);
    }
    if (!available.empty() && carried->isReady()) {
        EnterBoostMode();
        return true;
    }
    if (!carried->isReady()) {
        ShowCooldownDialogue();
        return true;
    }
    ShowNoTargetsDialogue();
    return true;
}

// The order matters. Hiding the dialogues refreshes the badge, which shows the icon again for a
// ready boost, so the icon is switched off after that. The lock then keeps later refreshes from
// bringing it back while the mode is open.
void BoostAgentBehaviour::EnterBoostMode() {
    HideDialoguesImmediately();
    ShowIcon(false);
    carried->Lock();
    if (BoostMode* mode = GameGround::Instance()->StartGameMode<BoostMode>()) {
        mode->Initialize(this);
    }
    GameActor* actor = GetGameActor();
    // Whatever the avatar was doing is cleared first, so the turn, the ready animation and the
    // idle animation run at once and in that order.
    actor->RemoveAllActivities();
    actor->ForceRemoveAllActions();
    actor->QueueAction(Make<FaceDirectionActorActionDescription>(FaceDirection::DOWN));
    actor->QueueAction(Make<ActorActionPlayAnimationTriggerDescription>(description->animationReady.Get()));
    actor->QueueAction(Make<ActorActionPlayAnimationTriggerDescription>(description->animationIdle.Get()));
}

void BoostAgentBehaviour::BoostModeCancel() {
    if (!carried) {
        return;
    }
    // Must come before the refresh below, which keeps the icon hidden while the boost is locked.
    carried->Unlock();
    if (carried->isReady() && !available.empty()) {
        ShowIcon(true);
    }
    if (GameActor* actor = GetGameActor()) {
        actor->RemoveAllActions(/*includeCurrentAction=*/true);
    }
    RefreshBadge();
}

void BoostAgentBehaviour::StartBoostActivity(Building* target) {
    GameActor* actor = GetGameActor();
    const auto activity = Make<UseStaffPerkDescription>(this, target);
    actor->RemoveAllActivities();
    actor->ForceRemoveAllActions();
    actor->QueueActivity(activity);
}

// Spends the boost on the target and returns whether that worked. The item is told the new ready
// time only after a successful use, when TimeReady already includes the new cooldown. If a
// cooldown is running afterwards, the badge refresh is scheduled for its end.
bool BoostAgentBehaviour::UseBoost(BoostTarget* target) {
    if (!carried || !target) {
        return false;
    }
    const bool used = carried->Use(*target);
    if (used && item) {
        item->SetReadyAt(carried->TimeReady());
    }
    if (carried->IsCooldownOver()) {
        return used;
    }
    ScheduleBadgeRefresh();
    return used;
}

// The icon needs a carried boost that is neither locked nor cooling down. Whether there are
// targets plays no part, so a ready agent may show it and still answer a tap with the no-targets
// text.
void BoostAgentBehaviour::RefreshBadge() {
    ShowIcon(carried && !carried->IsLocked() && carried->IsCooldownOver());
}

void BoostAgentBehaviour::ShowIcon(bool shown) {
    if (boostBadge) {
        boostBadge->iconContainer->SetActive(shown);
    }
}

void BoostAgentBehaviour::ShowCooldownDialogue() {
    if (!boostBadge) {
        return;
    }
    // Ending the earlier tasks makes a repeated tap start the full display time again, instead of
    // being cut short by the previous hide.
    StopDialogueTasks();
    // Written at once because the update task waits a second before its first write; the label
    // would show old text until then.
    WriteCooldown();
    ShowIcon(false);
    boostBadge->dialogueNoTargetsContainer->SetActive(false);
    boostBadge->dialogueCooldownContainer->SetActive(true);
    cooldownUpdate = StartTask(UpdateCooldownLabel());
    dialogueHide = StartTask(HideDialoguesLater());
}

void BoostAgentBehaviour::ShowNoTargetsDialogue() {
    if (!boostBadge) {
        return;
    }
    StopDialogueTasks();
    boostBadge->dialogueNoTargetsLabel->SetTextId(description->noValidTargets);
    ShowIcon(false);
    boostBadge->dialogueCooldownContainer->SetActive(false);
    boostBadge->dialogueNoTargetsContainer->SetActive(true);
    dialogueHide = StartTask(HideDialoguesLater());
}

// Not to be called from within either dialogue task, since it stops both.
void BoostAgentBehaviour::HideDialoguesImmediately() {
    StopDialogueTasks();
    if (boostBadge) {
        boostBadge->dialogueCooldownContainer->SetActive(false);
        boostBadge->dialogueNoTargetsContainer->SetActive(false);
    }
    RefreshBadge();
}

void BoostAgentBehaviour::StopDialogueTasks() {
    cooldownUpdate.Stop();
    dialogueHide.Stop();
}

// Needs a live badge; both callers test boostBadge first.
void BoostAgentBehaviour::WriteCooldown() {
    boostBadge->dialogueCooldownLabel->SetText(TimeUtilsEx::FormatHHMMSS(carried->timeRemaining(), true));
}

Task BoostAgentBehaviour::UpdateCooldownLabel() {
    // The loop has no end of its own and runs until cooldownUpdate is stopped. The badge is tested
    // after each wait because it can vanish while the task sleeps.
    while (true) {
        co_await Seconds(COOLDOWN_UDPATE_RATE);
        if (boostBadge) {
            WriteCooldown();
        }
    }
}

// Closes whichever dialogue is open after three seconds, then lets RefreshBadge decide on the
// icon, which the dialogue had hidden. If the cooldown ran out meanwhile, the icon comes back
// here.
Task BoostAgentBehaviour::HideDialoguesLater() {
    co_await Seconds(DIALOGUE_DURATION);
    // Not HideDialoguesImmediately, which would stop this very task.
    cooldownUpdate.Stop();
    if (boostBadge) {
        boostBadge->dialogueCooldownContainer->SetActive(false);
        boostBadge->dialogueNoTargetsContainer->SetActive(false);
    }
    RefreshBadge();
}
