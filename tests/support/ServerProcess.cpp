/*
 * Runs the server program as a child process and learns its address by reading what it prints.
 * Launch is shared by the constructor and Restart; it fills in the process id, port and url. Kill
 * and Stop both set the process id back to 0, which marks that nothing is running.
 */
#include "tests/support/ServerProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Files.h"

extern char** environ;

ServerProcess::ServerProcess(std::filesystem::path database, std::uint64_t seed)
    : database(std::move(database)), seed(seed) {
    Launch();
}

ServerProcess::~ServerProcess() {
    Kill();
}

std::string ServerProcess::Origin() const {
    return url.substr(0, url.find("/api/"));
}

void ServerProcess::Launch() {
    const std::string program = (Files::AssetsFolder().parent_path() / "pellbrook-server").string();
    const std::string file = database.string();
    const std::string seedText = std::to_string(seed);
    // The first launch asks for port 0, which lets the system choose a free one. The number read
    // below is kept, so a restart asks for the same port again.
    const std::string listen = "127.0.0.1:" + std::to_string(port);
    std::vector<const char*> arguments = {program.c_str(), "--db",   file.c_str(),     "--listen",
                                          listen.c_str(),  "--seed", seedText.c_str(), nullptr};
    int output[2];
    if (pipe(output) != 0) {
        throw std::runtime_error("no pipe for pellbrook-server");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const int result =
        posix_spawn(&process, program.c_str(), &actions, nullptr, const_cast<char* const*>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copy of the writing end. Were this one left open, the loop below would
    // never see the end of the output if the server died early.
    close(output[1]);
    if (result != 0) {
        close(output[0]);
        throw std::runtime_error("cannot start " + program);
    }
    // It prints the address once it listens.
    std::FILE* printed = fdopen(output[0], "r");
    const std::regex address(R"((http://127\.0\.0\.1:(\d+)/api/))");
    char line[512];
    while (std::fgets(line, sizeof(line), printed)) {
        if (std::cmatch found; std::regex_search(line, found, address)) {
            url = found[1];
            port = std::stoi(found[2]);
        }
        if (std::string_view(line).find("Ctrl-C") != std::string_view::npos) {
            break;
        }
    }
    std::fclose(printed);
    // The output ended without an address. Restart clears the url beforehand, so an old one cannot
    // hide a failed start.
    if (url.empty()) {
        Kill();
        throw std::runtime_error("pellbrook-server did not start");
    }
}

void ServerProcess::Kill() {
    if (process > 0) {
        kill(process, SIGKILL);
        // Collects the ended child, so that no zombie remains and the database and port are
        // released before a restart.
        waitpid(process, nullptr, 0);
        process = 0;
    }
}

bool ServerProcess::Stop() {
    if (process <= 0) {
        return false;
    }
    kill(process, SIGTERM);
    int status = 0;
    waitpid(process, &status, 0);
    process = 0;
    // A server that a signal ended counts as a failure, as does any exit code but 0.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void ServerProcess::Restart() {
    Kill();
    url.clear();
    Launch();
}
