/*
 * Runs a queue of products ordered with helpers, and the pool that says which product each helper
 * offers. TryQueueSocialProduct charges the cost and appends an order; the first uncompleted
 * product is the active one, and completing or skipping it starts the next. Completed products
 * thus gather at the front, where TryCollectSocialProduct takes them one by one. Help points
 * follow a path of their own: they are counted from messages and capped for each cooldown window.
 * Player actions are also reported to the ValidationManager when there is one, and both timers,
 * the pool and the queue are saved.
 */
#include "game/social/workstation/SocialWorkstationItem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/base/Random.h"
#include "game/analytics/AnalyticsEventName.h"
#include "game/analytics/AnalyticsEventParameter.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/loot/LootDescription.h"
#include "game/items/loot/LootSubEntryItemDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/LootContext.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/rewards/Loots.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/model/QuestItem.h"
#include "game/server/ServerSettings.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/login/VisitFriendSource.h"
#include "game/server/records/ItemNodes.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/MessageNodes.h"
#include "game/server/records/SocialNodes.h"
#include "game/social/help/HelpManager.h"
#include "game/social/help/LootHelpExpReward.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/neighbours/NpcDescription.h"
#include "game/social/relationships/LootSocialExpReward.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipItemDescription.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

constexpr int kMailboxStorageId = 142002;
constexpr const char* kStranger = "Stranger";

RelationshipItem* RelationshipsOf(const LocalPlayer* player) {
    return player ? player->FindItemWithType<RelationshipItem>() : nullptr;
}

Ptr<SocialProductHelperNode> HelperEntry(const std::string& userId, int productId) {
    auto node = Make<SocialProductHelperNode>();
    node->userId = userId;
    node->productId = productId;
    return node;
}

}  // namespace

void SocialWorkstationQueueSlotDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Child("cost", cost);
}

// The workstation.

void SocialWorkstationItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("helpPoints", helpPoints, 0);
    fields.Attribute("initialSlots", initialSlots, 0);
    fields.Attribute("maxHelpPoints", maxHelpPoints, 0);
    fields.Attribute("minSocialProductCount", minSocialProductCount, 0);
    fields.Seconds("helpCooldown", helpCooldown);
    fields.Seconds("refreshInterval", refreshInterval);
    fields.Child("requirements", requirements);
    fields.Children("queueSlot", queueSlots);
}

Ptr<Item::BaseItem> SocialWorkstationItemDescription::CreateItem() {
    return Make<SocialWorkstationItem>(this);
}

bool SocialWorkstationItemDescription::IsUnlocked() const {
    return Requirements::IsSatisfiedNullChecked(requirements.Get());
}

SocialWorkstationItem::SocialWorkstationItem(ItemDescription* description)
    : BaseItem(description), helpCooldown(Make<Item::Appointment>()), refreshAppointment(Make<Item::Appointment>()) {}

SocialWorkstationItemDescription* SocialWorkstationItem::socialWorkstationItemDescription() const {
    return As<SocialWorkstationItemDescription>(description.Get());
}

// Room for uncompleted products only. With 2 initial slots and 1 purchased slot, 3 products can
// wait or run, however many completed ones are still to be collected.
int SocialWorkstationItem::slotCount() const {
    const SocialWorkstationItemDescription* table = socialWorkstationItemDescription();
    return (table ? table->initialSlots : 0) + purchasedSlots;
}

// Looked up once and then kept, so later calls do not search the database again. Requirements are
// not part of what is kept: GetAvailableSocialProductDescriptions tests them on each call, so a
// product appears as soon as it is unlocked.
const std::vector<Ptr<SocialProductDescription>>& SocialWorkstationItem::socialProductDescriptions() const {
    if (!productDescriptions) {
        productDescriptions = DescriptionDatabase::FindDescriptions<SocialProductDescription>();
    }
    return *productDescriptions;
}

