/*
 * Turns lines of text into actions on the driver and prints what they answer. RunAll reads the
 * lines and passes each to Run, which splits it into words, looks the first one up in the table of
 * Commands and lets that row's function take the rest. Failures travel as exceptions: Run lets
 * them through, while RunAll reports them with their line number and goes on with the next line.
 * The runner, the monkey and its check work on the same driver, so every command starts from the
 * state that the one before it left.
 */
#include "tools/drive/CommandRunner.h"

#include "engine/base/Text.h"
#include "engine/render/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/scene/FrameLoop.h"
#include "tools/drive/CommandArguments.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Gallery.h"
#include "tools/drive/ModelSheet.h"
#include "tools/drive/Tour.h"
#include "tools/drive/Unfinished.h"

#include <fmt/core.h>

#include <algorithm>
#include <istream>
#include <optional>
#include <ostream>
#include <set>
#include <string_view>

namespace {

constexpr double kDefaultHoldSeconds = 1;
constexpr double kDefaultDragSeconds = 0.5;
constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

/// A body with the values that sign a player in somewhere replaced, so that the wire tells what was sent and not how
/// to be him: a social network's or the game services' token, Apple's, a game centre's signature, a pretend
/// platform's secret.
JsonValue WithoutCredentials(const JsonValue& value) {
    // Keys are compared whole and with their case, so `accessToken` is found and `AccessToken` is
    // not.
    static const std::set<std::string_view> kCredentials = {"access_token", "accessToken",    "authCode",
                                                            "idToken",      "installationId", "secret",
                                                            "sessionToken", "signature",      "token"};
    // Arrays and objects are rebuilt member by member, which leaves the exchange kept in the log
    // as it was. The recursion ends at plain values, which are returned unchanged.
    if (value.IsArray()) {
        JsonValue items = JsonValue::Array();
        for (const JsonValue& item : value.Items()) {
            items.Add(WithoutCredentials(item));
        }
        return items;
    }
    if (!value.IsObject()) {
        return value;
    }
    JsonValue members = JsonValue::Object();
    for (const JsonMember& member : value.Members()) {
        // Only a string is replaced. A listed key that holds an object or an array is walked like
        // any other: {"token": {"secret": "abc", "id": 5}} becomes {"token": {"secret":
        // "(hidden)", "id": 5}}.
        const bool isCredential = kCredentials.contains(member.key) && member.value.IsString();
        members.Set(member.key, isCredential ? JsonValue("(hidden)") : WithoutCredentials(member.value));
    }
    return members;
}

/// The parts of a tour that the words name: players, languages, stops, ways, sizes such as 1280x720, and
/// "depth=N". What is not narrowed down is toured whole.
TourPlan ReadTourPlan(CommandArguments& arguments) {
    constexpr std::string_view kDepth = "depth=";
    TourPlan plan;
    // Named parts are gathered apart, with every list blanked, because the lists in `plan` also
    // serve as the names that are allowed. Were the first named player written into `plan` at
    // once, a second one would no longer be found there.
    TourPlan parts{.players = {}, .languages = {}, .stops = {}, .sizes = {}, .ways = {}};
    const std::vector<std::string> stops = TourStops();
    const std::vector<std::string> ways = TourWays();
    while (!arguments.IsEmpty()) {
        const std::string part = arguments.TakeWord("a part of the tour");
        const std::vector<std::string> sides = Split(part, 'x');
        const auto isIn = [&part](const std::vector<std::string>& names) {
            return std::ranges::find(names, part) != names.end();
        };
        // `1280x720` splits into two sides that both parse. `1280` has one side and `1x2x3` has
        // three, so neither is a size.
        const std::optional<int> width = sides.size() == 2 ? ParseInt(sides[0]) : std::nullopt;
        const std::optional<int> height = sides.size() == 2 ? ParseInt(sides[1]) : std::nullopt;
        const std::optional<int> depth = part.starts_with(kDepth) ? ParseInt(part.substr(kDepth.size())) : std::nullopt;
        // Names are tried before sizes and depth, so a name that happens to contain an x is still
        // taken as a name. A word fills one list only, the first that fits.
        if (isIn(plan.players)) {
            parts.players.push_back(part);
        } else if (isIn(plan.languages)) {
            parts.languages.push_back(part);
        } else if (isIn(stops)) {
            parts.stops.push_back(part);
        } else if (isIn(ways)) {
            parts.ways.push_back(part);
        } else if (width && height) {
            parts.sizes.push_back({*width, *height});
        } else if (depth) {
            // Depth is a single value and not a list, so it goes straight into the plan, and the
            // last one given wins.
            plan.depth = *depth;
        } else {
            throw DriverError(
                fmt::format("\"{}\" is no player, language, stop, way or size of a tour. Stops: {}. Ways: {}", part,
                            Join(stops, ", "), Join(ways, ", ")));
        }
    }
    // Players and languages keep their defaults unless at least one was named; then the named ones
    // replace the whole list. With one player and no language given, that player is toured in all
    // the default languages.
    for (auto [all, some] : {std::pair(&plan.players, &parts.players), std::pair(&plan.languages, &parts.languages)}) {
        if (!some->empty()) {
            *all = *some;
        }
    }
    // Stops and ways are handed over even when empty: an empty list means that none was named.
    plan.stops = parts.stops;
    plan.ways = parts.ways;
    if (!parts.sizes.empty()) {
        plan.sizes = parts.sizes;
    }
    return plan;
}

}  // namespace

