/*
 * Runs the skip dialog of a timer, from showing it to closing it when the time is up. The longer
 * Show overloads call the shorter ones first, which reset the name and the icon, and then write
 * their own over them. After that OnFrame keeps the countdown and the price current. The cancel
 * callback is reached through Close, after the menu has gone back.
 */
#include "game/ui/dialogs/AppointmentSkipMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/items/Appointment.h"
#include "game/items/BaseItem.h"
#include "game/items/ItemDescription.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

constexpr int kTimeUnitCount = 3;
constexpr int kIconQueueOffset = 1;

}  // namespace

void AppointmentSkipMenu::DeclareFields(Fields& fields) {
    SkipMenu::DeclareFields(fields);
    fields.Add("nameLabel", nameLabel);
    fields.Add("timeLabel", timeLabel);
    fields.Add("iconContainer", iconContainer);
    fields.Add("defaultIcon", defaultIcon);
}

void AppointmentSkipMenu::Show(Item::Appointment* timer, Callback skip, Callback cancel) {
    appointment = timer;
    // Forgets the last timer's count. Otherwise a new timer with the same seconds left would be
    // taken for unchanged.
    prevSecondsLeft.reset();
    SkipMenu::Show(appointment->GetSkipCost(NowUtc()), std::move(skip), std::move(cancel));
    MenuUtils::SetText(nameLabel, "");
    MenuUtils::Clear(iconContainer);
    MenuUtils::SetActive(defaultIcon, true);
    // A timer that has already run out closes the dialog from here.
    RefreshTimeLeft();
}

void AppointmentSkipMenu::Show(Item::Appointment* timer, std::string_view name, Callback skip, Callback cancel) {
    Show(timer, std::move(skip), std::move(cancel));
    MenuUtils::SetText(nameLabel, name);
}

void AppointmentSkipMenu::Show(Item::Appointment* timer, ItemDescription* description, Callback skip, Callback cancel,
                               Item::BaseItem* item) {
    Show(timer, Utils::LocalizationUtils::Get(description->Name()), std::move(skip), std::move(cancel));
    // If no icon can be made, the default one set by the inner Show stays up.
    if (SceneObject* icon = item ? item->CreateIcon(iconContainer) : description->CreateIcon(iconContainer)) {
        MenuUtils::SetActive(defaultIcon, false);
        MenuUtils::SetUILayer(icon);
        StartTask(MenuUtils::SyncRenderQueueFromUIPanel(icon, kIconQueueOffset));
    }
}

void AppointmentSkipMenu::Close() {
    GetMenuBase()->BackToPreviousMenu();
    Cancel();
}

void AppointmentSkipMenu::OnFrame() {
    if (!appointment) {
        Close();
        return;
    }
    RefreshTimeLeft();
    CostDescription* cost = appointment->GetSkipCost(NowUtc());
    // The descriptions are compared by identity, so the price is redrawn only when the timer hands
    // out another one. When it gives none, the last price stays.
    if (cost && cost != Cost()) {
        SetCost(cost);
    }
}

void AppointmentSkipMenu::OnDisabled() {
    // The callbacks stay, since Close hides before it cancels.
    MenuUtils::Clear(iconContainer);
}

void AppointmentSkipMenu::RefreshTimeLeft() {
    // Rounded up, so 0.2 seconds left still shows as 1, and the dialog closes only when nothing is
    // left.
    const int seconds = CeilToInt(appointment->GetTimeLeft(NowUtc()));
    // An empty prevSecondsLeft equals no number, so the first call after a Show always goes on.
    // Later calls within the same second stop here, which spares formatting the text on every
    // frame.
    if (seconds == prevSecondsLeft) {
        return;
    }
    prevSecondsLeft = seconds;
    if (seconds < 1) {
        Close();
        return;
    }
    timeLabel->SetText(TimeFormatUtils::FormatTime(static_cast<float>(seconds), kTimeUnitCount,
                                                   /*includeTrailingZeros=*/true, /*includeSeconds=*/true,
                                                   Utils::TimeUnitStringFormat::OneLetterAbbreviation));
}
