#pragma once

#include "engine/base/Text.h"
#include "game/items/ItemDescriptionLoader.h"
#include "game/items/loot/LootSubEntryDescription.h"

/// <item>: a number of one item. An unknown item gives no reward.
class LootSubEntryItemDescription : public LootSubEntryDescription {
public:
    static constexpr int COUNT_DEFAULT = 1;

    void DeclareFields(XmlFields& fields) override;
    std::string GetLootDiffToolDisplay() const override;

    ItemDescription* GetItemDescription() const;
    Ptr<LootReward> CreateLootReward() const override;
    bool IsIdenticalToReward(const LootReward* reward) const override;
    bool RewardTypeEquals(const LootReward* reward) const override;

    ItemDescriptionLoader descriptionLoader;
    int count = COUNT_DEFAULT;
    OptionalText iconText;
};

/// <petItem>: a pet house whose pet wears the part `equippedItemId`; always one, whatever the count says.
class LootSubEntryPetItemDescription : public LootSubEntryItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<LootReward> CreateLootReward() const override;
    bool IsIdenticalToReward(const LootReward* reward) const override;

    int equippedItemId = 0;
};
