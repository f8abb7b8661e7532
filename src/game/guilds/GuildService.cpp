/*
 * Turns each guild operation into a named server request and its answer into a typed object for
 * the caller's callback. A public method picks the operation name and parameters, Complete builds
 * the function that handles the answer, and Send or SendWithLanguage puts the request on the
 * server manager's queue. When the answer comes, a critical error is turned back first; otherwise
 * the text is parsed, its error is settled with the queue's, and the callback runs. The service
 * keeps no guild state of its own, so storing results is left to the callbacks.
 */
#include "game/guilds/GuildService.h"

#include <utility>

#include "engine/base/DataError.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/guilds/records/GuildNodes.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/server/requests/RequestKinds.h"
#include "game/server/requests/ServerErrorCodes.h"
#include "game/server/requests/ServerManager.h"

namespace {

using CriticalTest = bool (*)(int code);

/// How an answer's error is settled with the one that the queue passed.
enum class ErrorSource {
    /// The answer's own, or the queue's when the answer names none.
    Answer,
    /// The queue's, which clears the error of a repeat that the queue accepted.
    Queue,
};

// Makes a deep copy by writing the node out and reading it back, so the answer owns its error and
// shares nothing with the queue's node. Null stays null.
Ptr<ServerErrorNode> CopyOf(const ServerErrorNode* error) {
    return error ? Utils::JsonNode::Create<ServerErrorNode>(Utils::JsonNode::SerializeNode(*error)) : nullptr;
}

// Gives the callback an object even when the text cannot be parsed: the failure is logged and an
// empty answer takes its place. Complete then fills in the queue's error, if there is one.
template <class Answer>
Ptr<Answer> Read(const ServerRequest& request) {
    try {
        return Utils::JsonNode::Create<Answer>(request.Result().value_or(""));
    } catch (const DataError& error) {
        Log::Warning("The answer to the guild operation {} cannot be read: {}", request.Method(), error.what());
        return Make<Answer>();
    }
}

// Builds the handler that the request runs when its answer comes. The handler returns true when it
// has dealt with the answer, and false for a critical error. The callback is moved into the
// closure, so it lives as long as the request needs it.
template <class Answer>
ServerRequest::ProcessResponse Complete(GuildServiceInterface::Callback<Answer> callback, ErrorSource source,
                                        CriticalTest isCritical = nullptr) {
    return [callback = std::move(callback), source, isCritical](ServerRequest& request, ServerErrorNode* error) {
        // A critical error leaves before anything is parsed, and the callback is not called, so
        // code waiting for it gets no result from this handler.
        if (error && isCritical && isCritical(error->errorCode)) {
            return false;
        }
        const Ptr<Answer> answer = Read<Answer>(request);
        // With an answer's error A and the queue's error B, Answer keeps A and Queue gives B. If
        // the answer has none, both give B. If the queue has none, Answer keeps A, while Queue
        // clears it.
        if (source == ErrorSource::Queue || !answer->error) {
            answer->error = CopyOf(error);
        }
        if (callback) {
            callback(*answer);
        }
        return true;
    };
}

// The kind of request decides whether it may be repeated, and operations are not repeated unless
// the caller names another kind. Parameters are set before the request joins the queue, so it is
// complete by the time it can be sent.
template <class Kind = NonretryableGuildRequest>
void Send(const char* operation, ServerRequest::ProcessResponse completion,
          std::initializer_list<std::pair<const char*, JsonValue>> parameters = {}) {
    const Ptr<Kind> request = Make<Kind>(operation, NowUtc(), std::move(completion));
    for (const auto& [name, value] : parameters) {
        request->SetParameter(name, value);
    }
    ServerManager::Instance()->SafelyAddRequest(request);
}

/// Sends an operation with "langId" only when there is one.
void SendWithLanguage(const char* operation, ServerRequest::ProcessResponse completion, const std::string& langId,
                      std::initializer_list<std::pair<const char*, JsonValue>> parameters) {
    // Built by hand because the initializer list is fixed at the call, while the language has to
    // be added under a condition.
    const Ptr<NonretryableGuildRequest> request = Make<NonretryableGuildRequest>(operation, NowUtc(), completion);
    for (const auto& [name, value] : parameters) {
        request->SetParameter(name, value);
    }
    if (!langId.empty()) {
        request->SetParameter("langId", langId);
    }
    ServerManager::Instance()->SafelyAddRequest(request);
}

}  // namespace

