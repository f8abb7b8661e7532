/*
 * Helpers that the bingo menus share for finding the running event, building order cards, writing
 * countdowns and event texts, and listing milestone rewards. They keep no state of their own:
 * ShowCountdown leaves the last shown second with its caller, and the others work from the event
 * item, template or rewards handed to them.
 */
#include "game/events/bingo/menus/BingoMenuUtils.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/events/bingo/BingoEventItem.h"
#include "game/events/bingo/BingoEventManager.h"
#include "game/events/bingo/menus/BingoEventOrderMenus.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/drops/MysteryBox.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/world/catalogue/ShopItemDescription.h"

namespace BingoMenuUtils {

BingoEventItem* ActiveItem() {
    const BingoEventManager* manager = BingoEventManager::Instance();
    // Also null while there is no manager, so callers need only one check.
    return manager ? manager->activeBingoEventItem.Get() : nullptr;
}

BingoEventOrderEntry* CreateOrderCard(const Template& cardTemplate, SceneObject* grid, BingoEventOrderIngredient* order,
                                      int cell) {
    SceneObject* card = MenuUtils::CreateFromTemplate(cardTemplate, grid);
    auto* entry = card->GetInChildren<BingoEventOrderEntry>(Inactive::Include);
    entry->SetBingoEventOrderEntry(order);
    // Two digits keep text order equal to cell order: "07" sorts before "10", where a plain "7"
    // would come after it.
    card->SetName(fmt::format("{:02}", cell));
    return entry;
}

std::string FormatCountdown(float seconds) {
    return TimeFormatUtils::FormatCountdown(seconds);
}

void ShowCountdown(Label* label, float secondsLeft, int& shown) {
    const int seconds = TimeFormatUtils::CountdownSeconds(secondsLeft);
    if (seconds == shown) {
        return;
    }
    shown = seconds;
    // Formats the rounded seconds and not the raw value, so the text always agrees with what
    // `shown` holds.
    MenuUtils::SetText(label, FormatCountdown(static_cast<float>(seconds)));
}

void SetEventText(Label* label, const BingoEventItem* item, const char* textId) {
    if (const BingoEventItemDescription* event = item ? item->bingoEventItemDescription() : nullptr) {
        // Must be set before the text is fetched below, which is where the name is filled in.
        // Without an event no replacement is set.
        Utils::LocalizationUtils::SetTempReplacementText("event", Utils::LocalizationUtils::Get(event->Name()));
    }
    MenuUtils::SetText(label, Utils::LocalizationUtils::Get(textId));
}

// An unknown level, a missing box and a box without buckets all give an empty list.
std::vector<Ptr<LootReward>> GetMilestoneRewards(const BingoEventItem& item, int level) {
    const BingoEventItemDescription* event = item.bingoEventItemDescription();
    const BingoEventLevelDescription* levelDescription = event ? event->GetLevelDescription(level) : nullptr;
    const auto* box =
        levelDescription
            ? DescriptionDatabase::FindDescription<MysteryBoxItemDescription>(levelDescription->mysteryBoxId)
            : nullptr;
    if (!box || box->buckets.empty()) {
        return {};
    }
    // Only the first bucket counts; any further buckets of the box are ignored.
    std::vector<Ptr<LootReward>> rewards = box->buckets.front()->CreateAllLootRewards();
    // Which boosts are surplus depends on the player, so without one the rewards stay unconverted.
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        BingoEventItem::ConvertExceedingBoostRewardsIntoCoins(rewards, *player);
    }
    return rewards;
}

// Stops at the first match; an empty list gives false.
bool HasShopItemReward(const std::vector<Ptr<LootReward>>& rewards) {
    for (const LootReward* reward : rewards) {
        const auto* item = As<LootItemReward>(reward);
        if (item && As<ShopItemDescription>(item->itemDescription)) {
            return true;
        }
    }
    return false;
}

}  // namespace BingoMenuUtils
