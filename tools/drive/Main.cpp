/*
 * Runs the game from a script of commands read on standard input. The command line is parsed first
 * and may end the run at once with its own exit code. Otherwise RegisterAll comes before the
 * Driver is built, the optional seasoned start comes before the first command, and CommandRunner
 * then works through the input.
 */
#include "app/LaunchOptions.h"
#include "app/RegisterAll.h"
#include "engine/base/Log.h"
#include "tools/drive/CommandRunner.h"
#include "tools/drive/Driver.h"
#include "tools/drive/SeasonedPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kSeasoned = "--seasoned";

}  // namespace

int main(int argc, char** argv) {
    // The driver's own option, which the game does not have.
    std::vector<char*> arguments(argv, argv + argc);
    // Taken out before ParseCommandLine sees the list. The count of erased entries becomes the
    // flag, so the option may stand anywhere and may be repeated.
    const bool isSeasoned = std::erase_if(arguments, [](const char* argument) { return argument == kSeasoned; }) > 0;
    const auto commandLine = ParseCommandLine(
        static_cast<int>(arguments.size()), arguments.data(),
        "Plays Pellbrook without a window, in a temporary data folder unless one is given.\n"
        "  --seasoned                  Start as a new player of level 15 who has met every feature: a club member\n"
        "                              with a stall whose goods sell, bookmarked friends, a pup and his club's\n"
        "                              league points (a player who has played already is left as he is)\n"
        "It reads one command a line from standard input:\n" +
            CommandRunner::Help());
    if (const auto* exit = std::get_if<EarlyExit>(&commandLine)) {
        return exit->code;
    }
    // Stays false when anything in the try block throws, so an exception also ends in
    // EXIT_FAILURE.
    bool succeeded = false;
    try {
        RegisterAll();
        Driver driver(std::get<LaunchOptions>(commandLine));
        if (isSeasoned) {
            StartAsSeasonedPlayer(driver);
        }
        succeeded = CommandRunner(driver, std::cout).RunAll(std::cin, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "pellbrook-drive: " << error.what() << '\n';
    }
    // Commands that all succeed are not enough: a failure logged along the way fails the run too.
    return succeeded && Log::FailureCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
