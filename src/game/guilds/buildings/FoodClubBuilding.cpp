/*
 * Runs the guild hut in town: its look before it is built, the buildings that come with it, and
 * the figure and signs that show the state of the guild event. The item's component chooses a
 * local or a visit behaviour by the owner; the base class holds what both share, and the local one
 * adds scripts, clicks and subscriptions. A local hut moves from unmet requirements through
 * construction to unpacking, and only an unpacked hut creates its default buildings and starts the
 * event manager. From then on, changes reported by that manager lead back to the same refresh of
 * the figure and signs.
 */
#include "game/guilds/buildings/FoodClubBuilding.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "game/foundation/components/OnClickProxy.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/events/GuildEventScripts.h"
#include "game/guilds/events/menus/GuildEventLeaderboardMenu.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/actions/ScriptGameActions.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/PlacedBuildingDescription.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/world/buildings/buildable/BuildableBuildingDescription.h"

namespace {

constexpr int kDefaultLayout = 1;

// Written by the local hut when it starts and emptied when it is destroyed. A visited hut leaves
// it alone.
Ref<FoodClubBuildingLocal>& LocalHut() {
    return PerRun<Ref<FoodClubBuildingLocal>>();
}

// Holds the board created last, until that board is destroyed.
Ref<FoodClubEventBoard>& LocalEventBoard() {
    return PerRun<Ref<FoodClubEventBoard>>();
}

void StartGuildEventManager() {
    if (GuildEventManager* events = GuildEventManager::Instance()) {
        events->StartGuildEventManager();
    }
}

// Uses the null-checked test because the requirements are an optional child of the game data.
bool AreBuildingRequirementsMet(const FoodClubBuildingDescription& description) {
    return Requirements::IsSatisfiedNullChecked(description.buildingRequirements);
}

}  // namespace

// A tutorial or preview script id of 0 or less means that there is none, because
// TryQueueTutorialScript skips it. The default buildings are listed under one parent element as
// <building> entries.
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

// The cast is unchecked. It holds because CreateComponent passes a FoodClubBuildingDescription to
// the component it makes.
FoodClubBuildingDescription* Item::FoodClubBuildingComponent::foodClubBuildingDescription() const {
    return static_cast<FoodClubBuildingDescription*>(description.Get());
}

// An empty result means "keep the present prefab": there is no item, it has no construction, or
// building cannot be started now. Otherwise the hut's own requirements decide between the two
// prefabs.
std::string Item::FoodClubBuildingComponent::ChooseLook() const {
    const BaseItem* item = GetItem();
    const auto* construction = item ? item->FindComponent<BuildableBuildingComponent>() : nullptr;
    if (!construction || !construction->CanStartBuilding()) {
        return "";
    }
    const FoodClubBuildingDescription* description = foodClubBuildingDescription();
    return AreBuildingRequirementsMet(*description) ? description->buildingPrefab : description->unbuiltPrefab;
}

// An item without an owner counts as local. The link to this component is set after Add, so the
// behaviour can use it from OnStarted on, but not while it is being added.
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

// A hut without a construction component has nothing to unpack and counts as unpacked.
bool FoodClubBuilding::IsUnpacked() const {
    const auto* construction = GetBuilding()->baseItem->FindComponent<Item::BuildableBuildingComponent>();
    return !construction || construction->IsBuildingUnpacked();
}

// A value outside the enum gives an empty name, which makes the refresh hide the figure.
std::string FoodClubBuilding::StateToAnimation(GUILD_GUY_STATE state) {
    switch (state) {
        case GUILD_GUY_STATE::IDLE:
            return ANIMATION_GUILD_GUY_IDLE_LOOP;
        case GUILD_GUY_STATE::START:
            return ANIMATION_GUILD_GUY_GUILD_EVENT_START_LOOP;
        case GUILD_GUY_STATE::ACTIVE:
            return ANIMATION_GUILD_GUY_GUILD_EVENT_ACTIVE_LOOP;
    }
    return "";
}

// A packed hut only gets its look and waits. For an unpacked one the order matters: the manager is
// started before the refresh, which reads the manager's state.
void FoodClubBuilding::OnStarted() {
    if (!LoadOnStart()) {
        return;
    }
    if (!IsUnpacked()) {
        RefreshHutPrefab();
        return;
    }
    CreateDefaultBuildings();
    StartGuildEventManager();
    RefreshGuildEventAnimation();
}

void FoodClubBuilding::RefreshHutPrefab() {
    const std::string prefab = foodClubBuildingComponent->ChooseLook();
    if (!prefab.empty()) {
        GetBuilding()->SetBuildingPrefab(prefab);
    }
}

