/*
 * Keeps the friends who walk the world in step with those who help the player at the moment. Once
 * the player's avatar exists, a first refresh places them; after that, events about messages,
 * favours, buildings and the avatar's activities cause further ones. A refresh collects the
 * helpers' ids, has outdated player records loaded first, and then compares the helpers with the
 * friends present: some are sent off, others created. When a friend's actor is destroyed, its
 * entry goes and a neighbour's hidden figure is shown again. On a visit to another world the
 * player's own avatar is placed as a guest instead, and nothing is listened to.
 */
#include "game/actors/characters/FriendCharacterManager.h"

#include <algorithm>

#include "game/accounts/PlayerInfoCache.h"
#include "game/accounts/PlayersInfoLoader.h"
#include "game/actors/ActorDescription.h"
#include "game/actors/GameActor.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/GameActorManager.h"
#include "game/actors/activities/ActorActivityUtils.h"
#include "game/actors/activities/StandingActivities.h"
#include "game/actors/activities/TravelActivities.h"
#include "game/actors/behaviours/FriendAvatarBehaviour.h"
#include "game/actors/behaviours/VisitorBehaviour.h"
#include "game/actors/buildings/InteractiveBuilding.h"
#include "game/actors/characters/NpcManager.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/AvatarItemUtils.h"
#include "game/avatars/DefaultCustomizationDescription.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/production/functional/FunctionalBuilding.h"
#include "game/production/functional/FunctionalBuildingComponent.h"
#include "game/server/GameVersion.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/MessageNodes.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/neighbours/NpcDescription.h"
#include "game/social/workstation/SocialCollectibleManager.h"
#include "game/social/workstation/SocialWorkstationItem.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"

