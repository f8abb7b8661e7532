// Random play with bad luck mixed in, and nothing on the way that a player should never see. The suite plays a short
// form; for the long one, in Spanish:
//     PELLBROOK_MONKEY_SEEDS=20 PELLBROOK_MONKEY_MINUTES=30 PELLBROOK_LANGUAGE=Spanish ctest --preset asan -R Endurance

#include <fmt/core.h>
#include <malloc.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

#include "app/LocalBackend.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/net/Http.h"
#include "game/foundation/shell/MainController.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/UserManager.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "tests/support/Journey.h"
#include "tests/support/OpenClub.h"
#include "tools/drive/ScreenCheck.h"
#include "tools/drive/WatchedMonkey.h"

extern "C" __attribute__((weak)) std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

constexpr double kRoundSeconds = 45;
/// The screen is looked at after each burst of play, and the window changes its size after each: a round sees each
/// size twice or more.
constexpr double kBurstSeconds = 6;
constexpr double kLongestBlockSeconds = 30;
constexpr double kPauseThatReloads = 31 * 60;
/// Long enough for the game to find it gone, and to ask the player to try again.
constexpr double kServerDownSeconds = 20;
/// Late, but within the game's patience: the queue sends one request at a time, so these few hold a tap up for less
/// than the monkey's limit.
constexpr double kLateSeconds = 5;
constexpr int kLateAnswers = 4;
constexpr int kClubHut = 250303;
/// From the driver's Monday morning into the club event's window, which opens at noon.
constexpr double kToTheClubEvent = 2 * 3600 + 60;

// The suite's two seeds play four rounds each, which meet all but the first and the last two.
enum class Mishap {
    ShortPause,
    ServerRestart,
    LongPause,
    LostAnswer,
    RejectedBatch,
    Kill,
    LateAnswers,
    Restart,
    Count
};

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
    EnduranceJourney() : Journey({.seed = GetParam(), .language = MonkeyLanguage()}) {}

    /// The screen is looked at as each of the monkey's bursts has come to rest.
    void Endure(const char* who) {
        WatchedMonkey monkey(game, GetParam(), check, {.name = who, .burstSeconds = kBurstSeconds});
        const double seconds = 60.0 * NumberFromEnvironment("PELLBROOK_MONKEY_MINUTES", 3);
        for (int round = 0; round * kRoundSeconds < seconds && Log::FailureCount() == 0; ++round) {
            Suffer(static_cast<Mishap>((round + GetParam()) % static_cast<int>(Mishap::Count)), monkey);
            PlayOn(monkey, kRoundSeconds);
        }
        monkey.RestoreWindow();
        EXPECT_THAT(check.Seen(), testing::IsEmpty());
        RestartIntoWorld();
        std::cout << fmt::format("{} actions; nothing could be tapped for {:.1f} s at the longest\n", actions,
                                 longest.longestBlockedSeconds);
        std::cout << DescribeLongestBlock();
    }

    void PlayOn(WatchedMonkey& monkey, double seconds) {
        const Monkey::Report report = monkey.Play(seconds);
        actions += report.actions;
        if (report.longestBlockedSeconds > longest.longestBlockedSeconds) {
            longest = report;
        }
        EXPECT_LT(report.longestBlockedSeconds, kLongestBlockSeconds) << DescribeLongestBlock();
    }

    /// What the screen said through the longest block, and the requests sent from a while before it to its end.
    std::string DescribeLongestBlock() const {
        constexpr double kRequestsBeforeSeconds = 30;
        const DateTime start = longest.longestBlockStart;
        const DateTime end = start.AddSeconds(longest.longestBlockedSeconds);
        std::string description = fmt::format("The longest block began after {}:\n{}", start.Format("dd HH:mm:ss.fff"),
                                              longest.longestBlockTexts);
        for (const Exchange& exchange : game.Wire()) {
            if (exchange.sentAt >= start.AddSeconds(-kRequestsBeforeSeconds) && exchange.sentAt <= end) {
                description += fmt::format("{} {} -> {}\n", exchange.sentAt.Format("dd HH:mm:ss.fff"),
                                           exchange.request.url, exchange.Outcome());
            }
        }
        return description;
    }

    void Suffer(Mishap mishap, WatchedMonkey& monkey) {
        switch (mishap) {
            case Mishap::ShortPause:
            case Mishap::LongPause:
                game.Pause();
                game.Skip(mishap == Mishap::LongPause ? kPauseThatReloads : kRoundSeconds);
                return game.Resume();
            case Mishap::LostAnswer:
                return GetBackend().switches.LoseAnswer("ProcessValidationBatch");
            case Mishap::LateAnswers:
                return GetBackend().switches.DelayAnswer("", kLateSeconds, kLateAnswers);
            case Mishap::RejectedBatch:
                return GetBackend().switches.RejectNextBatch();
            case Mishap::Restart:
                return RestartIntoWorld();
            case Mishap::ServerRestart:
                // The monkey may quit the game meanwhile, and the next start brings a server of its own.
                GetBackend().StopServer();
                PlayOn(monkey, kServerDownSeconds);
                return GetBackend().StartServer();
            default:
                game.KillAndRestart();
                return WaitForWorld();
        }
    }

    ScreenCheck check{game};
    int actions = 0;
    Monkey::Report longest;
};

TEST_P(EnduranceJourney, ANewPlayer) {
    EnterWorld({.isTutorialDone = false});
    Endure("endurance-new-player");
}

TEST_P(EnduranceJourney, ASeasonedPlayer) {
    EnterWorld({.level = 15, .coins = 200'000, .cash = 2'000});
    Endure("endurance-seasoned");
}

TEST_P(EnduranceJourney, APlayerHalfwayThroughTheStory) {
    EnterWorld({.level = 8, .coins = 20'000, .cash = 200, .isStoryDone = false});
    Endure("endurance-halfway");
}

TEST_P(EnduranceJourney, AClubMemberWhileTheClubEventRuns) {
    EnterWorld({.level = 15, .coins = 200'000, .cash = 2'000, .prepare = [](LocalPlayer& player) {
                    for (Item::BaseItem* item : player.FindAllItems(kClubHut)) {
                        if (auto* construction = item->FindComponent<Item::BuildableBuildingComponent>()) {
                            construction->SetBuilt();
                        }
                    }
                }});
    FoundAnOpenClub(game, GetBackend(), Player().userId, "Night Owls");
    game.Skip(kToTheClubEvent);
    // The host announces the window as it opens, and the player starts the event from her start menu.
    game.WaitFor("SpeechMenu/Front/Continue");
    game.Tap("SpeechMenu/Front/Continue");
    game.WaitFor("GuildEventStartMenu/Play");
    game.Tap("GuildEventStartMenu/Play");
    game.WaitUntil([] { return GuildEventManager::Instance()->IsGuildEventActive(); }, "the club event's start");
    Endure("endurance-club-member");
}

TEST_P(EnduranceJourney, APlayerVisitingANeighbour) {
    EnterWorld({.level = 10, .coins = 20'000, .cash = 200});
    UserManager::Instance()->ReloadGameForPlayer("townHector", VisitFriendSource::Friend_Bar);
    game.WaitUntil([] { return MainController::IsVisitingFriend(); }, "Hector's town");
    WaitForWorld();
    Endure("endurance-visitor");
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
    Endure("endurance-slow-connection");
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
