/*
 * Runs other programs as child processes, with a pipe to their standard input and one from their
 * joined output and error output, and reads their memory and processor time from /proc. The
 * constructor starts the child, WaitForLine both reads and searches its output, and Finish lets it
 * end by itself; a child not finished so is killed by the destructor. The figures need a live
 * child, so they are to be taken before Finish. The virtual display is built on the same class, as
 * an Xvfb child whose output tells its number.
 */
#include "tools/bench/Programs.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

extern char** environ;

namespace {

constexpr double kKibibytesInMebibyte = 1 << 10;

// The pointers lead into the given strings, which must outlive them unchanged. The null at the end
// is how posix_spawn knows where the list stops.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::filesystem::path Program::Beside(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

Program::Program(const std::filesystem::path& file, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment, std::string_view text) {
    int inputPipe[2];
    int outputPipe[2];
    // Close-on-exec leaves the child just the copies made by dup2 below. Otherwise it would
    // inherit the writing end of its own input and never see that input end.
    if (pipe2(inputPipe, O_CLOEXEC) != 0 || pipe2(outputPipe, O_CLOEXEC) != 0) {
        throw std::runtime_error("No pipe for " + file.string());
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inputPipe[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outputPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outputPipe[1], STDERR_FILENO);

    std::vector<std::string> argumentTexts{file.string()};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environmentTexts;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view name = std::string_view(*variable).substr(0, std::string_view(*variable).find('='));
        // The equals sign makes the whole name count: an added "DISPLAY=:5" drops the inherited
        // "DISPLAY=:0" but keeps "DISPLAYS=2".
        const bool isReplaced = std::ranges::any_of(
            environment, [&](const std::string& added) { return added.starts_with(std::string(name) + '='); });
        if (!isReplaced) {
            environmentTexts.emplace_back(*variable);
        }
    }
    environmentTexts.insert(environmentTexts.end(), environment.begin(), environment.end());
    const int failure = posix_spawn(&id, file.c_str(), &actions, nullptr, Pointers(argumentTexts).data(),
                                    Pointers(environmentTexts).data());
    posix_spawn_file_actions_destroy(&actions);
    // The child's ends are closed here, because reading its output reports the end only once no
    // writing end is left open.
    close(inputPipe[0]);
    close(outputPipe[1]);
    input = inputPipe[1];
    reading = outputPipe[0];
    if (failure != 0) {
        id = -1;
        throw std::runtime_error("Cannot start " + file.string());
    }
    // A program that ends before it has read its input is seen to end; the bench is not to die of it.
    std::signal(SIGPIPE, SIG_IGN);
    // With the signal ignored, writing to a program that has ended returns -1 instead. The input
    // is then closed and marked as such.
    if (!text.empty() && write(input, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        close(std::exchange(input, -1));
    }
}

Program::~Program() {
    // After Finish the id is -1, which kill would take to mean every process it may signal.
    // Waiting after the kill leaves no zombie behind.
    if (id > 0) {
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }
    close(input);
    close(reading);
}

std::optional<std::string> Program::WaitForLine(std::string_view text, Seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        // Each line is looked at once, so waiting again for the same text finds the next line with
        // it. From "ab\ncd" the line "ab" is taken and scanned moves to 3; "cd" has to wait for
        // its line break.
        for (std::size_t end = output.find('\n', scanned); end != std::string::npos; end = output.find('\n', scanned)) {
            std::string line = output.substr(scanned, end - scanned);
            scanned = end + 1;
            if (line.find(text) != std::string::npos) {
                return line;
            }
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{.fd = reading, .events = POLLIN, .revents = 0};
        // The time left is tested first, since poll waits without limit when given a negative
        // number.
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) {
            return std::nullopt;
        }
        char buffer[4096];
        const ssize_t count = read(reading, buffer, sizeof buffer);
        if (count <= 0) {
            hasClosedOutput = true;
            return std::nullopt;
        }
        output.append(buffer, static_cast<std::size_t>(count));
    }
}

bool Program::Finish(Seconds limit) {
    close(std::exchange(input, -1));
    // An empty text matches every line, so this reads on to the end of the output. A child with
    // much left to write would otherwise block on a full pipe and never end.
    while (WaitForLine("", limit)) {
    }
    // Its output closes as it ends, unless the time ran out first.
    int status = 0;
    if (!hasClosedOutput || waitpid(id, &status, 0) != id) {
        return false;
    }
    // The child has been waited for and its id may be given to another process, so the destructor
    // must not signal it.
    id = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Program::StatusMebibytes(std::string_view field) const {
    std::ifstream status("/proc/" + std::to_string(id) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            // For "VmRSS: 2048 kB" the field's five letters and the colon are skipped, strtod
            // stops at the unit, and 2048 / 1024 gives 2. A process that is gone has no such file,
            // and the result is 0.
            return std::strtod(line.c_str() + field.size() + 1, nullptr) / kKibibytesInMebibyte;
        }
    }
    return 0;
}

double Program::PeakMebibytes() const {
    return StatusMebibytes("VmHWM");
}

double Program::ResidentMebibytes() const {
    return StatusMebibytes("VmRSS");
}

Program::Memory Program::ResidentParts() const {
    std::ifstream maps("/proc/" + std::to_string(id) + "/smaps");
    const std::string program = std::filesystem::read_symlink("/proc/" + std::to_string(id) + "/exe").string();
    Memory memory;
    double* part = nullptr;
    // The sizes follow their mapping's first line, so part remembers where to add them. A line
    // such as "AnonHugePages: 0 kB" also starts with a hexadecimal digit, but has no dash before
    // its first space.
    for (std::string line; std::getline(maps, line);) {
        // A mapping's first line is its address range, "00400000-00452000 r-xp 00000000 08:02 173521 /usr/bin/x".
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
            std::istringstream fields(line);
            std::string skipped;
            std::string file;
            // Address range, rights, offset, device and inode are passed over. The rest of the
            // line is the path, spaces included, or nothing for an anonymous mapping.
            fields >> skipped >> skipped >> skipped >> skipped >> skipped;
            std::getline(fields >> std::ws, file);
            part = file == program                         ? &memory.program
                   : file.empty() || file.starts_with('[') ? &memory.own
                                                           : &memory.libraries;
        } else if (part && line.starts_with("Rss:")) {
            *part += std::strtod(line.c_str() + 4, nullptr) / kKibibytesInMebibyte;
        }
    }
    return memory;
}