std::vector<SocialProductDescription*> SocialWorkstationItem::GetAvailableSocialProductDescriptions() const {
    std::vector<SocialProductDescription*> available;
    for (const Ptr<SocialProductDescription>& product : socialProductDescriptions()) {
        if (product->AreRequirementsSatisfied()) {
            available.push_back(product.Get());
        }
    }
    return available;
}

// Goes by the completed flag and not by the clock. A product whose time has run out still counts,
// and still takes a slot, until TryCompleteSocialProduct has marked it.
std::vector<SocialProduct*> SocialWorkstationItem::GetUncompleteSocialProducts(DateTime /*now*/) const {
    std::vector<SocialProduct*> uncompleted;
    for (const Ptr<SocialProduct>& product : socialProductsQueue) {
        if (!product->completed) {
            uncompleted.push_back(product.Get());
        }
    }
    return uncompleted;
}

int SocialWorkstationItem::GetUncompleteSocialProductCount(DateTime now) const {
    return static_cast<int>(GetUncompleteSocialProducts(now).size());
}

// The active product is simply the first uncompleted one, and it need not have started. Setting
// its completed flag is enough to make the next one active.
SocialProduct* SocialWorkstationItem::GetActiveUncompleteSocialProduct(DateTime now) const {
    const std::vector<SocialProduct*> uncompleted = GetUncompleteSocialProducts(now);
    return uncompleted.empty() ? nullptr : uncompleted.front();
}

// Stops at the first uncompleted product, so the result is the run at the front that can be
// collected in order. Two completed products ahead of a running one give 2.
std::vector<SocialProduct*> SocialWorkstationItem::GetSocialProductsCompleted(DateTime /*now*/) const {
    std::vector<SocialProduct*> done;
    for (const Ptr<SocialProduct>& product : socialProductsQueue) {
        if (!product->completed) {
            break;
        }
        done.push_back(product.Get());
    }
    return done;
}

SocialProduct* SocialWorkstationItem::GetFirstSocialProductCompleted(DateTime /*now*/) const {
    return !socialProductsQueue.empty() && socialProductsQueue.front()->completed ? socialProductsQueue.front().Get()
                                                                                  : nullptr;
}

SocialProduct* SocialWorkstationItem::GetLastSocialProductCompleted(DateTime now) const {
    const std::vector<SocialProduct*> done = GetSocialProductsCompleted(now);
    return done.empty() ? nullptr : done.back();
}

SocialProduct* SocialWorkstationItem::GetLastProductInQueue() const {
    return socialProductsQueue.empty() ? nullptr : socialProductsQueue.back().Get();
}

// Searches from the back and ignores the completed flag, so the result may be a product that is
// already done and waits to be collected.
SocialProduct* SocialWorkstationItem::GetLastStartedSocialProduct() const {
    for (auto product = socialProductsQueue.rbegin(); product != socialProductsQueue.rend(); ++product) {
        if ((*product)->HasStarted()) {
            return product->Get();
        }
    }
    return nullptr;
}

// A completed product that waits for collection does not match. If the user has several
// uncompleted products, the one ordered first is returned.
SocialProduct* SocialWorkstationItem::GetSocialProductQueued(const std::string& userId, DateTime now) const {
    for (SocialProduct* product : GetUncompleteSocialProducts(now)) {
        if (product->userId == userId) {
            return product;
        }
    }
    return nullptr;
}

// Returns the first match, so a second entry for the same user would stay hidden behind the older
// one. Code that gives a user a new product has to remove the old entry first.
SocialProductHelperNode* SocialWorkstationItem::FindHelper(const std::string& userId) const {
    for (const Ptr<SocialProductHelperNode>& helper : helpers) {
        if (helper->userId && *helper->userId == userId) {
            return helper.Get();
        }
    }
    return nullptr;
}

bool SocialWorkstationItem::IsQueueFull(DateTime now) const {
    // Uses >= so that the queue also counts as full when it holds more products than there are
    // slots, for instance after initialSlots was lowered in the game data.
    return GetUncompleteSocialProductCount(now) >= slotCount();
}

