#pragma once

#include <optional>

#include "engine/base/DateTime.h"
#include "engine/tasks/Task.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class AdventCalendarItem;
struct OnClickResult;

/// Runs the advent calendars of the game data on the player's own world: it starts one when its window opens, puts
/// its object into the world, and ends it when the window closes. It stands in the scene "main".
class AdventCalendarManager : public Utils::SingletonBehaviour<AdventCalendarManager> {
public:
    void OnStarted() override;
    void OnDestroyed() override;

    /// Null while no calendar runs.
    AdventCalendarItem* ActiveItem() const { return activeItem; }
    SceneObject* ActiveGameObject() const { return activeGameObject ? activeGameObject.Get() : nullptr; }

private:
    Task RunCalendars();
    void CreateCalendarObject();
    void Expire();
    /// Starts the calendar whose window is open now; false when there is none.
    bool TryStartCalendar();
    static std::optional<DateTime> NextCalendarStart();

    Ptr<AdventCalendarItem> activeItem;
    Ref<SceneObject> activeGameObject;
};

/// Opens the running calendar's information menu, from a tap in the world or on a button.
class ShowAdventCalendarInfoMenuButton : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnClick();
    void OnClickThrough(OnClickResult* result);

private:
    /// False while no calendar runs.
    static bool TryShowInfoMenu();
};
