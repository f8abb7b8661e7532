#include "tools/drive/PreparedPlayer.h"

#include <algorithm>

#include "game/accounts/socialnetwork/FacebookIncentive.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/player/PlayerAvatarDescription.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/BaseItem.h"
#include "game/items/ItemDescription.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDatabase.h"
#include "game/monetization/offers/IapPackDescriptions.h"
#include "game/quests/model/QuestDescription.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/scripts/ScriptGroupDescription.h"
#include "game/server/records/PurchaseNodes.h"
#include "game/server/records/QuestNodes.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

namespace {

void FinishStory(LocalPlayer& player) {
    const Ptr<QuestItemNode> record = As<QuestItemNode>(player.GetQuestItem()->WriteSaveData());
    for (const StoryQuestDescription* quest : DescriptionDatabase::FindDescriptions<StoryQuestDescription>()) {
        record->completeQuestIds.push_back(quest->id);
    }
    player.GetQuestItem()->ReadSaveData(*record);
}

void FinishScripts(LocalPlayer& player) {
    const auto groups = DescriptionDatabase::FindDescriptions<ScriptGroupDescription>(
        [](const ScriptGroupDescription& group) { return group.persist; });
    for (ItemDescription* group : groups) {
        Item::BaseItem* run = player.AddItems(group, 1).back();
        const Ptr<ScriptGroupItemNode> record = As<ScriptGroupItemNode>(run->WriteSaveData());
        record->rewardsCollected = true;
        run->ReadSaveData(*record);
    }
}

void AddAvatar(LocalPlayer& player) {
    const Ptr<PlayerAvatarDescription> description = DescriptionDatabase::FindDescription<PlayerAvatarDescription>();
    const Ptr<Item::GameActorItem> avatar = description->CreateDefaultGameActorItem();
    player.AddItem(avatar);
    // What is free depends on the player, so it can be dressed only now that it has one.
    avatar->EquipRandomFreeAvatarItems();
}

void FinishPrompting(LocalPlayer& player) {
    Item::BaseItem* rateApp = player.FindOrAddItem(ZarvoConstants::RATE_OUR_APP_ID);
    const Ptr<RateOurAppItemNode> rated = As<RateOurAppItemNode>(rateApp->WriteSaveData());
    rated->displayDialog = false;
    rateApp->ReadSaveData(*rated);
    // The first state of the offer packs' machine, which waits until the end of time for its first pack.
    Item::BaseItem* packs = player.FindOrAddItem(ZarvoConstants::IAP_PACK_STATES_ID);
    const Ptr<IapPackStatesItemNode> parked = As<IapPackStatesItemNode>(packs->WriteSaveData());
    parked->stateMachineState = Make<IapPackStateMachineStateNode>();
    parked->stateMachineState->id = 1;
    parked->stateMachineState->iapPackStartTime = DateTime::Max().EpochMilliseconds();
    packs->ReadSaveData(*parked);
    // The offers that open by themselves count as shown on this device.
    std::string shown;
    for (const TimedIapDescription* offer : DescriptionDatabase::FindDescriptions<TimedIapDescription>()) {
        shown += offer->autoShow ? std::to_string(offer->id) + "," : "";
    }
    Prefs::SetValue(PrefName::ShownTimedIaps, shown);
    // The reminder to back the town up was shown a moment ago, for all time to come, and the reward for connecting to
    // the social network has been claimed.
    Prefs::SetValue(PrefName::GameLoginLastReminderTime, DateTime::Max());
    if (const auto* incentive = DescriptionDatabase::FindDescription<FacebookIncentiveItemDescription>()) {
        player.FindOrAddItem(incentive);
    }
}

}  // namespace

void Prepare(LocalPlayer& player, const PreparedPlayer& prepared) {
    const Ptr<LevelDescription> level = LevelDatabase::Instance().GetLevelDescriptionFromLevel(prepared.level);
    player.SetLevel(&*level);
    if (prepared.levelShare > 0) {
        // Never the whole level, which would leave him waiting for a level-up that his play already had.
        player.SetExp(std::min(static_cast<int>(level->exp * prepared.levelShare), std::max(level->exp - 1, 0)));
    }
    if (prepared.coins) {
        player.SetCoins(*prepared.coins);
    }
    if (prepared.cash) {
        player.SetPromoCash(*prepared.cash);
    }
    for (const auto& [id, count] : prepared.items) {
        const Ptr<ItemDescription> description = DescriptionDatabase::FindDescription<ItemDescription>(id);
        player.AddItems(&*description, count);
    }
    if (prepared.isTutorialDone) {
        FinishScripts(player);
        AddAvatar(player);
    }
    if (prepared.isStoryDone) {
        FinishStory(player);
    }
    if (prepared.isPromptingDone) {
        FinishPrompting(player);
    }
    if (prepared.prepare) {
        prepared.prepare(player);
    }
}

Item::BuildingItem& PlaceBuilt(LocalPlayer& player, int itemId, GridPosition cell) {
    auto& building = *As<Item::BuildingItem>(player.FindOrAddItem(itemId));
    building.SetDefaultLayout(cell, BuildingFacing::LEFT);
    building.FindComponent<Item::BuildableBuildingComponent>()->SetBuilt();
    return building;
}
