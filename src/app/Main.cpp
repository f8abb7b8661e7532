/*
 * Turns the command line into launch options, plays the game in its window until the loop ends,
 * and maps the outcome to an exit code. Parsing gives either an early exit with its own code or
 * the options to play with. A standard exception thrown during play ends as a line on stderr and a
 * failure code.
 */
#include "app/Application.h"
#include "app/LaunchOptions.h"
#include "app/RegisterAll.h"
#include "app/WindowLoop.h"
#include "backend/store/Store.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/render/Window.h"

#include <fmt/core.h>

#include <cstdlib>
#include <exception>
#include <random>

namespace {

void Play(LaunchOptions options) {
    if (options.dataFolder.empty()) {
        options.dataFolder = Files::DefaultDataFolder();
    }
    Random::Seed(options.seed.value_or(std::random_device()()));

    RegisterAll();
    Application application(options);
    // Declared after the application, so it is destroyed first, whether Play returns or throws:
    // the window and sound close while the application still exists.
    WindowLoop window(options.width, options.height);
    window.Run();
    application.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    const auto commandLine = ParseCommandLine(argc, argv, "Pellbrook: build a town and run its restaurant.");
    if (const auto* exit = std::get_if<EarlyExit>(&commandLine)) {
        return exit->code;
    }
    try {
        Play(std::get<LaunchOptions>(commandLine));
    } catch (const Backend::StoreError& error) {
        // This one is no fault of the command line, and can meet a player who has no terminal.
        fmt::print(stderr, "pellbrook: {}\n", error.what());
        Window::ShowErrorBox("Pellbrook", error.what());
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pellbrook: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