bool SocialWorkstationItem::IsQueueEmpty(DateTime now) const {
    return GetUncompleteSocialProductCount(now) == 0;
}

bool SocialWorkstationItem::IsCollectibleLimitReached() const {
    // Unlike IsQueueFull this counts completed products too. With a limit of 3, two completed
    // products and one running one reach it, even if slots are free.
    return static_cast<int>(socialProductsQueue.size()) >= ServerSettings().stoveProductLimit;
}

SocialWorkstationQueueSlotDescription* SocialWorkstationItem::GetNextQueueSlotDescription() const {
    const SocialWorkstationItemDescription* table = socialWorkstationItemDescription();
    // The number of purchased slots doubles as the index of the next one: with none bought the
    // offer is entry 0, and with 3 entries and 3 bought there is nothing left to buy and the
    // result is null.
    if (!table || purchasedSlots < 0 || purchasedSlots >= static_cast<int>(table->queueSlots.size())) {
        return nullptr;
    }
    return table->queueSlots[static_cast<std::size_t>(purchasedSlots)].Get();
}

// Null has two meanings: no slot is left, or the next slot costs nothing. Use
// GetNextQueueSlotDescription to tell them apart, as TryBuyQueueSlot does.
CostGroupDescription* SocialWorkstationItem::GetNextQueueSlotCost() const {
    const SocialWorkstationQueueSlotDescription* slot = GetNextQueueSlotDescription();
    return slot ? slot->cost.Get() : nullptr;
}

CostDescription* SocialWorkstationItem::GetActiveProductSkipCost(DateTime now) const {
    const SocialProduct* active = GetActiveUncompleteSocialProduct(now);
    return active ? active->GetSkipCost(now) : nullptr;
}

bool SocialWorkstationItem::HasHelpCooldownStarted() const {
    return helpCooldown->HasStarted();
}

DateTime SocialWorkstationItem::GetHelpCooldownCompleteTime() const {
    return helpCooldown->GetCompleteTime();
}

std::vector<SocialProductHelpMessageNode*> SocialWorkstationItem::GetSocialProductHelpMessages() const {
    return Owner() ? Owner()->GetMessages<SocialProductHelpMessageNode>()
                   : std::vector<SocialProductHelpMessageNode*>{};
}

// Once the window has run out the points claimed in it count as 0, although the counter itself is
// cleared only by TryResetDailyHelpPointsCollected. Callers that only read therefore see the right
// amount without changing anything.
int SocialWorkstationItem::HelpPointsClaimedInWindow(DateTime now) const {
    return helpCooldown->HasStarted() && helpCooldown->IsCompleted(now) ? 0 : dailyHelpPointsCollected;
}

int SocialWorkstationItem::GetAvailableHelpPoints(DateTime now) const {
    const HelpManager* help = HelpManager::Instance();
    const SocialWorkstationItemDescription* table = socialWorkstationItemDescription();
    if (!help || !help->CanAddHelpExpPoints() || !table) {
        return 0;
    }
    const auto messages = static_cast<long long>(GetSocialProductHelpMessages().size());
    // Multiplied as long long, because points per message times the number of messages could
    // overflow an int.
    const long long earned = static_cast<long long>(table->helpPoints) * messages;
    const long long room = static_cast<long long>(table->maxHelpPoints) - HelpPointsClaimedInWindow(now);
    // The smaller of what was earned and what the cap still allows. With 5 points a message, 4
    // messages earn 20; with a cap of 50 and 40 already claimed, the room is 10 and so is the
    // result. The lower bound of 0 covers a cap that is below what was already claimed.
    return static_cast<int>(std::clamp<long long>(std::min(earned, room), 0, std::numeric_limits<int>::max()));
}

bool SocialWorkstationItem::HasAvailableHelpPoints(DateTime now) const {
    const HelpManager* help = HelpManager::Instance();
    const SocialWorkstationItemDescription* table = socialWorkstationItemDescription();
    return help && help->CanAddHelpExpPoints() && table && !GetSocialProductHelpMessages().empty() &&
           HelpPointsClaimedInWindow(now) < table->maxHelpPoints;
}

