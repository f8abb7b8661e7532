#pragma once

#include <cstddef>
#include <vector>

#include "game/items/BaseItem.h"
#include "game/quests/scripts/ScriptGroupDescription.h"

class LootReward;

/// One run of a script group. Its place among the steps is never saved, so an interrupted run plays again from the top.
class ScriptGroupItem : public Item::BaseItem {
public:
    explicit ScriptGroupItem(ScriptGroupDescription* description);

    /// Null past the last step, and at one of an unknown name.
    ScriptDescription* NextScript();
    bool HasMoreScripts() const;
    /// Runs those of the remaining steps that are marked `executeInSkip`, without waiting for any.
    void SkipRemainingScripts(SceneObject* parent);

    /// Journals the claim and grants the group's loot as pending, once. A run that no player holds pays nothing.
    bool TryClaimLoots(std::vector<Ptr<LootReward>>& rewards);
    /// Pays what is still unclaimed, and leaves its owner unless the group persists.
    void Finish();
    bool IsFinished() const { return rewardsCollected; }

    const Ptr<ScriptGroupDescription> scriptGroupDescription;

protected:
    using BaseItem::ReadSaveDataImpl;
    using BaseItem::WriteSaveDataImpl;
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    std::size_t scriptIndex = 0;
    bool rewardsCollected = false;
};
