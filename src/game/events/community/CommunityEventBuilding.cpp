/*
 * Runs the community board in the town: it picks a look from the lock state and the event
 * calendar, and decides what a tap opens. The item component puts a local or a visiting behaviour
 * on the scene object and links it back to itself. RefreshBuilding is the centre: it shows the
 * look for the moment and starts a task that waits for the next change and calls it again. The
 * player's own board also listens for new levels until it unlocks.
 */
#include "game/events/community/CommunityEventBuilding.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/events/community/CommunityEventDescriptions.h"
#include "game/events/community/CommunityEventManager.h"
#include "game/events/community/menus/CommunityEventMenus.h"
#include "game/events/community/menus/CommunityEventResultMenus.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/scripts/ScriptGroupDescription.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/world/buildings/Building.h"

Ptr<Item::ItemComponent> CommunityEventBuildingDescription::CreateComponent() {
    return Make<Item::CommunityEventBuildingComponent>(this);
}

namespace Item {

CommunityEventBuildingComponent::CommunityEventBuildingComponent(CommunityEventBuildingDescription* description)
    : BuildingItemComponent(description) {}

CommunityEventBuildingDescription* CommunityEventBuildingComponent::communityEventBuildingDescription() const {
    return As<CommunityEventBuildingDescription>(description);
}

Component* CommunityEventBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    CommunityEventBuilding* behaviour = nullptr;
    if (IsOnOwnWorld()) {
        behaviour = object->Add<CommunityEventBuildingLocal>();
    } else {
        behaviour = object->Add<CommunityEventBuildingVisit>();
    }
    // The behaviour reaches its description only through this link. While it is null, IsUnlocked
    // answers true and RefreshBuilding returns without showing a look.
    behaviour->communityEventBuildingComponent = this;
    return behaviour;
}

}  // namespace Item

CommunityEventBuildingDescription* CommunityEventBuilding::communityEventBuildingDescription() const {
    return communityEventBuildingComponent ? communityEventBuildingComponent->communityEventBuildingDescription()
                                           : nullptr;
}

bool CommunityEventBuilding::IsUnlocked() const {
    const CommunityEventBuildingDescription* description = communityEventBuildingDescription();
    return !description || description->IsUnlockedFor(MainController::GetCurrentlyViewedPlayer());
}

void CommunityEventBuilding::ShowLook(const std::string& prefab) {
    Building* building = GetBuilding();
    if (!building) {
        return;
    }
    // An empty name means the building's own prefab, so a description that leaves one of its looks
    // out falls back to the plain one.
    if (prefab.empty()) {
        building->RefreshBuildingPrefab();
    } else {
        building->SetBuildingPrefab(prefab);
    }
}

void CommunityEventBuilding::RefreshBuilding() {
    // Drops the wait set by an earlier refresh before any early return, so at most one is pending,
    // and a locked board or one with no event ahead keeps none.
    StopAllTasks();
    const CommunityEventBuildingDescription* description = communityEventBuildingDescription();
    const CommunityEventManager* manager = CommunityEventManager::Instance();
    if (!description || !manager) {
        return;
    }
    if (!IsUnlocked()) {
        ShowLook(description->lockedPrefab);
        return;
    }
    const DateTime now = NowUtc();
    if (const CommunityEventDescription* active = manager->GetActiveCommunityEventDescription()) {
        ShowLook(description->activePrefab);
        if (const std::optional<DateTime> end = active->times->GetActiveEndDateTime(now)) {
            StartTask(RefreshAt(*end));
        }
        return;
    }
    const std::optional<DateTime> start = manager->GetNextCommunityEventStartTime();
    if (!start) {
        ShowLook("");
        return;
    }
    // Say the next event starts in 72 hours and the coming-soon time lies 48 hours before it. The
    // plain look is shown with a wait of 24 hours; that refresh shows the preparing look and waits
    // the other 48, and the one after finds the event active.
    const DateTime comingSoon = CommunityEventManager::GetComingSoonTimeFromActiveTime(*start);
    // Equality counts as coming soon, as the task waits for exactly this time and would otherwise
    // wait for it again.
    if (now >= comingSoon) {
        ShowLook(description->preparePrefab);
        StartTask(RefreshAt(*start));
    } else {
        ShowLook("");
        StartTask(RefreshAt(comingSoon));
    }
}