namespace {

// The actor used for a friend who is no neighbour of the cast, and for a neighbour whose own actor
// has no FriendAvatarComponent.
constexpr int kFriendTemplateActorId = 1501;

/// Puts plain items in the place of those that only a newer game knows.
void DressCompatibly(Item::GameActorItem& avatar, const AvatarItemUtils::Nodes& worn) {
    // Clothes count as compatible only if the body does too, which leaves three cases. Both fit:
    // everything worn is kept. Only the body fits: its worn items are kept and the rest comes from
    // the plain set. The body does not fit: the whole plain set is used.
    const bool hasBody = AvatarItemUtils::AreBodyItemsCompatible(worn);
    const bool hasClothes = hasBody && AvatarItemUtils::AreClothingItemsCompatible(worn);
    if (hasBody) {
        for (const EquippedAvatarItemNode* node :
             hasClothes ? worn : AvatarItemUtils::GetVersionCompatibleEquippedBodyItemNodes(worn)) {
            auto* item = DescriptionDatabase::FindDescription<AvatarItemDescription>(node->itemId);
            // An item that the database does not know gets an empty list, so the loop body never
            // sees a null item. One worn in two outfits is added twice, once for each.
            for (const int outfit : item ? node->outfits : RecordList<int>()) {
                avatar.AddAvatarItem(item, static_cast<OutfitType>(outfit));
            }
        }
    }
    // The choice depends on the avatar's gender, so the record has to be read into the avatar
    // before this function is called.
    const auto* plain = DescriptionDatabase::FindDescription<DefaultCustomizationDescription>(
        avatar.gender == Gender::MALE ? ZarvoConstants::BLANK_MALE_CUSTOMIZATION
                                      : ZarvoConstants::BLANK_FEMALE_CUSTOMIZATION);
    if (hasClothes || !plain) {
        return;
    }
    for (AvatarItemDescription* item : plain->GetRandomDefaultCustomizationItems()) {
        // Where the worn body was kept, plain items of the body categories are left out, or they
        // would compete with it.
        if (!hasBody || std::ranges::count(AvatarItemUtils::GetBodyItemCategories(), item->category) == 0) {
            avatar.AddAvatarItem(item, OutfitType::Shared);
        }
    }
}

// Null until there is a manager with an unlocked avatar; WaitForPlayerAvatar waits on just this.
GameActor* FirstAvatar() {
    const PlayerAvatarManager* avatars = PlayerAvatarManager::Instance();
    return avatars ? avatars->GetFirstUnlockedPlayerAvatarGameActor() : nullptr;
}

SocialWorkstationItem* Workstation() {
    SocialCollectibleManager* manager = SocialCollectibleManager::Instance();
    return manager ? manager->socialWorkstationItem() : nullptr;
}

/// The friend helping with the favour in progress; empty when none is.
std::string ActiveHelperId() {
    const SocialWorkstationItem* workstation = Workstation();
    const SocialProduct* active = workstation ? workstation->GetActiveUncompleteSocialProduct(NowUtc()) : nullptr;
    return active ? active->userId : std::string();
}

// Records of neighbours come from the NpcManager, those of real players from the cache of player
// infos. Either may give null, and the callers here then pass that person over.
Ptr<FriendNode> FriendNodeOf(const std::string& userId) {
    if (const NpcDescription* npc = NpcDatabase::Instance().FindNpcDescriptionById(userId)) {
        NpcManager* npcs = NpcManager::Instance();
        return npcs ? npcs->GetNpcFriendNode(*npc) : nullptr;
    }
    const UserManager* users = UserManager::Instance();
    return users ? users->GetPlayerInfoCache()->GetPlayer(userId) : nullptr;
}

// The host of a visited world is looked up afresh at each call and is not added to
// friendCharacters by this manager, which is why both GetFriendCharacter methods ask for him
// separately.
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
    // A record that is not from a higher major or minor version can be read as it stands, clothes
    // included. A missing version is passed on as an empty text.
    if (!GameVersion::IsHigherMajorMinorVersion(friendNode.gameVersion.value_or(""))) {
        avatar->ReadSaveData(*record);
        return avatar;
    }
    // A reduced record with identity, components, size and gender but without the equipped items.
    // Those are left to DressCompatibly, which sorts out the unknown ones before they reach the
    // avatar.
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
    // The entries are used without a null check, which relies on OnFriendDestroyed taking a friend
    // out of the list when his actor goes.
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
    Ptr<Item::GameActorItem> item = CreateFriendGameActorItem(friendNode);
    const std::string userId = friendNode.userId.value_or("");
    if (item && !item->FindComponent<FriendAvatarComponent>() && NpcDatabase::Instance().IsNpc(userId)) {
        // A neighbour's own figure keeps to her post; the one who comes round walks as a friend, in her clothes.
        item = CreateGameActorItem(friendNode,
                                   DescriptionDatabase::FindDescription<ActorDescription>(kFriendTemplateActorId));
    }
    // This also covers the second attempt above. The FriendAvatarBehaviour is used below without a
    // check, so an item that lacks the component must be turned away before an actor is made.
    if (!item || !item->FindComponent<FriendAvatarComponent>()) {
        return nullptr;
    }
    GameActor* actor = GameActorManager::Instance()->CreateGameActor(item);
    if (!actor) {
        return nullptr;
    }
    // Subscribed before LeavePost and the entry in friendCharacters, so that both are undone
    // whenever the actor goes.
    actor->DestroyedEvent.Subscribe(this, &FriendCharacterManager::OnFriendDestroyed);
    actor->Object()->SetName(userId);
    LeavePost(userId, *actor);

    LocalPlayer* player = MainController::GetLocalPlayer();
    auto* character = actor->Object()->Get<FriendAvatarBehaviour>();
    character->SetPlayerId(friendNode.userId);
    character->SetRandomStart(randomStart);
    character->spawnContext = spawnContext;
    // He is local when the record is the player's own, as for the guest on a visit. Such a
    // character gets no interactions below, since the player would be meeting himself.
    character->SetIsLocal(friendNode.userId == player->userId);
    friendCharacters.emplace_back(character);

    if (auto* visitor = actor->Object()->Get<VisitorBehaviour>()) {
        visitor->Initialize(&friendNode);
        visitor->RefreshQuestInteractionContainer();
    }
    if (!character->IsLocal()) {
        character->RefreshCharacterInteractions(player);
    }
    // Fired last, so listeners get a character that has its id and start mode and can already be
    // found through GetFriendCharacter.
    FriendCharacterCreatedEvent.Fire(character);
    return character;
}

