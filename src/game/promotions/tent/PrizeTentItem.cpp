/*
 * Holds the prize tent's offers from the game data and the player's state for them: the box items
 * opened so far and the ids already viewed. An offer is claimable while its requirements hold and
 * its time frame is active. TryClaimMysteryBox() checks the offer, takes the price, draws from the
 * box, records the purchase with ValidationManager and then grants the rewards. Box items are
 * created on first use and saved with the tent, so their state carries over to the next session.
 */
#include "game/promotions/tent/PrizeTentItem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/analytics/AnalyticsEventParameter.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementContext.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/drops/MysteryBox.h"
#include "game/items/loot/BucketLootDescription.h"
#include "game/items/rewards/Loots.h"
#include "game/quests/GameEventManager.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/PromotionNodes.h"
#include "game/server/records/RandomRewardNodes.h"
#include "game/social/chat/stickers/ChatStickerBoxItem.h"
#include "game/social/chat/stickers/LootChatStickerBoxReward.h"

namespace {

constexpr int kHexDigits = 6;
constexpr double kSecondsPerDay = 24 * 60 * 60;
constexpr double kHundredths = 100;

// Accepts exactly six hex digits and gives no colour for anything else. "FF8000" parses to
// 0xFF8000, while "#FF8000" fails on its seven characters.
std::optional<Color> ParseHexColor(const std::string& text) {
    if (text.size() != kHexDigits || !std::ranges::all_of(text, [](char c) { return std::isxdigit(c) != 0; })) {
        return std::nullopt;
    }
    return Color::FromRgb(static_cast<std::uint32_t>(std::strtoul(text.c_str(), nullptr, 16)));
}

}  // namespace

void PrizeTentMysteryBoxDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("mysteryBoxId", mysteryBoxDescriptionLoader);
    fields.Attribute("shopOrder", shopOrder);
    fields.Child("cost", cost);
    fields.Child("requirements", requirements);
    fields.Child("times", times);
    fields.Attribute("description", description, DEFAULT_DESCRIPTION);
    fields.Attribute("backgroundColor", backgroundColorText);
    fields.Attribute("hideDisplayCount", hideDisplayCount, true);
    // The colour is derived from the text just read, so it is worked out on reading alone.
    if (fields.IsReading()) {
        // An entry without a colour that can be read is left white.
        backgroundColor = ParseHexColor(backgroundColorText).value_or(Color::White());
    }
}

// Null when the loaded description is missing or is not a mystery box, so callers have to check
// it.
MysteryBoxItemDescription* PrizeTentMysteryBoxDescription::mysteryBoxItemDescription() const {
    return As<MysteryBoxItemDescription>(mysteryBoxDescriptionLoader.GetDescription());
}

bool PrizeTentMysteryBoxDescription::AreRequirementsSatisfied(const Requirements::RequirementContext* context) const {
    return !requirements || requirements->IsSatisfied(context);
}

// An offer without times does not expire. One with times counts as expired whenever no frame is
// active, which includes the time before its first frame.
bool PrizeTentMysteryBoxDescription::IsExpired(DateTime now) const {
    return times && !times->GetActiveTimeFrame(now);
}

bool PrizeTentMysteryBoxDescription::AreRewardsExhaustible() const {
    const MysteryBoxItemDescription* box = mysteryBoxItemDescription();
    return box && box->AreRewardsExhaustible();
}

// Gives the time to the end of the active frame as a fraction: 129600 seconds are 1.5 days. Empty
// when there are no times or no active end.
std::optional<float> PrizeTentMysteryBoxDescription::GetTimeLeftInDays(DateTime now) const {
    const std::optional<DateTime> end = times ? times->GetActiveEndDateTime(now) : std::nullopt;
    if (!end) {
        return std::nullopt;
    }
    return static_cast<float>((*end - now).TotalSeconds() / kSecondsPerDay);
}

void PrizeTentItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Children("mysteryBox", mysteryBoxes);
}

Ptr<Item::BaseItem> PrizeTentItemDescription::CreateItem() {
    return CreatePrizeTentItem();
}

Ptr<Item::BaseItem> PrizeTentItemDescription::CreatePrizeTentItem() {
    return Make<PrizeTentItem>(this);
}

// Yields one entry for each offer in order, null where the offer has no times.
std::vector<Ptr<TimeGroupDescription>> PrizeTentItemDescription::GetTimeGroupDescriptions() const {
    std::vector<Ptr<TimeGroupDescription>> groups;
    for (const PrizeTentMysteryBoxDescription* offer : mysteryBoxes) {
        groups.push_back(offer->times);
    }
    return groups;
}

PrizeTentItem::PrizeTentItem(PrizeTentItemDescription* description)
    : BaseItem(description), prizeTentItemDescription(description) {}

