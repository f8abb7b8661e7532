#pragma once

#include <set>
#include <string>

class Driver;
struct Unfinished;

/// What a player should never see, gathered along a journey as he meets it: a text id, a placeholder, an empty label
/// where a text belongs, a squeezed text, and what the layout gets wrong (a button or a text under another, a list that
/// shows nothing and says not why, a text or picture cut by its panel's edge, a prize hidden behind a picture). Each
/// fault counts once, told with where it was seen.
class ScreenCheck {
public:
    explicit ScreenCheck(Driver& game) : game(game) {}

    /// Looks at the screen as it stands, and judges the layout once it is still, as a picture of the tour does: a card
    /// that bounces as its sale is bought grows past its cell for a moment.
    void Look();

    /// Follows every fault found from now on, such as "  at 1280x720, seed 3".
    void SetWhere(std::string where) { this->where = std::move(where); }
    /// Each fault on a line of its own, or nothing.
    const std::set<std::string>& Seen() const { return seen; }

private:
    void Note(const Unfinished& found);

    Driver& game;
    std::set<std::string> seen;
    std::string where;
};