// The first case that holds wins: a startable event, a running one, one announced as coming soon,
// and last none, which also covers a missing manager. At most one sign is shown. Coming soon, for
// example, gives IDLE with that sign on and the "no event" sign off.
void FoodClubBuilding::RefreshGuildEventAnimation() {
    const GuildEventManager* events = GuildEventManager::Instance();
    GUILD_GUY_STATE state = GUILD_GUY_STATE::IDLE;
    bool comingSoon = false;
    bool noEvent = false;
    if (events && events->nextActiveGuildEventItem()) {
        state = GUILD_GUY_STATE::START;
    } else if (events && events->IsGuildEventActive()) {
        state = GUILD_GUY_STATE::ACTIVE;
    } else if (events && events->IsNextGuildEventComingSoon()) {
        comingSoon = true;
    } else {
        noEvent = true;
    }
    RefreshGuildEventAnimation(state, noEvent, comingSoon);
}

// Prefabs may lack the figure, a sign or a clip, and each missing piece is skipped by itself. A
// clip is played only if the player has it.
void FoodClubBuilding::RefreshGuildEventAnimation(GUILD_GUY_STATE state, bool noEventVisible, bool comingSoonVisible) {
    using Utils::SceneObjectUtils::FindChildWithName;
    if (SceneObject* guy = FindChildWithName(Object(), GUILD_GUY_GAME_OBJECT)) {
        const std::string loop = StateToAnimation(state);
        guy->SetActive(!loop.empty());
        if (ClipPlayer* clips = guy->GetInChildren<ClipPlayer>(); clips && clips->HasClip(loop)) {
            clips->Play(loop);
        }
    }
    if (SceneObject* sign = FindChildWithName(Object(), GUILD_EVENT_COMING_SOON_GAME_OBJECT)) {
        sign->SetActive(comingSoonVisible);
    }
    if (SceneObject* sign = FindChildWithName(Object(), GUILD_EVENT_NO_EVENT_GAME_OBJECT)) {
        sign->SetActive(noEventVisible);
    }
}

// OnStarted and OnUnpacked both lead here. The flag is raised before the work begins, so the
// buildings are made once and an entry that gave no item is not tried again.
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
        // The owner has to be set before the building is created: a component such as the hut's
        // own chooses its local or visit behaviour by it, and takes an item without an owner for
        // local.
        item->SetOwner(owner);
        if (Building* building = item->CreateBuildingOnMap(true, kDefaultLayout)) {
            // Makes the building a sibling of the hut and not its child.
            building->Object()->SetParent(Object()->Parent());
        }
    }
}

FoodClubBuildingLocal* FoodClubBuildingLocal::instance() {
    return LocalHut();
}

void FoodClubBuildingLocal::OnStarted() {
    // Set before the base starts, so code that runs during that start can already find the hut
    // through instance().
    LocalHut() = this;
    FoodClubBuilding::OnStarted();
    // The base returns early in the same case but does not report it, so the test is repeated
    // here.
    if (!LoadOnStart()) {
        return;
    }
    buildableBuilding = GetBuilding()->baseItem->FindComponent<Item::BuildableBuildingComponent>();
    if (GuildEventManager* events = GuildEventManager::Instance()) {
        // The refresh has two overloads, and the cast picks the one without arguments, which the
        // subscription needs.
        constexpr auto refresh =
            static_cast<void (FoodClubBuilding::*)()>(&FoodClubBuilding::RefreshGuildEventAnimation);
        events->NextActiveGuildEventCreatedEvent.Subscribe(this, &FoodClubBuildingLocal::OnNextActiveGuildEventCreated);
        events->ActiveGuildEventExpiredEvent.Subscribe(this, &FoodClubBuildingLocal::OnActiveGuildEventExpired);
        events->GuildEventStartedEvent.Subscribe(this, refresh);
    }
    // A hut that is still packed waits for its unpacking. If its requirements are met, the
    // construction scripts are next; if not, experience and level are watched until they are.
    if (buildableBuilding && !buildableBuilding->IsBuildingUnpacked()) {
        buildableBuilding->BuildingUnpackedEvent.Subscribe(this, &FoodClubBuildingLocal::OnUnpacked);
        if (AreBuildingRequirementsMet(*foodClubBuildingDescription())) {
            OnConstructionStarted();
        } else if (LocalPlayer* owner = MainController::GetLocalPlayer()) {
            owner->ExpUpdated.Subscribe(this, &FoodClubBuildingLocal::OnProgress);
            owner->LevelUpdated.Subscribe(this, &FoodClubBuildingLocal::OnProgress);
        }
        // While packed, the hut neither announces a start nor waits for the next event, though the
        // subscriptions above already refresh its figure and signs.
        return;
    }
    const GuildEventManager* events = GuildEventManager::Instance();
    // An event that can be started is announced, and without an active one the wait for the next
    // begins. During an active event nothing is needed, because its expiry starts that wait.
    if (events && events->nextActiveGuildEventItem()) {
        QueueGuildEventStart();
    } else if (events && !events->IsGuildEventActive()) {
        comingSoonWait = StartTask(WaitForGuildEventComingSoon());
    }
}

