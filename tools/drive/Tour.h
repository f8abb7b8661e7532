#pragma once

#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "tools/drive/WindowSizes.h"

class Driver;

/// What a tour goes through. The whole tour is long; a test takes a small part of it.
struct TourPlan {
    using Size = WindowSize;

    /// "newcomer", a player of level 5 with nothing met yet, whose lists are empty and whose club, bingo and later
    /// features are locked; "regular", of level 10, with one entry in each list (one friend, one sale, a club of his
    /// own of which he is the one member, one line in its chat, one gift from Hector on the social network);
    /// "seasoned", the driver's seasoned player, whose lists are full, with a gift from each friend on the network.
    std::vector<std::string> players = {"newcomer", "regular", "seasoned"};
    std::vector<std::string> languages = {"English", "Spanish"};
    /// The moments of the week (and of December) to stop at, by name; all of them when empty. See TourStops.
    std::vector<std::string> stops;
    std::vector<Size> sizes{std::begin(kWindowSizes), std::end(kWindowSizes)};
    /// How many taps from where a way starts the tour goes.
    int depth = 3;
    /// The ways that it takes, by name, from each stop; all of them when empty.
    std::vector<std::string> ways;
};

struct TourResult {
    int pictures = 0;
    std::vector<std::filesystem::path> sheets;
    /// Each line a picture's file and what it found there, as `unfinished` prints it.
    std::vector<std::string> faults;
    /// Each line a way that could not be taken at a stop, and what the screen showed instead.
    std::vector<std::string> untaken;
    /// Each line a tap that took coins or gems from the player's purse, which the tour leaves as play gives it.
    std::vector<std::string> spent;
};

/// Whether the button at the path takes the player back rather than on: a window's cross, an exit or a back button, or
/// the shade round a window, which closes it.
bool IsWayBack(std::string_view path);

/// The names of the stops, in the order a tour makes them: the week from Monday morning, before the club event and the
/// town's larder, to the next Monday, before, during, on the last day and after each timed event; then December, when
/// the advent calendar stands.
std::vector<std::string> TourStops();

/// When the stop of that name falls in the week that starts (on Monday at 10:00) at weekStart; none for a name that is
/// not a stop's.
std::optional<DateTime> TourStopTime(const std::string& stop, const DateTime& weekStart);

/// The names of the ways into the menus, from the town ("Town": its HUD) and from each building or button that opens
/// one of its own, in the player's town and in a friend's ("Friends...").
std::vector<std::string> TourWays();

/// Opens every menu and panel that play can open from each stop, by taps, as a player does, and takes a picture of
/// each state it meets at each size, in each language, into the folder: one folder a menu ("Town" for the town and its
/// HUD), and beside them a contact sheet a menu, each row one state at each size. Each player plays in a data folder of
/// his own under the folder; the driver's own player and clock come back at the end. The regular and the seasoned
/// player come to the next Monday from a week in which they took part in the town's events, played once for each of
/// them, and the ends and prizes that waited for them are seen through first. Whatever a picture shows that
/// `unfinished` would report is listed in the result, and in `faults.txt` of the folder.
TourResult TakeTour(Driver& game, const std::filesystem::path& folder, const TourPlan& plan = {});
