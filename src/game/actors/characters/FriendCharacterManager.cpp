#include "game/actors/characters/FriendCharacterManager.h"

#include <algorithm>

#include "game/actors/ActorDescription.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/GameActorManager.h"
#include "game/actors/activities/ActorActivityUtils.h"
#include "game/actors/behaviours/FriendAvatarBehaviour.h"
#include "game/actors/behaviours/VisitorBehaviour.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/AvatarItemUtils.h"
#include "game/avatars/DefaultCustomizationDescription.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/server/GameVersion.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/neighbours/NpcDatabase.h"

// TODO(social): RefreshFriendNodes, RefreshCharacters and GetHelpingFriendIds, which bring in at most six helping
// friends, the one who is called, and on a visit the guest avatar. With no avatar, they leave its activities alone; a
// rebuilt avatar takes over the subscription to ActivityStartedEvent.

namespace {

constexpr int kFriendTemplateActorId = 1501;

/// Puts plain items in the place of those that only a newer game knows.
void DressCompatibly(Item::GameActorItem& avatar, const AvatarItemUtils::Nodes& worn) {
    const bool hasBody = AvatarItemUtils::AreBodyItemsCompatible(worn);
    const bool hasClothes = hasBody && AvatarItemUtils::AreClothingItemsCompatible(worn);
    if (hasBody) {
        for (const EquippedAvatarItemNode* node :
             hasClothes ? worn : AvatarItemUtils::GetVersionCompatibleEquippedBodyItemNodes(worn)) {
            auto* item = DescriptionDatabase::FindDescription<AvatarItemDescription>(node->itemId);
            for (const int outfit : item ? node->outfits : RecordList<int>()) {
                avatar.AddAvatarItem(item, static_cast<OutfitType>(outfit));
            }
        }
    }
    const auto* plain = DescriptionDatabase::FindDescription<DefaultCustomizationDescription>(
        avatar.gender == Gender::MALE ? ZarvoConstants::BLANK_MALE_CUSTOMIZATION
                                      : ZarvoConstants::BLANK_FEMALE_CUSTOMIZATION);
    if (hasClothes || !plain) {
        return;
    }
    for (AvatarItemDescription* item : plain->GetRandomDefaultCustomizationItems()) {
        if (!hasBody || std::ranges::count(AvatarItemUtils::GetBodyItemCategories(), item->category) == 0) {
            avatar.AddAvatarItem(item, OutfitType::Shared);
        }
    }
}

SocialCharacterInterface* FindHost() {
    return MainController::IsVisitingFriend() ? Utils::ActorActivityUtils::GetCurrentlyViewedPlayerCharacter()
                                              : nullptr;
}

}  // namespace

Ptr<Item::GameActorItem> FriendCharacterManager::CreateGameActorItem(const FriendNode& friendNode,
                                                                     ActorDescription* description) {
    const GameActorItemNode* record = friendNode.gameActor;
    if (!record || !description) {
        return nullptr;
    }
    const Ptr<Item::GameActorItem> avatar = description->CreateGameActorItem();
    if (!GameVersion::IsHigherMajorMinorVersion(friendNode.gameVersion.value_or(""))) {
        avatar->ReadSaveData(*record);
        return avatar;
    }
    const auto bare = Make<GameActorItemNode>();
    bare->id = record->id;
    bare->uid = record->uid;
    bare->components = record->components;
    bare->bodySize = record->bodySize;
    bare->gender = record->gender;
    avatar->ReadSaveData(*bare);
    DressCompatibly(*avatar, record->equippedAvatarItems);
    return avatar;
}

Ptr<Item::GameActorItem> FriendCharacterManager::CreateFriendGameActorItem(const FriendNode& friendNode) {
    const NpcDescription* npc = NpcDatabase::Instance().FindNpcDescriptionById(friendNode.userId.value_or(""));
    const int actorId = npc ? npc->actorId : kFriendTemplateActorId;
    return CreateGameActorItem(friendNode, DescriptionDatabase::FindDescription<ActorDescription>(actorId));
}

SocialCharacterInterface* FriendCharacterManager::GetFriendCharacter(const std::string& playerId) const {
    if (SocialCharacterInterface* host = FindHost(); host && host->PlayerId() == playerId) {
        return host;
    }
    for (SocialCharacterInterface* character : friendCharacters) {
        if (character->PlayerId() == playerId) {
            return character;
        }
    }
    return nullptr;
}

SocialCharacterInterface* FriendCharacterManager::GetFriendCharacter(const GameActor* actor) const {
    if (SocialCharacterInterface* host = FindHost(); host && host->GetGameActor() == actor) {
        return host;
    }
    for (SocialCharacterInterface* character : friendCharacters) {
        if (character->GetGameActor() == actor) {
            return character;
        }
    }
    return nullptr;
}

SocialCharacterInterface* FriendCharacterManager::CreateFriendCharacter(FriendNode& friendNode, bool randomStart,
                                                                        FriendAvatarSpawnContext spawnContext) {
    const Ptr<Item::GameActorItem> item = CreateFriendGameActorItem(friendNode);
    if (!item || !item->FindComponent<FriendAvatarComponent>()) {
        return nullptr;
    }
    GameActor* actor = GameActorManager::Instance()->CreateGameActor(item);
    if (!actor) {
        return nullptr;
    }
    actor->DestroyedEvent.Subscribe(this, &FriendCharacterManager::OnFriendDestroyed);
    actor->Object()->SetName(friendNode.userId.value_or(""));

    LocalPlayer* player = MainController::GetLocalPlayer();
    auto* character = actor->Object()->Get<FriendAvatarBehaviour>();
    character->SetPlayerId(friendNode.userId);
    character->SetRandomStart(randomStart);
    character->spawnContext = spawnContext;
    character->SetIsLocal(friendNode.userId == player->userId);
    friendCharacters.emplace_back(character);

    if (auto* visitor = actor->Object()->Get<VisitorBehaviour>()) {
        visitor->Initialize(&friendNode);
        visitor->RefreshQuestInteractionContainer();
    }
    if (!character->IsLocal()) {
        character->RefreshCharacterInteractions(player);
    }
    FriendCharacterCreatedEvent.Fire(character);
    return character;
}

void FriendCharacterManager::OnFriendDestroyed(GameActor* actor) {
    const SocialCharacterInterface* gone = actor->Object()->Get<SocialCharacterInterface>();
    std::erase_if(friendCharacters,
                  [&](const SocialCharacterInterface* character) { return !character || character == gone; });
}