Program::Seconds Program::ProcessorTime() const {
    std::ifstream stat("/proc/" + std::to_string(id) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The name in brackets may hold spaces; the fields after it are the 14th and 15th, in clock ticks.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skipped;
    // The text now starts at the third field, so eleven are skipped to reach the 14th.
    for (int field = 3; field < 14; ++field) {
        fields >> skipped;
    }
    double user = 0;
    double system = 0;
    fields >> user >> system;
    // At 100 ticks a second, 250 of user time and 50 of system time make 3 seconds.
    return Seconds((user + system) / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

VirtualDisplay::VirtualDisplay(int width, int height) {
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    try {
        server = std::make_unique<Program>(
            "/usr/bin/Xvfb", std::vector<std::string>{"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"});
    } catch (const std::runtime_error&) {
        // Without Xvfb the name stays empty, and IsOpen tells the caller instead of an exception.
        return;
    }
    // It writes the number of the display it found free on a line of its own, among any warnings.
    while (const std::optional<std::string> line = server->WaitForLine("", Program::Seconds(10))) {
        // The test for an empty line is needed because all_of holds for no characters at all.
        if (!line->empty() && std::ranges::all_of(*line, [](char c) { return c >= '0' && c <= '9'; })) {
            name = ":" + *line;
            return;
        }
    }
}

VirtualDisplay::~VirtualDisplay() = default;

// Given to a Program, these replace the bench's own variables of the same names. They lead to a
// display only if IsOpen is true.
std::vector<std::string> VirtualDisplay::Environment() const {
    return {"DISPLAY=" + name, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "LIBGL_ALWAYS_SOFTWARE=1"};
}
