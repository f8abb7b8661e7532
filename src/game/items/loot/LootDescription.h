#pragma once

#include <string>
#include <vector>

#include "game/items/loot/LootSubEntryDescription.h"

class ItemDescription;
class Loots;
class LootSubEntryItemDescription;

/// One <entry> of a loot table: a chance of one reward, chosen among its children.
class LootEntryDescription : public Description {
public:
    static constexpr float kCertain = 100;

    void DeclareFields(XmlFields& fields) override;

    /// Without the roll of its chance.
    Ptr<LootReward> CreateLootReward() const;
    std::string GetLootDiffToolDisplay() const;

    /// In percent.
    float chance = kCertain;
    Ptr<LootSubEntryGroupDescription> subEntryGroup;
};

/// <loot>: what an action pays out. Each entry is rolled on its own.
class LootDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;
    void Compare(const Description& base, const Description* other, DiffToolResults& results) const override;

    std::vector<Ptr<LootReward>> CreateLootRewards() const;
    Ptr<Loots> CreateLoots() const;

    // What the table can give, whatever its chances and weights.

    template <class T>
    T* GetFirstSubEntryDescription() const {
        for (const Ptr<LootEntryDescription>& entry : entries) {
            if (T* found = entry->subEntryGroup->template GetEntry<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    /// A range is drawn anew at each call.
    template <class T>
    int GetValueFromSubEntry() const {
        const T* subEntry = GetFirstSubEntryDescription<T>();
        return subEntry ? subEntry->GetValue() : 0;
    }
    std::vector<LootSubEntryItemDescription*> GetPossibleItemEntries() const;
    std::vector<ItemDescription*> GetPossibleItems() const;
    ItemDescription* GetPossibleItem() const;

    std::vector<Ptr<LootEntryDescription>> entries;
};