// Creating a guild costs something and needs the building, so either lack is critical.
bool GuildService::HasCreateGuildReturnedACriticalError(int code) {
    return IsFoodClubBuildingNotPresent(code) || code == ServerErrorCodes::CANNOT_AFFORD_CREATE_GUILD;
}

// Covers both a building that is missing and one that is not finished. Creating, joining and
// applying share this test, so a code added here affects all three.
bool GuildService::IsFoodClubBuildingNotPresent(int code) {
    return code == ServerErrorCodes::ITEM_NOT_FOUND || code == ServerErrorCodes::ITEM_NOT_BUILT;
}

// Of the errors of an edit, the one for a name change that the player cannot afford is critical;
// the rest reach the callback.
bool GuildService::HasEditGuildReturnedACriticalError(int code) {
    return code == ServerErrorCodes::CANNOT_AFFORD_EDIT_NAME_GUILD;
}

bool GuildService::HasJoinGuildReturnedACriticalError(int code) {
    return IsFoodClubBuildingNotPresent(code);
}

bool GuildService::HasApplyToGuildReturnedACriticalError(int code) {
    return IsFoodClubBuildingNotPresent(code);
}

// The one operation here sent as a retryable request. A repeat of a creation that already went
// through may be answered with an error, so the queue's verdict is used instead of the answer's
// own.
void GuildService::CreateGuild(const GuildNode& guildNode, Callback<GuildResponseNode> callback) {
    Send<RetryableGuildRequest>("CreateGuild",
                                Complete(std::move(callback), ErrorSource::Queue, HasCreateGuildReturnedACriticalError),
                                {{"guild", guildNode.ToJSONString()}});
}

void GuildService::GetPlayerGuildInfo(Callback<GuildResponseNode> callback) {
    Send("GetPlayerGuildInfo", Complete(std::move(callback), ErrorSource::Answer));
}

void GuildService::GetStrangerGuildInfo(const std::string& otherUserId, Callback<GuildSummaryResponseNode> callback) {
    Send("GetStrangerGuildInfo", Complete(std::move(callback), ErrorSource::Answer), {{"otherUserId", otherUserId}});
}

// The whole guild is sent as JSON text under one parameter, as in CreateGuild, but the request is
// not repeated and the answer's own error comes first.
void GuildService::EditGuild(const GuildNode& guildNode, Callback<GuildResponseNode> callback) {
    Send("EditGuild", Complete(std::move(callback), ErrorSource::Answer, HasEditGuildReturnedACriticalError),
         {{"guild", guildNode.ToJSONString()}});
}

void GuildService::LeaveGuild(Callback<GuildResponseNode> callback) {
    Send("LeaveGuild", Complete(std::move(callback), ErrorSource::Answer));
}

void GuildService::JoinGuild(const std::string& guildId, Callback<GuildResponseNode> callback) {
    Send("JoinGuild", Complete(std::move(callback), ErrorSource::Answer, HasJoinGuildReturnedACriticalError),
         {{"guildId", guildId}});
}

// The answer is a plain response without a guild, since applying does not yet make the player a
// member.
void GuildService::ApplyToGuild(const std::string& guildId, Callback<ServerResponseNode> callback) {
    Send("ApplyToGuild", Complete(std::move(callback), ErrorSource::Answer, HasApplyToGuildReturnedACriticalError),
         {{"guildId", guildId}});
}

void GuildService::GetGuildApplications(Callback<GuildApplicationsResponseNode> callback) {
    Send("GetGuildApplications", Complete(std::move(callback), ErrorSource::Answer));
}

void GuildService::GetGuildGroup(Callback<GuildGroupResponseNode> callback) {
    Send("GetGuildGroup", Complete(std::move(callback), ErrorSource::Answer));
}

// The time is in milliseconds and needs 64 bits: a signed 32-bit count would overflow about 25
// days after the start of 1970.
void GuildService::GetGuildGroupSnapshot(int guildEventId, std::int64_t startTime,
                                         Callback<GuildGroupSnapshotResponseNode> callback) {
    Send("GetGuildGroupSnapshot", Complete(std::move(callback), ErrorSource::Answer),
         {{"guildEventId", guildEventId}, {"startTime", startTime}});
}