void FriendCharacterManager::OnFriendDestroyed(GameActor* actor) {
    const SocialCharacterInterface* gone = actor->Object()->Get<SocialCharacterInterface>();
    // Entries whose character has vanished in the meantime are cleared out along with this one.
    std::erase_if(friendCharacters,
                  [&](const SocialCharacterInterface* character) { return !character || character == gone; });
    // A post is given back if its visitor is this actor or no longer exists. With neighbours A and
    // B both out walking, the end of A shows A's figure again and keeps B's entry. A figure that
    // is itself gone merely loses its entry.
    std::erase_if(emptyPosts, [&](const EmptyPost& post) {
        if (post.visitor && post.visitor.Get() != actor) {
            return false;
        }
        if (post.figure) {
            post.figure->SetActive(true);
        }
        return true;
    });
}

void FriendCharacterManager::LeavePost(const std::string& npcId, GameActor& visitor) {
    const NpcManager* npcs = NpcManager::Instance();
    if (!npcs || !NpcDatabase::Instance().IsNpc(npcId)) {
        return;
    }
    for (const Ref<SocialCharacterInterface>& standing : npcs->InteractiveNpcs()) {
        GameActor* figure = standing ? standing->GetGameActor() : nullptr;
        // One busy with the avatar stays until they are done; the town is seldom looked at so closely.
        if (figure && standing->PlayerId() == npcId && Utils::ActorActivityUtils::IsFreeForSocialActivity(*figure)) {
            // The figure is hidden, not destroyed. The entry made next is the sole record of it,
            // and OnFriendDestroyed needs that to show it again.
            figure->SetActive(false);
            emptyPosts.push_back({.visitor = &visitor, .figure = figure});
        }
    }
}

// Who walks in the world.

void FriendCharacterManager::OnStarted() {
    StartTask(WaitForPlayerAvatar());
}

Task FriendCharacterManager::WaitForPlayerAvatar() {
    co_await Until([] { return FirstAvatar() != nullptr; });
    // The first placement uses a random start, so helpers are already about when the world
    // appears; the refreshes caused by events let them walk in.
    RefreshFriendNodes(true);
    if (!MainController::IsVisitingFriend()) {
        Listen();
    }
}

void FriendCharacterManager::Listen() {
    // Must be set before FollowAvatar is called below, which does nothing while it is false.
    // OnDestroyed also goes by it to know what to unsubscribe.
    listening = true;
    if (SocialCollectibleManager* manager = SocialCollectibleManager::Instance()) {
        manager->SocialProductCompletedEvent.Subscribe(this, &FriendCharacterManager::OnSocialProductChanged);
    }
    if (SocialWorkstationItem* workstation = Workstation()) {
        workstation->SocialProductQueuedEvent.Subscribe(this, &FriendCharacterManager::OnSocialProductChanged);
    }
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->MessagesUpdatedEvent.Subscribe(this, &FriendCharacterManager::OnHelpChanged);
    }
    FollowAvatar(FirstAvatar());
}

void FriendCharacterManager::FollowAvatar(GameActor* avatar) {
    // Each refresh in the own world comes through here, mostly with the same avatar. Returning
    // then prevents a second subscription, which would handle each activity twice.
    if (!listening || avatar == followedAvatar.Get()) {
        return;
    }
    // The avatar is made anew when another layout is shown: the subscription moves to the new one.
    if (followedAvatar) {
        followedAvatar->ActivityStartedEvent.UnsubscribeAll(this);
    }
    followedAvatar = avatar;
    if (avatar) {
        avatar->ActivityStartedEvent.Subscribe(this, &FriendCharacterManager::OnAvatarActivityStarted);
    }
}

void FriendCharacterManager::DropPendingRequest() {
    if (playersInfoLoader) {
        // Unsubscribing has to come first, while the loader can still be reached through the
        // pointer. Afterwards a late reply can no longer bring in an outdated list of helpers.
        playersInfoLoader->PlayersInfoLoadedEvent.UnsubscribeAll(this);
        playersInfoLoader = nullptr;
    }
}

