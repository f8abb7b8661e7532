#pragma once

#include <string>
#include <vector>

#include "game/gamedata/descriptions/Description.h"

class LootReward;

/// One reward that a loot entry may choose.
class LootSubEntryDescription : public Description {
public:
    static constexpr int WEIGHT_DEFAULT = 1;

    void DeclareFields(XmlFields& fields) override;
    virtual std::string GetLootDiffToolDisplay() const;

    /// A new reward, or null.
    virtual Ptr<LootReward> CreateLootReward() const = 0;
    /// Whether the reward is what this makes at the lower end of its range.
    virtual bool IsIdenticalToReward(const LootReward* reward) const = 0;
    /// Whether the reward is of the kind that this makes.
    virtual bool RewardTypeEquals(const LootReward* reward) const = 0;

    int weight = WEIGHT_DEFAULT;
    bool rare = false;
};

/// <group>: chooses one of its children by weight. An only child is chosen whatever its weight.
class LootSubEntryGroupDescription : public LootSubEntryDescription {
public:
    LootSubEntryGroupDescription() = default;
    explicit LootSubEntryGroupDescription(std::vector<Ptr<LootSubEntryDescription>> entries);

    void DeclareFields(XmlFields& fields) override;

    Ptr<LootReward> CreateLootReward() const override;
    bool IsIdenticalToReward(const LootReward* /*reward*/) const override { return false; }
    bool RewardTypeEquals(const LootReward* /*reward*/) const override { return false; }

    /// Both search nested groups too, in document order.
    template <class T>
    T* GetEntry() const {
        const std::vector<T*> found = GetEntries<T>();
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    std::vector<T*> GetEntries() const {
        std::vector<T*> found;
        for (LootSubEntryDescription* leaf : Leaves()) {
            if (T* typed = As<T>(leaf)) {
                found.push_back(typed);
            }
        }
        return found;
    }

    std::vector<Ptr<LootSubEntryDescription>> entries;

private:
    std::vector<LootSubEntryDescription*> Leaves() const;
};
