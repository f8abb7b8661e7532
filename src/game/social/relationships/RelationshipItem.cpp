/*
 * Holds the local player's relationships in a map keyed by user id and moves them along: adding
 * and removing them, gaining social experience, levelling up, and hiding friends. Statuses come
 * from the table in the item's description; a Relationship points back to its item to reach that
 * table and to raise the level-up event. Additions, removals, level-ups and visibility changes are
 * journalled through ValidationManager, while social experience is not journalled here. The item's
 * events fire after the state has changed, so listeners read the new values.
 */
#include "game/social/relationships/RelationshipItem.h"

#include <algorithm>
#include <limits>

#include "game/analytics/AnalyticsEventName.h"
#include "game/analytics/AnalyticsEventParameter.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/utils/MathUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/Loots.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/JsonNode.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/SocialNodes.h"
#include "game/social/friends/FriendManager.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/relationships/RelationshipItemDescription.h"

Relationship::Relationship(RelationshipItem* owner, std::string userId, RelationshipStatusDescription* status,
                           int socialExp, bool isNpc, int savedLevel)
    : description(status),
      relationshipItem(owner),
      userId(std::move(userId)),
      socialExp(socialExp),
      isNpc(isNpc),
      savedLevel(savedLevel) {}

RelationshipItemDescription* Relationship::GetRelationshipItemDescription() const {
    return relationshipItem ? relationshipItem->GetRelationshipItemDescription() : nullptr;
}

bool Relationship::CanLevelUpStatus() const {
    // Holding the exact price is enough: 100 against 100 passes. A relationship for which the
    // table had no status cannot level up.
    return description && socialExp >= description->socialExp;
}

RelationshipStatusDescription* Relationship::GetNextStatusDescription() const {
    const RelationshipItemDescription* table = GetRelationshipItemDescription();
    // Looks for exactly one level higher. With levels 1, 2 and 3, a relationship at 2 gets status
    // 3, and one at 3 finds nothing for 4 and gets its own status back.
    RelationshipStatusDescription* next =
        table && description ? table->GetRelationshipStatusDescription(description->level + 1) : nullptr;
    return next ? next : description;
}

bool Relationship::TryLevelUpStatus(LocalPlayer& player, std::optional<LootRewards>& rewards, DateTime now) {
    // Cleared first, so a refusal leaves no value from an earlier call. A level-up leaves a value
    // even when nothing was won, which lets the caller tell the two apart.
    rewards.reset();
    if (!CanLevelUpStatus()) {
        return false;
    }
    RelationshipStatusDescription* next = GetNextStatusDescription();
    // Reported before the journal entry, which must carry the quest rewards that come of it. The
    // relationship still has its old status here, so the new one is passed along;
    // LevelUpRelationshipTask expects the id at 0 and the status at 1.
    const LootRewards questRewards =
        ReportTaskAction(player, QuestTaskAction::LevelUpRelationship, {userId, static_cast<Managed*>(next)});
    const OptionalText id = userId;
    // One of the two ids is filled and the other left empty: the first for a player, the second
    // for a character.
    ValidationManager::Instance()->LevelUpRelationship(isNpc ? OptionalText() : id, isNpc ? id : OptionalText(),
                                                       Loots::WriteLootsNode(questRewards));
    // The price is that of the old status, so it must be taken off before description changes.
    // With 130 held and a price of 100, 30 carries over towards the next level.
    socialExp -= description->socialExp;
    description = next;
    // From here on the save holds the level of the real status again, in place of one that the
    // table lacked.
    savedLevel = next->level;

    ZarvoAnalyticsEvent event(AnalyticsEventName::upgradeRelationship, &player);
    event.AddParam(AnalyticsEventParameter::friendID, userId);
    event.AddParam(AnalyticsEventParameter::relationshipStatus, next->Name());
    rewards.emplace();
    if (const Ptr<Loots> loots = next->CreateLoots()) {
        *rewards = loots->AddPendingRewardsToPlayer(player, &event);
    }
    // The caller gets a single list, with the loot of the status first and the quest rewards after
    // it.
    rewards->insert(rewards->end(), questRewards.begin(), questRewards.end());
    if (relationshipItem) {
        relationshipItem->FireRelationshipLevelUpEvent(this);
    }
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyRelationshipLevelUp(this);
    }
    event.Send();
    return true;
}

