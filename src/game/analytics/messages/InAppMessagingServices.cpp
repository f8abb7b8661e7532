/*
 * Stores the message file on the device and fetches the hash and the file over HTTP. Both
 * downloads go through SendRequest, which tries the endpoints one after another and ends either in
 * the callback or in RequestFailedEvent.
 */
#include "game/analytics/messages/InAppMessagingServices.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/net/Http.h"

namespace Quillmarch::InAppMessaging {

std::string QuillmarchInAppMessagingLocalService::FilePath() const {
    // Joined as text because the default uri starts with a slash, which a std::filesystem join
    // would take for an absolute path on POSIX systems, dropping the folder.
    return Files::DataFolder().string() + localMessagesUri;
}

OptionalText QuillmarchInAppMessagingLocalService::Load() {
    OptionalText content = Files::Read(FilePath());
    // A file that does not exist yet is normal and stays quiet; only one that exists but cannot be
    // read is logged.
    if (!content && Files::Exists(FilePath())) {
        Log::Warning("[QuillmarchInAppMessagingLocalService.Load] {} cannot be read", FilePath());
    }
    return content;
}

void QuillmarchInAppMessagingLocalService::Save(const std::string& content) {
    if (!Files::Write(FilePath(), content)) {
        Log::Warning("[QuillmarchInAppMessagingLocalService.Save] {} cannot be written", FilePath());
    }
}

Task QuillmarchInAppMessagingRemoteService::LoadHash(Callback callback) {
    return SendRequest("messages.hash", std::move(callback));
}

Task QuillmarchInAppMessagingRemoteService::LoadMessages(std::string remoteHash, Callback callback) {
    // The hash is the endpoint's own text, and must not be able to lead anywhere else.
    return SendRequest("messages-" + UrlEncode(Trim(remoteHash)) + ".json", std::move(callback));
}

// The parameters are taken by value because the coroutine still needs them after its caller's own
// variables may be gone.
Task QuillmarchInAppMessagingRemoteService::SendRequest(std::string suffix, Callback callback) {
    std::string lastError;
    for (const std::string& endpoint : endpoints) {
        HttpRequest request = HttpRequest::Get(endpoint + "/v1/" + suffix);
        request.SetHeader("Cache-Control", "no-store");
        const Ptr<HttpCall> call = Http::Send(std::move(request));
        co_await Until([call] { return call->IsDone(); });
        if (call->Succeeded()) {
            callback(call->Body());
            co_return;
        }
        lastError = call->Error();
        Log::Warning("[{0}.{1}] Failed, error={2}", "QuillmarchInAppMessagingRemoteService", "SendRequest", lastError);
    }
    // Reached only when no endpoint succeeded. It carries the last endpoint's error, or an empty
    // text if the list has no endpoints.
    RequestFailedEvent.Fire(lastError);
}

}  // namespace Quillmarch::InAppMessaging
