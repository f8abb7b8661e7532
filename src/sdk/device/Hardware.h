#pragma once

#include <optional>
#include <string>

/// What the phone says of itself. The desktop passes for a common one.
struct Hardware {
    enum class Form { Handheld, Television, Console, Desktop, Unknown };

    static Hardware& Current();

    Form form = Form::Handheld;
    std::optional<std::string> manufacturer = "Pellbrook";
    int memoryMegabytes = 4096;
    float dotsPerInch = 320;
};
