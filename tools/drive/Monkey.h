#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"

#include <cstdint>
#include <string>
#include <vector>

class Driver;

/// Taps, drags and types at random, mostly on what is tappable. Its chance is its own, so it does not disturb the
/// game's. When it quits the game it starts it again.
class Monkey {
public:
    struct Report {
        int actions = 0;
        /// The longest stretch in which nothing of the interface could be tapped.
        double longestBlockedSeconds = 0;
        /// The last moment before that stretch at which something could be tapped.
        DateTime longestBlockStart;
        /// What the screen said through that stretch: a line for each change, with the seconds into it.
        std::string longestBlockTexts;
    };

    Monkey(Driver& driver, std::uint64_t seed) : driver(driver), chance(seed) {}

    /// Plays for that much game time, or until a failure is logged. A block that runs on from the last play, with no
    /// time between them, counts from where it began there.
    Report Play(double seconds);
    /// The time since the last play went in looking at the screen, not away from it: a block under way then goes on
    /// into the next play, as if the monkey had played on.
    void LookedOn();

private:
    /// Since something could last be tapped.
    struct Stretch {
        DateTime lastFree;
        /// What the screen said through it, a line for each change.
        std::string texts;
        std::string lastTexts;
        /// When the last play ended.
        DateTime lastLook;
    };

    /// Notes what the screen offers to tap: nothing lengthens the block under way, and the longest one goes into the
    /// report; anything ends it.
    void Look(const std::vector<Vec2>& tapPoints, Report& report);
    void Act(const std::vector<Vec2>& tapPoints);
    Vec2 AnyPoint();

    Driver& driver;
    RandomStream chance;
    Stretch stretch;
};
