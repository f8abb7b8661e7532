/*
 * Keeps at most one advent calendar running, by means of a single task. OnStarted takes up a
 * calendar that the player already holds, then RunCalendars alternates between waiting for its end
 * and looking for the next. activeItem steers the loop: while it is set there is a calendar to
 * show and end, and while it is null the loop starts one or sleeps until a window opens. The info
 * button reads the same item through the singleton.
 */
#include "game/promotions/calendar/AdventCalendarManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "game/foundation/components/OnClickProxy.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/items/LocalPlayer.h"
#include "game/promotions/calendar/AdventCalendarGift.h"
#include "game/promotions/calendar/AdventCalendarItem.h"
#include "game/ui/menus/UIController.h"

void AdventCalendarManager::OnStarted() {
    LocalPlayer* local = MainController::GetLocalPlayer();
    // While another player is on view no task starts, so this manager neither starts nor ends a
    // calendar then.
    if (!local || MainController::GetCurrentlyViewedPlayer() != local) {
        return;
    }
    activeItem = local->FindItemWithType<AdventCalendarItem>();
    StartTask(RunCalendars());
}

void AdventCalendarManager::OnDestroyed() {
    RemoveInstance();
}

Task AdventCalendarManager::RunCalendars() {
    while (true) {
        if (activeItem) {
            // A calendar taken over from the player may have run out already; it is then ended
            // without its object being put into the world.
            if (!activeItem->IsExpired(NowUtc())) {
                CreateCalendarObject();
                co_await DateTimeManager::WaitUntilDateTimeUtc(activeItem->GetExpireTime());
            }
            Expire();
            continue;
        }
        if (TryStartCalendar()) {
            continue;
        }
        const std::optional<DateTime> next = NextCalendarStart();
        // No window lies ahead, so the task ends and the search is not repeated until OnStarted
        // runs again.
        if (!next) {
            co_return;
        }
        co_await DateTimeManager::WaitUntilDateTimeUtc(*next);
    }
}

bool AdventCalendarManager::TryStartCalendar() {
    const DateTime now = NowUtc();
    // The first calendar with an open window wins. If two overlap, the other gets its turn only if
    // its window is still open once the first has ended.
    for (AdventCalendarDescription* calendar : DescriptionDatabase::FindDescriptions<AdventCalendarDescription>()) {
        if (calendar->times && calendar->times->GetActiveTime(now)) {
            activeItem = As<AdventCalendarItem>(calendar->CreateAdventCalendarItem());
            activeItem->Start(now, *MainController::GetLocalPlayer());
            return true;
        }
    }
    return false;
}

std::optional<DateTime> AdventCalendarManager::NextCalendarStart() {
    const DateTime now = NowUtc();
    std::optional<DateTime> earliest;
    for (AdventCalendarDescription* calendar : DescriptionDatabase::FindDescriptions<AdventCalendarDescription>()) {
        const std::optional<DateTime> start =
            calendar->times ? calendar->times->GetUpcomingStartDateTime(now) : std::nullopt;
        if (start && (!earliest || *start < *earliest)) {
            earliest = start;
        }
    }
    return earliest;
}

void AdventCalendarManager::CreateCalendarObject() {
    AdventCalendarDescription& description = *activeItem->adventCalendarDescription;
    Destroy(activeGameObject);
    activeGameObject = Utils::SceneObjectUtils::InstantiateSceneObject(description.prefab, nullptr);
    // Without an object the calendar still runs, and RunCalendars still waits for its end.
    if (!activeGameObject) {
        return;
    }
    // Inactive boxes are included, so one that is hidden at first still gets its gift. A box whose
    // number is not in the data is left without one.
    for (AdventCalendarGift* box : activeGameObject->GetAllInChildren<AdventCalendarGift>(Inactive::Include)) {
        if (AdventCalendarGiftDescription* gift = description.FindGiftDescription(box->giftId)) {
            box->SetGift(activeItem, gift);
        }
    }
}

void AdventCalendarManager::Expire() {
    activeItem->End();
    // End needs the item, so it is cleared afterwards. The null is what sends RunCalendars on to
    // look for another calendar.
    activeItem = nullptr;
    Destroy(activeGameObject);
    activeGameObject = nullptr;
}

void ShowAdventCalendarInfoMenuButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &ShowAdventCalendarInfoMenuButton::OnClick);
    fields.Operation("OnClickThrough", &ShowAdventCalendarInfoMenuButton::OnClickThrough);
}

bool ShowAdventCalendarInfoMenuButton::TryShowInfoMenu() {
    const AdventCalendarManager* manager = AdventCalendarManager::Instance();
    const AdventCalendarItem* item = manager ? manager->ActiveItem() : nullptr;
    if (!item || item->adventCalendarDescription->infoMenuPrefab.empty()) {
        return false;
    }
    UIController::Instance()->CreateMenu(item->adventCalendarDescription->infoMenuPrefab);
    return true;
}

void ShowAdventCalendarInfoMenuButton::OnClick() {
    TryShowInfoMenu();
}

void ShowAdventCalendarInfoMenuButton::OnClickThrough(OnClickResult* result) {
    if (!result->processed) {
        // The tap counts as handled only if a menu was opened; otherwise it stays open to other
        // handlers.
        result->processed = TryShowInfoMenu();
    }
}
