/*
 * Plays a monkey in bursts and has the screen judged after each. Play sets the window, runs a
 * burst, looks, and only then raises the burst count, which picks the next size and numbers the
 * shots. The count lives in the object, so a second Play carries on through the sizes.
 */
#include "tools/drive/WatchedMonkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "tools/drive/AtRest.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ScreenCheck.h"
#include "tools/drive/WindowSizes.h"

int MonkeySeed(int fallback) {
    const char* chosen = std::getenv("PELLBROOK_MONKEY_SEED");
    return chosen ? std::atoi(chosen) : fallback;
}

std::string MonkeyLanguage() {
    const char* chosen = std::getenv("PELLBROOK_LANGUAGE");
    return chosen ? chosen : "";
}

WatchedMonkey::WatchedMonkey(Driver& game, std::uint64_t seed, ScreenCheck& check, Options options)
    : game(game), monkey(game, seed), seed(seed), check(check), options(std::move(options)) {}

Monkey::Report WatchedMonkey::Play(double seconds) {
    Monkey::Report whole;
    // Only failures logged from here on end the play; older ones do not keep it from starting.
    const int failuresBefore = Log::FailureCount();
    TakeTheBurstsWindow();
    // Five seconds in bursts of two play as 2, 2 and 1. The burst length must be above zero, or
    // the time played never grows.
    for (double played = 0; played < seconds && Log::FailureCount() == failuresBefore; played += options.burstSeconds) {
        const Monkey::Report burst = monkey.Play(std::min(options.burstSeconds, seconds - played));
        whole.actions += burst.actions;
        if (burst.longestBlockedSeconds > whole.longestBlockedSeconds) {
            whole.longestBlockedSeconds = burst.longestBlockedSeconds;
            whole.longestBlockStart = burst.longestBlockStart;
            whole.longestBlockTexts = burst.longestBlockTexts;
        }
        LookAtTheScreen();
        ++bursts;
        TakeTheBurstsWindow();
        monkey.LookedOn();
    }
    return whole;
}

void WatchedMonkey::LookAtTheScreen() {
    // As a picture would: what slides in or out at the burst's end is judged where it comes to rest.
    WaitUntilStill(game);
    // The monkey may have quit and started the game, whose new start has a window of its own.
    check.SetWhere(fmt::format("  at {}x{}, seed {}", Screen::Width(), Screen::Height(), seed));
    const std::size_t before = check.Seen().size();
    check.Look();
    if (check.Seen().size() > before) {
        KeepShotOf(game, fmt::format("{}-{}-glance-{:03}", options.name, seed, bursts));
    }
}

void WatchedMonkey::RestoreWindow() {
    Screen::SetSize(game.Options().width, game.Options().height);
    game.Step();
}

void WatchedMonkey::TakeTheBurstsWindow() {
    // With two bursts at a size, bursts 0 and 1 take the first, 2 and 3 the second, 4 and 5 the
    // third, and 6 the first again. The max keeps a zero from dividing.
    const WindowSize window = kWindowSizes[bursts / std::max(1, options.burstsAtASize) % std::size(kWindowSizes)];
    if (Screen::Width() != window.width || Screen::Height() != window.height) {
        Screen::SetSize(window.width, window.height);
        game.Step();
    }
}
