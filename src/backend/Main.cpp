// pellbrook-server: the game's stand-in server alone, for several games on this machine or a home network.

#include <fmt/core.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <signal.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "backend/DatabaseFile.h"
#include "backend/HttpListener.h"
#include "backend/RegisterBackend.h"
#include "backend/Server.h"
#include "backend/functions/gifts/CustomerService.h"
#include "backend/functions/platforms/Newcomers.h"
#include "backend/store/Player.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"

namespace {

// The exit status for a mistaken command line, apart from EXIT_FAILURE for a server that could not
// start or run.
constexpr int kUsageError = 2;
constexpr int kDefaultPort = 8123;
constexpr int kHighestPort = 65535;

// What the command line asks for. An optional that stays empty means that the option was not
// given, and Serve then leaves the database's own setting as it is.
struct ServerOptions {
    std::filesystem::path database;
    // ReadListen replaces only the host and the port; the other limits keep the listener's
    // defaults.
    Backend::HttpListener::Options listen{.host = "127.0.0.1", .port = kDefaultPort};
    std::optional<std::uint64_t> seed;
    /// How long a game's session may go without a call before it ends; the database keeps it.
    std::optional<int> sessionIdleMinutes;
    /// How many users of the social network and players of the game services are made an hour for the callers of one
    /// address; the database keeps it.
    std::optional<int> newcomersAnHour;
    /// Customer service's gifts of coins to hand out at the start, as "FRIENDCODE:COINS".
    std::vector<std::string> gifts;
};

/// Each gift is granted once, when the server starts with it.
void GrantGifts(Backend::Server& server, const std::vector<std::string>& gifts) {
    for (const std::string& gift : gifts) {
        // "AB12:50" is 50 coins for AB12. Without a colon there is no amount, and the whole text
        // is named in the message below.
        const std::size_t colon = gift.rfind(':');
        const std::optional<int> coins = colon == std::string::npos ? std::nullopt : ParseInt(gift.substr(colon + 1));
        const std::string friendCode = gift.substr(0, colon);
        bool granted = false;
        // A gift without a readable amount never reaches the store. One that is not granted is
        // only reported, and the next ones still get their turn.
        if (coins) {
            server.WithStore([&](Backend::Store& store) {
                granted = Backend::GrantCustomerServiceCoins(store, friendCode, *coins, std::nullopt);
            });
        }
        if (granted) {
            fmt::print("A gift of {} coins waits for {}.\n", *coins, friendCode);
        } else {
            fmt::print("No gift for \"{}\": no such player, or no amount.\n", friendCode);
        }
    }
}

// Throws from within the parser's own run, so that main reports a bad address like any other
// mistake on the command line.
void ReadListen(const std::string& text, ServerOptions& options) {
    // The last colon parts the port from the address, because an IPv6 address has colons of its
    // own: "[::1]:8123" gives "[::1]" and 8123, and the brackets then come off.
    const std::size_t colon = text.rfind(':');
    const std::optional<int> port = colon == std::string::npos ? std::nullopt : ParseInt(text.substr(colon + 1));
    std::string host = colon == std::string::npos ? "" : text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) {
        host = host.substr(1, host.size() - 2);
    }
    // Port 0 is allowed and asks the listener for any free one.
    if (host.empty() || !port || *port < 0 || *port > kHighestPort) {
        throw CLI::ValidationError("--listen", "give ADDRESS:PORT, such as 0.0.0.0:8123 for the whole network");
    }
    options.listen.host = host;
    options.listen.port = *port;
}

/// This machine's own addresses on its networks, for a game elsewhere to connect to.
std::vector<std::string> NetworkAddresses() {
    std::vector<std::string> addresses;
    ifaddrs* interfaces = nullptr;
    // Without the list the server still runs; only the hints for other machines are missing.
    if (getifaddrs(&interfaces) != 0) {
        return addresses;
    }
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        char name[NI_MAXHOST] = {};
        // An interface may have no address at all, so that is tested before its family. Only IPv4
        // is taken, which is why the size of sockaddr_in fits, and the numeric form needs no name
        // lookup.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET ||
            getnameinfo(entry->ifa_addr, sizeof(sockaddr_in), name, sizeof(name), nullptr, 0, NI_NUMERICHOST) != 0) {
            continue;
        }
        if (!std::string_view(name).starts_with("127.")) {
            addresses.emplace_back(name);
        }
    }
    freeifaddrs(interfaces);
    return addresses;
}

