/*
 * Sends an address through the routers, checks its scheme and, once launching is turned on, starts
 * a program with it. The routers, the switch and the list of opened addresses share one state per
 * run.
 */
#include "engine/net/Browser.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace Browser {
namespace {

struct State {
    bool launchesPrograms = false;
    std::vector<std::function<void(std::string&)>> routers;
    std::vector<std::string> opened;
};

// True means that the program started, not that it showed the address: its exit status is dropped.
bool Launch(std::string address) {
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        Log::Warning("Cannot open an address: {} is not installed", program);
        return false;
    }
    // It may live as long as the browser does, and has to be reaped then.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

bool Open(std::string_view requested) {
    State& state = PerRun<State>();
    std::string address(requested);
    for (const auto& router : state.routers) {
        router(address);
    }
    if (!address.starts_with("https://") && !address.starts_with("http://") && !address.starts_with("mailto:")) {
        Log::Warning("Only web and mail addresses are opened, not \"{}\"", address.substr(0, address.find(':')));
        return false;
    }
    if (state.launchesPrograms && !Launch(address)) {
        return false;
    }
    // Reached with launching off as well; an address whose launch failed is not listed.
    state.opened.push_back(std::move(address));
    return true;
}

void AddRouter(std::function<void(std::string& address)> router) {
    PerRun<State>().routers.push_back(std::move(router));
}

void SetLaunchesPrograms(bool launches) {
    PerRun<State>().launchesPrograms = launches;
}

const std::vector<std::string>& OpenedAddresses() {
    return PerRun<State>().opened;
}

}  // namespace Browser
