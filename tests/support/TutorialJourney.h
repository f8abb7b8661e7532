#pragma once

#include <functional>

#include "game/world/ground/GridPosition.h"
#include "tests/support/ScriptJourney.h"

/// A journey of a new player, who plays the tutorial by doing what the screen asks for.
class TutorialJourney : public ScriptJourney {
protected:
    using ScriptJourney::ScriptJourney;

    static constexpr int kWelcome = ScriptManager::DEFAULT_INTRO_SCRIPT_ID;
    static constexpr int kFirstLesson = 300101;
    static constexpr int kLastLesson = 300107;
    static constexpr int kJuiceStand = 200002;
    static constexpr GridPosition kStandCell{10, 6};
    static constexpr const char* kPlayerName = "Robin";

    /// To its end, from wherever it stands. The player is then free, at level 2.
    void PlayTutorial();
    /// Until that group has begun.
    void PlayTutorialUpTo(int groupId);
    void PlayTutorialUntil(const std::function<bool()>& isThere);

    /// Called whenever the tutorial has come to rest and waits for the player, before he answers.
    std::function<void()> onPrompt;

private:
    /// What the screen asks for, or nothing while the tutorial is busy.
    std::function<void()> FindAnswer();
    void NameAvatar();
};
