/*
 * Keeps a player's level and experience for one product and carries out the purchase of the next
 * level. Experience is a running total that levelling up doesn't reset, and the level thresholds
 * are totals too. The setters announce real changes through events, while loading and Reset write
 * the fields silently. TryLevelUp ties the rest together: it checks, takes payment, journals,
 * raises the level and then reports.
 */
#include "game/production/products/ProductItem.h"

#include <algorithm>
#include <optional>

#include "game/analytics/AnalyticsEventUtils.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/rewards/Loots.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/ProductionNodes.h"
#include "game/server/saves/BinaryStream.h"

using Parameter = AnalyticsEventParameter;

ProductItem::ProductItem(ProductItemDescription* description)
    : BaseItem(description), productDescription(description) {}

void ProductItem::SetLevelIndex(int index) {
    // Clamped before the comparison, so asking for a level past the last one while already there
    // fires no event.
    index = productDescription->ClampLevelIndex(index);
    if (index != levelIndex) {
        levelIndex = index;
        LevelUpdatedEvent.Fire(this);
    }
}

void ProductItem::SetExp(int value) {
    // With the next threshold at 50, a value of 55 is stored as 50. A later 60 is capped to 50
    // again and fires nothing, so reaching the threshold is announced once. At the last level
    // there is no cap.
    if (const ProductLevelDescription* next = GetNextLevelDescription()) {
        value = std::min(value, next->exp);
    }
    if (value != exp) {
        exp = value;
        ExpUpdatedEvent.Fire(this);
    }
}

void ProductItem::Reset() {
    levelIndex = 0;
    exp = 0;
}

ProductLevelDescription* ProductItem::GetLevelDescription(int index) const {
    const auto& levels = productDescription->levels;
    return index >= 0 && index < std::ssize(levels) ? levels[index].Get() : nullptr;
}

int ProductItem::GetExpToNextLevel() const {
    const ProductLevelDescription* next = GetNextLevelDescription();
    return next && next->exp > exp ? next->exp - exp : 0;
}

// Measured from the current level's threshold: between 10 and 50, an experience of 20 gives 10 /
// 40 = 0.25.
float ProductItem::GetProgressToNextLevel() const {
    const ProductLevelDescription* next = GetNextLevelDescription();
    if (!next) {
        return 0;
    }
    const int start = LevelDescription()->exp;
    // Two levels with the same threshold count as full progress, which also avoids dividing by
    // zero.
    return next->exp == start ? 1 : static_cast<float>(exp - start) / static_cast<float>(next->exp - start);
}

bool ProductItem::HasEnoughExpToLevelUp() const {
    const ProductLevelDescription* next = GetNextLevelDescription();
    return next && exp >= next->exp;
}

bool ProductItem::CanLevelUp() const {
    // The owner is tested first because the cost check dereferences it. Enough experience also
    // implies that a next level exists, so the pointer below needs no test.
    if (!Owner() || !HasEnoughExpToLevelUp()) {
        return false;
    }
    const ProductLevelDescription* next = GetNextLevelDescription();
    return (!next->cost || next->cost->CanAfford(*Owner())) && Requirements::IsSatisfiedNullChecked(next->requirements);
}

bool ProductItem::TryLevelUp() {
    if (!CanLevelUp()) {
        return false;
    }
    // Read before the level is raised, since afterwards the next level would be a different one.
    const CostGroupDescription* cost = GetNextLevelDescription()->cost;
    ZarvoAnalyticsEvent upgradeEvent(AnalyticsEventName::upgradeProduct, Owner());
    std::optional<ZarvoAnalyticsEvent> tokenEvent;
    if (AnalyticsEventUtils::DoesCostContainTokens(cost)) {
        tokenEvent.emplace(AnalyticsEventName::tokenSpend, Owner());
    }
    // The deduction gets the token event if the price contains tokens, otherwise the upgrade
    // event. If it fails, the level stays as it was and neither event is sent.
    if (cost && !cost->TryDeductFromPlayer(*Owner(), tokenEvent ? &*tokenEvent : &upgradeEvent)) {
        return false;
    }

    const IngredientItemDescription* dish = productDescription->GetIngredientItemDescription();
    // Quest progress is reported before journaling because the journal entry includes the rewards
    // that come out of it. A product without an ingredient reports the id 0.
    const LootRewards questRewards =
        ReportTaskAction(*Owner(), QuestTaskAction::LevelUpProduct, {dish ? dish->storageId : 0});
    ValidationManager::Instance()->LevelUpProduct(productDescription->id, Loots::WriteLootsNode(questRewards));
    SetLevelIndex(levelIndex + 1);

    if (tokenEvent) {
        // With tokens in the price, the spending was recorded on the token event, so it is copied
        // to let the upgrade event show it too.
        upgradeEvent.CopyProductsSpentFrom(*tokenEvent);
    }
    const auto type = productDescription->IsEventProduct() ? DeltaDnaOrderType::Event : DeltaDnaOrderType::Regular;
    upgradeEvent.AddParam(Parameter::productMasteryType, EnumName(type));
    // The level has already been raised, so both events carry the level just reached.
    AddLevelParameters(upgradeEvent);
    upgradeEvent.Send();
    if (tokenEvent) {
        tokenEvent->AddParam(Parameter::tokenSpendCategory, "EventProductUpgrade");
        AddLevelParameters(*tokenEvent);
        tokenEvent->Send();
    }
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyMasteryLevelEarned(this);
    }
    return true;
}

void ProductItem::AddLevelParameters(AnalyticsEvent& event) const {
    event.AddParam(Parameter::productLevel, LevelDescription()->Level());
    event.AddParam(Parameter::collectibleName, productDescription->Name());
    const IngredientItemDescription* ingredient = productDescription->GetIngredientItemDescription();
    if (const Description* maker =
            ingredient ? DescriptionDatabase::FindDescription(ingredient->producerId) : nullptr) {
        event.AddParam(Parameter::workstationName, maker->Name());
    }
}

// The order, level and then experience, must match the binary reader below.
void ProductItem::WriteSaveDataImpl(BinaryWriter& writer) {
    writer.WriteInt32(levelIndex);
    writer.WriteInt32(exp);
}

void ProductItem::ReadSaveDataImpl(BinaryReader& reader) {
    // Restores the fields directly, so no listener hears of a load. A negative experience becomes
    // 0, but the cap at the next threshold isn't applied here.
    levelIndex = productDescription->ClampLevelIndex(reader.ReadInt32());
    exp = std::max(reader.ReadInt32(), 0);
}

Ptr<ItemNode> ProductItem::WriteSaveDataImpl() {
    const auto node = Make<ProductItemNode>();
    node->levelIndex = levelIndex;
    node->exp = exp;
    return node;
}

// Follows the same limits as the binary reader, so both formats restore the same state.
void ProductItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto& node = RecordAs<ProductItemNode>(record);
    levelIndex = productDescription->ClampLevelIndex(node.levelIndex);
    exp = std::max(node.exp, 0);
}
