/*
 * Passes a player's action on to his quests, collects the rewards they add, and registers these as
 * pending before returning them.
 */
#include "game/quests/model/QuestTaskAction.h"

#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/model/QuestItem.h"

bool QuestTaskArguments::Equals(std::size_t index, int number) const {
    // Null means a missing index or a value that is no int, so a bool true does not equal 1.
    const int* argument = ValueAt<int>(index);
    return argument && *argument == number;
}

LootRewards ReportTaskAction(LocalPlayer& player, QuestTaskAction action, const QuestTaskArguments& args) {
    LootRewards rewards;
    if (QuestItem* questItem = player.GetQuestItem()) {
        questItem->NotifyTaskAction(action, NowUtc(), rewards, args);
        player.AddPendingLootRewards(rewards);
    }
    return rewards;
}
