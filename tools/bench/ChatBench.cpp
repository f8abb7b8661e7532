#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "app/RegisterAll.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "game/social/chat/ChatManager.h"
#include "game/social/chat/ChatService.h"
#include "game/social/chat/menus/ChatActivePanel.h"
#include "game/ui/menus/UIController.h"
#include "tools/bench/Fixtures.h"

namespace {

constexpr int kKeptMessages = 5000;
constexpr std::int64_t kFirstTime = 1748858400000;

ChatMessage Line(int index) {
    ChatMessage message(std::string(index % 2 == 0 ? "ada" : "bob"));
    message.SetTime(kFirstTime + index * 1000);
    message.SetType(ChatMessageType::CHAT);
    message.SetText("Who has lemons to spare? " + std::to_string(index));
    return message;
}

std::vector<ChatMessage> Lines(int count) {
    std::vector<ChatMessage> lines;
    for (int i = 0; i < count; ++i) {
        lines.push_back(Line(i));
    }
    return lines;
}

/// The channel brings one new line to a chat that keeps 5,000: the test for repeats, the keeping and the event.
void ChatManagerKeepsOneMoreOf5000(benchmark::State& state) {
    RegisterAll();
    ReadGameData();
    const Ptr<LocalPlayer> player = StartNewPlayer();
    ChatManager& chat = *SceneObject::Create("Chat")->Add<ChatManager>();
    FrameLoop::Step();
    chat.GetChatService()->GetMessagesEvent.Fire("club/1", Lines(kKeptMessages));
    int next = kKeptMessages;
    for (auto _ : state) {
        chat.GetChatService()->GetMessagesEvent.Fire("club/1", {Line(next++)});
    }
    FrameLoop::Shutdown();
}

/// The live chat shows 5,000 lines, then takes one more with a frame; the counter is the opening, in milliseconds.
void LiveChatAddsOneTo5000(benchmark::State& state) {
    using Stopwatch = std::chrono::steady_clock;
    RegisterAll();
    UIController& ui = StartInterfaceWithoutHud();
    ReadGameData();
    const Ptr<LocalPlayer> player = StartNewPlayer();
    SceneObject::Create("Chat")->Add<ChatManager>();
    FrameLoop::Step();
    auto* panel = Instantiate<ChatActivePanel>("UI/Chat/ChatActivePanel", ui.Object());
    // The lines come from the chat manager, which has them already.
    std::vector<ChatMessage> kept = Lines(kKeptMessages);
    const Stopwatch::time_point start = Stopwatch::now();
    panel->AddChatMessages(std::move(kept));
    FrameLoop::Step();
    state.counters["open_ms"] = std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
    int next = kKeptMessages;
    for (auto _ : state) {
        panel->AddChatMessages({Line(next++)});
        FrameLoop::Step();
    }
    FrameLoop::Shutdown();
}

}  // namespace

BENCHMARK(ChatManagerKeepsOneMoreOf5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(LiveChatAddsOneTo5000)->Iterations(20)->Unit(benchmark::kMillisecond);
