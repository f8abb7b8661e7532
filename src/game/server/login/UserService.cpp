/*
 * Turns questions about players into server requests and reads the answers into records. Each
 * method makes a request with a response handler, sets its parameters and returns it; most go
 * through Queue. A handler gets the request and an error, or null for none, and returns whether it
 * has dealt with the answer. For other players an error or an unreadable answer reaches the
 * callback as null. The log-in differs: its callback gets a record that may carry an error, or is
 * not called.
 */
#include "game/server/login/UserService.h"

#include <utility>

#include "engine/base/Compression.h"
#include "engine/base/Digest.h"
#include "engine/base/Log.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/LocalPlayerNode.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/requests/RequestKinds.h"
#include "game/server/requests/ServerErrorCodes.h"
#include "game/server/requests/ServerManager.h"

namespace {

using Ids = UserServiceInterface::Ids;

/// Null when the text is no such record: a caller is told of a bad answer as of a failed one, and the queue goes on.
template <class Answer>
Ptr<Answer> TryRead(const ServerRequest& request) {
    try {
        return Utils::JsonNode::Create<Answer>(request.Result().value_or(""));
    } catch (const DataError& error) {
        Log::Warning("The answer to {} cannot be read: {}", request.Method(), error.what());
        return nullptr;
    }
}

/// False, and no change, when the record has packed items that cannot be read.
bool TryUnpackItems(LocalPlayerNode* record) {
    // No record, or one without packed items, counts as success, because there is nothing to
    // unpack.
    if (!record || record->compressedItems.value_or("").empty()) {
        return true;
    }
    try {
        // The text goes from Base64 to zlib data, then to JSON, then to a wrapper whose items are
        // taken over. The record is assigned last, so an exception in an earlier step leaves it as
        // it was.
        const std::string text = DecompressZlib(FromBase64(*record->compressedItems).value_or(""));
        record->items = Utils::JsonNode::Create<ItemsWrapperNode>(text)->items;
        return true;
    } catch (const DataError& error) {
        Log::Warning("A player's items cannot be unpacked: {}", error.what());
        return false;
    }
}

bool AsksForAnotherLogIn(const ServerErrorNode& error) {
    // A redirect counts whichever service reports it, but MISSING_USER only from the user service:
    // the same code from another service gives false.
    return error.errorCode == ServerErrorCodes::REDIRECT_SUBMIT_SERVER ||
           (error.serviceCode == ServerServiceCodes::kUser && error.errorCode == ServerErrorCodes::MISSING_USER);
}

ServerRequest::ProcessResponse PassPlayersTo(UserServiceInterface::PlayersCallback callback) {
    return [callback = std::move(callback)](ServerRequest& request, ServerErrorNode* error) {
        const auto answer = error ? nullptr : TryRead<FriendsInfoServerResponseNode>(request);
        // The pointer leads into the answer, which is released when this handler returns. The
        // callback may use the list during the call but has to copy what it wants to keep.
        callback(answer && !answer->friends.IsNull() ? &answer->friends : nullptr);
        return true;
    };
}

JsonValue ToJson(const Ids& ids) {
    return JsonValue::Array({ids.begin(), ids.end()});
}

void SetUnlessEmpty(ServerRequest& request, const char* name, const Ids& ids) {
    // An empty list is left out of the request altogether and not sent as an empty array.
    if (!ids.empty()) {
        request.SetParameter(name, ToJson(ids));
    }
}

void SetSocialIds(ServerRequest& request, const Ids& facebookIds, const Ids& googleIds, const Ids& gameCenterIds) {
    SetUnlessEmpty(request, "facebookIds", facebookIds);
    SetUnlessEmpty(request, "googleIds", googleIds);
    SetUnlessEmpty(request, "gameCenterIds", gameCenterIds);
}

/// It is sent in a later frame at the earliest, so its parameters can still be set.
ServerRequest* Queue(const char* operation, ServerRequest::ProcessResponse callback) {
    const auto request = Make<UserRequest>(operation, NowUtc(), std::move(callback));
    ServerManager::Instance()->SafelyAddRequest(request);
    // The local Ptr ends here, so the plain pointer is good only as long as the queue holds the
    // request. Callers set their parameters at once.
    return request;
}

}  // namespace

