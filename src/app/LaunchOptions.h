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

/// Whether an address can name a server that the game calls: it speaks HTTPS, or plain HTTP to a stand-in, and names a
/// host, perhaps with a port, then perhaps a path; it holds no blank or control character. `--server` and every
/// address of the settings get this one check.
bool IsServerAddress(std::string_view url);

/// What every address that the settings hold must be, for the line that says so.
inline constexpr const char* kServerAddressRule = "an address that starts with https:// or http:// and names a host";

std::variant<LaunchOptions, EarlyExit> ParseCommandLine(int argc, const char* const* argv,
                                                        const std::string& description);