// The helper pool.

bool SocialWorkstationItem::TryRefreshHelpers(const std::vector<std::string>& userIds, DateTime now, bool isTutorial) {
    // A timer that never started counts as due, so the first call fills the pool. While the
    // interval runs the pool stays as it is.
    if (refreshAppointment->HasStarted() && !refreshAppointment->IsCompleted(now)) {
        return false;
    }
    helpers.clear();
    const std::vector<SocialProductDescription*> available = GetAvailableSocialProductDescriptions();
    // Products are dealt from this copy without putting them back, and a new copy is taken when it
    // is empty. With 3 products and 5 helpers, the first three helpers get different ones and the
    // other two get two different ones from the second round.
    std::vector<SocialProductDescription*> deck = available;
    const NpcDatabase& npcs = NpcDatabase::Instance();
    if (isTutorial) {
        // In the tutorial the first NPC gets a fixed product. That product is taken out of the
        // first deck, so that no one else is dealt it before the deck is refilled.
        const std::string firstNpc = npcs.FindFirstNpcId();
        if (!firstNpc.empty()) {
            helpers.push_back(HelperEntry(firstNpc, TUTORIAL_SOCIAL_PRODUCT_ID));
        }
        std::erase_if(
            deck, [](const SocialProductDescription* product) { return product->id == TUTORIAL_SOCIAL_PRODUCT_ID; });
    }
    for (const std::string& userId : userIds) {
        // The other NPCs are left out during the tutorial, and the first one already has its
        // entry, so it must not get a second.
        if (isTutorial && npcs.IsNpc(userId)) {
            continue;
        }
        if (deck.empty()) {
            deck = available;
        }
        // With nothing on offer at all, nobody gets an entry: a helper of product 0 could never be queued.
        if (deck.empty()) {
            break;
        }
        const int pick = Random::Range(0, static_cast<int>(deck.size()));
        helpers.push_back(HelperEntry(userId, deck[static_cast<std::size_t>(pick)]->id));
        // Removed only after its id was read, since the index points to another product once the
        // deck has closed up.
        deck.erase(deck.begin() + pick);
    }
    if (ValidationManager* journal = ValidationManager::Instance()) {
        // The whole pool is reported here, while SelectProductsForHelper reports just the entries
        // that it added.
        journal->RefreshSocialProduct(helpers);
    }
    refreshAppointment->Reset();
    // The new interval runs from now and not from when the old one ended, so a long absence does
    // not make several refreshes due.
    refreshAppointment->Start(now, static_cast<float>(socialWorkstationItemDescription()->refreshInterval));
    return true;
}

// Adds entries and removes none. The caller must first erase an older entry of the same user, or
// FindHelper would go on finding that one.
std::vector<Ptr<SocialProductHelperNode>> SocialWorkstationItem::SelectProductsForHelper(
    const std::vector<std::string>& userIds, bool validation) {
    std::vector<Ptr<SocialProductHelperNode>> added;
    for (const std::string& userId : userIds) {
        auto entry = HelperEntry(userId, PickLeastProductId());
        // Put into the pool before the next user's turn, so that the next pick already counts this
        // offer and the products stay evenly spread.
        helpers.push_back(entry);
        added.push_back(entry);
    }
    // Pass false when the caller reports the new product itself, as TrySkipSocialProduct does;
    // otherwise the journal would hear of it twice.
    if (validation && !added.empty()) {
        if (ValidationManager* journal = ValidationManager::Instance()) {
            journal->RefreshSocialProduct(added);
        }
    }
    return added;
}