ServerRequest* UserService::GetOrCreateItems(const std::vector<Ptr<ServerRequest>>& pendingRequests,
                                             LogInCallback callback) {
    const auto onAnswer = [callback = std::move(callback)](ServerRequest& request, ServerErrorNode* error) {
        // Any other error is left to the queue, and the callback is not called, so the log-in flow
        // stays waiting.
        if (error && !AsksForAnotherLogIn(*error)) {
            return false;
        }
        Ptr<InventoryResultNode> answer = TryRead<InventoryResultNode>(request);
        if (!answer) {
            // The callback relies on a record being there. With no error set, the manager takes
            // the missing result for a damaged save and shows its dialog.
            answer = Make<InventoryResultNode>();
        }
        // The outcome is not looked at: if unpacking fails, the record keeps the items it came
        // with, and UserManager tests those for null.
        TryUnpackItems(answer->result);
        answer->error = error;
        callback(answer);
        return true;
    };
    const auto request = Make<GetOrCreateItemsRequest>(NowUtc(), onAnswer);
    if (!pendingRequests.empty()) {
        JsonValue pending;
        for (const ServerRequest* stored : pendingRequests) {
            // Only the parameters of each stored request are sent, in the order in which they were
            // stored.
            pending.Add(stored->GetParameters());
        }
        request->SetParameter("pendingRequests", std::move(pending));
    }
    // This request does not go through Queue, and all its parameters are set before it is added.
    ServerManager::Instance()->AddRequest(request);
    return request;
}

ServerRequest* UserService::GetPlayerItems(const std::string& otherUserId, RecordCallback callback) {
    const auto onAnswer = [callback = std::move(callback)](ServerRequest& request, ServerErrorNode* error) {
        const Ptr<InventoryResultNode> answer = error ? nullptr : TryRead<InventoryResultNode>(request);
        // Unlike at the log-in, items that cannot be unpacked make the whole answer null. An
        // answer without a result passes TryUnpackItems, but its result is null anyway. The record
        // belongs to the answer, so a receiver that needs it after the call must hold a Ptr of its
        // own.
        callback(answer && TryUnpackItems(answer->result) ? answer->result.Get() : nullptr);
        return true;
    };
    ServerRequest* request = Queue("GetPlayerItems", onAnswer);
    request->SetParameter("otherUserId", otherUserId);
    return request;
}

ServerRequest* UserService::GetRandomPlayersInfo(int amount, PlayersCallback callback) {
    ServerRequest* request = Queue("GetRandomPlayersInfo", PassPlayersTo(std::move(callback)));
    request->SetParameter("amount", amount);
    return request;
}

ServerRequest* UserService::GetPlayersInfo(const Ids& userIds, PlayersCallback callback) {
    ServerRequest* request = Queue("GetPlayersInfo", PassPlayersTo(std::move(callback)));
    // Set even when the list is empty; UserManager does not call this without ids.
    request->SetParameter("userIds", ToJson(userIds));
    return request;
}

ServerRequest* UserService::GetFriendCodePlayersInfo(const std::string& friendCode, PlayersCallback callback) {
    ServerRequest* request = Queue("GetFriendCodePlayersInfo", PassPlayersTo(std::move(callback)));
    request->SetParameter("friendCode", friendCode);
    return request;
}

ServerRequest* UserService::GetFriendsFinderInfo(const Ids& facebookIds, const Ids& googleIds, const Ids& gameCenterIds,
                                                 PlayersCallback callback) {
    ServerRequest* request = Queue("GetFriendsFinderInfo", PassPlayersTo(std::move(callback)));
    SetSocialIds(*request, facebookIds, googleIds, gameCenterIds);
    return request;
}

ServerRequest* UserService::GetFriendBarInfo(const Ids& userIds, const Ids& guildMemberIds, const Ids& facebookIds,
                                             const Ids& googleIds, const Ids& gameCenterIds, bool refreshRandomFriends,
                                             FriendBarCallback callback) {
    const auto onAnswer = [callback = std::move(callback)](ServerRequest& request, ServerErrorNode* error) {
        // The temporary Ptr from TryRead lives to the end of this statement, so the record is
        // valid throughout the callback but not beyond it.
        callback(error ? nullptr : TryRead<FriendBarInfoServerResponseNode>(request).Get());
        return true;
    };
    ServerRequest* request = Queue("GetFriendBarInfo", onAnswer);
    request->SetParameter("refreshRandomFriends", refreshRandomFriends);
    SetUnlessEmpty(*request, "userIds", userIds);
    // These are the user ids of guild members, not ids of guilds, in spite of the parameter's
    // name.
    SetUnlessEmpty(*request, "guildIds", guildMemberIds);
    SetSocialIds(*request, facebookIds, googleIds, gameCenterIds);
    return request;
}
