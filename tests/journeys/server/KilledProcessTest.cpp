/*
 * Kills the game at scattered moments and checks that every sale the server answered is still
 * there and that no script was saved in part. Each round starts a game in this process to compare
 * the saved state with the last count, then forks a child that plays until it is killed. The child
 * reports through a pipe, whose contents outlive it.
 */
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "game/server/requests/ServerManager.h"
#include "game/server/requests/ServerRequest.h"
#include "tests/journeys/server/ServerJourney.h"

namespace {

constexpr int kStepsInAScript = 3;

/// One run of the game, from its start into the world. A test has many of these, so it is no fixture here.
class GameRun : public Journey {
public:
    explicit GameRun(int hoursLater) {
        Clock::Advance(TimeSpan::FromHours(hoursLater));
        EnterWorld();
    }

    using Journey::game;

private:
    void TestBody() override {}
};

// Each step adds one paid cash inside one atomic batch, so a script saved in part would leave a
// total that does not divide by three.
void PlayAScript(Driver& game) {
    ValidationManager::Instance()->StartAtomicBatch();
    for (int step = 0; step < kStepsInAScript; ++step) {
        Sales::Make();
        Sales::Seller().AddPaidCash(1);
        game.Step();
    }
    ValidationManager::Instance()->EndBatch();
}

/// Writes one byte to `report` when play begins, and one for each sale that the server has answered.
[[noreturn]] void PlayUntilKilled(int round, int report) try {
    // The child plays without end, so it must die with the test if that goes first.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const auto tell = [report](int count) { std::ignore = write(report, std::string(count, '.').data(), count); };
    GameRun run(round);
    Driver& game = run.game;
    ServerManager::AnswerHandledEvent().Subscribe(
        &Sales::Seller(), [&tell](ServerRequest* request) { tell(Sales::CountIn(request->GetParameters())); });
    tell(1);

    // Seeded by the round, so each round draws the same choices every time.
    RandomStream chance(round);
    while (true) {
        const int choice = chance.Range(0, 12);
        if (choice == 0) {
            PlayAScript(game);
        } else if (choice == 1) {
            game.Pause();
            game.Resume();
        } else {
            Sales::Make();
        }
        game.Skip(chance.Range(0, 4));
    }
} catch (...) {
    // Leaves without running the test program's exit handlers in the child; a normal exit also
    // tells the parent that no kill took place.
    _exit(EXIT_FAILURE);
}

/// How many sales had been answered when the process died; none when it died by itself.
std::optional<int> PlayAndKill(int round, std::chrono::microseconds playTime) {
    int ends[2];
    if (pipe(ends) != 0) {
        return std::nullopt;
    }
    const pid_t player = fork();
    if (player == 0) {
        PlayUntilKilled(round, ends[1]);
    }
    // While the parent held a write end, the reading loop below would never see the end of the
    // pipe.
    close(ends[1]);
    char byte = 0;
    // The first byte marks the start of play and is not counted as a sale.
    if (player > 0 && read(ends[0], &byte, 1) == 1) {
        std::this_thread::sleep_for(playTime);
        kill(player, SIGKILL);
    }
    int answered = 0;
    while (read(ends[0], &byte, 1) == 1) {
        ++answered;
    }
    close(ends[0]);
    int status = 0;
    waitpid(player, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? std::optional(answered) : std::nullopt;
}

}  // namespace

/// For a thorough run, set PELLBROOK_KILLS=100.
TEST(KilledProcess, LosesNoAnsweredActionAndLeavesNoScriptHalfDone) {
    const char* wanted = std::getenv("PELLBROOK_KILLS");
    const int kills = ParseInt(wanted ? wanted : "").value_or(5);
    RandomStream chance(1);
    std::optional<int> firstCoins;
    int saved = 0;
    int answered = 0;
    for (int round = 0;; ++round) {
        SCOPED_TRACE(round);
        {
            const GameRun run(round + 1);
            firstCoins = firstCoins.value_or(Sales::Seller().Coins());
            const int sales = Sales::Seller().Coins() - *firstCoins;
            // More is allowed, since the server may have accepted sales whose answers were not
            // reported in time: 12 saved and 5 answered require at least 17.
            ASSERT_GE(sales, saved + answered);
            ASSERT_EQ(sales, Sales::CountAccepted(run.game));
            ASSERT_EQ(Sales::Seller().PaidCash() % kStepsInAScript, 0);
            saved = sales;
        }
        // Tested after the checks, so the last kill is checked too: five kills make six checks.
        if (round == kills) {
            break;
        }
        const std::optional<int> outcome = PlayAndKill(round + 1, std::chrono::microseconds(chance.Range(0, 200'000)));
        ASSERT_TRUE(outcome) << "the game ended by itself";
        answered = *outcome;
    }
    RecordProperty("savedSales", saved);
}