void Relationship::AddSocialExp(int amount) {
    socialExp = Utils::MathUtils::SafeAddIntValue(socialExp, amount);
}

// The base class has the description by now, which CreateRelationship needs to look up the first
// status.
RelationshipItem::RelationshipItem(ItemDescription* description) : BaseItem(description) {
    const std::string firstNpcId = NpcDatabase::Instance().FindFirstNpcId();
    if (!firstNpcId.empty()) {
        CreateRelationship(firstNpcId);
    }
}

RelationshipItemDescription* RelationshipItem::GetRelationshipItemDescription() const {
    return As<RelationshipItemDescription>(description.Get());
}

Relationship* RelationshipItem::TryGetRelationship(const std::string& userId) const {
    const Ptr<Relationship>* found = relationships.Find(userId);
    return found ? found->Get() : nullptr;
}

bool RelationshipItem::TryAddRelationship(const std::string& userId, DateTime now) {
    LocalPlayer* player = Owner();
    if (!player || TryGetRelationship(userId) || HasMaxRelationships()) {
        return false;
    }
    (void)now;
    // The report comes first because the journal entry below must carry the quest rewards it
    // yields. The tests above have passed by then, so a refused bookmark makes no quest progress.
    const LootRewards questRewards = ReportTaskAction(*player, QuestTaskAction::BookmarkFriend, {userId});
    for (const Ptr<LootReward>& reward : questRewards) {
        player->ApplyLootReward(reward);
    }
    ValidationManager::Instance()->AddRelationship(userId, Loots::WriteLootsNode(questRewards));
    CreateRelationship(userId);
    RelationshipAddedEvent.Fire(userId);
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyRelationshipAdded(nullptr);
    }
    return true;
}

bool RelationshipItem::TryRemoveRelationship(const std::string& userId) {
    // An unknown id stops here, so no removal is journalled and no event is raised for it.
    if (!TryGetRelationship(userId)) {
        return false;
    }
    ValidationManager::Instance()->RemoveRelationship(userId);
    relationships.Remove(userId);
    RelationshipRemovedEvent.Fire(userId);
    return true;
}

bool RelationshipItem::TryAddSocialExp(const std::string& userId, int amount) {
    Relationship* relationship = TryGetRelationship(userId);
    if (!relationship) {
        return false;
    }
    // Going past the price does not change the status. That takes a call of TryLevelUpStatus, for
    // which RelationshipManager queues the menu once a reward has been applied.
    relationship->AddSocialExp(amount);
    SocialPointsAddedEvent.Fire(relationship);
    return true;
}

bool RelationshipItem::HasMaxRelationships() const {
    const RelationshipItemDescription* table = GetRelationshipItemDescription();
    // With a limit of 20, the twentieth player is let in at a count of 19 and the next is refused
    // at 20. Without a table the limit is 0, so the test holds even with no players and nothing
    // can be added.
    return GetNonNpcRelationshipAmount() >= (table ? table->relationshipLimit : 0);
}

int RelationshipItem::GetNonNpcRelationshipAmount() const {
    return static_cast<int>(GetNonNpcRelationships().size());
}

std::vector<Relationship*> RelationshipItem::GetNonNpcRelationships() const {
    std::vector<Relationship*> players = GetRelationships();
    // Works on a fresh list of pointers, so the erasing leaves the map as it is.
    std::erase_if(players, [](const Relationship* relationship) { return relationship->isNpc; });
    return players;
}

std::vector<Relationship*> RelationshipItem::GetRelationships() const {
    std::vector<Relationship*> all;
    for (const auto& [userId, relationship] : relationships) {
        // These are plain pointers while the map holds the owning ones, so do not keep them across
        // a removal or a load.
        all.push_back(relationship);
    }
    return all;
}

