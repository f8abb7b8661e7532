/*
 * Keeps three badge counts, for chat lines, inbox messages and applications, by counting afresh
 * from the player's and the managers' data when an event fires, not by adding up. The chat counter
 * moves between two states: disconnected, where it shows 0 and waits for SubscribedEvent, and
 * subscribed, where it listens for messages, the read time, a leave and a disconnect. A shared set
 * of its instances lets the open chat switch them off together; the other two counters need no
 * such set.
 */
#include "game/social/chat/counters/UnreadCounters.h"

#include <algorithm>
#include <set>

#include "engine/base/PerRun.h"
#include "game/foundation/shell/MainController.h"
#include "game/guilds/GuildManager.h"
#include "game/items/LocalPlayer.h"
#include "game/server/records/MessageNodes.h"
#include "game/social/chat/ChatGuild.h"
#include "game/social/chat/ChatManager.h"

namespace {

struct UnreadChatCounters {
    bool allEnabled = true;
    std::set<UnreadChatMessageCounter*> all;
};

UnreadChatCounters& Shared() {
    return PerRun<UnreadChatCounters>();
}

}  // namespace

void UnreadChatMessageCounter::SetAllUnreadChatMessageCountersEnabled(bool enabled) {
    // Walks a copy, because SetEnabled runs the counters' own handlers, and a counter created or
    // destroyed meanwhile would change the set under the loop.
    const std::set<UnreadChatMessageCounter*> counters = Shared().all;
    for (UnreadChatMessageCounter* counter : counters) {
        counter->SetEnabled(enabled);
    }
    Shared().allEnabled = enabled;
}

bool UnreadChatMessageCounter::AllEnabled() {
    return Shared().allEnabled;
}

int UnreadChatMessageCounter::GetUnreadChatCount() {
    const std::optional<std::string> channel = ChatGuild::PlayerChannel();
    const ChatManager* chat = ChatManager::Instance();
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!channel || !chat || !player) {
        return 0;
    }
    const std::int64_t lastRead = player->LastReadChatMessageTime();
    const std::vector<ChatMessage> messages = chat->GetMessages(*channel);
    // A line at exactly the last read time counts as read: with 100 as that time, lines at 90, 100
    // and 120 give 1.
    return static_cast<int>(
        std::ranges::count_if(messages, [lastRead](const ChatMessage& message) { return message.Time() > lastRead; }));
}

void UnreadChatMessageCounter::OnCreated() {
    Shared().all.insert(this);
    // A counter created while the chat is in view missed the call that switched the others off, so
    // it follows the shared flag itself.
    if (!Shared().allEnabled) {
        SetEnabled(false);
    }
}

void UnreadChatMessageCounter::OnEnableAfterStart() {
    const ChatManager* chat = ChatManager::Instance();
    if (chat && chat->IsSubscribed()) {
        OnSubscribed();
    } else {
        OnDisconnected();
    }
}

void UnreadChatMessageCounter::OnSubscribed() {
    if (!IsEnabled()) {
        return;
    }
    // Ends the wait for SubscribedEvent, and keeps a second run from leaving the same handlers
    // subscribed twice.
    DropListeners();
    if (ChatManager* chat = ChatManager::Instance()) {
        chat->DisconnectedEvent.Subscribe(this, &UnreadChatMessageCounter::OnDisconnected);
        chat->GetMessagesEvent.Subscribe(this, &UnreadChatMessageCounter::OnMessages);
    }
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->lastReadChatMessageTimeUpdatedEvent.Subscribe(this, &UnreadChatMessageCounter::RefreshCount);
    }
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->leaveGuildEvent.Subscribe(this, &UnreadChatMessageCounter::OnLeaveGuild);
    }
}

// A null error means the leave went through, and the counter falls back to waiting; a refused
// leave changes neither the count nor the listeners.
void UnreadChatMessageCounter::OnLeaveGuild(ServerErrorNode* error) {
    if (!error) {
        OnDisconnected();
    }
}

void UnreadChatMessageCounter::OnDisconnected() {
    DropListeners();
    SetCount(0);
    if (ChatManager* chat = ChatManager::Instance()) {
        chat->SubscribedEvent.Subscribe(this, &UnreadChatMessageCounter::OnSubscribed);
    }
}

