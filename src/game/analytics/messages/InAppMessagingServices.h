/*
 * Declares the two sources of the message file, one on the device and one on the network, as
 * interfaces with one implementation each. Loading from the device returns its result directly,
 * while the network calls are tasks that answer through a callback or, on failure, through an
 * event.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Text.h"
#include "engine/tasks/Task.h"

namespace Quillmarch::InAppMessaging {

/// Keeps the last downloaded message file on the device.
class IInAppMessagingLocalService : public Managed {
public:
    // Returns no text when the file is missing or unreadable, so a caller has to handle both
    // alike.
    virtual OptionalText Load() = 0;
    virtual void Save(const std::string& content) = 0;
};

/// Fetches the published message file. A callback is called only on success.
class IInAppMessagingRemoteService : public Managed {
public:
    using Callback = std::function<void(const std::string&)>;

    virtual Task LoadHash(Callback callback) = 0;
    // The hash is part of the name of the requested file, so it has to be the one that LoadHash
    // delivered.
    virtual Task LoadMessages(std::string remoteHash, Callback callback) = 0;

    // Fires once for a request that failed at all endpoints, not once per endpoint.
    Event<const std::string&> RequestFailedEvent;
};

class QuillmarchInAppMessagingLocalService : public IInAppMessagingLocalService {
public:
    static constexpr const char* DEFAULT_LOCAL_MESSAGES_URI = "/com.quillmarch.inappmessaging/in_app_messages.json";

    // The uri is appended to the data folder as it stands, so it must begin with its own
    // separator.
    explicit QuillmarchInAppMessagingLocalService(std::string localMessagesUri = DEFAULT_LOCAL_MESSAGES_URI)
        : localMessagesUri(std::move(localMessagesUri)) {}

    OptionalText Load() override;
    void Save(const std::string& content) override;

private:
    std::string FilePath() const;

    std::string localMessagesUri;
};

/// Asks its endpoints in order, until one answers.
class QuillmarchInAppMessagingRemoteService : public IInAppMessagingRemoteService {
public:
    explicit QuillmarchInAppMessagingRemoteService(std::vector<std::string> endpoints)
        : endpoints(std::move(endpoints)) {}

    Task LoadHash(Callback callback) override;
    Task LoadMessages(std::string remoteHash, Callback callback) override;

private:
    Task SendRequest(std::string suffix, Callback callback);

    std::vector<std::string> endpoints;
};

}  // namespace Quillmarch::InAppMessaging
