#include "tools/drive/PreparedPlayer.h"

#include "game/actors/GameActorItem.h"
#include "game/actors/player/PlayerAvatarDescription.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/BaseItem.h"
#include "game/items/ItemDescription.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDatabase.h"
#include "game/quests/model/QuestDescription.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/scripts/ScriptGroupDescription.h"
#include "game/server/records/QuestNodes.h"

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

}  // namespace

void Prepare(LocalPlayer& player, const PreparedPlayer& prepared) {
    const Ptr<LevelDescription> level = LevelDatabase::Instance().GetLevelDescriptionFromLevel(prepared.level);
    player.SetLevel(&*level);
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
    if (prepared.prepare) {
        prepared.prepare(player);
    }
}