void FoodClubBuildingLocal::OnNextActiveGuildEventCreated() {
    RefreshGuildEventAnimation();
    // A window that opens while the player is in town is announced as one that was open when he came.
    QueueGuildEventStart();
}

// The start goes into the action queue and is not run on the spot. Without a queue it is dropped.
void FoodClubBuildingLocal::QueueGuildEventStart() {
    if (GameActionQueue* queue = GameActionQueue::Instance()) {
        queue->QueueAction(Make<StartGuildEventGameActionDescription>());
    }
}

// Called for experience and for level alike, so it leaves both events once the requirements are
// met, and the steps below run once. The prefab is refreshed because ChooseLook now prefers
// buildingPrefab to unbuiltPrefab.
void FoodClubBuildingLocal::OnProgress() {
    if (!AreBuildingRequirementsMet(*foodClubBuildingDescription())) {
        return;
    }
    if (LocalPlayer* owner = MainController::GetLocalPlayer()) {
        owner->ExpUpdated.Unsubscribe(this, &FoodClubBuildingLocal::OnProgress);
        owner->LevelUpdated.Unsubscribe(this, &FoodClubBuildingLocal::OnProgress);
    }
    RefreshHutPrefab();
    OnConstructionStarted();
}

// Applies a second set of requirements, those of the construction and not of the hut. If they are
// met, or there are none to ask, the tutorial is queued; otherwise the preview script is queued
// and the tutorial waits for a later level.
void FoodClubBuildingLocal::OnConstructionStarted() {
    const BuildableBuildingDescription* buildable = GetBuildableDescription();
    if (!buildable || buildable->AreRequirementsSatisfied()) {
        TryQueueTutorialScript(foodClubBuildingDescription()->tutorialScriptId);
        return;
    }
    TryQueueTutorialScript(foodClubBuildingDescription()->previewScriptId);
    if (LocalPlayer* owner = MainController::GetLocalPlayer()) {
        owner->LevelUpdated.Subscribe(this, &FoodClubBuildingLocal::OnLevelForConstruction);
    }
}

// Stays subscribed while the construction's requirements are unmet, then leaves the event first,
// so a further level does not queue the tutorial again.
void FoodClubBuildingLocal::OnLevelForConstruction() {
    const BuildableBuildingDescription* buildable = GetBuildableDescription();
    if (buildable && !buildable->AreRequirementsSatisfied()) {
        return;
    }
    if (LocalPlayer* owner = MainController::GetLocalPlayer()) {
        owner->LevelUpdated.Unsubscribe(this, &FoodClubBuildingLocal::OnLevelForConstruction);
    }
    TryQueueTutorialScript(foodClubBuildingDescription()->tutorialScriptId);
}

// Tests whether the script group can start before anything is queued, so a group that cannot start
// leaves no action behind.
void FoodClubBuildingLocal::TryQueueTutorialScript(int scriptId) {
    const ScriptManager* scripts = ScriptManager::Instance();
    if (scriptId <= 0 || !scripts || !scripts->CanStartPersistedScriptGroup(scriptId)) {
        return;
    }
    if (GameActionQueue* queue = GameActionQueue::Instance()) {
        queue->QueueAction(Make<TryStartPersistedScriptGameActionDescription>(scriptId));
    }
}

// Catches up on what OnStarted left out while the hut was packed. The pointer needs no test,
// because the subscription is made only when a construction was found.
void FoodClubBuildingLocal::OnUnpacked(Item::BuildableBuildingComponent* /*construction*/) {
    buildableBuilding->BuildingUnpackedEvent.Unsubscribe(this, &FoodClubBuildingLocal::OnUnpacked);
    CreateDefaultBuildings();
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->GetPlayerGuildInfo();
    }
    StartGuildEventManager();
    RefreshGuildEventAnimation();
}

