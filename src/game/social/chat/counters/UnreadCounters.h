#pragma once

#include <string>
#include <vector>

#include "game/social/chat/ChatMessage.h"
#include "game/social/chat/counters/MessageCounter.h"

class ServerErrorNode;

/// The chat's lines that are newer than the last one the player read. While the chat is in view every such counter
/// is off, and counts 0.
class UnreadChatMessageCounter : public MessageCounter {
public:
    static void SetAllUnreadChatMessageCountersEnabled(bool enabled);
    static bool AllEnabled();
    /// 0 for a player in no club.
    static int GetUnreadChatCount();

    void RefreshCount() { SetCount(GetUnreadChatCount()); }

    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

protected:
    void OnEnableAfterStart() override;

private:
    void OnSubscribed();
    void OnDisconnected();
    void OnMessages(std::string& channelName, std::vector<ChatMessage>& messages);
    void OnLeaveGuild(ServerErrorNode* error);
    void DropListeners();
};

/// The club's messages in the inbox that the player has not read.
class UnreadGuildMessageCounter : public MessageCounter {
public:
    static int GetUnreadGuildMessageCount();

    void RefreshCount() { SetCount(GetUnreadGuildMessageCount()); }

    void OnDisabled() override;

protected:
    void OnEnableAfterStart() override;
};

/// The applications to join the player's club that wait for an answer.
class UnreadGuildApplicationCounter : public MessageCounter {
public:
    void RefreshCount();

    void OnDisabled() override;

protected:
    void OnEnableAfterStart() override;
};
