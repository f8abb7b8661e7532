/*
 * Fills and opens a one-button message, with or without a countdown written into its text. The
 * countdown's opening goes through the plain one, which first ends any count still running, so one
 * task at a time writes to the label.
 */
#include "game/ui/dialogs/InfoAlert.h"

#include "engine/base/Text.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/time/TimeUtils.h"

void InfoAlert::DeclareFields(Fields& fields) {
    fields.Add("label", label);
    fields.Add("buttonLabel", buttonLabel);
}

void InfoAlert::Show(std::string_view text, std::string_view buttonText) {
    // A count left from an earlier message would overwrite the new text and later close the menu.
    countdown.Stop();
    label->SetText(std::string(text));
    buttonLabel->SetText(std::string(buttonText));
    GetMenuBase()->Activate();
}

void InfoAlert::ShowWithTimeOut(std::string_view textFormat, std::string_view buttonText, float duration,
                                std::function<void()> onTimeOut) {
    Show(textFormat, buttonText);
    // The task runs on after this call, so it gets its own string instead of the caller's view.
    countdown = StartTask(CountDown(std::string(textFormat), duration, std::move(onTimeOut)));
}

Task InfoAlert::CountDown(std::string textFormat, float duration, std::function<void()> onTimeOut) {
    // A duration of 2.5 gives three passes, with 2.5, 1.5 and 0.5 left; zero or less goes back
    // without waiting.
    for (; duration > 0; --duration) {
        const std::string timeLeft =
            Utils::TimeUtils::GetTimeStringInHoursOrMinutesOrSeconds(duration, Utils::TimeUnitStringFormat::Normal);
        label->SetText(ReplaceAll(textFormat, "{0}", timeLeft));
        co_await Seconds(1);
    }
    GetMenuBase()->BackToPreviousMenu();
    if (onTimeOut) {
        onTimeOut();
    }
}