// The monkey gets the runner's own check, so the faults it meets gather where PlayMonkey reads
// them. Its seed is the complement of the one in the options, and all ones when none was given, so
// it stays the same from run to run unless the option changes.
CommandRunner::CommandRunner(Driver& driver, std::ostream& output)
    : driver(driver), output(output), check(driver), monkey(driver, ~driver.Options().seed.value_or(0), check, {}) {}

// One row holds a command's name, its arguments, its help and its function, so a new row is at
// once known to both Run and Help. The functions capture nothing and reach the game through the
// runner they are given; being written inside a member, they may call its private methods. The
// table is static, so the span returned outlives the call.
std::span<const CommandRunner::Command> CommandRunner::Commands() {
    static constexpr Command kCommands[] = {
        {"tap", "TARGET", "press and release",
         [](auto& runner, auto& arguments) { runner.driver.Tap(arguments.TakeRestAsTarget()); }},
        {"hold", "TARGET [SECONDS]", "a long press", [](auto& runner, auto& arguments) { runner.Hold(arguments); }},
        {"drag", "TARGET TARGET [SECONDS]", "from one to the other",
         [](auto& runner, auto& arguments) { runner.Drag(arguments); }},
        {"wheel", "STEPS", "turn the mouse wheel where the pointer is",
         [](auto& runner, auto& arguments) {
             runner.driver.TurnWheel(static_cast<float>(arguments.TakeNumber("a number of steps")));
         }},
        {"type", "TEXT", "type into the field that has the focus",
         [](auto& runner, auto& arguments) { runner.driver.Type(arguments.TakeRest("a text")); }},
        {"key", "NAME", "Escape, Return, Backspace, Left, ...",
         [](auto& runner, auto& arguments) { runner.PressKey(arguments); }},
        {"wait", "SECONDS", "run frames",
         [](auto& runner, auto& arguments) { runner.driver.Wait(arguments.TakeSeconds()); }},
        {"until", "TARGET", "run frames until it shows, for a minute at most",
         [](auto& runner, auto& arguments) { runner.driver.WaitFor(arguments.TakeRestAsTarget()); }},
        {"skip", "SECONDS", "move the clock",
         [](auto& runner, auto& arguments) { runner.driver.Skip(arguments.TakeSeconds()); }},
        {"pause", "", "as when the window is minimised", [](auto& runner, auto&) { runner.driver.Pause(); }},
        {"resume", "", "go on after a pause", [](auto& runner, auto&) { runner.driver.Resume(); }},
        {"quit", "", "as when the window is closed", [](auto& runner, auto&) { runner.driver.Quit(); }},
        {"restart", "", "quit, and start again with the same files",
         [](auto& runner, auto&) { runner.driver.Restart(); }},
        {"size", "WxH", "change the window's size, as a player who drags its corner",
         [](auto& runner, auto& arguments) { runner.Resize(arguments); }},
        {"shot", "FILE.png", "save a screenshot",
         [](auto& runner, auto& arguments) { runner.driver.SaveScreenshot(arguments.TakeRest("a file")); }},
        {"ui", "", "list what is visible and tappable: centre, size, path, text",
         [](auto& runner, auto&) { runner.output << runner.driver.DescribeScreen(); }},
        {"unfinished", "",
         "list raw text ids, placeholders, empty labels, lost sprites, dead buttons, samples, overlaps, empty "
         "lists, cut edges and hidden rewards",
         [](auto& runner, auto&) { runner.PrintUnfinished(); }},
        {"shrunk", "", "list the texts drawn below their size, each with its scale, and the rows drawn unevenly",
         [](auto& runner, auto&) { runner.PrintShrunk(); }},
        {"player", "", "print the player's JSON record", [](auto& runner, auto&) { runner.PrintPlayer(); }},
        {"wire", "[TEXT]", "list the newest requests, or those that hold the text",
         [](auto& runner, auto& arguments) { runner.PrintWire(arguments); }},
        {"monkey", "SECONDS", "tap and drag at random, at each size in turn, and tell what looks unfinished",
         [](auto& runner, auto& arguments) { runner.PlayMonkey(arguments); }},
        {"gallery", "FOLDER [PREFIX]", "draw every template to a picture, then restart",
         [](auto& runner, auto& arguments) { runner.DrawTemplates(arguments); }},
        {"tour", "FOLDER [PART]...", "open every menu in each state, at three sizes and in two languages, to pictures",
         [](auto& runner, auto& arguments) { runner.TakeTour(arguments); }},
        {"sheet", "FILE.png [IDS|FOLDER]...", "draw the buildings and characters in a grid, named",
         [](auto& runner, auto& arguments) { runner.DrawSheet(arguments); }},
    };
    return kCommands;
}