void FriendCharacterManager::OnDestroyed() {
    DropPendingRequest();
    // On a visit Listen never ran, so there is nothing to undo here. The managers and the player
    // are looked up again and checked, as they may be gone by now.
    if (listening) {
        if (SocialCollectibleManager* manager = SocialCollectibleManager::Instance()) {
            manager->SocialProductCompletedEvent.UnsubscribeAll(this);
            if (SocialWorkstationItem* workstation = manager->socialWorkstationItem()) {
                workstation->SocialProductQueuedEvent.UnsubscribeAll(this);
            }
        }
        if (LocalPlayer* player = MainController::GetLocalPlayer()) {
            player->MessagesUpdatedEvent.UnsubscribeAll(this);
        }
        if (followedAvatar) {
            followedAvatar->ActivityStartedEvent.UnsubscribeAll(this);
        }
    }
    // Kept apart from the listening flag, because these subscriptions are made in
    // GetHelpingFriendIds, which can be called without Listen.
    for (const Ref<FunctionalBuilding>& building : watchedBuildings) {
        if (building) {
            building->DeactivationEvent.UnsubscribeAll(this);
        }
    }
    RemoveInstance();
}

void FriendCharacterManager::RefreshFriendNodes(bool randomStart) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player) {
        return;
    }
    // On a visit the helpers play no part. WaitForPlayerAvatar asks for this once, and as it then
    // skips Listen, no event of this manager adds a second guest.
    if (MainController::GetCurrentlyViewedPlayer() != player) {
        const Ptr<FriendNode> own = player->GetFriendNode();
        SocialCharacterInterface* guest =
            own ? CreateFriendCharacter(*own, true, FriendAvatarSpawnContext::Unknown) : nullptr;
        if (guest && guest->GetGameActor()) {
            // The guest carries no visitor's marker.
            DestroyNow(guest->GetGameActor()->Object()->Get<VisitorBehaviour>());
        }
        return;
    }
    // This does more than read: it also subscribes to the buildings where it finds helpers, so
    // that their stopping leads to the next refresh.
    const std::vector<std::string> helping = GetHelpingFriendIds();
    GameActor* avatar = FirstAvatar();
    FollowAvatar(avatar);
    if (avatar) {
        // A call to someone who no longer helps is dropped; the avatar's other work goes on.
        avatar->RemoveAllActivities([&](ActorActivityDescription& activity) {
            const auto* call = As<CallFriendActivityDescription>(&activity);
            return call && std::ranges::find(helping, call->playerId) == helping.end();
        });
    }
    // Only real players need to be loaded. Neighbours have their records from the NpcManager and
    // would be asked for in vain.
    std::vector<std::string> players;
    for (const std::string& id : helping) {
        if (!NpcDatabase::Instance().IsNpc(id)) {
            players.push_back(id);
        }
    }
    const UserManager* users = UserManager::Instance();
    const bool stale = users && users->GetPlayerInfoCache()->HasInvalidatedUserIds(players, NowUtc());
    // An earlier request is dropped even if no new one follows, since its reply would apply the
    // list of helpers from that time over the present one.
    DropPendingRequest();
    PlayersInfoLoaderManager* loader = PlayersInfoLoaderManager::Instance();
    if (!stale || !loader) {
        RefreshCharacters(helping, randomStart);
        return;
    }
    // Until the reply arrives, those present stay as they are and nobody is added.
    playersInfoLoader = loader->RequestFriendNodes(players);
    if (playersInfoLoader) {
        playersInfoLoader->PlayersInfoLoadedEvent.Subscribe(this, [this, helping, randomStart] {
            DropPendingRequest();
            RefreshCharacters(helping, randomStart);
        });
    }
}

