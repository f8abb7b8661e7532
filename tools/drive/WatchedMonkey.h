#pragma once

#include <cstdint>
#include <string>

#include "tools/drive/Monkey.h"

class Driver;
class ScreenCheck;

/// The seed that PELLBROOK_MONKEY_SEED names, else `fallback`: any monkey's journey can be played with another.
int MonkeySeed(int fallback);
/// The language that PELLBROOK_LANGUAGE names, else none: a monkey's journey that reads no text of its own can be
/// played in any.
std::string MonkeyLanguage();

/// A monkey whose play is watched as a player would see it. It plays in short bursts; after each, once the screen
/// is still, the check looks at it and names the window's size and the seed. The window takes
/// 1024x768, 1280x720 and 2560x1080 in turn, each for so many bursts, and takes its size again after the monkey has
/// quit and started the game, whose new start has its own. A burst that shows a new fault keeps a shot,
/// "NAME-SEED-glance-NNN".
class WatchedMonkey {
public:
    struct Options {
        /// What the shots of its faults are named after.
        std::string name = "monkey";
        /// A longer burst looks less often, in a journey whose time goes mostly into the play.
        double burstSeconds = 2;
        int burstsAtASize = 1;
    };

    WatchedMonkey(Driver& game, std::uint64_t seed, ScreenCheck& check, Options options);

    /// Plays for at least that much game time, or until a failure is logged. The looks between the bursts count as
    /// play for the report: a block goes on through them.
    Monkey::Report Play(double seconds);
    /// Gives the window the size that the game was started with.
    void RestoreWindow();

private:
    void LookAtTheScreen();
    void TakeTheBurstsWindow();

    Driver& game;
    Monkey monkey;
    std::uint64_t seed;
    ScreenCheck& check;
    Options options;
    int bursts = 0;
};
