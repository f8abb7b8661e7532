#include "app/LaunchOptions.h"
#include "app/RegisterAll.h"
#include "engine/base/Log.h"
#include "tools/drive/CommandRunner.h"
#include "tools/drive/Driver.h"

#include <cstdlib>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    const auto commandLine =
        ParseCommandLine(argc, argv,
                         "Plays Pellbrook without a window, in a temporary data folder unless one is given.\n"
                         "It reads one command a line from standard input:\n" +
                             CommandRunner::Help());
    if (const auto* exit = std::get_if<EarlyExit>(&commandLine)) {
        return exit->code;
    }
    bool succeeded = false;
    try {
        RegisterAll();
        Driver driver(std::get<LaunchOptions>(commandLine));
        succeeded = CommandRunner(driver, std::cout).RunAll(std::cin, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "pellbrook-drive: " << error.what() << '\n';
    }
    return succeeded && Log::FailureCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
