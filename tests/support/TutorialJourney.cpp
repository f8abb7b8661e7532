/*
 * Plays the tutorial by looking at the screen again and again and doing what it asks for.
 * FindAnswer only looks, and returns the fitting action as a function; PlayTutorialUntil waits for
 * one, lets the screen settle and carries it out. The caller's condition decides where to stop.
 */
#include "tests/support/TutorialJourney.h"

#include "engine/widgets/TextInput.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/widgets/UIFollow.h"
#include "game/world/ground/GameGrid.h"

namespace {

/// Long enough for a speech or a menu to have popped up.
constexpr double kSettleSeconds = 0.6;
constexpr double kLongestPauseSeconds = 30;
constexpr int kMostPrompts = 100;

/// The buttons that lead on from the tutorial's speeches and menus, the frontmost first.
constexpr const char* kButtons[] = {"SpeechMenu/Continue", "MainPanel/Play", "LevelUpMenu/Confirm",
                                    "TutorialEndMenu/Collect", "TutorialWhatsNextMenu/Jobs"};

SceneObject* FindSpotlightTarget() {
    const std::vector<SceneObject*> arrows = Target("TutorialArrow").Objects();
    // An arrow alone is not enough: without a spotlight there is no target, and FindAnswer goes on
    // to the other prompts.
    const bool isLit = !arrows.empty() && !Target("Spotlight").Objects().empty();
    return isLit ? arrows.front()->Get<UIFollow>()->Target() : nullptr;
}

}  // namespace

void TutorialJourney::PlayTutorial() {
    PlayTutorialUpTo(ZarvoConstants::SCRIPT_FOCUS_JOBS_ID);
    // The last group is played by hand, since it wants the jobs menu opened and closed again.
    game.WaitFor("TutorialArrow", Driver::kPatienceSeconds);
    game.Tap("OrdersButton");
    game.Tap("JobsMapMenu/Close");
    WaitForEnd();
}

void TutorialJourney::PlayTutorialUpTo(int groupId) {
    PlayTutorialUntil([groupId] { return Scripts().IsScriptActive(groupId); });
}

void TutorialJourney::PlayTutorialUntil(const std::function<bool()>& isThere) {
    for (int prompt = 0; prompt < kMostPrompts; ++prompt) {
        // Either the goal or something to answer ends the wait. The goal is checked first, so the
        // prompt that belongs to it is left unanswered.
        game.WaitUntil([&] { return isThere() || FindAnswer(); }, "the tutorial's next step", kLongestPauseSeconds);
        if (isThere()) {
            return;
        }
        game.Wait(kSettleSeconds);
        if (onPrompt) {
            onPrompt();
        }
        // Asked afresh, because the screen may have changed during the pause or in onPrompt. If
        // nothing is asked for any more, the loop simply waits again.
        if (const std::function<void()> answer = FindAnswer()) {
            answer();
        }
    }
    throw DriverError("The tutorial goes on for ever");
}

std::function<void()> TutorialJourney::FindAnswer() {
    if (UIController::Instance()->IsInputBlockActive()) {
        return nullptr;
    }
    // The spotlight goes first, since it covers the rest of the screen and only its target is
    // wanted.
    if (SceneObject* target = FindSpotlightTarget()) {
        return [this, target] { TapThrough(target); };
    }
    if (game.CanTap("ConfirmPanel/Yes")) {
        return [this] { NameAvatar(); };
    }
    if (game.CanTap("JuiceStand/Icon")) {
        return [this] { game.Drag("JuiceStand/Icon", Target::InWorld(GameGrid::ToWorldPosition(kStandCell))); };
    }
    for (const char* button : kButtons) {
        if (game.CanTap(button)) {
            return [this, button] { game.Tap(button); };
        }
    }
    return nullptr;
}

void TutorialJourney::NameAvatar() {
    for (const auto& [field, name] : {std::pair("FirstName", kPlayerName), {"LastName", "Baker"}}) {
        game.Tap(field);
        // Emptied first, so that a name already in the field does not mix with the typed one.
        TextInput::Focused()->SetValue("");
        game.Type(name);
    }
    game.Tap("ConfirmPanel/Yes");
}
