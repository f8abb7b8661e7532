// Random play with bad luck mixed in. The suite plays a short form; for the long one:
//     PELLBROOK_MONKEY_SEEDS=20 PELLBROOK_MONKEY_MINUTES=30 ctest --preset asan -R Endurance

#include <malloc.h>

#include <cstdlib>

#include "app/LocalBackend.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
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

std::size_t BytesInUse() {
    if (__sanitizer_get_current_allocated_bytes) {
        return __sanitizer_get_current_allocated_bytes();
    }
    return mallinfo2().uordblks + mallinfo2().hblkhd;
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

INSTANTIATE_TEST_SUITE_P(Seed, EnduranceJourney,
                         testing::Range(1, 1 + NumberFromEnvironment("PELLBROOK_MONKEY_SEEDS", 2)));

using ReloadJourney = Journey;

TEST_F(ReloadJourney, MemoryDoesNotGrow) {
    const auto bytesAfter = [&](int reloads) {
        for (int i = 0; i < reloads; ++i) {
            MainController::Instance()->ReloadGame();
            game.WaitUntil([] { return !IsInWorld(); });
            WaitForWorld();
            game.Wait(0.5);
        }
        game.ClearWire();
        game.Step();
        return BytesInUse();
    };
    EnterWorld();
    const std::size_t early = bytesAfter(5);
    EXPECT_LT(bytesAfter(NumberFromEnvironment("PELLBROOK_RELOADS", 15) - 5), early * 1.1);
}

}  // namespace
