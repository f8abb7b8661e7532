/*
 * Decides whether the stored message file is still current, replaces it if not, and passes on its
 * first message. LoadMessages reads the stored copy, asks for the published hash and downloads
 * only on a difference; the outcome leaves as an event, which InAppMessageManager turns into one
 * message or none.
 */
#include "game/analytics/messages/InAppMessagingPlatform.h"

#include "engine/base/Digest.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace Quillmarch::InAppMessaging {

QuillmarchInAppMessagingPlatform::QuillmarchInAppMessagingPlatform(IInAppMessagingRemoteService* remoteService,
                                                                   IInAppMessagingLocalService* localService)
    : remoteService(remoteService), localService(localService) {
    // The remote service skips its callback on failure, so this event is how LoadMessages learns
    // that a request went wrong.
    remoteService->RequestFailedEvent.Subscribe(this, &QuillmarchInAppMessagingPlatform::OnRequestFailed);
}

Task QuillmarchInAppMessagingPlatform::LoadMessages() {
    errorHappenedOnLoad = false;
    errorMessage.clear();
    // An empty hash means that no content has parsed yet, so the file is read again on each poll
    // until some has.
    if (localHash.empty()) {
        CacheMessages(localService->Load());
    }

    co_await remoteService->LoadHash([this](const std::string& hash) { remoteHash = hash; });
    if (!remoteHash.empty() && remoteHash != localHash) {
        co_await remoteService->LoadMessages(remoteHash, [this](const std::string& content) {
            localService->Save(content);
            CacheMessages(content);
        });
    }

    // An error counts only when there is nothing to show: with a cached copy, a failed request
    // still ends in MessagesPolledEvent. No copy and no error gives that event an empty response,
    // which the manager treats as no message.
    if (!cachedMessages && errorHappenedOnLoad) {
        LoadFailedEvent.Fire(errorMessage);
    } else {
        MessagesPolledEvent.Fire(cachedMessages);
    }
}

void QuillmarchInAppMessagingPlatform::OnRequestFailed(const std::string& error) {
    errorHappenedOnLoad = true;
    errorMessage = error;
}

void QuillmarchInAppMessagingPlatform::CacheMessages(const OptionalText& content) {
    // Hash and messages change together, and only after a successful parse, so bad content leaves
    // the previous pair in place. Missing text parses to nothing, which is why content can be
    // dereferenced inside.
    if (auto response = TryParseMessages(content.value_or(""))) {
        localHash = ToHex(Sha256(*content));
        cachedMessages = std::move(response);
    }
}

std::optional<PollMessagesResponse> QuillmarchInAppMessagingPlatform::TryParseMessages(const std::string& content) {
    if (content.empty()) {
        return std::nullopt;
    }
    try {
        const JsonValue file = JsonValue::Parse(content);
        PollMessagesResponse response;
        for (const JsonValue& message : file["messages"].Items()) {
            response.messages.push_back({message["title"].AsString(), message["body"].AsString()});
        }
        return response;
    } catch (const DataError& error) {
        // One bad entry discards the whole response. Empty text returns earlier without counting
        // as an error.
        Log::Warning("[{0}.{1}] Couldn't parse message : {2}", "QuillmarchInAppMessagingPlatform", "TryParseMessages",
                     content);
        OnRequestFailed(error.what());
        return std::nullopt;
    }
}

InAppMessageManager::InAppMessageManager(IInAppMessagingPlatform* platform) : platform(platform) {
    platform->MessagesPolledEvent.Subscribe(this, &InAppMessageManager::OnMessagePolled);
}

void InAppMessageManager::OnMessagePolled(const std::optional<PollMessagesResponse>& response) {
    // Only the front entry is looked at: a blank first message followed by a filled one is still
    // reported as no new message.
    const InAppMessage first = response && !response->messages.empty() ? response->messages.front() : InAppMessage();
    if (first.title.empty() && first.body.empty()) {
        NoNewMessagePolledEvent.Fire();
    } else {
        MessagePolledEvent.Fire(first);
    }
}

}  // namespace Quillmarch::InAppMessaging