PrizeTentItem* PrizeTentItem::FindOrAdd(LocalPlayer* player) {
    return player ? As<PrizeTentItem>(player->FindOrAddItem(PrizeTentItemDescription::PRIZE_TENT_ID)) : nullptr;
}

// A box is empty when it has no current bucket, or when the current one is used up and is the last
// in the description. With three buckets, a used-up second one does not make the box empty,
// because the third is still to come.
bool PrizeTentItem::IsMysteryBoxEmpty(MysteryBoxItem& mysteryBoxItem) {
    MysteryBoxBucket* bucket = mysteryBoxItem.Bucket();
    const auto& buckets = mysteryBoxItem.mysteryBoxItemDescription->buckets;
    return !bucket ||
           (bucket->IsEmpty() && !buckets.empty() && bucket->mysteryBoxBucketDescription.Get() == buckets.back().Get());
}

// Keeps the order of the game data. Whether a box still has loot is not part of this check;
// IsMysteryBoxEmpty() answers that.
std::vector<PrizeTentMysteryBoxDescription*> PrizeTentItem::GetClaimableMysteryBoxesDescriptions(DateTime now) const {
    std::vector<PrizeTentMysteryBoxDescription*> claimable;
    const auto context = Make<Requirements::RequirementContext>(MainController::GetLocalPlayer());
    for (PrizeTentMysteryBoxDescription* offer : prizeTentItemDescription->mysteryBoxes) {
        if (offer->AreRequirementsSatisfied(context) && !offer->IsExpired(now)) {
            claimable.push_back(offer);
        }
    }
    return claimable;
}

PrizeTentMysteryBoxDescription* PrizeTentItem::GetPrizeTentMysteryBoxDescription(int mysteryBoxId) const {
    const auto& offers = prizeTentItemDescription->mysteryBoxes;
    // Should two offers share a box id, the first one listed is returned.
    const auto found = std::ranges::find(offers, mysteryBoxId, &PrizeTentMysteryBoxDescription::MysteryBoxId);
    return found == offers.end() ? nullptr : found->Get();
}

// Returns the box the player already has, so that its progress through the buckets goes on, or
// adds a new one to the list. Null when the id has no mystery box description.
MysteryBoxItem* PrizeTentItem::GetOrCreateMysteryBoxItem(int mysteryBoxId) {
    const auto found = std::ranges::find_if(
        mysteryBoxItems, [&](const MysteryBoxItem* box) { return box->description->id == mysteryBoxId; });
    if (found != mysteryBoxItems.end()) {
        return *found;
    }
    auto* box = DescriptionDatabase::FindDescription<MysteryBoxItemDescription>(mysteryBoxId);
    if (!box) {
        return nullptr;
    }
    return mysteryBoxItems.emplace_back(As<MysteryBoxItem>(box->CreateItem()));
}

bool PrizeTentItem::IsMysteryBoxViewed(int mysteryBoxId) const {
    return std::ranges::count(viewedMysteryBoxIds, mysteryBoxId) > 0;
}

void PrizeTentItem::AddViewedMysteryBox(int mysteryBoxId) {
    // Each id is stored and reported once, however often the box is looked at.
    if (IsMysteryBoxViewed(mysteryBoxId)) {
        return;
    }
    ValidationManager::Instance()->AddViewedMysteryBox(mysteryBoxId);
    viewedMysteryBoxIds.push_back(mysteryBoxId);
}

