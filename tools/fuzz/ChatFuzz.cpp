#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>
#include <string_view>

#include "app/RegisterAll.h"
#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "engine/scene/FrameLoop.h"
#include "game/server/records/ChatMessageNode.h"
#include "game/social/chat/ChatMessage.h"
#include "sdk/chat/ServerChatClient.h"

namespace {

constexpr const char* kChannel = "club/7";
constexpr float kFrame = 0.25f;
/// Enough frames for every answer of an input to be asked for, with the pauses after a lost connection between them.
constexpr int kMostFrames = 2000;
/// After the last answer has been asked for, the frames in which it comes and is read.
constexpr int kLastFrames = 3;
/// How often the player writes a line, in frames.
constexpr int kPostEvery = 7;

/// What the chat's server says next, one answer to each request in the order they are sent. An empty one is a lost
/// connection.
std::deque<std::string> answers;

void Answer(const HttpRequest& /*request*/, HttpRoute& route) {
    if (answers.empty()) {
        route.fault = HttpRoute::Fault::Unreachable;
        return;
    }
    const std::string body = std::move(answers.front());
    answers.pop_front();
    if (body.empty()) {
        route.fault = HttpRoute::Fault::Unreachable;
        return;
    }
    route.answer = HttpResponse{.status = 200, .body = body};
}

/// The game's side, as the club's chat service listens: it subscribes once connected, and reads every message it is
/// given as a line of the chat.
struct Game : ChatClientListener {
    void DebugReturn(const std::string& /*message*/) override {}
    void OnDisconnected() override { client->Connect("app", "1.0", authentication); }
    void OnConnected() override { client->Subscribe({kChannel}, 50); }
    void OnChatStateChange(ChatState /*state*/) override {}
    void OnGetMessages(const std::string& /*channelName*/, const std::vector<std::string>& senders,
                       const std::vector<ChatObject>& messages) override {
        if (senders.size() != messages.size()) {
            std::abort();
        }
        for (std::size_t i = 0; i < senders.size(); ++i) {
            const ChatMessage line(senders[i], messages[i]);
            line.Time();
            line.Type();
            line.TextParams();
            line.Hash();
            line.GetNode()->ToJSONString();
        }
    }
    void OnPrivateMessage(const std::string&, const ChatObject&, const std::string&) override {}
    void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) override {
        if (channels.size() != results.size()) {
            std::abort();
        }
    }
    void OnUnsubscribed(const std::vector<std::string>& /*channels*/) override {}
    void OnStatusUpdate(const std::string&, int, bool, const ChatObject&) override {}

    ServerChatClient* client = nullptr;
    ChatAuthentication authentication{.userId = "ada", .serverAddress = "http://127.0.0.1:9/api/"};
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterAll();
    Http::AddRouter(Answer);
    return 0;
}

/// Any answers of the chat's server, one a line, to the client's requests in the order it sends them: the client
/// reads each or takes it for a lost connection, posts and asks for news as it would, and every message it hands the
/// game reads as a chat line. None fails.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    answers.clear();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        answers.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    Game game;
    {
        ServerChatClient client(game);
        game.client = &client;
        client.Connect("app", "1.0", game.authentication);
        const ChatDictionary line = {{"time", std::int64_t{1748858400000}}, {"type", std::int32_t{1}}, {"text", "hi"}};
        int lastFrames = kLastFrames;
        for (int frame = 0; frame < kMostFrames && lastFrames > 0; ++frame) {
            if (frame % kPostEvery == 0) {
                client.PublishMessage(kChannel, line, false);
            }
            FrameLoop::Step(kFrame);
            client.Service();
            lastFrames -= answers.empty() ? 1 : 0;
        }
        game.client = nullptr;
    }
    if (Log::FailureCount() > 0) {
        std::abort();
    }
    return 0;
}
