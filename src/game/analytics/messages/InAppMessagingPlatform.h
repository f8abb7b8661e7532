#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/analytics/messages/InAppMessagingServices.h"

namespace Quillmarch::InAppMessaging {

struct InAppMessage {
    std::string title;
    std::string body;
};

struct PollMessagesResponse {
    std::vector<InAppMessage> messages;
};

class IInAppMessagingPlatform : public Managed {
public:
    virtual Task LoadMessages() = 0;

    Event<const std::optional<PollMessagesResponse>&> MessagesPolledEvent;
};

/// Serves the copy on the device, and downloads a new one when the published hash differs from the copy's.
class QuillmarchInAppMessagingPlatform : public IInAppMessagingPlatform {
public:
    QuillmarchInAppMessagingPlatform(IInAppMessagingRemoteService* remoteService,
                                     IInAppMessagingLocalService* localService);

    Task LoadMessages() override;

    /// In place of MessagesPolledEvent, when something went wrong and there is no copy to fall back on.
    Event<const std::string&> LoadFailedEvent;

private:
    void OnRequestFailed(const std::string& error);
    void CacheMessages(const OptionalText& content);
    std::optional<PollMessagesResponse> TryParseMessages(const std::string& content);

    Ptr<IInAppMessagingRemoteService> remoteService;
    Ptr<IInAppMessagingLocalService> localService;
    std::string localHash;
    std::string remoteHash;
    std::optional<PollMessagesResponse> cachedMessages;
    bool errorHappenedOnLoad = false;
    std::string errorMessage;
};

class IInAppMessageManager : public Managed {
public:
    virtual Task PollMessages() = 0;

    Event<const InAppMessage&> MessagePolledEvent;
};

/// Picks the message to show: the first one, unless it is blank.
class InAppMessageManager : public IInAppMessageManager {
public:
    explicit InAppMessageManager(IInAppMessagingPlatform* platform);

    Task PollMessages() override { return platform->LoadMessages(); }

    Event<> NoNewMessagePolledEvent;

private:
    void OnMessagePolled(const std::optional<PollMessagesResponse>& response);

    Ptr<IInAppMessagingPlatform> platform;
};

}  // namespace Quillmarch::InAppMessaging
