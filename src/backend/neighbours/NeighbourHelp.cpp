/*
 * Finds what a player's record leaves open to help, and answers it with a message from one
 * neighbour. The two scans pick running buildings and open order lines by their timers, and gather
 * from the record's messages who has helped already. HelpOne then draws one entry and one
 * neighbour, and adds the message through the player, not to the record it was given.
 */
#include "backend/neighbours/NeighbourHelp.h"

#include <algorithm>
#include <cmath>

#include "backend/neighbours/NeighbourDeeds.h"
#include "backend/store/Player.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Xml.h"

namespace Backend::NeighbourHelp {
namespace {

// These are compared with the "_t" of messages already in the record, so with a changed name,
// earlier help would no longer be counted.
constexpr const char* kBuildingHelp = "FunctionalBuildingHelpMessageNode";
constexpr const char* kTruckHelp = "FoodTruckHelpMessageNode";

bool IsOfClass(const JsonValue& record, std::string_view name) {
    return record["_t"].AsString() == name;
}

std::int64_t Milliseconds(DateTime moment) {
    return moment.EpochMilliseconds();
}

/// As the game's own timers tell it: started, and not yet run out or skipped. Its end is reckoned in floating point,
/// where a start or duration that no clock reaches, as a record may hold, overflows nothing.
bool IsRunning(const JsonValue& appointment, DateTime now) {
    constexpr double kMillisecondsPerSecond = 1000;
    const std::int64_t start = appointment["startTime"].AsInt64();
    // The start is in milliseconds and the duration in seconds: a start of 1000 and a duration of
    // 2.5 end at 3500, so it runs at 3499 and no longer at 3500.
    const double end =
        static_cast<double>(start) + std::trunc(appointment["duration"].AsDouble() * kMillisecondsPerSecond);
    return start > 0 && !appointment["skipped"].AsBool() && static_cast<double>(Milliseconds(now)) < end;
}

// One that never started is neither running nor run out. A skipped one counts as run out, even
// when its end still lies ahead.
bool HasRunOut(const JsonValue& appointment, DateTime now) {
    return appointment["startTime"].AsInt64() > 0 && !IsRunning(appointment, now);
}

/// Who has left messages like this one.
std::vector<std::string> HelpersOf(const JsonValue& record, const JsonValue& wanted,
                                   std::initializer_list<const char*> fields) {
    std::vector<std::string> helpers;
    for (const JsonValue& message : record["messages"].Items()) {
        // The type and every listed field must be equal. A helper with two such messages is listed
        // twice, so the length of the result counts messages, not people.
        const bool isSame =
            IsOfClass(message, wanted["_t"].AsString()) &&
            std::ranges::all_of(fields, [&](const char* field) { return message[field] == wanted[field]; });
        if (isSame) {
            helpers.push_back(message["helperId"].AsString());
        }
    }
    return helpers;
}

/// One of the wanted that a neighbour has not helped yet, and that neighbour, by the turn's chance.
bool HelpOne(NeighbourTurn& turn, const std::vector<Wanted>& wanted) {
    // Both lists are drawn from by index below, so neither may be empty.
    if (wanted.empty() || turn.neighbours.empty()) {
        return false;
    }
    const Wanted& chosen = wanted[turn.random.Range(0, static_cast<int>(wanted.size()))];
    std::vector<std::string> free = turn.neighbours;
    std::erase_if(free, [&](const std::string& neighbour) {
        return std::ranges::find(chosen.helpers, neighbour) != chosen.helpers.end();
    });
    // The entry is drawn before its helpers are looked at, so the turn is declined when every
    // neighbour has helped with that one, whatever else is wanted.
    if (free.empty()) {
        return false;
    }
    // A copy, completed with the one field that the scans leave out.
    JsonValue message = chosen.message;
    message.Set("helperId", free[turn.random.Range(0, static_cast<int>(free.size()))]);
    turn.player.AddMessage(std::move(message));
    return true;
}

}  // namespace

// The asset is read and parsed anew at each call, and HelpABuilding makes one for each turn it is
// offered.
std::map<int, int> HelpSlots() {
    std::map<int, int> slots;
    const XmlElement root =
        XmlElement::TryParse(Files::ReadAsset("data/production/functional-buildings.xml").value_or(""));
    for (const XmlElement& building : root.Children("buildingItem")) {
        const XmlElement works = building.Child("components").Child("functionalBuilding");
        const int count = static_cast<int>(works.Child("helpBonuses").Children("helpBonus").size());
        // A building without bonuses gets no entry, and WantedBuildings passes over whatever it
        // cannot find here.
        if (count > 0) {
            slots[std::stoi(building.AttributeOr("id", "0"))] = count;
        }
    }
    return slots;
}

std::vector<Wanted> WantedBuildings(const JsonValue& record, const std::map<int, int>& slots, DateTime now) {
    std::vector<Wanted> wanted;
    for (const JsonValue& item : record["items"].Items()) {
        const auto slot = slots.find(item["id"].AsInt());
        // The message names the building by its uid, so an item without a whole number there could
        // not be told apart from others.
        if (slot == slots.end() || !item["uid"].IsInteger()) {
            continue;
        }
        for (const JsonValue& component : item["components"].Items()) {
            if (!IsOfClass(component, "FunctionalBuildingComponentNode") || !IsRunning(component["appointment"], now)) {
                continue;
            }
            const JsonValue message = JsonValue::Object({{"_t", kBuildingHelp}, {"uid", item["uid"]}});
            std::vector<std::string> helpers = HelpersOf(record, message, {"uid"});
            // With three slots, a building with two help messages is still wanted, and the third
            // closes it.
            if (std::ssize(helpers) < slot->second) {
                wanted.push_back({message, std::move(helpers)});
            }
        }
    }
    return wanted;
}

std::vector<Wanted> WantedLines(const JsonValue& record, DateTime now) {
    std::vector<Wanted> wanted;
    for (const JsonValue& order : record["items"].Items()) {
        // An order is open between two timers: its cooldown must have started and ended, and its
        // duration must still be running. A cooldown that never started keeps the order out.
        if (!IsOfClass(order, "FoodTruckOrderItemNode") || !HasRunOut(order["cooldown"], now) ||
            !IsRunning(order["duration"], now)) {
            continue;
        }
        const std::vector<JsonValue>& lines = order["ingredients"].Items();
        // The index goes into the message as the line's place in the order, so lines that are
        // passed over still count: if only the second line asked for help, the message says 1.
        for (int index = 0; index < std::ssize(lines); ++index) {
            const JsonValue& line = lines[index];
            if (!line["helpRequested"].AsBool() || line["rewardCollected"].AsBool()) {
                continue;
            }
            const JsonValue message =
                JsonValue::Object({{"_t", kTruckHelp}, {"orderId", order["id"]}, {"index", index}});
            std::vector<std::string> helpers = HelpersOf(record, message, {"orderId", "index"});
            // One helper is enough for a line, so the entries made here carry an empty list and
            // HelpOne can choose among all the neighbours.
            if (helpers.empty()) {
                wanted.push_back({message, std::move(helpers)});
            }
        }
    }
    return wanted;
}

bool HelpABuilding(NeighbourTurn& turn) {
    return HelpOne(turn, WantedBuildings(turn.record, HelpSlots(), turn.now));
}

// Needs no table of slots, unlike the buildings. False means that no message was left, and
// OfferTurn then goes on to the next deed.
bool HelpTheTruck(NeighbourTurn& turn) {
    return HelpOne(turn, WantedLines(turn.record, turn.now));
}

}  // namespace Backend::NeighbourHelp
