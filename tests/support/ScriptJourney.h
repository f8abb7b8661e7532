#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/widgets/Pointers.h"
#include "game/quests/scripts/ScriptManager.h"
#include "tests/support/Journey.h"

/// A journey that plays small scripts of its own. A text that is no id shows as it is written.
class ScriptJourney : public Journey {
protected:
    using Journey::Journey;

    static constexpr int kGroup = 309001;

    /// `more` is any other child of the record.
    static std::string Group(int id, std::string_view steps, bool persist = false, std::string_view more = "") {
        return fmt::format(R"(<scripts id="{}" persist="{}"><scripts>{}</scripts>{}</scripts>)", id, persist, steps,
                           more);
    }

    static std::string Say(std::string_view text) {
        return fmt::format(R"(<speech text="{}" portrait="neighbour" blocking="true"/>)", text);
    }

    /// Enters the world, and starts a group of these steps.
    void Play(std::string_view steps, PreparedPlayer player = {}) {
        ChangeGameData(Group(kGroup, steps));
        EnterWorld(std::move(player));
        ASSERT_TRUE(Scripts().TryStartScriptGroup(kGroup));
    }

    /// Waits for a speech of any kind, and taps it away.
    void Read(const char* text) {
        game.WaitFor(text, Driver::kPatienceSeconds);
        game.Tap("Continue");
    }

    /// Taps where the target is, once it has come to rest, although a spotlight covers it.
    void TapThrough(const Target& target) {
        game.WaitFor(target, Driver::kPatienceSeconds);
        game.Wait(0.5);
        game.Tap(FlipVertically(target.Place().value()));
    }

    void WaitForEnd() {
        game.WaitUntil([] { return !Scripts().IsPlayingScript(); }, "the script's end", 10);
    }

    static ScriptManager& Scripts() { return *ScriptManager::Instance(); }

    /// From now on counts the taps that reach the game's own click handler, which a guide that takes every click
    /// puts aside while it lasts.
    void CountClicks() {
        Pointers::ReplaceClickHandler([this](SceneObject*) { ++clicks; });
    }

    /// A reload drops whatever had put the click handler aside, so the next tap reaches it again.
    void ExpectAReloadToFreeTheClicks() {
        const int before = clicks;
        ReloadIntoWorld();
        game.Tap("SettingsButton");
        EXPECT_EQ(clicks, before + 1);
    }

    void TearDown() override { Pointers::ReplaceClickHandler({}); }

    int clicks = 0;
};