// Chooses at random among the products that the pool offers least. If products 1, 2 and 3 are
// offered 2, 1 and 1 times, the choice is between 2 and 3. With no product available the result is
// 0.
int SocialWorkstationItem::PickLeastProductId() const {
    const std::vector<SocialProductDescription*> available = GetAvailableSocialProductDescriptions();
    std::map<int, int> offered;
    for (const SocialProductDescription* product : available) {
        // Each available product starts at 0, so that one which nobody offers yet is in the
        // comparison and wins it.
        offered[product->id] = 0;
    }
    // An entry of a product that is no longer offered counts for nothing.
    for (const Ptr<SocialProductHelperNode>& helper : helpers) {
        const auto found = offered.find(helper->productId);
        if (found != offered.end()) {
            ++found->second;
        }
    }
    std::vector<int> least;
    int leastCount = std::numeric_limits<int>::max();
    for (const SocialProductDescription* product : available) {
        const int count = offered[product->id];
        // A lower count starts the list afresh and an equal one joins it, so at the end the list
        // holds just the products that share the lowest count.
        if (count < leastCount) {
            leastCount = count;
            least = {product->id};
        } else if (count == leastCount) {
            least.push_back(product->id);
        }
    }
    if (least.empty()) {
        return 0;
    }
    return least[static_cast<std::size_t>(Random::Range(0, static_cast<int>(least.size())))];
}

// The queue.

void SocialWorkstationItem::StartFirstUnstarted(DateTime now) {
    SocialProduct* active = GetActiveUncompleteSocialProduct(now);
    // Does nothing if the active product already runs, so a call cannot set its start time back.
    if (active && !active->HasStarted() && Owner()) {
        active->Start(now, *Owner(), active->userId);
    }
}

bool SocialWorkstationItem::TryQueueSocialProduct(const std::string& userId, DateTime now, bool isNeighborhoodFriend,
                                                  std::optional<VisitFriendSource> friendSource) {
    LocalPlayer* player = Owner();
    // The checks that cost the player nothing come first: a free slot, a helper with this id, and
    // a product that the game data knows.
    if (!player || GetUncompleteSocialProductCount(now) >= slotCount()) {
        return false;
    }
    const SocialProductHelperNode* helper = FindHelper(userId);
    auto* product =
        helper ? DescriptionDatabase::FindDescription<SocialProductDescription>(helper->productId) : nullptr;
    if (!product) {
        return false;
    }
    // Payment is the last step that can refuse. From here on the order goes through, so the player
    // cannot pay and get nothing.
    if (product->cost && !product->cost->TryDeductFromPlayer(*player, nullptr)) {
        return false;
    }
    // Has to be read before the new product joins the queue, since the product would count itself.
    // If something is still uncompleted, the new one waits and is started when its turn comes.
    const bool nothingRuns = IsQueueEmpty(now);
    const Ptr<SocialProduct> queued = product->CreateSocialProduct(userId);
    if (nothingRuns) {
        queued->Start(now, *player, userId);
    }

    const NpcDatabase& npcs = NpcDatabase::Instance();
    const NpcDescription* npc = npcs.FindNpcDescriptionById(userId);
    const RelationshipItem* relationships = RelationshipsOf(player);
    ZarvoAnalyticsEvent event(AnalyticsEventName::inviteOverPlayer, player);
    event.AddParam(AnalyticsEventParameter::friendID, npc ? "NPC " + npc->Name() : userId);
    event.AddParam(AnalyticsEventParameter::bookmarkedFriend,
                   relationships && relationships->TryGetRelationship(userId) != nullptr);
    event.AddParam(AnalyticsEventParameter::relationshipStatus,
                   relationships ? relationships->GetStatusName(userId) : std::string(kStranger));
    if (friendSource) {
        event.AddParam(AnalyticsEventParameter::visitSource, EnumName(*friendSource));
    }
    event.AddParam(AnalyticsEventParameter::socialNetworkFriend,
                   relationships && relationships->IsSocialNetworkFriend(userId));
    event.AddParam(AnalyticsEventParameter::neighborhoodFriend, isNeighborhoodFriend);
    event.Send();

    if (ValidationManager* journal = ValidationManager::Instance()) {
        // This is the loot made with the product a few lines above, so the journal records the
        // same rewards that are stored with the order.
        const Ptr<LootsNode> loot = Loots::WriteLootsNode(queued->loots ? queued->loots->rewards : LootRewards{});
        // Just one of the two ids is filled: the second for an NPC, the first for any other user.
        journal->QueueSocialProduct(npc ? OptionalText() : OptionalText(userId),
                                    npc ? OptionalText(userId) : OptionalText(), loot.Get());
    }
    socialProductsQueue.push_back(queued);
    // Fired after the product has joined the queue, so a listener that reads the queue finds it
    // there.
    SocialProductQueuedEvent.Fire(queued.Get());
    return true;
}

