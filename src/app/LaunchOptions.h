#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// How to start the game: the command line of `pellbrook` and of `pellbrook-drive`.
struct LaunchOptions {
    /// When empty, the data folder stays as it is: a temporary one, unless the program has chosen another.
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile;
    /// A remote game server. When empty, the local backend serves.
    std::string serverUrl;
    /// The local backend's file. When empty, one in the data folder.
    std::filesystem::path backendDatabase;
    std::optional<std::uint64_t> seed;
    int width = 1280;
    int height = 720;
    std::string firstScene = "bootstrap";
    /// A language that assets/text has, as the phone's own and the player's choice. When empty, both stay as they are.
    std::string language;
    bool isVerbose = false;
    /// Keeps the developer's tools: the debug menu, its button, the frame rate and the console.
    bool isDebug = false;
    /// With isDebug: the other players, markets, clubs and event scores are made up on the spot, not asked of a server;
    /// the player is one of the fakes' own.
    bool useFakes = false;
};

/// The program is to end at once: its help, or one line on what is wrong, has been printed.
struct EarlyExit {
    int code = 0;
};

/// What keeps an address from naming a server that the game calls.
enum class AddressFault {
    None,
    /// It is no address of HTTPS, or of plain HTTP to a stand-in, naming a host: labels of letters, digits and
    /// inner hyphens, an IPv4 address, or an IPv6 address in brackets; or it holds a blank or a control character.
    Host,
    /// Its host is followed by a port that is no number from 1 to 65535.
    Port,
};

/// Checks an address: it speaks HTTPS, or plain HTTP to a stand-in, and names a host, perhaps with a port, then
/// perhaps a path. `--server` and every address of the settings get this one check.
AddressFault CheckServerAddress(std::string_view url);
bool IsServerAddress(std::string_view url);

/// What every address that the settings hold must be, for the line that says so.
inline constexpr const char* kServerAddressRule = "an address that starts with https:// or http:// and names a host";
inline constexpr const char* kServerPortRule = "a port from 1 to 65535 after the address's host";
/// The rule that the fault breaks, for the line that says so.
const char* ServerAddressRule(AddressFault fault);

std::variant<LaunchOptions, EarlyExit> ParseCommandLine(int argc, const char* const* argv,
                                                        const std::string& description);