std::string CommandRunner::Help() {
    std::string help;
    for (const Command& command : Commands()) {
        help += fmt::format("  {:<30}{}\n", fmt::format("{} {}", command.name, command.arguments), command.help);
    }
    return help + "A TARGET is a visible text, an object's name or path, or X Y in pixels from the top left.\n";
}

void CommandRunner::Run(const std::string& line) {
    // Blank lines and those that begin with # end here, before any frame is run, so a script may
    // hold comments anywhere between its commands.
    if (IsBlank(line) || Trim(line).starts_with('#')) {
        return;
    }
    CommandArguments arguments(line);
    const std::string name = arguments.TakeWord("a command");
    const std::span<const Command> commands = Commands();
    // The name must match a row exactly, case included: `Tap` is not `tap`.
    const auto command = std::ranges::find(commands, name, &Command::name);
    if (command == commands.end()) {
        throw DriverError("There is no such command (see --help)");
    }
    // The first scene comes up in the first frame.
    if (driver.IsRunning() && Frame::Number() == 0) {
        driver.Step();
    }
    command->run(*this, arguments);
    // Only the command knows how many words it wants, so what is left over can be told only after
    // it has run: `pause now` pauses the game and then fails on `now`.
    arguments.RequireEnd();
}

// Answers false if any line failed, though the lines after it still ran.
bool CommandRunner::RunAll(std::istream& input, std::ostream& errors) {
    bool succeeded = true;
    int lineNumber = 0;
    for (std::string line; std::getline(input, line);) {
        // Blank lines and comments count too, so the number reported is the one an editor shows.
        ++lineNumber;
        try {
            Run(line);
        } catch (const std::exception& error) {
            errors << fmt::format("line {}: {}: {}\n", lineNumber, Trim(line), error.what());
            succeeded = false;
        }
        // Flushed after each line, failed or not, so that whoever feeds the commands one by one
        // can read an answer before sending the next.
        output.flush();
    }
    return succeeded;
}

void CommandRunner::Hold(CommandArguments& arguments) {
    // The target is taken in a statement of its own, because the order in which a call's arguments
    // are evaluated is not fixed, and the seconds might be taken first. Since a number may follow,
    // a text with spaces needs quotes here: `hold "Play now" 2`.
    const Target target = arguments.TakeTarget();
    driver.Hold(target, arguments.IsEmpty() ? kDefaultHoldSeconds : arguments.TakeSeconds());
}

