// The player's messages, and who he is to others.

#include "game/actors/GameActorItem.h"
#include "game/actors/player/PlayerAvatarComponent.h"
#include "game/guilds/GuildSettingsDescription.h"
#include "game/guilds/buildings/FoodClubBuilding.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/items/LocalPlayer.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/server/records/MessageNodes.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

namespace {

bool HasExpired(const GuildMessageNode& message, DateTime now) {
    return GuildSettingsDescription::Get().IsMessageExpired(message, now);
}

}  // namespace

void LocalPlayer::AddMessage(MessageNode* message) {
    messages.emplace_back(message);
    MessagesUpdatedEvent.Fire();
}

void LocalPlayer::RemoveMessage(MessageNode* message, DateTime now) {
    RemoveMessageList({message}, now);
}

void LocalPlayer::RemoveMessageList(const std::vector<MessageNode*>& unwanted, DateTime now) {
    // The sizes before and after tell whether anything was really removed. Unwanted messages that
    // are not in the list cause neither an event nor a new update time.
    const std::size_t countBefore = messages.size();
    for (MessageNode* message : unwanted) {
        // Matches the object itself, not its content.
        std::erase(messages, message);
    }
    if (messages.size() != countBefore) {
        // This time makes SetMessagesFromServerRequest drop answers to older requests. After a
        // removal at 12:05, the answer to a request started at 12:04 is ignored, while one started
        // at 12:05 or later is taken.
        localMessagesUpdateTime = now;
        MessagesUpdatedEvent.Fire();
    }
}

void LocalPlayer::SetMessagesFromServerRequest(const std::vector<Ptr<MessageNode>>& serverMessages,
                                               DateTime requestStartTime) {
    // Two empty lists change nothing, so listeners are spared an update.
    if ((messages.empty() && serverMessages.empty()) || localMessagesUpdateTime > requestStartTime) {
        return;
    }
    messages = serverMessages;
    // A message of a class that this version does not know arrives as null.
    std::erase(messages, nullptr);
    MessagesUpdatedEvent.Fire();
}

void LocalPlayer::UpdateGuildMessages(const GuildMessageNode* lastReadMessage, DateTime now) {
    // Without a message the stored mark stays, and the call merely clears out what has expired.
    // The time is copied before the erase, which may release lastReadMessage itself.
    const std::int64_t readTime = lastReadMessage ? lastReadMessage->time : LastReadGuildMessageTime();
    std::erase_if(messages, [&](MessageNode* message) {
        const auto* guildMessage = As<GuildMessageNode>(message);
        // All three conditions must hold: an expired guild message that is still unread stays, and
        // so does every message of another kind.
        return guildMessage && guildMessage->time <= readTime && HasExpired(*guildMessage, now);
    });
    SetLastReadGuildMessageTime(readTime);
    // Journalled on every call, even when the mark has not moved.
    ValidationManager::Instance()->UpdateGuildMessages(readTime);
}

OptionalText LocalPlayer::GetFirstName() {
    // The name is empty both when there is no avatar and when the avatar lacks the component that
    // carries it.
    const auto* avatar = GetGameActorItem() ? GetGameActorItem()->FindComponent<PlayerAvatarComponent>() : nullptr;
    return avatar ? avatar->FirstName() : std::nullopt;
}

OptionalText LocalPlayer::GetLastName() {
    const auto* avatar = GetGameActorItem() ? GetGameActorItem()->FindComponent<PlayerAvatarComponent>() : nullptr;
    return avatar ? avatar->LastName() : std::nullopt;
}

std::string LocalPlayer::GetFullName() {
    // Empty without an avatar. With one, a missing first or last name counts as empty text.
    return GetGameActorItem() ? GetFirstName().value_or("") + " " + GetLastName().value_or("") : "";
}

bool LocalPlayer::IsNpc() const {
    return NpcDatabase::Instance().IsNpc(userId);
}

Ptr<FriendNode> LocalPlayer::GetFriendNode() {
    // A new node on each call, so it is a snapshot that does not follow later changes to the
    // player.
    const Ptr<FriendNode> node = Make<FriendNode>();
    node->userId = userId;
    node->level = LevelNumber();
    node->facebookId = facebookId;
    if (Item::GameActorItem* avatar = GetGameActorItem()) {
        node->gameActor = avatar->CreateNode();
        // Overwrites whatever CreateNode put there, so the avatar's own uid is not passed on.
        node->gameActor->uid = 0;
    }
    node->useAvatarPortrait = UseAvatarPortrait();
    node->disableGuildInvites = DisableGuildInvites();
    // The running club event's score, which the members' boards show.
    if (const GuildEventItem* event = FindItemWithType<GuildEventItem>(); event && guildEventData) {
        // Reached only when the player owns the event item and guildEventData is set; otherwise
        // these four fields keep the node's defaults. The item gives the id and start time, the
        // data gives the score.
        node->guildEventId = event->description->id;
        node->guildEventStartTime = event->StartTime().EpochMilliseconds();
        node->guildEventPoints = guildEventData->points;
        node->guildEventOrders = guildEventData->orders;
    }
    return node;
}

bool LocalPlayer::HasBuiltTheFoodClub() const {
    for (const Item::BaseItem* item : GetOwnedItems()) {
        // Skips everything that is not the club. The first item that has the component settles the
        // answer, and later ones are not looked at.
        if (!item->FindComponent<Item::FoodClubBuildingComponent>()) {
            continue;
        }
        const auto* construction = item->FindComponent<Item::BuildableBuildingComponent>();
        // A club without a construction component has nothing left to build and counts as built.
        // One that has the component must be unpacked.
        return !construction || construction->IsBuildingUnpacked();
    }
    return false;
}
