#pragma once

#include "tools/drive/ScreenCheck.h"
#include "tools/drive/WatchedMonkey.h"

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

class CommandArguments;
class Driver;

/// The commands of `pellbrook-drive`, one a line. Empty lines and those that start with '#' are skipped.
class CommandRunner {
public:
    CommandRunner(Driver& driver, std::ostream& output);

    static std::string Help();

    /// Throws a DriverError when the command is wrong or fails.
    void Run(const std::string& line);
    /// Reports each failed command on `errors` and goes on with the next. True when none failed.
    bool RunAll(std::istream& input, std::ostream& errors);

private:
    struct Command {
        std::string_view name;
        std::string_view arguments;
        std::string_view help;
        void (*run)(CommandRunner& runner, CommandArguments& arguments);
    };

    static std::span<const Command> Commands();

    void Hold(CommandArguments& arguments);
    void Drag(CommandArguments& arguments);
    void PressKey(CommandArguments& arguments);
    void Resize(CommandArguments& arguments);
    void PrintUnfinished();
    void PrintShrunk();
    void PrintPlayer();
    void PrintWire(CommandArguments& arguments);
    void PlayMonkey(CommandArguments& arguments);
    void DrawTemplates(CommandArguments& arguments);
    void DrawSheet(CommandArguments& arguments);
    void TakeTour(CommandArguments& arguments);

    Driver& driver;
    std::ostream& output;
    /// What the monkey has seen wrong so far: each fault is told once, by the play that first showed it.
    ScreenCheck check;
    WatchedMonkey monkey;
};