// Completes at most one product per call. To catch up after a long absence, call it until it
// returns false.
bool SocialWorkstationItem::TryCompleteSocialProduct(DateTime now) {
    SocialProduct* active = GetActiveUncompleteSocialProduct(now);
    if (!active || !active->CanBeCompleted(now)) {
        return false;
    }
    // Set before the next lookup, which would otherwise return this same product again.
    active->completed = true;
    SocialProduct* next = GetActiveUncompleteSocialProduct(now);
    if (next && Owner()) {
        const std::optional<DateTime> end = active->GetCompleteTime();
        // The next product starts when this one ended, not when the call is made, so waiting time
        // is not lost. If this one ended at 10:00 and the next takes 5 minutes, a call at 10:07
        // starts it at 10:00 and a second call completes it. After a skip the planned end says
        // nothing about when work stopped, so now is used.
        next->Start(end && !active->IsAppointmentSkipped() ? *end : now, *Owner(), next->userId);
    }
    if (ValidationManager* journal = ValidationManager::Instance()) {
        journal->CompleteSocialProduct();
    }
    return true;
}

bool SocialWorkstationItem::TrySkipSocialProduct(DateTime now) {
    LocalPlayer* player = Owner();
    SocialProduct* active = GetActiveUncompleteSocialProduct(now);
    // On success this has paid and set the completed flag, so the active product is a different
    // one, or none, for the rest of the method.
    if (!player || !active || !active->TrySkip(*player, now)) {
        return false;
    }
    const Ptr<SocialProduct> skipped = active;
    // The helper's old offer goes before a new one is picked. It then neither hides the new entry
    // from FindHelper nor adds to the count of its product. A helper who is no longer in the pool
    // still gets a new entry.
    const auto entry = std::ranges::find_if(helpers, [&](const Ptr<SocialProductHelperNode>& helper) {
        return helper->userId && *helper->userId == skipped->userId;
    });
    if (entry != helpers.end()) {
        helpers.erase(entry);
    }
    const std::vector<Ptr<SocialProductHelperNode>> fresh = SelectProductsForHelper({skipped->userId}, false);
    StartFirstUnstarted(now);
    if (ValidationManager* journal = ValidationManager::Instance()) {
        // The new product is reported as part of the skip, which is why the call above was told
        // not to report it.
        journal->SkipSocialProduct(fresh.empty() ? 0 : fresh.front()->productId);
    }
    SocialProductSkippedEvent.Fire(skipped.Get());
    return true;
}

