/*
 * Keeps the points earned by helping and trades a full bar for one reward. TryClaimReward makes
 * its checks and rolls before it changes anything, then starts the cooldown, resets the points,
 * credits the reward, journals it and tells the listeners. Points and cooldown are saved together,
 * while the limits and the possible rewards come from the description.
 */
#include "game/social/help/HelpExpItem.h"

#include "game/analytics/AnalyticsEventName.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/Appointment.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/items/LocalPlayer.h"
#include "game/items/loot/LootSubEntryDescription.h"
#include "game/items/loot/LootSubEntryItemDescription.h"
#include "game/items/rewards/Loots.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/quests/GameEventManager.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/ItemNodes.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/SocialNodes.h"

void HelpExpItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("points", points, 0);
    fields.Attribute("reviveTreePoints", reviveTreePoints, 0);
    fields.Attribute("helpFoodTruckOrderPoints", helpFoodTruckOrderPoints, 0);
    fields.Seconds("cooldownDuration", cooldownDurationSeconds);
    fields.Kinds<LootSubEntryXmlToTypeMappings>("rewards", lootSubEntries);
}

Ptr<Item::BaseItem> HelpExpItemDescription::CreateItem() {
    return Make<HelpExpItem>(this);
}

// The cooldown exists from the start, so it can be queried before any claim and filled in place by
// a saved record.
HelpExpItem::HelpExpItem(ItemDescription* description) : BaseItem(description), cooldown(Make<Item::Appointment>()) {}

HelpExpItemDescription* HelpExpItem::GetHelpExpItemDescription() const {
    return As<HelpExpItemDescription>(description.Get());
}

// True before the first claim and again once the cooldown has run out. `points` is public and
// nothing here enforces this, so code that adds points has to ask first.
bool HelpExpItem::CanAddPoints(DateTime now) const {
    return !cooldown->HasStarted() || cooldown->IsCompleted(now);
}

// Reaching the limit is enough: with a limit of 100, 99 points fail and 100 pass. Without a
// description it is false, which also covers the unchecked uses of the description in a claim.
bool HelpExpItem::CanClaimReward() const {
    const HelpExpItemDescription* table = GetHelpExpItemDescription();
    return table && points >= table->points;
}

// Only ingredients are held back by level: one that requires level 12 is left out at level 11 and
// kept at 12, while other rewards are candidates at every level. Without an owner the level counts
// as 0. Null when no candidate is left.
Ptr<LootReward> HelpExpItem::RollReward() const {
    const int level = Owner() ? Owner()->LevelNumber() : 0;
    std::vector<Ptr<LootSubEntryDescription>> candidates;
    for (const Ptr<LootSubEntryDescription>& candidate : GetHelpExpItemDescription()->lootSubEntries) {
        const auto* item = As<LootSubEntryItemDescription>(candidate);
        const auto* ingredient = item ? As<IngredientItemDescription>(item->GetItemDescription()) : nullptr;
        if (!ingredient || ingredient->GetLevelRequirement() <= level) {
            candidates.push_back(candidate);
        }
    }
    return candidates.empty() ? nullptr : LootSubEntryGroupDescription(candidates).CreateLootReward();
}

bool HelpExpItem::TryClaimReward(DateTime now, LootRewards& rewards) {
    rewards.clear();
    LocalPlayer* player = Owner();
    if (!player || !CanClaimReward()) {
        return false;
    }
    // Without a reward that suits the player's level the bar stays full, and a later claim tries again.
    const Ptr<LootReward> reward = RollReward();
    if (!reward || !reward->IsValid(*player)) {
        return false;
    }
    cooldown->Start(now, static_cast<float>(GetHelpExpItemDescription()->cooldownDurationSeconds));
    // Points above the limit are lost: 130 of 100 also goes back to 0.
    points = 0;
    ZarvoAnalyticsEvent event(AnalyticsEventName::collectHelpBarReward, player);
    rewards = Make<Loots>(LootRewards{reward})->AddPendingRewardsToPlayer(*player, &event);
    event.Send();
    // Journals the very reward that was credited, not a second roll. The list is made with one
    // reward, so the front is that one.
    ValidationManager::Instance()->ClaimHelpReward(Loots::WriteLootsNode({reward})->rewards.front());

    // Comes after the changes, so that listeners find the points at 0 and the cooldown running.
    HelpRewardClaimedEvent.Fire();
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyHelpRewardClaimed(this);
    }
    return true;
}

Ptr<ItemNode> HelpExpItem::WriteSaveDataImpl() {
    const auto node = Make<HelpExpItemNode>();
    node->cooldown = cooldown->WriteNode();
    node->points = points;
    return node;
}

void HelpExpItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto* node = As<HelpExpItemNode>(&record);
    if (!node) {
        return;
    }
    points = node->points;
    // A record without a cooldown still restores the points and leaves the present cooldown alone.
    if (node->cooldown) {
        cooldown->ReadNode(node->cooldown);
    }
}