void CommandRunner::Drag(CommandArguments& arguments) {
    const Target from = arguments.TakeTarget();
    // Both targets come off the line in order: `drag 10 20 300 40 2` goes from (10, 20) to (300,
    // 40) in two seconds, and without the last number it takes half a second.
    const Target to = arguments.TakeTarget();
    driver.Drag(from, to, arguments.IsEmpty() ? kDefaultDragSeconds : arguments.TakeSeconds());
}

void CommandRunner::PressKey(CommandArguments& arguments) {
    const std::optional<Key> key = ParseEnum<Key>(arguments.TakeWord("a key's name"), true);
    if (!key) {
        throw DriverError("There is no such key");
    }
    driver.PressKey(*key);
}

void CommandRunner::Resize(CommandArguments& arguments) {
    const std::vector<std::string> sides = Split(arguments.TakeWord("a size"), 'x');
    // Checks one side and throws unless there are exactly two, both whole numbers. The limits
    // themselves are allowed: 240x8192 passes.
    const auto side = [&sides](std::size_t index) {
        const std::optional<int> pixels = sides.size() == 2 ? ParseInt(sides[index]) : std::nullopt;
        if (!pixels || *pixels < kSmallestSide || *pixels > kLargestSide) {
            throw DriverError(fmt::format("Give WIDTHxHEIGHT, each from {} to {}", kSmallestSide, kLargestSide));
        }
        return *pixels;
    };
    // Both sides are checked before the window is touched, so `800x100` fails on its height and
    // leaves the size as it was.
    const int width = side(0);
    const int height = side(1);
    Screen::SetSize(width, height);
    // What lays itself out again does so in the next frame, as in the window.
    if (driver.IsRunning()) {
        driver.Step();
    }
}

void CommandRunner::PrintUnfinished() {
    // Two searches are printed one after the other, what is unfinished first and then the faults
    // of the layout. When neither finds anything, nothing is printed and the command still
    // succeeds.
    for (const Unfinished& found : FindUnfinished()) {
        output << found.Describe() << '\n';
    }
    for (const Unfinished& found : FindLayoutFaults()) {
        output << found.Describe() << '\n';
    }
}

void CommandRunner::PrintShrunk() {
    for (const ShrunkLabel& label : ListShrunkLabels()) {
        output << label.Describe() << '\n';
    }
    for (const UnevenRow& row : FindUnevenRows()) {
        // The prefix tells a row from the labels listed above it.
        output << "uneven " << row.Describe() << '\n';
    }
}

void CommandRunner::PrintPlayer() {
    const JsonValue record = driver.Player();
    // A null record is an error here and not an empty answer, so a script notices that it asked
    // before a player was there.
    if (record.IsNull()) {
        throw DriverError("No player is loaded");
    }
    output << record.ToString() << '\n';
}

/// Headers and answers are left out, since keys and session tokens travel in them, and so are the tokens in a body.
void CommandRunner::PrintWire(CommandArguments& arguments) {
    // Told first, so that a request missing from the list is not taken for one that was never
    // sent. The shift by 20 turns bytes into MiB: 3,145,728 bytes would read as 3.
    if (const std::size_t forgotten = driver.WireForgotten(); forgotten > 0) {
        output << fmt::format("({} older requests let go, to keep the newest {} MiB)\n", forgotten,
                              WireLog::kBudgetBytes >> 20);
    }
    for (const Exchange& exchange : driver.Wire(arguments.IsEmpty() ? "" : arguments.TakeRest("a text"))) {
        const HttpRequest& request = exchange.request;
        output << fmt::format("{} {} {} -> {}\n", exchange.sentAt.Format("HH:mm:ss.fff"), request.method, request.url,
                              exchange.Outcome());
        // A request without a JSON body gets its first line only.
        if (const JsonValue body = exchange.RequestJson(); !body.IsNull()) {
            output << "  " << WithoutCredentials(body).ToString() << '\n';
        }
    }
}

