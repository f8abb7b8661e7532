/*
 * Keeps a countdown badge in step with the works it is linked to, by recomputing the time left at
 * the start and on each frame. The text is set first, and the widths of the bubble and the badge
 * then follow from it.
 */
#include "game/world/buildings/buildable/BuildableBuildingInfoPanel.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/world/buildings/buildable/BuildableBuilding.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

namespace {

constexpr int kTimeUnitCount = 3;

}  // namespace

void BuildableBuildingInfoPanel::DeclareFields(Fields& fields) {
    fields.Add("timeLabel", timeLabel);
    fields.Add("bubble", bubble);
    fields.Add("room", room);
}

void BuildableBuildingInfoPanel::Refresh() {
    // A building that is gone counts as no time left, so the badge removes itself instead of
    // reading through an empty reference.
    const float secondsLeft =
        buildableBuilding ? buildableBuilding->buildableBuildingComponent->GetBuildingTimeLeft(NowUtc()) : 0;
    if (secondsLeft <= 0) {
        Destroy(Object());
        return;
    }
    timeLabel->SetText(TimeFormatUtils::FormatTime(secondsLeft, kTimeUnitCount, /*includeTrailingZeros=*/true,
                                                   /*includeSeconds=*/true,
                                                   Utils::TimeUnitStringFormat::OneLetterAbbreviation));
    if (bubble) {
        // The label is measured after its text is set, so the width fits the new figures: a room
        // of 40 and a label of 85 give 125.
        bubble->SetWidth(room + timeLabel->Width());
        // Its collider follows its widget: the badge takes a tap where the bubble is drawn, and nowhere beside.
        if (Widget* badge = Object()->Get<Widget>()) {
            badge->SetWidth(bubble->Width());
        }
    }
}