void UnreadChatMessageCounter::OnMessages(std::string& /*channelName*/, std::vector<ChatMessage>& /*messages*/) {
    RefreshCount();
}

void UnreadChatMessageCounter::OnDisabled() {
    DropListeners();
    SetCount(0);
}

void UnreadChatMessageCounter::OnDestroyed() {
    DropListeners();
    // It must be out of the set before it is gone, or the next switch of all counters would call a
    // dead object.
    Shared().all.erase(this);
}

void UnreadChatMessageCounter::DropListeners() {
    if (ChatManager* chat = ChatManager::Instance()) {
        chat->DisconnectedEvent.UnsubscribeAll(this);
        chat->SubscribedEvent.UnsubscribeAll(this);
        chat->GetMessagesEvent.UnsubscribeAll(this);
    }
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->leaveGuildEvent.UnsubscribeAll(this);
    }
    // The player is looked up only while the controller exists, as this also runs from
    // OnDestroyed.
    if (MainController::Instance()) {
        if (LocalPlayer* player = MainController::GetLocalPlayer()) {
            player->lastReadChatMessageTimeUpdatedEvent.UnsubscribeAll(this);
        }
    }
}

int UnreadGuildMessageCounter::GetUnreadGuildMessageCount() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player) {
        return 0;
    }
    const std::int64_t lastRead = player->LastReadGuildMessageTime();
    const bool invitesOff = player->DisableGuildInvites();
    const std::vector<GuildMessageNode*> messages = player->GetMessages<GuildMessageNode>();
    // With a last read time of 100, a plain message at 120 and an invite at 130 give 2, or 1 when
    // the player has turned invites off.
    return static_cast<int>(std::ranges::count_if(messages, [&](const GuildMessageNode* message) {
        return message->time > lastRead && !(invitesOff && As<GuildInviteMessageNode>(message));
    }));
}

void UnreadGuildMessageCounter::OnEnableAfterStart() {
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->lastReadGuildMessageTimeUpdatedEvent.Subscribe(this, &UnreadGuildMessageCounter::RefreshCount);
        player->MessagesUpdatedEvent.Subscribe(this, &UnreadGuildMessageCounter::RefreshCount);
    }
    // Counts at once, to catch what changed while no listener was attached.
    RefreshCount();
}

// The count keeps its last value here, where the chat counter falls to 0; the next enable counts
// again.
void UnreadGuildMessageCounter::OnDisabled() {
    if (MainController::Instance()) {
        if (LocalPlayer* player = MainController::GetLocalPlayer()) {
            player->lastReadGuildMessageTimeUpdatedEvent.UnsubscribeAll(this);
            player->MessagesUpdatedEvent.UnsubscribeAll(this);
        }
    }
}

void UnreadGuildApplicationCounter::RefreshCount() {
    SetCount(ChatGuild::GuildApplicationCount());
}

void UnreadGuildApplicationCounter::OnEnableAfterStart() {
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getPlayerGuildInfoEvent.Subscribe(this, &UnreadGuildApplicationCounter::RefreshCount);
        guilds->joinGuildEvent.Subscribe(this, &UnreadGuildApplicationCounter::RefreshCount);
        guilds->acceptApplicationEvent.Subscribe(this, &UnreadGuildApplicationCounter::RefreshCount);
        guilds->declineApplicationEvent.Subscribe(this, &UnreadGuildApplicationCounter::RefreshCount);
        guilds->getPlayerGuildApplicationsEvent.Subscribe(this, &UnreadGuildApplicationCounter::RefreshCount);
    }
    RefreshCount();
}

void UnreadGuildApplicationCounter::OnDisabled() {
    if (GuildManager* guilds = GuildManager::Instance()) {
        // These must stay the same five events that OnEnableAfterStart subscribes to: one left out
        // would keep calling a disabled counter, and gain another subscription on each enable.
        for (EventBase* event : std::initializer_list<EventBase*>{
                 &guilds->getPlayerGuildInfoEvent, &guilds->joinGuildEvent, &guilds->acceptApplicationEvent,
                 &guilds->declineApplicationEvent, &guilds->getPlayerGuildApplicationsEvent}) {
            event->UnsubscribeAll(this);
        }
    }
}