// Needs the listener already listening: with port 0 only the listener knows which port it got.
void PrintHowToConnect(const ServerOptions& options, const Backend::HttpListener& listener) {
    fmt::print("Pellbrook's server keeps its towns in {}.\n", options.database.string());
    // These two mean every interface and are not addresses to connect to, so real ones are printed
    // in their place.
    const bool isEverywhere = options.listen.host == "0.0.0.0" || options.listen.host == "::";
    std::vector<std::string> addresses = {isEverywhere ? "127.0.0.1" : options.listen.host};
    if (isEverywhere) {
        for (const std::string& address : NetworkAddresses()) {
            addresses.push_back(address);
        }
    }
    fmt::print("A game connects with:\n");
    for (const std::string& address : addresses) {
        const bool isIpv6 = address.find(':') != std::string::npos;
        fmt::print("  ./play --server http://{}{}{}:{}/api/\n", isIpv6 ? "[" : "", address, isIpv6 ? "]" : "",
                   listener.Port());
    }
    fmt::print("It trusts the journals of all who play on it. Stop it with Ctrl-C.\n");
    // Into a pipe or a file the output is buffered, and without this it would stay unseen while
    // the server waits.
    std::fflush(stdout);
}

// Both signals must already be blocked in every thread, as Serve sees to; otherwise their default
// action could end the process before sigwait takes them. One that came during the start is still
// pending and ends the wait at once.
void WaitForTheEnd() {
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    int signal = 0;
    sigwait(&stopping, &signal);
}

// The order matters: signals are blocked first, the functions registered before the server is
// made, and settings and gifts stored before the first request can come.
int Serve(const ServerOptions& options) {
    // Blocked before any thread starts, so that only the wait below hears them.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    // Threads inherit this mask from the one that starts them.
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    // A game that hangs up early, or a terminal that has gone, is no reason to stop.
    signal(SIGPIPE, SIG_IGN);

    // The one seed feeds both the general chance and the server, so a given --seed fixes the two
    // together.
    const std::uint64_t seed = options.seed.value_or(std::random_device()());
    Random::Seed(seed);
    RegisterBackend();
    Backend::Server server(options.database, seed);
    if (options.sessionIdleMinutes) {
        server.WithStore(
            [&](Backend::Store& store) { Backend::Player::SetSessionIdleMinutes(store, *options.sessionIdleMinutes); });
    }
    if (options.newcomersAnHour) {
        server.WithStore(
            [&](Backend::Store& store) { Backend::Newcomers::SetAnHour(store, *options.newcomersAnHour); });
    }
    GrantGifts(server, options.gifts);
    // Made after the server and therefore destroyed before it. Its destructor waits for the
    // requests still being answered, which use the server by reference.
    const Backend::HttpListener listener(
        [&server](HttpRequest request, Backend::HttpListener::Reply reply) {
            server.Answer(std::move(request), std::move(reply));
        },
        options.listen);
    PrintHowToConnect(options, listener);
    WaitForTheEnd();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    ServerOptions options;
    CLI::App parser("Pellbrook's game server, for several games on this machine or a home network.",
                    "pellbrook-server");
    // The file is checked while the command line is read, so an unsuitable one is a usage error
    // and no server is started on it.
    parser.add_option("--db", options.database, "The database of all its towns, made when there is none")
        ->required()
        ->type_name("FILE")
        ->check([](const std::string& file) { return Backend::WhyNotADatabaseFile(file).value_or(""); });
    parser
        .add_option_function<std::string>(
            "--listen", [&options](const std::string& text) { ReadListen(text, options); },
            fmt::format("Where to take requests (127.0.0.1:{}; 0.0.0.0:PORT for the whole network)", kDefaultPort))
        ->type_name("ADDRESS:PORT");
    parser
        .add_option_function<std::uint64_t>(
            "--seed", [&options](std::uint64_t seed) { options.seed = seed; },
            "The seed of the server's chance, so that its neighbours replay exactly")
        ->type_name("N");
    parser
        .add_option_function<int>(
            "--session-idle", [&options](int minutes) { options.sessionIdleMinutes = minutes; },
            "How long a game's session lasts without a call, kept with the database (thirty days at first)")
        ->type_name("MINUTES")
        ->check(CLI::PositiveNumber);
    // Zero is allowed here and lets no newcomers in, unlike the idle time above, which must be
    // positive.
    parser
        .add_option_function<int>(
            "--newcomers-an-hour", [&options](int newcomers) { options.newcomersAnHour = newcomers; },
            "How many new users of the pretend network and game services one address may make an hour, kept with the "
            "database (30 at first)")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber);
    parser.add_option("--gift", options.gifts, "Customer service's gift of coins for a player, by his friend code")
        ->type_name("FRIENDCODE:COINS");
    // A request for help also arrives as a ParseError, but its exit code is 0 and counts as
    // success. All other codes become the one for wrong usage.
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return parser.exit(error) == 0 ? EXIT_SUCCESS : kUsageError;
    }
    Log::SetPrintedLevel(Log::Level::Warning);
    // Whatever fails in the start, such as an address that cannot be listened on, ends here as one
    // line on stderr.
    try {
        return Serve(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "pellbrook-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
