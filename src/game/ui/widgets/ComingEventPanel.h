#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

class Label;

/// What a menu says between two runs of its event: the name of the one that comes next, as the menu's title, and the
/// day and hour at which it opens, in the player's own time. The countdown to it stays with the menu's own code.
class ComingEventPanel : public Component {
public:
    static constexpr const char* DEFAULT_WHEN_TEXT = "ComingEventOpens";

    /// The day and hour of a start in that text, "Opens on Wednesday, June 4 at 10:00" in the default one.
    static std::string OpeningText(DateTime startUtc, const std::string& textId = DEFAULT_WHEN_TEXT);

    /// Without a name the title stays as it is, and without a start, when nothing is planned, the day is hidden.
    void Show(const std::string& eventName, std::optional<DateTime> startUtc);

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> titleLabel;
    Ref<Label> whenLabel;
    /// With the placeholders "weekday", "date" and "time".
    std::string whenText = DEFAULT_WHEN_TEXT;
};
