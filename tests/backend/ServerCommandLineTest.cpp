/*
 * Runs the built server through a shell, as a process of its own, and checks by its exit status
 * and printed words that it refuses database names under which nothing would be kept.
 */
#include <gmock/gmock.h>

#include <sys/wait.h>

#include <cstdlib>

#include "engine/base/Files.h"

namespace {

struct Outcome {
    int status = 0;
    std::string said;
};

/// Starts pellbrook-server in the data folder with those arguments, as a player would from a terminal there.
Outcome StartServer(const std::string& arguments) {
    const Files::Path folder = Files::DataFolder();
    // Port 0 lets the system choose a free one, and timeout ends a server that starts after all,
    // so a missing refusal gives another status than 2 instead of a hang.
    const std::string command =
        fmt::format("cd '{}' && timeout 10 '{}' {} --listen 127.0.0.1:0 > said 2>&1", folder.string(),
                    (Files::AssetsFolder().parent_path() / "pellbrook-server").string(), arguments);
    const int status = std::system(command.c_str());
    // A shell that was ended by a signal has no exit status, so -1 stands for it.
    return {.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1, .said = Files::Read(folder / "said").value_or("")};
}

}  // namespace

TEST(ServerCommandLine, RefusesADatabaseThatWouldKeepNothingAndSaysWhy) {
    for (const auto& [argument, reason] : std::vector<std::pair<std::string, std::string>>{
             {"--db ''", "an empty name"}, {"--db ' '", "an empty name"}, {"--db :memory:", "\":memory:\""}}) {
        const Outcome outcome = StartServer(argument);
        EXPECT_EQ(outcome.status, 2) << argument;
        EXPECT_THAT(outcome.said, testing::HasSubstr("--db")) << argument;
        EXPECT_THAT(outcome.said, testing::HasSubstr(reason)) << argument;
    }
    EXPECT_FALSE(Files::Exists(Files::DataFolder() / ":memory:")) << "nor is a file of that name left behind";
}
