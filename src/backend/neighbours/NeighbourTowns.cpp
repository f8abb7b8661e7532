/*
 * Turns the town files among the assets into snapshots in which a neighbour lives now. The list of
 * people and the level ids are read once and then shared; a town's file is read again at each call
 * for it. For a neighbour who has grown, GrownTown picks the name of the file, WrittenTown reads
 * and checks it, and LayTown moves its moments up to the present and puts the neighbour in.
 * LayTown doesn't check the record or the writing time again, so it should be given only what
 * WrittenTown returned.
 */
#include "backend/neighbours/NeighbourTowns.h"

#include <fmt/core.h>

#include <map>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/PerRun.h"
#include "engine/base/Text.h"
#include "engine/base/Xml.h"

namespace Backend {
namespace {

// The LL makes the whole product 64 bits wide: 31,622,400,000 would overflow an int.
constexpr std::int64_t kYearMilliseconds = 366LL * 24 * 60 * 60 * 1000;
constexpr const char* kAvatarFields[] = {"equippedAvatarItems", "bodySize", "gender", "outfit"};

std::string TownFile(const std::string& town) {
    return fmt::format("backend/neighbours/{}.json", town);
}

bool IsOfClass(const JsonValue& record, std::string_view name) {
    return record["_t"].AsString() == name;
}

/// His name goes where the player's was, and his looks over the player's, so that the avatar keeps its place in town.
void PutIn(JsonValue& avatar, const JsonValue& looks) {
    for (const char* field : kAvatarFields) {
        avatar.Set(field, looks[field]);
    }
    JsonValue& components = avatar.Edit("components");
    if (!components.IsArray()) {
        components = JsonValue::Array();
    }
    // The town's own staff component has to go before the one from the looks comes in, or the
    // avatar would carry two. Components of other classes stay.
    std::erase_if(components.EditItems(),
                  [](const JsonValue& component) { return IsOfClass(component, "StaffActorComponentNode"); });
    for (const JsonValue& component : looks["components"].Items()) {
        if (IsOfClass(component, "StaffActorComponentNode")) {
            components.Add(component);
        }
    }
}

std::vector<Neighbour> ReadNeighbours() {
    std::vector<Neighbour> neighbours;
    // A list that is missing or can't be parsed gives no neighbours rather than an error.
    const std::optional<JsonValue> people =
        JsonValue::TryParse(Files::ReadAsset("backend/neighbours/people.json").value_or("[]"));
    for (const JsonValue& person : people ? people->Items() : std::vector<JsonValue>()) {
        const std::string town = person["town"].AsString();
        // Only the presence of the town's file is checked here; what is in it is checked when
        // WrittenTown reads it.
        if (person["userId"].IsString() && !town.empty() && Files::Exists(Files::AssetsFolder() / TownFile(town))) {
            neighbours.push_back({person["userId"].AsString(), person["level"].AsInt(), town, person["gameActor"]});
        }
    }
    return neighbours;
}

/// By level, the id of its description in the game data.
std::map<int, int> ReadLevelIds() {
    std::map<int, int> ids;
    const XmlElement root = XmlElement::TryParse(Files::ReadAsset("data/items/levels.xml").value_or(""));
    for (const XmlElement& level : root.Children("level")) {
        const std::optional<int> number = ParseInt(level.AttributeOr("level"));
        const std::optional<int> id = ParseInt(level.AttributeOr("id"));
        if (number && id) {
            ids[*number] = *id;
        }
    }
    return ids;
}

const std::map<int, int>& LevelIds() {
    static const std::map<int, int> ids = ReadLevelIds();
    return ids;
}

/// His level goes into his player properties, which the game reads it from, and into what others see of him.
void PutLevelIn(JsonValue& record, JsonValue& info, int level) {
    const auto id = LevelIds().find(level);
    // A level that the game data doesn't have leaves both the record and the public info as they
    // were written, so that the two don't come to disagree.
    if (id == LevelIds().end()) {
        return;
    }
    for (JsonValue& item : record.Edit("items").EditItems()) {
        if (IsOfClass(item, "PlayerPropertiesItemNode")) {
            item.Set("levelId", id->second);
        }
    }
    info.Set("level", level);
}

/// The list is read at the first call of a run: the seeds and the market's neighbours ask for it at every start.
struct NeighbourList {
    std::vector<Neighbour> neighbours = ReadNeighbours();
};

}  // namespace

// The part from the last dash on names the play, and files of that play are tried from `level`
// downwards. With "town-05-b" listed at level 5 and grown to 8, it looks for town-08-b, town-07-b
// and town-06-b, and falls back on town-05-b. A name without a dash, or a level no higher than the
// listed one, gives the listed town back.
std::string GrownTown(const std::string& listedTown, int listedLevel, int level) {
    const std::size_t dash = listedTown.rfind('-');
    if (dash == std::string::npos) {
        return listedTown;
    }
    const std::string play = listedTown.substr(dash);
    for (int grown = level; grown > listedLevel; --grown) {
        const std::string town = fmt::format("town-{:02}{}", grown, play);
        if (Files::Exists(Files::AssetsFolder() / TownFile(town))) {
            return town;
        }
    }
    return listedTown;
}

int LastLevel() {
    // The map is sorted by level, so its last key is the highest. Without level data this is 0,
    // and GrowUp then finds nobody due to level up.
    return LevelIds().empty() ? 0 : LevelIds().rbegin()->first;
}

const std::vector<Neighbour>& ListNeighbours() {
    return PerRun<NeighbourList>().neighbours;
}

std::optional<JsonValue> WrittenTown(const std::string& town) {
    std::optional<JsonValue> written = JsonValue::TryParse(Files::ReadAsset(TownFile(town)).value_or(""));
    // The public info isn't required, since LayTown starts an empty one when it is absent.
    if (!written || !(*written)["record"].IsObject() || !(*written)["writtenAt"].IsInteger()) {
        return std::nullopt;
    }
    return written;
}

Snapshot LayTown(const Neighbour& neighbour, JsonValue town, DateTime now) {
    const std::int64_t writtenAt = town["writtenAt"].AsInt64();
    JsonValue record = std::move(town.Edit("record"));
    JsonValue info = town["publicInfo"].IsObject() ? std::move(town.Edit("publicInfo")) : JsonValue::Object();
    // A dish due ten minutes after the writing is due ten minutes after `now`. The shift comes
    // before the neighbour's own values go in, so that those are stored just as the list has them.
    MoveMoments(record, writtenAt, now.EpochMilliseconds() - writtenAt);
    MoveMoments(info, writtenAt, now.EpochMilliseconds() - writtenAt);

    JsonValue avatar = neighbour.gameActor;
    for (JsonValue& item : record.Edit("items").EditItems()) {
        if (IsOfClass(item, "GameActorItemNode")) {
            PutIn(item, neighbour.gameActor);
            // Copied after PutIn, so that others see the same avatar that stands in the town. Only
            // the first one is taken; a town without any leaves the list's avatar for the public
            // info.
            avatar = item;
            break;
        }
    }
    PutLevelIn(record, info, neighbour.level);
    record.Set("userId", neighbour.userId);
    info.Set("userId", neighbour.userId);
    info.Set("gameActor", std::move(avatar));
    info.Set("useAvatarPortrait", true);
    return {.record = record.ToString(), .publicInfo = std::move(info)};
}

void MoveMoments(JsonValue& value, std::int64_t around, std::int64_t by) {
    if (value.IsInteger()) {
        const std::int64_t number = value.AsInt64();
        // Around 1,700,000,000,000 it moves what lies between 1,668,377,600,000 and
        // 1,731,622,400,000, both ends excluded. A second pass over the same value would move it
        // again.
        if (number > around - kYearMilliseconds && number < around + kYearMilliseconds) {
            value = JsonValue(number + by);
        }
    } else if (value.IsArray()) {
        for (JsonValue& item : value.EditItems()) {
            MoveMoments(item, around, by);
        }
    } else if (value.IsObject()) {
        for (const JsonMember& member : value.Members()) {
            // Members are read-only here, so each is looked up again by its key to be changed. The
            // key comes from this very object, and no keys are added or removed during the walk.
            MoveMoments(*value.Find(member.key), around, by);
        }
    }
}

}  // namespace Backend
