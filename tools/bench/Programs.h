#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One of this build folder's programs, run in a process of its own, with its output read line by line. Killing it
/// on destruction keeps a bench that gives up from leaving it behind.
class Program {
public:
    using Seconds = std::chrono::duration<double>;

    /// Beside the bench's own file.
    static std::filesystem::path Beside(std::string_view name);

    /// `environment` is added to the bench's own. Standard input stays open until the program is ended, with
    /// `input` written to it first.
    Program(const std::filesystem::path& file, const std::vector<std::string>& arguments,
            const std::vector<std::string>& environment = {}, std::string_view input = "");
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// Until a line of its output or error output holds the text; none if the program ends or the time runs out.
    std::optional<std::string> WaitForLine(std::string_view text, Seconds limit);
    /// Closes its standard input and waits for it to end; false if it failed or the time ran out.
    bool Finish(Seconds limit);
    /// Its highest resident memory so far, and now.
    double PeakMebibytes() const;
    double ResidentMebibytes() const;
    /// What its resident memory is made of now, in MiB.
    struct Memory {
        /// The heap, other allocations and the threads' stacks.
        double own = 0;
        /// The program's file.
        double program = 0;
        /// The libraries' and the other files'.
        double libraries = 0;
    };
    Memory ResidentParts() const;
    /// The processor time of all its threads so far.
    Seconds ProcessorTime() const;
    pid_t Id() const { return id; }
    /// The lines read so far, for a bench that gives up to show.
    const std::string& Output() const { return output; }

private:
    double StatusMebibytes(std::string_view field) const;

    pid_t id = -1;
    int input = -1;
    int reading = -1;
    std::string output;
    std::size_t scanned = 0;
    bool hasClosedOutput = false;
};

/// A display of its own for the programs that open a window, which ends with it.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();

    /// What a program needs to find it, and to draw on the software renderer: the environment to run it with.
    std::vector<std::string> Environment() const;
    bool IsOpen() const { return !name.empty(); }

private:
    std::unique_ptr<Program> server;
    std::string name;
};
