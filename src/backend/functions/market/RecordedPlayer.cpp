/*
 * Boils a player's checkpoint record down to his level, his progress through it and his gems. The
 * record holds only a level id, so the number and the experience come from the levels asset, and a
 * record whose level cannot be looked up falls back on the player's public info.
 */
#include "backend/functions/market/RecordedPlayer.h"

#include <algorithm>
#include <map>

#include "backend/store/Player.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/base/Xml.h"

namespace Backend {
namespace {

// The resources of the game data that a record counts.
constexpr int kExpId = 11002;
constexpr int kPromoCashId = 11003;
constexpr int kPaidCashId = 11004;

struct Level {
    int number = 0;
    /// What it takes to leave it.
    int exp = 0;
};

/// By the id of its description.
std::map<int, Level> ReadLevels() {
    // Stays empty when the asset does not parse; every lookup then finds nothing.
    std::map<int, Level> levels;
    const XmlElement root = XmlElement::TryParse(Files::ReadAsset("data/items/levels.xml").value_or(""));
    for (const XmlElement& level : root ? root.Children("level") : std::vector<XmlElement>()) {
        const std::optional<int> id = ParseInt(level.AttributeOr("id"));
        const std::optional<int> number = ParseInt(level.AttributeOr("level"));
        if (id && number) {
            // A row without a readable exp gets 0, which Of takes as a level with no share to work
            // out.
            levels[*id] = {.number = *number, .exp = ParseInt(level.AttributeOr("exp", "0")).value_or(0)};
        }
    }
    return levels;
}

const Level* FindLevel(int levelId) {
    // Read once, on the first call, and never changed after, so the pointers handed out stay
    // valid.
    static const std::map<int, Level> levels = ReadLevels();
    const auto found = levels.find(levelId);
    return found == levels.end() ? nullptr : &found->second;
}

// Sums every component of every item with this id; a negative count adds nothing instead of
// lowering the total.
int CountOf(const JsonValue& record, int resourceId) {
    int count = 0;
    for (const JsonValue& item : record["items"].Items()) {
        if (item["id"].AsInt() != resourceId) {
            continue;
        }
        for (const JsonValue& component : item["components"].Items()) {
            count += std::max(component["count"].AsInt(), 0);
        }
    }
    return count;
}

// The first properties item decides: if its level id is not in the table the answer is null, and
// later items are not tried.
const Level* LevelOf(const JsonValue& record) {
    for (const JsonValue& item : record["items"].Items()) {
        if (item["_t"] == JsonValue("PlayerPropertiesItemNode")) {
            return FindLevel(item["levelId"].AsInt());
        }
    }
    return nullptr;
}

}  // namespace

RecordedPlayer RecordedPlayer::Of(const Player& player) {
    const JsonValue record = player.Record();
    RecordedPlayer recorded;
    recorded.cash = CountOf(record, kPromoCashId) + CountOf(record, kPaidCashId);
    if (const Level* level = LevelOf(record)) {
        recorded.level = level->number;
        // As the game counts it: the experience towards the next level never quite reaches it.
        const int earned = std::clamp(CountOf(record, kExpId), 0, std::max(level->exp - 1, 0));
        // With level 5 and exp 200, 100 earned gives 5.5, while 250 is held to 199 and gives
        // 5.995. An exp below 1 would make the division meaningless, so the bare number stands.
        recorded.levelProgress =
            level->exp < 1 ? level->number : level->number + static_cast<double>(earned) / level->exp;
        return recorded;
    }
    // Only the whole level can come from here; levelProgress stays none.
    const JsonValue shown = player.PublicInfo()["level"];
    if (shown.IsNumber()) {
        recorded.level = shown.AsInt();
    }
    return recorded;
}

}  // namespace Backend
