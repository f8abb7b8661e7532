/*
 * Two badges: one rewrites an appointment's time left each frame until its show duration is over,
 * the other offers its own removal as a named operation.
 */
#include "game/ui/dialogs/InfoPanels.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/Appointment.h"

void AppointmentInfoPanel::DeclareFields(Fields& fields) {
    fields.Add("showDuration", showDuration);
    fields.Add("timeLabel", timeLabel);
}

void AppointmentInfoPanel::SetAppointment(Item::Appointment* timer) {
    appointment = timer;
    ShowTimeLeft();
}

void AppointmentInfoPanel::OnStarted() {
    ShowTimeLeft();
    Utils::SceneObjectUtils::Bounce(Object());
    // The duration is read once, here, so a change after the start has no effect.
    DestroyAfter(Object(), showDuration);
}

void AppointmentInfoPanel::ShowTimeLeft() {
    // Frames may pass before an appointment is set; the label then keeps its text.
    if (appointment) {
        timeLabel->SetText(Utils::TimeUtils::GetTimeStringInHoursOrMinutesOrSeconds(
            appointment->GetTimeLeft(NowUtc()), Utils::TimeUnitStringFormat::Normal));
    }
}

void HelpInfoPanel::DeclareFields(Fields& fields) {
    fields.Operation("Destroy", &HelpInfoPanel::Destroy);
}

// The leading :: is needed, since this method's name hides the free function.
void HelpInfoPanel::Destroy() {
    ::Destroy(Object());
}