void FoodClubBuildingLocal::OnActiveGuildEventExpired() {
    RefreshGuildEventAnimation();
    // Ends the earlier wait before another begins, so two of them do not run side by side.
    comingSoonWait.Stop();
    comingSoonWait = StartTask(WaitForGuildEventComingSoon());
}

// Waits once, and only for a time that is still ahead; without a manager, without a known time or
// with one already reached it ends at once. The refresh afterwards asks the manager anew, so the
// sign follows the state at that moment. The manager pointer is not used after the wait.
Task FoodClubBuildingLocal::WaitForGuildEventComingSoon() {
    const GuildEventManager* events = GuildEventManager::Instance();
    const std::optional<DateTime> comingSoon = events ? events->GetNextGuildEventComingSoonTime() : std::nullopt;
    if (comingSoon && *comingSoon > NowUtc()) {
        co_await DateTimeManager::WaitUntilDateTimeUtc(*comingSoon);
        RefreshGuildEventAnimation();
    }
}

// True means that the tap is used up. A locked hut uses it up even when there is no UIController
// to open the menu.
bool FoodClubBuildingLocal::ProcessClick() {
    // Once it may be built, its construction takes the tap.
    if (IsUnpacked() || AreBuildingRequirementsMet(*foodClubBuildingDescription())) {
        return false;
    }
    if (UIController* ui = UIController::Instance()) {
        ui->CreateMenu(Template(LOCKED_MENU_PREFAB));
    }
    return true;
}

// A startable event runs its script and uses up the click. One that can be stopped returns false,
// leaving the click unprocessed for others. In the remaining cases the leaderboard opens.
bool FoodClubBuildingLocal::OnEventBoardClicked() {
    const GuildEventManager* events = GuildEventManager::Instance();
    if (!events) {
        return false;
    }
    if (events->CanStartNextActiveGuildEvent()) {
        StartGuildEventStartTutorial();
        return true;
    }
    if (events->CanStopActiveGuildEvent()) {
        return false;
    }
    GuildEventLeaderboardMenu::Show();
    return true;
}

// Answers a click, so the script group is started directly and does not pass through the action
// queue.
void FoodClubBuildingLocal::StartGuildEventStartTutorial() {
    if (ScriptManager* scripts = ScriptManager::Instance()) {
        scripts->TryStartScriptGroup(foodClubBuildingDescription()->guildEventStartScriptId);
    }
}

// The reference is emptied only if it still points here, so a hut that has since taken its place
// is kept. The events belong to objects that can outlive the hut, so its handlers are withdrawn
// from each of them, whichever were subscribed.
void FoodClubBuildingLocal::OnDestroyed() {
    if (LocalHut().Get() == this) {
        LocalHut() = nullptr;
    }
    if (buildableBuilding) {
        buildableBuilding->BuildingUnpackedEvent.UnsubscribeAll(this);
    }
    if (LocalPlayer* owner = MainController::GetLocalPlayer()) {
        owner->ExpUpdated.UnsubscribeAll(this);
        owner->LevelUpdated.UnsubscribeAll(this);
    }
    if (GuildEventManager* events = GuildEventManager::Instance()) {
        events->NextActiveGuildEventCreatedEvent.UnsubscribeAll(this);
        events->ActiveGuildEventExpiredEvent.UnsubscribeAll(this);
        events->GuildEventStartedEvent.UnsubscribeAll(this);
    }
}

FoodClubEventBoard* FoodClubEventBoard::instance() {
    return LocalEventBoard();
}

void FoodClubEventBoard::DeclareFields(Fields& fields) {
    fields.Operation("OnClickThrough", &FoodClubEventBoard::OnClickThrough);
}

void FoodClubEventBoard::OnCreated() {
    // Set at creation, earlier than the hut's own reference, which waits for OnStarted.
    LocalEventBoard() = this;
}

void FoodClubEventBoard::OnDestroyed() {
    if (LocalEventBoard().Get() == this) {
        LocalEventBoard() = nullptr;
    }
}

// Does nothing to a click that was already processed. Otherwise it climbs from the board's own
// object to the nearest hut and passes on that hut's answer; without a hut the result stays as it
// was.
void FoodClubEventBoard::OnClickThrough(OnClickResult* result) {
    if (result->processed) {
        return;
    }
    for (SceneObject* object = Object(); object; object = object->Parent()) {
        if (FoodClubBuilding* hut = object->Get<FoodClubBuilding>()) {
            result->processed = hut->OnEventBoardClicked();
            return;
        }
    }
}
