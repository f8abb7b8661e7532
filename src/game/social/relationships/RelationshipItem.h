#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "game/items/BaseItem.h"
#include "game/items/rewards/LootReward.h"

class LocalPlayer;
class RelationshipItem;
class RelationshipItemDescription;
class RelationshipStatusDescription;

/// The local player's bond with one other player or character: a status, and the social experience towards the next.
class Relationship : public Managed {
public:
    Relationship(RelationshipItem* owner, std::string userId, RelationshipStatusDescription* status, int socialExp,
                 bool isNpc, int savedLevel);

    bool CanLevelUpStatus() const;
    /// The status of the next level, or the current one at the top of the table.
    RelationshipStatusDescription* GetNextStatusDescription() const;
    /// Journals the level-up and credits the new status's loot; `rewards` is empty when it is not due yet.
    bool TryLevelUpStatus(LocalPlayer& player, std::optional<LootRewards>& rewards, DateTime now);
    /// Saturates at the largest int; raises nothing.
    void AddSocialExp(int amount);

    RelationshipItemDescription* GetRelationshipItemDescription() const;
    /// The level as it is saved: a level that the table lacks is kept until the relationship levels up.
    int SavedLevel() const { return savedLevel; }

    RelationshipStatusDescription* description = nullptr;
    Ref<RelationshipItem> relationshipItem;
    std::string userId;
    int socialExp = 0;
    bool isNpc = false;

private:
    int savedLevel = 0;
};

/// Every relationship of the local player, and whom he was offered or has hidden in the friend lists. A new one holds
/// the default character, at the first level.
class RelationshipItem : public Item::BaseItem {
public:
    static constexpr int FIRST_LEVEL = 1;

    explicit RelationshipItem(ItemDescription* description);

    /// Null when there is none.
    Relationship* TryGetRelationship(const std::string& userId) const;
    /// False, and nothing happens, when there is one or the limit is reached. Journals "AddRelationship".
    bool TryAddRelationship(const std::string& userId, DateTime now);
    bool TryRemoveRelationship(const std::string& userId);
    bool TryAddSocialExp(const std::string& userId, int amount);
    bool HasMaxRelationships() const;
    int GetNonNpcRelationshipAmount() const;
    std::vector<Relationship*> GetNonNpcRelationships() const;
    std::vector<Relationship*> GetRelationships() const;
    std::vector<std::string> GetNonNpcRelationshipIds() const;
    float GetRelationshipBenefitSeconds(const std::string& userId) const;
    /// The name of the status of the relationship with that id, or "Stranger" when there is none.
    std::string GetStatusName(const std::string& userId) const;
    /// A friend of the player's on the social network, or else on the platform's game services.
    bool IsSocialNetworkFriend(const std::string& userId) const;
    /// Journals a change.
    void SetFriendVisibility(const std::string& userId, bool hidden);
    bool IsHidden(const std::string& userId) const;
    /// At the first level, unjournalled and unannounced.
    void CreateRelationship(const std::string& userId);
    void FireRelationshipLevelUpEvent(Relationship* relationship) { RelationshipLevelUpEvent.Fire(relationship); }

    /// Null when the item is of another kind.
    RelationshipItemDescription* GetRelationshipItemDescription() const;

    /// Replaced by each answer of the friend bar.
    std::vector<std::string> randomFriendIds;
    std::vector<std::string> hiddenIds;

    Event<Relationship*> SocialPointsAddedEvent;
    Event<const std::string&> RelationshipAddedEvent;
    Event<Relationship*> RelationshipLevelUpEvent;
    Event<const std::string&> RelationshipRemovedEvent;

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    OrderedMap<std::string, Ptr<Relationship>> relationships;
};