// Returns false when the offer is unknown, closed or cannot be paid for. All checks that do not
// involve the price come before the deduction, so a refusal there costs the player nothing.
bool PrizeTentItem::TryClaimMysteryBox(int mysteryBoxId, DateTime now, LootRewards& lootRewards) {
    // Cleared first, so the caller does not find old rewards in the list after a failure.
    lootRewards.clear();
    const PrizeTentMysteryBoxDescription* offer = GetPrizeTentMysteryBoxDescription(mysteryBoxId);
    if (!offer || !offer->mysteryBoxItemDescription()) {
        return false;
    }
    const auto context = Make<Requirements::RequirementContext>(MainController::GetLocalPlayer());
    if (!offer->AreRequirementsSatisfied(context) || offer->IsExpired(now)) {
        return false;
    }
    LocalPlayer& owner = *Owner();
    const auto openEvent = Make<ZarvoAnalyticsEvent>(AnalyticsEventName::prizeTentBoxOpen, &owner);
    Ptr<GemSpendAnalyticsEvent> gemSpendEvent;
    // A missing cost means the box is free. A cost without a cash part is deducted against the
    // open event itself, and no gem event is made.
    if (!offer->cost || offer->cost->GetCashCost() < 1) {
        if (offer->cost && !offer->cost->TryDeductFromPlayer(owner, openEvent)) {
            return false;
        }
    } else {
        gemSpendEvent = Make<GemSpendAnalyticsEvent>(&owner, GemSpendGameAction::PurchasePrizeTentBox,
                                                     GemSpendType::PrizeTent, GemSpendGameFeature::PrizeTent);
        if (!offer->cost->TryDeductFromPlayer(owner, gemSpendEvent)) {
            return false;
        }
        // The deduction was booked on the gem event, so the amounts spent are copied over for the
        // open event to report them too.
        for (const AnalyticsEventParameter spent :
             {AnalyticsEventParameter::spentCoins, AnalyticsEventParameter::spentEarnedGems,
              AnalyticsEventParameter::spentPurchasedGems}) {
            openEvent->CopyNullCheckedParamFrom(spent, *gemSpendEvent);
        }
        openEvent->CopyProductsSpentFrom(*gemSpendEvent);
    }
    if (const std::optional<float> days = offer->GetTimeLeftInDays(now)) {
        // Rounded to two decimals: 1.23456 days become 123.456, then 123, and are sent as 1.23.
        openEvent->AddParam(AnalyticsEventParameter::daysRemaining,
                            std::nearbyint(static_cast<double>(*days) * kHundredths) / kHundredths);
    }
    openEvent->AddParam(AnalyticsEventParameter::boxId, mysteryBoxId);

    MysteryBoxItem* box = GetOrCreateMysteryBoxItem(mysteryBoxId);
    // The draw comes before the purchase is recorded, because the record carries the id of the
    // drawn loot, or 0 when nothing was drawn.
    BucketLootDescription* drawn = box->NextBucketLoot();
    ValidationManager::Instance()->PurchaseMysteryBox(mysteryBoxId, drawn ? drawn->id : 0);
    const Ptr<Loots> loots = drawn ? drawn->CreateLoots() : Make<Loots>();
    // Sticker boxes must be swapped for their stickers before the rewards are granted, or the
    // player would be given the box entry itself.
    ClaimChatStickerBoxReward(*loots);
    lootRewards = loots->AddPendingRewardsToPlayer(owner, openEvent);
    // Sent after the granting, which is also handed this event.
    openEvent->Send();
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyPrizeTentMysteryBoxBought(box);
    }
    if (gemSpendEvent) {
        gemSpendEvent->Send();
    }
    return true;
}

// Replaces each sticker box among the rewards with the stickers it holds and records the opening.
// Coins, a box of two stickers and gems become coins, gems and the two stickers.
void PrizeTentItem::ClaimChatStickerBoxReward(Loots& loots) {
    // The loop runs over a copy, since erasing and inserting in loots.rewards would invalidate its
    // iterators and the reference being erased. The added stickers are not visited either.
    const LootRewards drawn = loots.rewards;
    for (const Ptr<LootReward>& reward : drawn) {
        auto* box = As<LootChatStickerBoxReward>(reward);
        if (!box) {
            continue;
        }
        std::erase(loots.rewards, reward);
        const Item::ChatStickerBoxItem* stickerBox = box->ChatStickerBoxItem();
        const LootRewards stickers = stickerBox ? stickerBox->GetChatStickerItemRewards() : LootRewards();
        loots.rewards.insert(loots.rewards.end(), stickers.begin(), stickers.end());
        ValidationManager::Instance()->OpenChatStickerBox(Loots::WriteLootsNode(stickers));
    }
}

Ptr<ItemNode> PrizeTentItem::WriteSaveDataImpl() {
    const auto node = Make<PrizeTentItemNode>();
    std::vector<Ptr<MysteryBoxItemNode>> boxes;
    // Boxes are written in list order, and those the player has not opened have no entry to write.
    for (MysteryBoxItem* box : mysteryBoxItems) {
        boxes.push_back(As<MysteryBoxItemNode>(box->WriteSaveData()));
    }
    node->mysteryBoxItems = boxes;
    node->viewedMysteryBoxIds = viewedMysteryBoxIds;
    return node;
}

void PrizeTentItem::ReadSaveDataImpl(const ItemNode& record) {
    // The old state goes first, so a record of another type leaves the item empty rather than half
    // replaced.
    mysteryBoxItems.clear();
    viewedMysteryBoxIds.clear();
    const auto* node = As<PrizeTentItemNode>(&record);
    if (!node) {
        return;
    }
    for (const MysteryBoxItemNode* saved : node->mysteryBoxItems) {
        // A box that the game data no longer has is dropped.
        auto* box = saved ? DescriptionDatabase::FindDescription<MysteryBoxItemDescription>(saved->id) : nullptr;
        if (!box) {
            continue;
        }
        const Ptr<MysteryBoxItem> item = As<MysteryBoxItem>(box->CreateItem());
        // The new item takes its saved state before it joins the list.
        item->ReadSaveData(*saved);
        mysteryBoxItems.push_back(item);
    }
    // Viewed ids are restored as they stand, including those of boxes dropped above.
    viewedMysteryBoxIds.assign(node->viewedMysteryBoxIds.begin(), node->viewedMysteryBoxIds.end());
}