std::vector<std::string> FriendCharacterManager::GetHelpingFriendIds() {
    std::vector<std::string> ids;
    // Drops empty ids, such as ActiveHelperId gives without a favour, and repeated ones. Helpers
    // A, B, A at working buildings and B for the favour give A, B.
    const auto add = [&](const std::string& id) {
        if (!id.empty() && std::ranges::find(ids, id) == ids.end()) {
            ids.push_back(id);
        }
    };
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    const std::vector<InteractiveBuilding*> buildings = InteractiveBuilding::InteractiveBuildings();
    for (const FunctionalBuildingHelpMessageNode* message :
         viewed ? viewed->GetMessages<FunctionalBuildingHelpMessageNode>()
                : std::vector<FunctionalBuildingHelpMessageNode*>{}) {
        const std::string helper = message->helperId.value_or("");
        // A helper already listed is not searched for again, so of two buildings he helps at only
        // the first found is watched. When that one stops, the refresh it causes finds the other.
        if (helper.empty() || std::ranges::find(ids, helper) != ids.end()) {
            continue;
        }
        for (InteractiveBuilding* interactive : buildings) {
            auto* functional = As<FunctionalBuilding>(interactive);
            const Building* building = functional ? functional->GetBuilding() : nullptr;
            // A message counts only while its building stands in this world and is working; it is
            // matched by the uid of the building's item.
            if (!functional || !functional->IsActive() || !building || !building->baseItem ||
                building->baseItem->Uid() != message->uid) {
                continue;
            }
            // This method runs at each refresh, so a building already watched must not be
            // subscribed to again. Its entry stays after it stops, and a later run of the same
            // building is covered too.
            if (std::ranges::find(watchedBuildings, functional, &Ref<FunctionalBuilding>::Get) ==
                watchedBuildings.end()) {
                functional->DeactivationEvent.Subscribe(this, &FriendCharacterManager::OnBuildingDeactivated);
                watchedBuildings.emplace_back(functional);
            }
            add(helper);
            break;
        }
    }
    add(ActiveHelperId());
    return ids;
}

void FriendCharacterManager::RefreshCharacters(std::vector<std::string> helpingIds, bool randomStart) {
    std::vector<Ptr<FriendNode>> nodes;
    for (const std::string& id : helpingIds) {
        if (const Ptr<FriendNode> node = FriendNodeOf(id)) {
            nodes.push_back(node);
        }
    }
    // Counts the helpers who are here or get created, not those being sent away. With 4 staying
    // and 3 more wanted, two come and the third is left out.
    int count = 0;
    // A copy, so that the loop is not disturbed if sending someone away changes friendCharacters.
    const std::vector<Ref<SocialCharacterInterface>> present = friendCharacters;
    for (auto character = present.rbegin(); character != present.rend(); ++character) {
        if (!*character) {
            continue;
        }
        const std::string id = (*character)->PlayerId().value_or("");
        if (std::ranges::any_of(nodes, [&](const Ptr<FriendNode>& node) { return node->userId == id; })) {
            ++count;
        } else if (auto* friendAvatar = dynamic_cast<FriendAvatarBehaviour*>(character->Get())) {
            friendAvatar->ExitScene();
        }
    }
    // Shuffled so that chance decides who gets the free places when there are more helpers than
    // the limit allows.
    Utils::RandomUtils::ShuffleList(nodes);
    const std::string called = ActiveHelperId();
    for (const Ptr<FriendNode>& node : nodes) {
        const std::string id = node->userId.value_or("");
        if (SocialCharacterInterface* existing = GetFriendCharacter(id)) {
            // He was leaving, and stays after all.
            if (GameActor* actor = existing->GetGameActor()) {
                actor->RemoveAllActivities([](ActorActivityDescription& activity) {
                    return As<ExitSceneActivityDescription>(&activity) != nullptr;
                });
            }
            // He was counted in the loop over those present, so the count is not raised again.
            continue;
        }
        // Goes on instead of ending the loop: a later node may belong to someone already here
        // whose leaving still has to be called off.
        if (count >= MAX_FRIEND_CHARACTERS) {
            continue;
        }
        // The favour's helper comes when the avatar calls him, but for the first placement.
        if (!randomStart && id == called) {
            continue;
        }
        if (CreateFriendCharacter(*node, randomStart, FriendAvatarSpawnContext::Unknown)) {
            ++count;
        }
    }
}

void FriendCharacterManager::OnAvatarActivityStarted(ActorActivityDescription* activity) {
    const auto* call = As<CallFriendActivityDescription>(activity);
    // Only a call to the helper of the favour in progress brings someone, and only if he is not
    // here yet. This is the counterpart to RefreshCharacters, which holds that helper back.
    if (!call || call->playerId.empty() || call->playerId != ActiveHelperId() || GetFriendCharacter(call->playerId)) {
        return;
    }
    if (const Ptr<FriendNode> node = FriendNodeOf(call->playerId)) {
        // He walks in and is marked as called. MAX_FRIEND_CHARACTERS is not consulted on this
        // path, so he comes even if six friends are about.
        CreateFriendCharacter(*node, false, FriendAvatarSpawnContext::Visiting);
    }
}
