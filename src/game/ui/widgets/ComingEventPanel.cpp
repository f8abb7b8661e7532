/*
 * Fills a panel that announces an event with its name and its opening time, given in UTC and shown
 * in the player's local time.
 */
#include "game/ui/widgets/ComingEventPanel.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/localisation/LocalizationUtils.h"

namespace Texts = Utils::LocalizationUtils;

void ComingEventPanel::DeclareFields(Fields& fields) {
    fields.Add("titleLabel", titleLabel);
    fields.Add("whenLabel", whenLabel);
    fields.Add("whenText", whenText);
}

std::string ComingEventPanel::OpeningText(DateTime startUtc, const std::string& textId) {
    const DateTime local = startUtc.ToLocal();
    Texts::SetTempReplacementText("month", Texts::Get("Month" + std::to_string(local.Month())));
    Texts::SetTempReplacementText("day", local.Day());
    // The date is a text of its own, built from month and day, so those two must be set before it
    // is fetched. The result then goes into the final text as one piece.
    const std::string date = Texts::Get("Date");
    Texts::SetTempReplacementText("weekday", Texts::Get("Weekday" + std::to_string(static_cast<int>(local.Weekday()))));
    Texts::SetTempReplacementText("date", date);
    // Both parts are padded to two digits: five past nine is 09:05.
    Texts::SetTempReplacementText("time", fmt::format("{:02}:{:02}", local.Hour(), local.Minute()));
    return Texts::Get(textId);
}

void ComingEventPanel::Show(const std::string& eventName, std::optional<DateTime> startUtc) {
    // An empty name leaves the title as it was.
    if (titleLabel && !eventName.empty()) {
        titleLabel->SetText(eventName);
    }
    if (!whenLabel) {
        return;
    }
    // Without a start time the label is hidden, so no old time stays visible.
    whenLabel->Object()->SetActive(startUtc.has_value());
    if (startUtc) {
        whenLabel->SetText(OpeningText(*startUtc, whenText));
    }
}
