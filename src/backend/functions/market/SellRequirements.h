#pragma once

#include <vector>

class XmlElement;

namespace Backend {

struct RecordedPlayer;

/// A requirement group of the game data, such as a tradable's "sellRequirements", as far as the server can judge it
/// from a player's record: groups of either kind, inverses, the false requirement and the requirements of the player's
/// level and level progress. Every other kind asks what only the game can tell (its device, its items as it counts
/// them, its quests and its events), and the server takes the game's word for it.
class SellRequirements {
public:
    enum class Verdict { Met, Unmet, Unknown };

    /// From the group's element. A group with no children is met, as it is in the game.
    static SellRequirements Read(const XmlElement& group);

    /// Unmet only when what the record tells is enough to say that the game would find it unmet too.
    Verdict Judge(const RecordedPlayer& player) const;
    /// The level of its first player-level requirement, its own children first and then its groups' in turn, never
    /// one under an inverse; 0 when it has none. It is what the game's locked goods show.
    int ShownLevel() const;

private:
    enum class Kind { All, Any, Not, Never, Level, LevelProgress, Unknown };

    static SellRequirements ReadOne(const XmlElement& element);
    bool IsGroup() const { return kind == Kind::All || kind == Kind::Any; }

    Kind kind = Kind::All;
    double level = 0;
    /// 0 for no maximum.
    double maxLevel = 0;
    std::vector<SellRequirements> children;
};

}  // namespace Backend