bool SocialWorkstationItem::TryCollectSocialProduct(DateTime now, LootRewards& lootRewards) {
    lootRewards.clear();
    LocalPlayer* player = Owner();
    if (!player || socialProductsQueue.empty()) {
        return false;
    }
    // Held by its own pointer, because the product is still needed for the notification after it
    // has left the queue.
    const Ptr<SocialProduct> head = socialProductsQueue.front();
    // Refused while the product is not completed or its storage has no room. It then stays at the
    // head, and the completed ones behind it wait as well.
    if (!head->TryCollect(*player, now, lootRewards)) {
        return false;
    }
    // The id of the first ingredient among the rewards, or 0 if there is none. The quests are told
    // of the collection in both cases.
    int ingredientId = 0;
    for (const Ptr<LootReward>& reward : lootRewards) {
        const auto* item = As<LootItemReward>(reward);
        if (item && As<IngredientItemDescription>(item->itemDescription.Get())) {
            ingredientId = item->itemDescription->id;
            break;
        }
    }
    // Kept apart from the product's own rewards, because the journal entry below records only what
    // the quests added. The caller gets both in one list.
    LootRewards questRewards;
    if (auto* quests = player->FindItemWithType<QuestItem>()) {
        quests->NotifyTaskAction(QuestTaskAction::CollectSocialProduct, now, questRewards, {ingredientId});
    }
    if (!questRewards.empty()) {
        const LootRewards pending = Make<Loots>(questRewards)->AddPendingRewardsToPlayer(*player, nullptr);
        lootRewards.insert(lootRewards.end(), pending.begin(), pending.end());
    }
    const bool isNpc = NpcDatabase::Instance().IsNpc(head->userId);
    if (ValidationManager* journal = ValidationManager::Instance()) {
        const Ptr<LootsNode> questLoot = Loots::WriteLootsNode(questRewards);
        journal->CollectSocialProduct(isNpc ? OptionalText() : OptionalText(head->userId), questLoot.Get());
    }

    ZarvoAnalyticsEvent event(AnalyticsEventName::mailboxCollect, player);
    event.AddParam(AnalyticsEventParameter::collectibleName, head->socialProductDescription->Name());
    if (player->FindItem(kMailboxStorageId)) {
        if (const Item::IngredientStorage* storage = Item::IngredientStorage::FindStorage(*player, kMailboxStorageId)) {
            // Rounded to two decimals, so 0.4567 is sent as 0.46. The value is left out when the
            // player does not have this storage.
            event.AddParam(AnalyticsEventParameter::storagePercFullMind,
                           std::round(storage->GetPercentageFull() * 100.0) / 100.0);
        }
    }
    // Each valid reward adds to the event, quest rewards included, so this loop must run before
    // the event is sent.
    for (const Ptr<LootReward>& reward : lootRewards) {
        if (reward->IsValid(*player)) {
            reward->NotifyEarnEvent(*player, &event);
        }
    }
    event.Send();

    // Removed only after everything that could refuse, and before the notification, so that
    // whoever is told finds the queue without this product.
    socialProductsQueue.erase(socialProductsQueue.begin());
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifySocialProductClaimed(head.Get());
    }
    return true;
}

bool SocialWorkstationItem::TryBuyQueueSlot() {
    LocalPlayer* player = Owner();
    GemSpendAnalyticsEvent event(
        player, GemSpendGameAction::BuySlotSocialCollectiblesQueue, GemSpendType::ProductionCapacity,
        GemSpendGameFeature::CoreLoop_Production_SocialCollectibles, GuildEventManager::GetActiveGuildEventLevel());
    // Read before the counter goes up, since the counter is the index of the slot being bought.
    const SocialWorkstationQueueSlotDescription* slot = GetNextQueueSlotDescription();
    if (!player || !slot) {
        return false;
    }
    // A slot without a cost is free. On a refusal the event is dropped unsent and the number of
    // slots stays the same.
    if (slot->cost && !slot->cost->TryDeductFromPlayer(*player, &event)) {
        return false;
    }
    if (ValidationManager* journal = ValidationManager::Instance()) {
        journal->IncreaseSocialWorkstationCapacity();
    }
    ++purchasedSlots;
    // Sent after the counter went up, so the first slot bought is reported as 1 and not 0.
    event.AddParam(AnalyticsEventParameter::slotID, purchasedSlots);
    event.Send();
    return true;
}

// Help points.

void SocialWorkstationItem::TryResetDailyHelpPointsCollected(DateTime now) {
    // A window that has run out is restarted from now with its old length, and the points claimed
    // in it are cleared. One that still runs is left alone, and listeners hear nothing.
    if (helpCooldown->HasStarted() && helpCooldown->IsCompleted(now)) {
        const float length = helpCooldown->DurationSeconds();
        helpCooldown->Reset();
        helpCooldown->Start(now, length);
        dailyHelpPointsCollected = 0;
        HelpCooldownModifiedEvent.Fire();
    } else if (!helpCooldown->HasStarted()) {
        helpCooldown->Start(now, static_cast<float>(socialWorkstationItemDescription()->helpCooldown));
        HelpCooldownModifiedEvent.Fire();
    }
}