std::vector<std::string> RelationshipItem::GetNonNpcRelationshipIds() const {
    std::vector<std::string> ids;
    for (const Relationship* relationship : GetNonNpcRelationships()) {
        ids.push_back(relationship->userId);
    }
    return ids;
}

float RelationshipItem::GetRelationshipBenefitSeconds(const std::string& userId) const {
    const Relationship* relationship = TryGetRelationship(userId);
    return relationship && relationship->description ? relationship->description->durationBenefits : 0;
}

std::string RelationshipItem::GetStatusName(const std::string& userId) const {
    const Relationship* relationship = TryGetRelationship(userId);
    return relationship && relationship->description ? relationship->description->Name() : std::string("Stranger");
}

bool RelationshipItem::IsSocialNetworkFriend(const std::string& userId) const {
    const FriendManager& friends = FriendManager::Instance();
    return friends.IsFacebookFriend(userId) || friends.IsPlatformFriend(userId);
}

void RelationshipItem::SetFriendVisibility(const std::string& userId, bool hidden) {
    // Stops a repeated request from adding the id twice or journalling a change that is none.
    if (IsHidden(userId) == hidden) {
        return;
    }
    if (hidden) {
        hiddenIds.push_back(userId);
    } else {
        std::erase(hiddenIds, userId);
    }
    ValidationManager::Instance()->SetFriendVisibility(userId, hidden);
}

bool RelationshipItem::IsHidden(const std::string& userId) const {
    return std::ranges::find(hiddenIds, userId) != hiddenIds.end();
}

void RelationshipItem::CreateRelationship(const std::string& userId) {
    const RelationshipItemDescription* table = GetRelationshipItemDescription();
    // Asks for the first level exactly, with no nearby level in its place. The status may
    // therefore be null, which the readers of description must allow for.
    RelationshipStatusDescription* status = table ? table->GetRelationshipStatusDescription(FIRST_LEVEL) : nullptr;
    relationships.Set(userId,
                      Make<Relationship>(this, userId, status, 0, NpcDatabase::Instance().IsNpc(userId), FIRST_LEVEL));
}

Ptr<ItemNode> RelationshipItem::WriteSaveDataImpl() {
    const auto node = Make<RelationshipItemNode>();
    node->relationships = {};
    for (const Relationship* relationship : GetRelationships()) {
        const auto saved = Make<RelationshipNode>();
        saved->userId = relationship->userId;
        // Not the level of the status in use: a 5 loaded into a table that ends at 3 plays as 3,
        // and is written back as 5.
        saved->level = relationship->SavedLevel();
        saved->socialExp = relationship->socialExp;
        saved->npc = relationship->isNpc;
        node->relationships.push_back(saved);
    }
    node->randomFriendIds = randomFriendIds;
    node->hiddenIds = hiddenIds;
    return node;
}

void RelationshipItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto* node = As<RelationshipItemNode>(&record);
    if (!node) {
        return;
    }
    // Removes what the constructor or an earlier load put in, so the default character stays only
    // if the save lists him. A record of another kind has returned above and leaves the item
    // untouched.
    relationships.Clear();
    const RelationshipItemDescription* table = GetRelationshipItemDescription();
    for (const RelationshipNode* saved : node->relationships) {
        // A record without an id has no key for the map and is dropped; the others still load.
        if (!saved || !saved->userId) {
            continue;
        }
        // A level that the table has lost reads as the nearest one below it, and is saved as it was.
        RelationshipStatusDescription* status = table ? table->GetStatusAtOrBelow(saved->level) : nullptr;
        relationships.Set(*saved->userId,
                          Make<Relationship>(this, *saved->userId, status, saved->socialExp, saved->npc, saved->level));
    }
    randomFriendIds.assign(node->randomFriendIds.begin(), node->randomFriendIds.end());
    hiddenIds.assign(node->hiddenIds.begin(), node->hiddenIds.end());
}