void GuildService::GetRandomGuilds(const std::string& langId, Callback<GuildsResponseNode> callback) {
    SendWithLanguage("GetRandomGuilds", Complete(std::move(callback), ErrorSource::Answer), langId, {});
}

// The application is named by the applicant's user id alone; no guild id is sent.
void GuildService::AcceptApplication(const std::string& otherUserId, Callback<GuildResponseNode> callback) {
    Send("AcceptApplication", Complete(std::move(callback), ErrorSource::Answer), {{"otherUserId", otherUserId}});
}

void GuildService::DeclineApplication(const std::string& otherUserId, Callback<GuildResponseNode> callback) {
    Send("DeclineApplication", Complete(std::move(callback), ErrorSource::Answer), {{"otherUserId", otherUserId}});
}

void GuildService::KickMember(const std::string& otherUserId, Callback<GuildResponseNode> callback) {
    Send("KickMember", Complete(std::move(callback), ErrorSource::Answer), {{"otherUserId", otherUserId}});
}

// The rank travels as the enum's number, so renumbering the enum would change what the server is
// asked for. Play styles, by contrast, travel by name.
void GuildService::ChangeMembershipRank(const std::string& otherUserId, GuildMembershipRankType newRank,
                                        Callback<GuildResponseNode> callback) {
    Send("ChangeMembershipRank", Complete(std::move(callback), ErrorSource::Answer),
         {{"otherUserId", otherUserId}, {"rank", static_cast<int>(newRank)}});
}

void GuildService::ChangeOwnRank(GuildMembershipRankType newRank, Callback<GuildResponseNode> callback) {
    Send("ChangeOwnRank", Complete(std::move(callback), ErrorSource::Answer), {{"rank", static_cast<int>(newRank)}});
}

void GuildService::SearchForGuilds(const std::string& searchText, const std::string& langId,
                                   Callback<GuildsResponseNode> callback) {
    SendWithLanguage("SearchForGuilds", Complete(std::move(callback), ErrorSource::Answer), langId,
                     {{"searchText", searchText}});
}

// Sends the play style by its enum name through the text overload, so renaming an enumerator
// changes the request.
void GuildService::FindGuildsByPlaystyle(GuildPlayStyle playStyle, const std::string& langId,
                                         Callback<GuildsResponseNode> callback) {
    FindGuildsByPlaystyle(EnumName(playStyle), langId, std::move(callback));
}

void GuildService::FindGuildsByPlaystyle(const std::string& playStyle, const std::string& langId,
                                         Callback<GuildsResponseNode> callback) {
    SendWithLanguage("FindGuildsByPlaystyle", Complete(std::move(callback), ErrorSource::Answer), langId,
                     {{"playstyle", playStyle}});
}

void GuildService::GetHallOfFame(Callback<HallOfFameResponseNode> callback) {
    Send("GetHallOfFame", Complete(std::move(callback), ErrorSource::Answer));
}

void GuildService::GetTopEventGuilds(int eventId, std::int64_t startTime,
                                     Callback<GuildEventTopGuildsResponseNode> callback) {
    Send("GetTopEventGuilds", Complete(std::move(callback), ErrorSource::Answer),
         {{"eventId", eventId}, {"startTime", startTime}});
}

// Takes the queue's error alone, so an error written in the answer does not reach the callback
// unless the queue passed one as well.
void GuildService::InviteToGuild(const std::string& otherUserId, Callback<GuildResponseNode> callback) {
    Send("InviteToGuild", Complete(std::move(callback), ErrorSource::Queue), {{"otherUserId", otherUserId}});
}

// Sends the same operation as JoinGuild but has no critical test, so a missing building is
// reported to the callback here instead of being turned back.
void GuildService::AcceptGuildInvite(const std::string& guildId, Callback<GuildResponseNode> callback) {
    Send("JoinGuild", Complete(std::move(callback), ErrorSource::Queue), {{"guildId", guildId}});
}

// There is no answer to parse, so Complete is not used. The queue's error is handed on without a
// copy, which means the callback should read it during the call and not keep the pointer. The
// handler returns true for errors too, so none is treated as critical.
void GuildService::DeclineGuildInvite(const std::string& guildId, ErrorCallback callback) {
    Send("DeclineGuildInvite",
         [callback = std::move(callback)](ServerRequest& /*request*/, ServerErrorNode* error) {
             if (callback) {
                 callback(error);
             }
             return true;
         },
         {{"guildId", guildId}});
}
