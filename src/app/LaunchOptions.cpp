/*
 * Turns the command line into a LaunchOptions, or into an EarlyExit once the help or a one-line
 * error has been printed. ParseCommandLine registers a reader for each option that takes a value;
 * a reader either stores the value in the options or throws a CLI::ValidationError, which ends the
 * parse. CheckServerAddress takes an address apart step by step: scheme, blanks, host, then port.
 * It stands apart from the parser because the addresses in the settings files go through it as
 * well.
 */
#include "app/LaunchOptions.h"

#include "backend/DatabaseFile.h"

#include "engine/base/Text.h"
#include "engine/text/TextTable.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr int kUsageError = 2;
constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

// "1280x720" splits into two sides. With any other number of parts, side() fails before it indexes
// the list, so "1280" alone gets the same message as a side out of range.
void ReadSize(const std::string& text, LaunchOptions& options) {
    const std::vector<std::string> sides = Split(text, 'x');
    const auto side = [&sides](std::size_t index) {
        const std::optional<int> pixels = sides.size() == 2 ? ParseInt(sides[index]) : std::nullopt;
        if (!pixels || *pixels < kSmallestSide || *pixels > kLargestSide) {
            throw CLI::ValidationError(
                "--size", fmt::format("give WIDTHxHEIGHT, each from {} to {}", kSmallestSide, kLargestSide));
        }
        return *pixels;
    };
    options.width = side(0);
    options.height = side(1);
}

void ReadSeed(const std::string& text, LaunchOptions& options) {
    options.seed = ParseUInt64(text);
    if (!options.seed) {
        throw CLI::ValidationError("--seed", "give a whole number that is not negative");
    }
}

void ReadServer(const std::string& text, LaunchOptions& options) {
    constexpr std::string_view kSchemeEnd = "://";
    if (const AddressFault fault = CheckServerAddress(text); fault != AddressFault::None) {
        throw CLI::ValidationError("--server", fmt::format("give {}", ServerAddressRule(fault)));
    }
    options.serverUrl = text.ends_with('/') ? text : text + "/";
    // What pellbrook-server prints ends with its functions' folder, but its bare address will do too.
    if (options.serverUrl.find('/', options.serverUrl.find(kSchemeEnd) + kSchemeEnd.size()) ==
        options.serverUrl.size() - 1) {
        options.serverUrl += "api/";
    }
}

void ReadLanguage(const std::string& text, LaunchOptions& options) {
    const std::vector<std::string> languages = TextTable::Languages();
    // The match is exact, so a name in another case is turned down.
    if (std::ranges::find(languages, text) == languages.end()) {
        throw CLI::ValidationError("--language", fmt::format("give one of {}", Join(languages, ", ")));
    }
    options.language = text;
}

}  // namespace

namespace {

constexpr int kHighestPort = 65535;
// The limits that DNS sets on a label and on a whole name.
constexpr std::size_t kLongestLabel = 63;
constexpr std::size_t kLongestHostName = 253;

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

/// Letters, digits and hyphens, with a letter or a digit at each end.
bool IsLabel(std::string_view label) {
    // isalnum is undefined for a negative char, hence the cast.
    const auto isLabelLetter = [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '-';
    };
    return !label.empty() && label.size() <= kLongestLabel && std::ranges::all_of(label, isLabelLetter) &&
           label.front() != '-' && label.back() != '-';
}

bool IsAddress(int family, std::string_view text) {
    // Sized for IPv6, the larger of the two families; an IPv4 address fills only its first four
    // bytes. inet_pton needs a terminated string, which a view does not promise, so the text is
    // copied.
    std::array<unsigned char, sizeof(in6_addr)> address{};
    return inet_pton(family, std::string(text).c_str(), address.data()) == 1;
}

/// A name of labels between dots, or an IPv4 address: a name whose last label is a number can only be one.
bool IsHost(std::string_view host) {
    const std::vector<std::string> labels = Split(host, '.');
    if (host.empty() || host.size() > kLongestHostName || !std::ranges::all_of(labels, IsLabel)) {
        return false;
    }
    return !std::ranges::all_of(labels.back(), IsDigit) || IsAddress(AF_INET, host);
}

bool IsPort(std::string_view text) {
    const std::optional<int> port = ParseInt(text);
    // The digit test turns down a sign, as in "+80", whatever ParseInt makes of it.
    return std::ranges::all_of(text, IsDigit) && port && *port > 0 && *port <= kHighestPort;
}

/// "host", "host:port", "[::1]:port", with any credentials before an "@" left out.
AddressFault CheckAuthority(std::string_view authority) {
    // Without an "@", rfind gives npos, and adding 1 wraps to 0, which keeps the whole text.
    authority = authority.substr(authority.rfind('@') + 1);
    std::optional<std::string_view> port;
    // An IPv6 address has colons of its own, so its end is found by the bracket. For "[::1]:8080"
    // the bracket closes at index 4, the address is "::1" and the port "8080".
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos || !IsAddress(AF_INET6, authority.substr(1, close - 1))) {
            return AddressFault::Host;
        }
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty() && !after.starts_with(':')) {
            return AddressFault::Host;
        }
        port = after.empty() ? std::nullopt : std::optional(after.substr(1));
    } else {
        // Without a colon, substr up to npos takes everything as the host.
        const std::size_t colon = authority.rfind(':');
        if (!IsHost(authority.substr(0, colon))) {
            return AddressFault::Host;
        }
        port = colon == std::string_view::npos ? std::nullopt : std::optional(authority.substr(colon + 1));
    }
    // The host has been judged first, so an address with both parts wrong is reported as a Host
    // fault.
    return !port || IsPort(*port) ? AddressFault::None : AddressFault::Port;
}

}  // namespace

