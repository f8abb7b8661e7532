/*
 * Rewrites the label once a second from the clock until the quest expires.
 */
#include "game/quests/menus/QuestTimeLeftLabel.h"

#include <algorithm>

#include "engine/widgets/Label.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/quests/menus/QuestMenuUtils.h"
#include "game/quests/model/Quest.h"

void QuestTimeLeftLabel::SetQuest(const Quest& quest, std::string timeLeftTextId) {
    // Ends the countdown of an earlier quest, which would otherwise keep writing to the same
    // label.
    StopAllTasks();
    const std::optional<DateTime> expiry = quest.GetExpireTime();
    SetActive(expiry.has_value());
    if (expiry) {
        StartTask(CountDown(*expiry, std::move(timeLeftTextId)));
    }
}

Task QuestTimeLeftLabel::CountDown(DateTime expiry, std::string textId) {
    while (true) {
        // Clamped at zero, so a late tick shows zero and ends the loop instead of going negative.
        const float seconds = std::max(static_cast<float>((expiry - NowUtc()).TotalSeconds()), 0.0f);
        Object()->Get<Label>()->SetText(QuestMenuUtils::TextWithTime(textId, seconds, /*includeTrailingZeros=*/true));
        if (seconds == 0) {
            co_return;
        }
        co_await Seconds(1);
    }
}
