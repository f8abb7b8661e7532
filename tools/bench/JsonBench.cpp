// Reading JSON, in MB of text a second ("bytes_per_second"), from the text to the JsonValue that the game walks:
//
// "ReadNeighbourTown", the largest town of the stand-in server's neighbours, as it reads each one at start.
// "ReadLongChat", a club's chat of 5,000 lines as the server answers a subscription, in several scripts.
// "ReadLargeArray", 10 MB of numbers in one array, whole and fractional.
//
// For figures to compare, run the release build: pellbrook-bench --benchmark_filter=Read[NL]
// --benchmark_repetitions=10

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <array>
#include <string>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "game/server/records/ChatMessageNode.h"
#include "game/server/records/RegisterRecords.h"
#include "game/social/chat/ChatMessage.h"

namespace {

constexpr int kChatLines = 5000;
constexpr std::size_t kLargeArrayBytes = std::size_t{10} << 20;
constexpr std::int64_t kFirstLine = 1748858400000;

void TimeReading(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(JsonValue::Parse(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void ReadNeighbourTown(benchmark::State& state) {
    TimeReading(state, Files::ReadAsset("backend/neighbours/town-18-53.json").value());
}
BENCHMARK(ReadNeighbourTown)->Unit(benchmark::kMicrosecond);

std::string LongChat() {
    RegisterRecords();
    const std::array<const char*, 6> said = {"Who has lemons to spare? I need {0} for the tarts",
                                             "Merci beaucoup ! \U0001F34B\U0001F34B",
                                             "Спасибо за помощь, завтра пришлю муку",
                                             "ありがとう！明日はパンを焼きます",
                                             "I \u2764\uFE0F this club \U0001F9D1\u200D\U0001F373",
                                             "Tab\tand \"quotes\" and a back\\slash"};
    JsonValue messages = JsonValue::Array();
    for (int line = 0; line < kChatLines; ++line) {
        ChatMessageNode node;
        node.time = kFirstLine + line * 1000;
        node.type = static_cast<int>(ChatMessageType::CHAT);
        node.text = said[line % said.size()];
        node.sender = fmt::format("{:012x}", 0x887917dc0000 + line % 30);
        if (line % said.size() == 0) {
            node.textParams = OrderedMap<std::string, std::string>{{"0", std::to_string(line % 40)}};
        }
        messages.Add(JsonValue::Object(
            {{"id", line + 1}, {"sender", *node.sender}, {"message", JsonValue::Parse(node.ToJSONString())}}));
    }
    return JsonValue::Object(
               {{"channels", JsonValue::Object({{"club/1", JsonValue::Object({{"cursor", kChatLines},
                                                                              {"messages", std::move(messages)}})}})}})
        .ToString();
}

void ReadLongChat(benchmark::State& state) {
    TimeReading(state, LongChat());
}
BENCHMARK(ReadLongChat)->Unit(benchmark::kMicrosecond);

std::string LargeArray() {
    std::string text = "[";
    for (std::int64_t index = 0; text.size() < kLargeArrayBytes; ++index) {
        text += index % 2 == 0 ? fmt::format("{},", kFirstLine + index * 37) : fmt::format("{},", 0.125 * index - 3e4);
    }
    text.back() = ']';
    return text;
}

void ReadLargeArray(benchmark::State& state) {
    TimeReading(state, LargeArray());
}
BENCHMARK(ReadLargeArray)->Unit(benchmark::kMillisecond);

}  // namespace