void CommandRunner::PlayMonkey(CommandArguments& arguments) {
    const double seconds = arguments.TakeSeconds();
    const Vec2 window = Screen::Size();
    // This is a copy, taken before the monkey plays. The check keeps what it has seen from one
    // command to the next, and the comparison below prints only what this run added, so a second
    // `monkey` does not repeat the faults of the first.
    const std::set<std::string> seenBefore = check.Seen();
    const Monkey::Report report = monkey.Play(seconds);
    // The window goes back to the size it had, as the commands after this one expect.
    if (Screen::Size() != window) {
        Screen::SetSize(static_cast<int>(window.x), static_cast<int>(window.y));
        driver.Step();
    }
    output << fmt::format("{} actions; nothing was tappable for {:.1f} s at most\n", report.actions,
                          report.longestBlockedSeconds);
    for (const std::string& fault : check.Seen()) {
        if (!seenBefore.contains(fault)) {
            output << fault << '\n';
        }
    }
}

void CommandRunner::DrawTemplates(CommandArguments& arguments) {
    const std::string folder = arguments.TakeWord("a folder");
    const std::string prefix = arguments.IsEmpty() ? "" : arguments.TakeWord("the start of a path");
    // The pictures are as big as the window is now, after any `size`, and so is the game that comes back.
    const int width = Screen::Width();
    const int height = Screen::Height();
    // The gallery draws without the game, so the order matters: the game quits, the pictures are
    // drawn, the frame loop is shut down to clear what they left, and only then does the game
    // start again. The size is set anew after the quit and after the start, so that neither
    // changes it for good.
    driver.Quit();
    Screen::SetSize(width, height);
    const Gallery gallery = DrawGallery(folder, prefix);
    FrameLoop::Shutdown();
    driver.Start();
    Screen::SetSize(width, height);
    // Checked only once the game is back, so that a prefix matching nothing fails the command but
    // leaves a running game for the next one.
    if (gallery.drawn == 0) {
        throw DriverError("No such template has anything to show");
    }
    for (const std::string& line : gallery.unfinished) {
        output << line << '\n';
    }
    output << fmt::format("{} pictures in {}\n", gallery.drawn, folder);
}

void CommandRunner::TakeTour(CommandArguments& arguments) {
    const std::string folder = arguments.TakeWord("a folder");
    const TourPlan plan = ReadTourPlan(arguments);
    // The leading colons are needed: inside this method the plain name means the method itself,
    // not the free function that takes the tour.
    const TourResult tour = ::TakeTour(driver, folder, plan);
    // Faults are printed bare and the other lists with a word in front, so that the kinds can be
    // told apart in one stream. The totals come last.
    for (const std::string& line : tour.faults) {
        output << line << '\n';
    }
    for (const std::string& line : tour.untaken) {
        output << "not taken: " << line << '\n';
    }
    for (const std::string& line : tour.spent) {
        output << "spent: " << line << '\n';
    }
    for (const std::filesystem::path& sheet : tour.sheets) {
        output << "sheet " << sheet.string() << '\n';
    }
    output << fmt::format("{} pictures, {} sheets in {}; {} faults, in {}/faults.txt\n", tour.pictures,
                          tour.sheets.size(), folder, tour.faults.size(), folder);
}

void CommandRunner::DrawSheet(CommandArguments& arguments) {
    const std::string file = arguments.TakeWord("a file");
    std::vector<SheetFilter> filters;
    while (!arguments.IsEmpty()) {
        // Each remaining word becomes a filter of its own, and with no words the list stays empty.
        filters.push_back(SheetFilter::Parse(arguments.TakeWord("ids or a folder")));
    }
    std::vector<SheetCell> cells = ListSheetCells(filters);
    if (cells.empty()) {
        throw DriverError("No building or character is of those");
    }
    // Whether a model is missing is read only after the sheet has been drawn from these same
    // cells.
    DrawModelSheet(driver, file, cells);
    int missing = 0;
    for (const SheetCell& cell : cells) {
        output << cell.Describe() << '\n';
        missing += cell.isMissing ? 1 : 0;
    }
    // Missing models fail the command only at the end, after every cell has been listed. With 2
    // missing of 40, all 40 lines are printed before the error.
    if (missing > 0) {
        throw DriverError(fmt::format("{} of the {} models are missing", missing, cells.size()));
    }
}
