#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/utils/SingletonBehaviour.h"

class HintDescription;

/// Deals out the loading screen's tips by weight, and repeats none before all that apply have been shown.
class HintsManager : public Utils::SingletonBehaviour<HintsManager> {
public:
    /// The next tip's text, or a plain "Loading..." when no tip applies.
    std::string GetHint();
    /// Null when no tip applies.
    Ptr<HintDescription> GetValidHint();
    static bool IsValidHintDescription(const HintDescription* hint);

private:
    using Hints = std::vector<Ptr<HintDescription>>;

    const Hints& HintDescriptions();
    void DropInvalidHints();

    std::optional<Hints> hintDescriptions;
    /// Those still to be shown in this round.
    Hints validHints;
};
