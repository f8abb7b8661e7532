/*
 * Helpers that the quest menus share: they fill a grid with a quest's rewards, put its actor into
 * a container and build texts with a name or a time in them. The text helpers work in two steps,
 * first setting a temporary replacement and then fetching the text that uses it, so the order of
 * the two calls matters.
 */
#include "game/quests/menus/QuestMenuUtils.h"

#include "engine/templates/Template.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/avatars/PuppetUtils.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/loot/LootDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/quests/model/QuestDescription.h"
#include "game/quests/scripts/ScriptGroupDescription.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/notifications/RewardEntry.h"

namespace Texts = Utils::LocalizationUtils;

namespace QuestMenuUtils {

void CreateQuestRewardEntries(const QuestDescription& questDescription, const Template& rewardPrefab,
                              LayoutGrid& rewardGrid) {
    // Cleared before the loot is looked up, so a quest with no loot table ends with an empty grid
    // and not with the rewards of the quest shown before.
    MenuUtils::Clear(rewardGrid.Object());
    const LootDescription* table = questDescription.loot ? questDescription.loot->GetLootDescription() : nullptr;
    if (!table) {
        return;
    }
    for (LootReward* reward : table->CreateLootRewards()) {
        if (reward && IsDisplayableReward(reward)) {
            auto* entry = Instantiate(rewardPrefab, rewardGrid.Object())->Get<RewardEntry>();
            entry->SetReward(reward, std::to_string(reward->GetCount()));
        }
    }
    rewardGrid.Reposition();
}

bool IsDisplayableReward(const LootReward* reward) {
    const auto* item = As<const LootItemReward>(reward);
    // A reward that isn't an item passes at once; an item is turned down only when its description
    // is a script group.
    return !item || !As<ScriptGroupDescription>(item->itemDescription);
}

SceneObject* CreateAvatar(const Template& avatarPrefab, SceneObject* container, int actorId,
                          std::string_view animation) {
    SceneObject* avatar = PuppetUtils::CreateAvatar(avatarPrefab, container, actorId);
    PuppetUtils::PlayAnimationTrigger(avatar, animation);
    MenuUtils::SetUILayer(avatar);
    return avatar;
}

std::string TextWithPlayerName(std::string_view textId) {
    // A player without a first name gets an empty replacement, so the lookup still has a value for
    // "name".
    Texts::SetTempReplacementText("name", MainController::GetLocalPlayer()->GetFirstName().value_or(""));
    return Texts::Get(textId);
}

std::string TextWithTime(std::string_view textId, float seconds, bool includeTrailingZeros) {
    constexpr int kMostUnits = 3;
    Texts::SetTempReplacementText(
        "time", TimeFormatUtils::FormatTime(seconds, kMostUnits, includeTrailingZeros, /*includeSeconds=*/true,
                                            Utils::TimeUnitStringFormat::OneLetterAbbreviation));
    return Texts::Get(textId);
}

}  // namespace QuestMenuUtils