Task CommunityEventBuilding::RefreshAt(DateTime time) {
    co_await DateTimeManager::WaitUntilDateTimeUtc(time);
    RefreshBuilding();
}

void CommunityEventBuildingLocal::OnStarted() {
    if (!LoadOnStart()) {
        return;
    }
    // Only a board that is still locked needs to hear of new levels; OnLevelUpdated ends the
    // subscription once it unlocks.
    if (!IsUnlocked()) {
        MainController::GetLocalPlayer()->LevelUpdated.Subscribe(this, &CommunityEventBuildingLocal::OnLevelUpdated);
    }
    RefreshBuilding();
}

void CommunityEventBuildingLocal::OnDestroyed() {
    // The subscription points at this board, so it has to end with it.
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LevelUpdated.UnsubscribeAll(this);
    }
}

void CommunityEventBuildingLocal::OnLevelUpdated() {
    if (!IsUnlocked()) {
        return;
    }
    MainController::GetLocalPlayer()->LevelUpdated.UnsubscribeAll(this);
    RefreshBuilding();
    CommunityEventManager* manager = CommunityEventManager::Instance();
    const CommunityEventDescription* active = manager ? manager->GetActiveCommunityEventDescription() : nullptr;
    // The board can unlock before any order does. With orders from levels 12 and 15, a board that
    // unlocks at 12 may queue the event; one that unlocks at 11 queues nothing and leaves the
    // start to a tap.
    if (manager && active && manager->ShouldAutoStartCommunityEvent() &&
        active->IsAnyOrderUnlocked(MainController::GetLocalPlayer()->LevelNumber())) {
        manager->QueueStartCommunityEvent();
    }
}

bool CommunityEventBuildingLocal::StartCommunityEventStartTutorial() {
    const CommunityEventBuildingDescription* description = communityEventBuildingDescription();
    ScriptManager* scripts = ScriptManager::Instance();
    if (!scripts || !description) {
        return false;
    }
    const int id = description->communityEventStartScriptId;
    const auto* group = DescriptionDatabase::FindDescription<ScriptGroupDescription>(id);
    // A kept group plays once for good; any other at every start.
    return group && group->persist ? scripts->TryStartPersistedScriptGroup(id) : scripts->TryStartScriptGroup(id);
}

// The order of the checks matters: the lock outranks the calendar, a possible start outranks a
// running event, and the upcoming menu takes what is left. The answer is true on every path, even
// without a manager.
bool CommunityEventBuildingLocal::ProcessClick() {
    CommunityEventManager* manager = CommunityEventManager::Instance();
    if (!manager) {
        return true;
    }
    if (!IsUnlocked()) {
        CommunityEventLockedMenu::Create(this);
    } else if (manager->CanStartCommunityEvent()) {
        // A player who has seen the tutorial once goes straight to the menu, which starts the event.
        if (!manager->ShouldAutoStartCommunityEvent() || !StartCommunityEventStartTutorial()) {
            CommunityEventActiveMenu::Create();
        }
    } else if (manager->GetActiveCommunityEventDescription()) {
        CommunityEventActiveMenu::Create();
    } else if (!manager->IsNextCommunityEventComingSoon() && manager->GetPrevActiveCommunityEvent()) {
        // Past results are offered only until the next event is coming soon; from then on the
        // upcoming menu takes over.
        CommunityEventPrevEventMenu::Create();
    } else {
        CommunityEventUpcomingMenu::Create();
    }
    return true;
}

void CommunityEventBuildingVisit::OnStarted() {
    RefreshBuilding();
}

void CommunityEventBuildingActiveIcon::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
}

void CommunityEventBuildingActiveIcon::OnStarted() {
    if (!iconContainer) {
        return;
    }
    // Cleared before the manager is asked, so whatever the template left in the container goes
    // even when no event is active.
    MenuUtils::Clear(iconContainer);
    const CommunityEventManager* manager = CommunityEventManager::Instance();
    if (CommunityEventDescription* active = manager ? manager->GetActiveCommunityEventDescription() : nullptr) {
        active->CreateIcon(iconContainer);
    }
}