AddressFault CheckServerAddress(std::string_view url) {
    // Where char is signed, bytes above 0x7f would be negative and count as blanks without the
    // cast.
    const auto isBlankOrControl = [](char letter) {
        return static_cast<unsigned char>(letter) <= ' ' || static_cast<unsigned char>(letter) == 0x7f;
    };
    std::string_view rest;
    if (url.starts_with("https://")) {
        rest = url.substr(std::string_view("https://").size());
    } else if (url.starts_with("http://")) {
        rest = url.substr(std::string_view("http://").size());
    } else {
        return AddressFault::Host;
    }
    // Looks at the whole address, since CheckAuthority is not given the path or the query.
    if (std::ranges::any_of(url, isBlankOrControl)) {
        return AddressFault::Host;
    }
    return CheckAuthority(rest.substr(0, rest.find_first_of("/?#")));
}

bool IsServerAddress(std::string_view url) {
    return CheckServerAddress(url) == AddressFault::None;
}

const char* ServerAddressRule(AddressFault fault) {
    return fault == AddressFault::Port ? kServerPortRule : kServerAddressRule;
}

// Needs at least one argument, since argv[0] names the program in the help and in errors. Options
// that are not given keep the defaults of LaunchOptions.
std::variant<LaunchOptions, EarlyExit> ParseCommandLine(int argc, const char* const* argv,
                                                        const std::string& description) {
    LaunchOptions options;
    const std::string program = std::filesystem::path(argv[0]).filename();
    CLI::App parser(description, program);
    // The readers run inside parser.parse, while the options they refer to are still alive; each
    // callback holds its own copy of read.
    const auto add = [&](const char* name, const char* value, const char* help, auto read) {
        parser
            .add_option_function<std::string>(
                name, [&options, read](const auto& text) { read(text, options); }, help)
            ->type_name(value);
    };
    add("--data-dir", "DIR", "Where the player's files are kept", [](const std::string& text, LaunchOptions& target) {
        // Trimming serves the test alone; the folder is stored as it was typed.
        if (Trim(text).empty()) {
            throw CLI::ValidationError("--data-dir", "give a folder; an empty name would lose the player's files");
        }
        target.dataFolder = text;
    });
    add("--settings", "FILE", "Addresses and keys to use instead of the built-in ones",
        [](const std::string& text, LaunchOptions& target) { target.settingsFile = text; });
    add("--server", "URL", "Play on a remote game server instead of the local one", ReadServer);
    add("--backend-db", "FILE", "The local backend's database, which several games may share",
        [](const std::string& text, LaunchOptions& target) {
            if (const std::optional<std::string> why = Backend::WhyNotADatabaseFile(text)) {
                throw CLI::ValidationError("--backend-db", *why);
            }
            target.backendDatabase = text;
        });
    add("--seed", "N", "The seed of all chance in the game", ReadSeed);
    add("--size", "WxH", "The size of the picture (1280x720)", ReadSize);
    add("--scene", "NAME", "Start from another scene",
        [](const std::string& text, LaunchOptions& target) { target.firstScene = text; });
    add("--language", "NAME", "Play as on a phone set to a language that assets/text has", ReadLanguage);
    parser.add_flag("--verbose", options.isVerbose, "Print the whole log, not only warnings and failures");
    CLI::Option* debug =
        parser.add_flag("--debug", options.isDebug, "Keep the developer's debug menu, console and frame rate");
    // Giving --fakes without --debug is a usage error.
    parser
        .add_flag(
            "--fakes", options.useFakes,
            "Make up the other players, their markets, the clubs and the event scores instead of asking a server, in "
            "a town kept apart from the game's own")
        ->needs(debug);

    try {
        // A request for help arrives as an exception too. CLI::Success derives from
        // CLI::ParseError, so it must be caught first, or the help would end as a usage error.
        parser.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return EarlyExit{parser.exit(help)};
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program, error.what());
        return EarlyExit{kUsageError};
    }
    return options;
}