bool SocialWorkstationItem::TryClaimHelpPoints(DateTime now, LootRewards& rewards) {
    rewards.clear();
    LocalPlayer* player = Owner();
    const HelpManager* help = HelpManager::Instance();
    // Worked out before the reset below, yet it fits the state after it, because an expired window
    // already counts as 0 claimed points.
    const int amount = GetAvailableHelpPoints(now);
    if (!player || amount < 1 || !help || !help->CanAddHelpExpPoints()) {
        return false;
    }
    // Must come before the new points are added, or the reset would wipe them out. With 50 claimed
    // in an expired window and 10 available, the counter goes to 0 and then to 10.
    TryResetDailyHelpPointsCollected(now);
    dailyHelpPointsCollected += amount;
    rewards = Make<Loots>(LootRewards{Make<LootHelpExpReward>(amount)})->AddPendingRewardsToPlayer(*player, nullptr);
    // Also the messages whose points the cap left out.
    player->RemoveMessages<SocialProductHelpMessageNode>(now);
    if (ValidationManager* journal = ValidationManager::Instance()) {
        journal->CollectSocialProductHelpExp();
    }
    return true;
}

// Saving.

Ptr<ItemNode> SocialWorkstationItem::WriteSaveDataImpl() {
    auto node = Make<SocialWorkstationItemNode>();
    node->purchasedSlots = purchasedSlots;
    // The timer of the helper pool; the window for help points is saved separately below.
    node->cooldown = refreshAppointment->WriteNode();
    for (const Ptr<SocialProductHelperNode>& helper : helpers) {
        // A new node for each helper, so the save record does not share its entries with the live
        // pool.
        node->helpers.push_back(HelperEntry(helper->userId.value_or(""), helper->productId));
    }
    for (const Ptr<SocialProduct>& product : socialProductsQueue) {
        node->queue.push_back(product->WriteSaveData());
    }
    node->dailyHelpPointsCollected = dailyHelpPointsCollected;
    node->helpCooldown = helpCooldown->WriteNode();
    return node;
}

void SocialWorkstationItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto* node = As<SocialWorkstationItemNode>(&record);
    // A record of another type changes nothing.
    if (!node) {
        return;
    }
    dailyHelpPointsCollected = node->dailyHelpPointsCollected;
    // Never negative, since the number is used as an index into the slots on sale and is added to
    // the initial slots.
    purchasedSlots = std::max(node->purchasedSlots, 0);
    // A timer that is missing from the record keeps the state it has.
    if (node->helpCooldown) {
        helpCooldown->ReadNode(node->helpCooldown.Get());
    }
    if (node->cooldown) {
        refreshAppointment->ReadNode(node->cooldown.Get());
    }
    // Entries and products of a product that the game data no longer has are dropped.
    helpers.clear();
    for (const Ptr<SocialProductHelperNode>& helper : node->helpers) {
        if (helper && helper->userId &&
            DescriptionDatabase::FindDescription<SocialProductDescription>(helper->productId)) {
            helpers.push_back(HelperEntry(*helper->userId, helper->productId));
        }
    }
    socialProductsQueue.clear();
    for (const Ptr<SocialProductNode>& saved : node->queue) {
        auto* product =
            saved ? DescriptionDatabase::FindDescription<SocialProductDescription>(saved->productId) : nullptr;
        // Skipping a product does not disturb the rest, which keep their order in the queue.
        if (!product) {
            continue;
        }
        // Built anew from the description, then overwritten with the saved timer, loot and
        // completed flag. The order matters, because creating the product also creates fresh loot,
        // which the saved loot has to replace.
        const Ptr<SocialProduct> restored = product->CreateSocialProduct(saved->userId.value_or(""));
        restored->ReadSaveData(*saved);
        socialProductsQueue.push_back(restored);
    }
}
