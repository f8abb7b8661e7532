// Random play with bad luck mixed in. The suite plays a short form; for the long one:
//     PELLBROOK_MONKEY_SEEDS=20 PELLBROOK_MONKEY_MINUTES=30 ctest --preset asan -R Endurance

#include <fmt/core.h>
#include <malloc.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

#include "app/LocalBackend.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/net/Http.h"
#include "game/foundation/shell/MainController.h"
#include "tests/support/Journey.h"
#include "tools/drive/Monkey.h"

extern "C" __attribute__((weak)) std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

constexpr double kRoundSeconds = 45;
constexpr double kLongestBlockSeconds = 30;
constexpr double kPauseThatReloads = 31 * 60;

enum class Mishap { ShortPause, LongPause, LostAnswer, RejectedBatch, Restart, Kill, Count };

int NumberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return ParseInt(text ? text : "").value_or(fallback);
}

constexpr double kMebibyte = 1 << 20;

bool IsUnderSanitizer() {
    return __sanitizer_get_current_allocated_bytes != nullptr;
}

std::size_t BytesInUse() {
    if (IsUnderSanitizer()) {
        return __sanitizer_get_current_allocated_bytes();
    }
    return mallinfo2().uordblks + mallinfo2().hblkhd;
}

/// What the process holds in memory, in pages of the system's.
std::size_t ResidentBytes() {
    std::size_t pages = 0;
    std::size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

class EnduranceJourney : public Journey, public testing::WithParamInterface<int> {
protected:
    EnduranceJourney() : Journey({.seed = GetParam()}) {}

    void Endure() {
        Monkey monkey(game, GetParam());
        const double seconds = 60.0 * NumberFromEnvironment("PELLBROOK_MONKEY_MINUTES", 3);
        for (int round = 0; round * kRoundSeconds < seconds && Log::FailureCount() == 0; ++round) {
            Suffer(static_cast<Mishap>((round + GetParam()) % static_cast<int>(Mishap::Count)));
            EXPECT_LT(monkey.Play(kRoundSeconds).longestBlockedSeconds, kLongestBlockSeconds) << game.DescribeScreen();
        }
        RestartIntoWorld();
    }

    void Suffer(Mishap mishap) {
        switch (mishap) {
            case Mishap::ShortPause:
            case Mishap::LongPause:
                game.Pause();
                game.Skip(mishap == Mishap::LongPause ? kPauseThatReloads : kRoundSeconds);
                return game.Resume();
            case Mishap::LostAnswer:
                return GetBackend().switches.LoseAnswer("ProcessValidationBatch");
            case Mishap::RejectedBatch:
                return GetBackend().switches.RejectNextBatch();
            case Mishap::Restart:
                return RestartIntoWorld();
            default:
                game.KillAndRestart();
                return WaitForWorld();
        }
    }
};

TEST_P(EnduranceJourney, ANewPlayer) {
    EnterWorld({.isTutorialDone = false});
    Endure();
}

TEST_P(EnduranceJourney, ASeasonedPlayer) {
    EnterWorld({.level = 15, .coins = 200'000, .cash = 2'000});
    Endure();
}

TEST_P(EnduranceJourney, APlayerHalfwayThroughTheStory) {
    EnterWorld({.level = 8, .coins = 20'000, .cash = 200, .isStoryDone = false});
    Endure();
}

TEST_P(EnduranceJourney, APlayerOnASlowConnection) {
    // Every answer comes up to six seconds late, on top of the mishaps. A purchase waits for the requests queued before
    // it, so much slower answers would hold its card up past the limit.
    game.OnEveryStart([] {
        Http::AddRouter([answers = 0](const HttpRequest&, HttpRoute& route) mutable {
            constexpr double kDelays[] = {0.5, 1, 3, 6};
            route.delaySeconds += kDelays[answers++ % std::size(kDelays)];
        });
    });
    EnterWorld({.level = 15, .coins = 200'000, .cash = 2'000});
    Endure();
}

INSTANTIATE_TEST_SUITE_P(Seed, EnduranceJourney,
                         testing::Range(1, 1 + NumberFromEnvironment("PELLBROOK_MONKEY_SEEDS", 2)));

using ReloadJourney = Journey;

TEST_F(ReloadJourney, MemoryDoesNotGrow) {
    struct Figures {
        std::size_t allocated = 0;
        std::size_t resident = 0;
    };
    int reloaded = 0;
    const auto figuresAfter = [&](int reloads) {
        for (; reloaded < reloads; ++reloaded) {
            MainController::Instance()->ReloadGame();
            game.WaitUntil([] { return !IsInWorld(); });
            WaitForWorld();
            game.Wait(0.5);
            // The driver's list of requests would grow with every reload, and count as the game's.
            game.ClearWire();
        }
        game.Step();
        const Figures figures{BytesInUse(), ResidentBytes()};
        std::cout << fmt::format("after {} reloads: {:.1f} MiB allocated, {:.1f} MiB resident\n", reloads,
                                 figures.allocated / kMebibyte, figures.resident / kMebibyte);
        return figures;
    };
    EnterWorld();
    const Figures early = figuresAfter(5);
    const Figures late = figuresAfter(NumberFromEnvironment("PELLBROOK_RELOADS", 15));
    EXPECT_LT(late.allocated, early.allocated * 1.1);
    // The sanitizer keeps what was freed for a while, so only a plain build's resident memory says anything.
    if (!IsUnderSanitizer()) {
        EXPECT_LT(late.resident, early.resident * 1.1);
    }
}

}  // namespace
