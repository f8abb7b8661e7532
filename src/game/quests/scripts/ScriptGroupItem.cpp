/*
 * Walks through a group's steps with an index that only moves forward, and pays the group's loot
 * at most once. A caller takes steps from NextScript until it returns null and then calls Finish,
 * which claims through TryClaimLoots, applies the rewards and takes the run from its owner. The
 * saved rewardsCollected flag also marks the run as finished.
 */
#include "game/quests/scripts/ScriptGroupItem.h"

#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/items/LocalPlayer.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/Loots.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/QuestNodes.h"

ScriptGroupItem::ScriptGroupItem(ScriptGroupDescription* description)
    : BaseItem(description), scriptGroupDescription(description) {}

ScriptDescription* ScriptGroupItem::NextScript() {
    // The index moves on even when the stored step is null, so a caller has to end the run at the
    // first null and not ask again.
    return HasMoreScripts() ? scriptGroupDescription->scripts[scriptIndex++].Get() : nullptr;
}

bool ScriptGroupItem::HasMoreScripts() const {
    return scriptIndex < scriptGroupDescription->scripts.size();
}

void ScriptGroupItem::SkipRemainingScripts(SceneObject* parent) {
    while (ScriptDescription* step = NextScript()) {
        // An unmarked step is used up without being started.
        if (ScriptBehaviour* behaviour = step->executeInSkip ? step->Start(parent) : nullptr) {
            behaviour->Finish();
        }
    }
}

bool ScriptGroupItem::TryClaimLoots(LootRewards& rewards) {
    rewards.clear();
    if (rewardsCollected || !Owner()) {
        return false;
    }
    // Set before anything is paid, so a second claim during the grant is turned away.
    rewardsCollected = true;
    const Lootable* lootable = scriptGroupDescription->lootable;
    if (const Ptr<Loots> loots = lootable ? lootable->CreateLoots() : nullptr) {
        ZarvoAnalyticsEvent earnSource(AnalyticsEventName::Tutorial_Step, Owner());
        rewards = loots->AddPendingRewardsToPlayer(*Owner(), &earnSource);
    }
    ValidationManager::Instance()->CollectScriptRewards(description->id);
    // True means that the claim was made now, even if the group has no loot and the list is empty.
    return true;
}

void ScriptGroupItem::Finish() {
    LocalPlayer* player = Owner();
    if (!player) {
        return;
    }
    LootRewards rewards;
    // If the loot was claimed earlier, the list comes back empty and only the removal below is
    // left to do.
    TryClaimLoots(rewards);
    for (LootReward* reward : rewards) {
        player->ApplyLootReward(reward);
    }
    if (!scriptGroupDescription->persist) {
        // The run is still used after this, so the caller must hold a reference of its own, as
        // ScriptManager does.
        player->RemoveItem(this);
        ValidationManager::Instance()->RemoveScript(description->id);
    }
}

Ptr<ItemNode> ScriptGroupItem::WriteSaveDataImpl() {
    const auto record = Make<ScriptGroupItemNode>();
    record->rewardsCollected = rewardsCollected;
    return record;
}

void ScriptGroupItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto* runRecord = As<ScriptGroupItemNode>(&record);
    rewardsCollected = runRecord && runRecord->rewardsCollected;
}
