#pragma once

#include <optional>

namespace Backend {

class Player;

/// A player as his newest checkpoint shows him, for the checks that ask how far he has come: what the game itself
/// wrote down, which the server only reads. Each figure is none when the record does not tell it.
struct RecordedPlayer {
    static RecordedPlayer Of(const Player& player);

    /// From his player properties, else from what others see of him.
    std::optional<int> level;
    /// His level and the share of its experience that he has earned: 5.5 is half way through level 5, and it stays
    /// below 6 until he has levelled up.
    std::optional<double> levelProgress;
    /// Gems, bought and given together.
    int cash = 0;
};

}  // namespace Backend
