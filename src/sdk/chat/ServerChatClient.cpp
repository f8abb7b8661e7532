/*
 * Carries the chat over HTTP: each operation is a JSON post to one function, and news is fetched
 * by polling. Connect and PublishMessage only note what is wanted and Subscribe sends at once,
 * while Service handles the calls that are done and then starts those that are due. Each kind of
 * call has one slot, so at most one of a kind is under way. The cursors, the last message id seen
 * in each channel, link subscribing, polling and delivery. A lost call ends in Fail, which empties
 * this state and sets the pause before the next attempt.
 */
#include "sdk/chat/ServerChatClient.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "engine/scene/Frame.h"

namespace {

constexpr const char* kInt = "int";
constexpr const char* kLong = "long";
constexpr const char* kMap = "map";

double Now() {
    return Frame::PreciseRealTime();
}

/// A call that ended without an answer of the server's, or with its refusal of the session.
bool IsConnectionLost(const HttpCall& call) {
    constexpr int kServerErrors = 500;
    // A body that is no JSON counts as lost whatever its status, for example an HTML page sent
    // with 200. Past this check, Answer has a parsed value to give.
    return call.Status() == 0 || call.Status() >= kServerErrors || !JsonValue::TryParse(call.Body()).has_value() ||
           !call.Succeeded();
}

JsonValue Answer(const HttpCall& call) {
    return JsonValue::TryParse(call.Body()).value_or(nullptr);
}

bool IsRefused(const JsonValue& answer) {
    // Answer gives null for an unreadable body, and null is no object, so that is a refusal as
    // well.
    return !answer.IsObject() || !answer["error"].IsNull();
}

// Strings and null travel as they are. The other kinds are wrapped in an object with one tag, so
// the number 7 becomes {"int": 7} or {"long": 7} and DecodeValue can restore its width.
JsonValue EncodeValue(const ChatValue& value) {
    struct Encoder {
        JsonValue operator()(std::monostate) const { return nullptr; }
        JsonValue operator()(const std::string& text) const { return text; }
        JsonValue operator()(std::int32_t number) const { return JsonValue::Object({{kInt, number}}); }
        JsonValue operator()(std::int64_t number) const { return JsonValue::Object({{kLong, number}}); }
        JsonValue operator()(const ChatTextMap& texts) const {
            JsonValue map = JsonValue::Object();
            for (const auto& [key, text] : texts) {
                map.Set(key, text);
            }
            return JsonValue::Object({{kMap, map}});
        }
    };
    return std::visit(Encoder{}, value);
}

std::optional<ChatValue> DecodeValue(const JsonValue& value) {
    if (value.IsNull()) {
        // A published null is a value of its own; nullopt is kept for what cannot be read.
        return ChatValue();
    }
    if (value.IsString()) {
        return value.AsString();
    }
    if (!value.IsObject() || value.Size() != 1) {
        return std::nullopt;
    }
    const JsonMember& only = value.Members().front();
    if (only.key == kInt && only.value.IsInteger()) {
        const std::int64_t number = only.value.AsInt64();
        // A number too wide for its tag is rejected, not cut short: 2147483648 under "int" makes
        // the value unreadable.
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(number);
    }
    if (only.key == kLong && only.value.IsInteger()) {
        return only.value.AsInt64();
    }
    if (only.key == kMap && only.value.IsObject()) {
        ChatTextMap texts;
        for (const JsonMember& entry : only.value.Members()) {
            if (!entry.value.IsString()) {
                return std::nullopt;
            }
            texts.Set(entry.key, entry.value.AsString());
        }
        return texts;
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<ChatClient> ChatClient::Create(ChatClientListener& listener, ChatProtocol /*protocol*/) {
    // The desktop has one way to the chat, whatever the phone would use.
    return std::make_unique<ServerChatClient>(listener);
}

ServerChatClient::ServerChatClient(ChatClientListener& listener) : listener(listener) {}

ServerChatClient::~ServerChatClient() {
    for (HttpCall* call : {connectCall.Get(), subscribeCall.Get(), publishCall.Get(), pollCall.Get()}) {
        if (call) {
            call->Abandon();
        }
    }
}

JsonValue ServerChatClient::Encode(const ChatDictionary& message) {
    JsonValue encoded = JsonValue::Object();
    for (const auto& [key, value] : message) {
        encoded.Set(key, EncodeValue(value));
    }
    return encoded;
}

// One unreadable value makes the whole message empty, so a listener never gets a dictionary with
// entries silently left out.
ChatObject ServerChatClient::Decode(const JsonValue& message) {
    if (!message.IsObject()) {
        return std::nullopt;
    }
    ChatDictionary decoded;
    for (const JsonMember& member : message.Members()) {
        std::optional<ChatValue> value = DecodeValue(member.value);
        if (!value) {
            return std::nullopt;
        }
        decoded.Set(member.key, std::move(*value));
    }
    return decoded;
}

bool ServerChatClient::Connect(const std::string& newAppId, const std::string& newAppVersion,
                               const ChatAuthentication& newAuthentication) {
    // Nothing is sent from here. StartDueCalls opens the connection once the pause after an
    // earlier failure is over.
    if (state == ChatState::Connecting || state == ChatState::Connected) {
        return false;
    }
    appId = newAppId;
    appVersion = newAppVersion;
    authentication = newAuthentication;
    SetState(ChatState::Connecting);
    return true;
}

void ServerChatClient::Disconnect() {
    if (state != ChatState::Connecting && state != ChatState::Connected) {
        return;
    }
    // With the slots empty, Service cannot take a late answer from the old connection for one from
    // the next.
    for (Ptr<HttpCall>* call : {&connectCall, &subscribeCall, &publishCall, &pollCall}) {
        if (*call) {
            (*call)->Abandon();
        }
        *call = nullptr;
    }
    cursors = {};
    subscribing.clear();
    unsentPublications.clear();
    SetState(ChatState::Disconnected);
    // The listener hears of this from the next Service, not from inside this call.
    owesDisconnectedCallback = true;
}

bool ServerChatClient::Subscribe(const std::vector<std::string>& channels, int messagesFromHistory) {
    // Also false while an earlier subscription awaits its answer, as there is one slot; the caller
    // has to ask again later.
    if (!CanChat() || subscribeCall) {
        return false;
    }
    JsonValue names = JsonValue::Array();
    for (const std::string& channel : channels) {
        names.Add(channel);
    }
    subscribing = channels;
    subscribeCall = Send("Subscribe", JsonValue::Object({{"channels", names}, {"history", messagesFromHistory}}));
    return true;
}

bool ServerChatClient::PublishMessage(const std::string& channelName, const ChatDictionary& message,
                                      bool forwardAsWebhook) {
    if (!CanChat()) {
        return false;
    }
    const JsonValue parameters =
        JsonValue::Object({{"channel", channelName}, {"message", Encode(message)}, {"webhook", forwardAsWebhook}});
    // True means queued, not sent. StartDueCalls sends the queue one message at a time, which
    // keeps the order of publishing.
    unsentPublications.push_back(parameters.ToString());
    return true;
}

void ServerChatClient::SetInView(bool newInView) {
    // Repeating the same value leaves the poll time alone, so a caller that sets it every frame
    // does not keep pushing the poll back.
    if (std::exchange(inView, newInView) == newInView) {
        return;
    }
    // What came while the chat was out of view is asked for as it comes into view.
    nextPollTime = Now() + (inView ? 0 : kOutOfViewPollSeconds);
}

void ServerChatClient::Service() {
    if (std::exchange(owesDisconnectedCallback, false)) {
        listener.OnDisconnected();
    }
    if (connectCall && connectCall->IsDone()) {
        FinishConnect();
    }
    if (subscribeCall && subscribeCall->IsDone()) {
        FinishSubscribe();
    }
    if (publishCall && publishCall->IsDone()) {
        FinishPublish();
    }
    if (pollCall && pollCall->IsDone()) {
        FinishPoll();
    }
    // Coming after the finished calls, this can refill a slot that was emptied in the same frame.
    StartDueCalls();
}

Ptr<HttpCall> ServerChatClient::Send(const char* method, JsonValue parameters) const {
    parameters.Set("method", method);
    parameters.Set("appId", appId);
    parameters.Set("appVersion", appVersion);
    HttpRequest request = HttpRequest::Post(authentication.serverAddress + kFunction, parameters.ToString());
    for (const HttpHeader& header : authentication.headers) {
        request.SetHeader(header.name, header.value);
    }
    request.timeoutSeconds = kRequestTimeoutSeconds;
    return Http::Send(std::move(request));
}

void ServerChatClient::SetState(ChatState newState) {
    if (state != newState) {
        state = newState;
        listener.OnChatStateChange(state);
    }
}

// The state stays Disconnected until the game calls Connect again. Successive failures set pauses
// of 1, 2, 4, 8, 16 and then 30 seconds, and FinishConnect resets them. The Finish methods move
// their call out of its slot before they come here, so they still hold it afterwards.
void ServerChatClient::Fail() {
    for (Ptr<HttpCall>* call : {&connectCall, &subscribeCall, &publishCall, &pollCall}) {
        if (*call && !(*call)->IsDone()) {
            (*call)->Abandon();
        }
        *call = nullptr;
    }
    cursors = {};
    subscribing.clear();
    unsentPublications.clear();
    nextAttemptTime = Now() + retryPause;
    retryPause = std::min(retryPause * 2, kLongestRetrySeconds);
    // The listener is told last, with everything already reset, so it may call Connect from its
    // callback and still be held to the new pause.
    SetState(ChatState::Disconnected);
    listener.OnDisconnected();
}

void ServerChatClient::StartDueCalls() {
    if (state == ChatState::Connecting && !connectCall && Now() >= nextAttemptTime) {
        connectCall = Send("Connect", JsonValue::Object({{"userId", authentication.userId}}));
    }
    if (!CanChat()) {
        return;
    }
    if (!publishCall && !unsentPublications.empty()) {
        JsonValue parameters = JsonValue::Parse(unsentPublications.front());
        // Taken off the queue before the outcome is known, so a message whose call is lost is not
        // sent again.
        unsentPublications.pop_front();
        publishCall = Send("Publish", std::move(parameters));
    }
    // There is nothing to ask before a channel is subscribed. The request names the last id seen
    // in each, such as {"after": {"lobby": 12}}.
    if (!pollCall && !cursors.IsEmpty() && Now() >= nextPollTime) {
        JsonValue after = JsonValue::Object();
        for (const auto& [channel, cursor] : cursors) {
            after.Set(channel, cursor);
        }
        pollCall = Send("Poll", JsonValue::Object({{"after", after}}));
    }
}

void ServerChatClient::FinishConnect() {
    const Ptr<HttpCall> call = std::exchange(connectCall, nullptr);
    if (IsConnectionLost(*call) || IsRefused(Answer(*call))) {
        listener.DebugReturn("The chat refused the connection: " + call->Body());
        Fail();
        return;
    }
    retryPause = kFirstRetrySeconds;
    SetState(ChatState::Connected);
    listener.OnConnected();
}

void ServerChatClient::FinishSubscribe() {
    const Ptr<HttpCall> call = std::exchange(subscribeCall, nullptr);
    const std::vector<std::string> asked = std::exchange(subscribing, {});
    if (IsConnectionLost(*call)) {
        Fail();
        return;
    }
    const JsonValue answer = Answer(*call);
    const JsonValue& channels = answer["channels"];
    std::vector<bool> results;
    for (const std::string& channel : asked) {
        const JsonValue& held = channels[channel];
        // A channel missing from the answer yields false. A refusal yields false for all that were
        // asked, but keeps the connection.
        const bool isHeld = !IsRefused(answer) && held.IsObject() && held["cursor"].IsInteger();
        results.push_back(isHeld);
        if (isHeld) {
            // Starting at 0 lets Deliver pass on the history, whose ids have to be above 0.
            cursors.Set(channel, 0);
        }
    }
    listener.OnSubscribed(asked, results);
    for (std::size_t i = 0; i < asked.size(); ++i) {
        // The listener may have disconnected from inside OnSubscribed, which empties the cursors.
        if (results[i] && cursors.Contains(asked[i])) {
            Deliver(asked[i], channels[asked[i]]["messages"]);
            std::int64_t& cursor = cursors.At(asked[i]);
            // If the history ends at id 6 and the server's cursor is 9, polling goes on from 9. A
            // lower cursor changes nothing, so delivered messages do not come back.
            cursor = std::max(cursor, channels[asked[i]]["cursor"].AsInt64());
        }
    }
    nextPollTime = Now() + PollPause();
}

void ServerChatClient::FinishPublish() {
    const Ptr<HttpCall> call = std::exchange(publishCall, nullptr);
    if (IsConnectionLost(*call)) {
        Fail();
        return;
    }
    // A refused message is dropped, and the connection stays up.
    if (IsRefused(Answer(*call))) {
        listener.DebugReturn("The chat refused a message: " + call->Body());
    }
    // The news is fetched at once, so that the sender sees his message come back without waiting for the next poll.
    nextPollTime = Now();
}

void ServerChatClient::FinishPoll() {
    const Ptr<HttpCall> call = std::exchange(pollCall, nullptr);
    nextPollTime = Now() + PollPause();
    if (IsConnectionLost(*call)) {
        Fail();
        return;
    }
    const JsonValue answer = Answer(*call);
    // Unlike a lost call, a refusal keeps the connection and the cursors, so the next poll asks
    // from the same place.
    if (IsRefused(answer)) {
        listener.DebugReturn("The chat refused to say what is new: " + call->Body());
        return;
    }
    std::vector<std::string> closed;
    for (const JsonValue& channel : answer["closed"].Items()) {
        // Closed channels leave the cursors first, so messages for them in this same answer are
        // skipped below. The listener hears of the closing after the other channels' news.
        if (cursors.Remove(channel.AsString())) {
            closed.push_back(channel.AsString());
        }
    }
    for (const JsonMember& channel : answer["channels"].Members()) {
        if (cursors.Contains(channel.key)) {
            Deliver(channel.key, channel.value["messages"]);
        }
    }
    if (!closed.empty()) {
        listener.OnUnsubscribed(closed);
    }
}

// The channel must have a cursor, which the callers check. Messages are expected in rising id
// order: with the cursor at 7, ids 6, 7 and 8 deliver only 8, while an 8 after a 9 would be
// dropped.
void ServerChatClient::Deliver(const std::string& channel, const JsonValue& messages) {
    std::vector<std::string> senders;
    std::vector<ChatObject> objects;
    std::int64_t& cursor = cursors.At(channel);
    for (const JsonValue& message : messages.Items()) {
        const std::int64_t id = message["id"].AsInt64();
        // Each message once, even when two answers overlap.
        if (id <= cursor) {
            continue;
        }
        cursor = id;
        senders.push_back(message["sender"].AsString());
        // An unreadable message keeps its place as an empty object, so senders and messages stay
        // in step.
        objects.push_back(Decode(message["message"]));
    }
    if (!senders.empty()) {
        listener.OnGetMessages(channel, senders, objects);
    }
}
