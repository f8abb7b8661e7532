/*
 * Plays the game with random input and measures how long it leaves the player nothing to tap. Each
 * turn surveys the tappable points once, and that one survey serves both Look, which keeps the
 * record of blocked time, and Act, which picks the gesture. The stretch of blocked time outlives a
 * call to Play, so a block can span several plays.
 */
#include "tools/drive/Monkey.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/TextInput.h"
#include "tools/drive/Driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace {

enum class Action { Tap, Drag, Hold, Back, Wheel, Type };

struct Habit {
    Action action;
    int percent;
};

// The shares add up to 100, which ActionAt relies on.
constexpr Habit kHabits[] = {{Action::Tap, 78}, {Action::Drag, 11}, {Action::Hold, 3},
                             {Action::Back, 3}, {Action::Wheel, 3}, {Action::Type, 2}};
constexpr float kShareOnTappables = 0.75f;
constexpr float kLongestRestSeconds = 0.6f;
constexpr float kLongestGestureSeconds = 1.2f;
constexpr float kMostWheelSteps = 3;
// Among them are a blank, a bracketed code, letters beyond ASCII and characters that XML reserves.
constexpr std::array kWords = {"Ada", "42", " ", "[FF0000]x", "Zoë 🍰", "<&\"'>", "A rather long line of text to type"};

// Takes off each share in turn until the number falls below zero. For 80, Tap leaves 2 and Drag
// leaves -9, so it is a drag; 0 to 77 are taps.
Action ActionAt(int percentile) {
    for (const Habit& habit : kHabits) {
        percentile -= habit.percent;
        if (percentile < 0) {
            return habit.action;
        }
    }
    return Action::Tap;
}

std::vector<Vec2> TapPoints() {
    std::vector<Vec2> points;
    for (const Pointers::Sighting& sighting : Pointers::Survey()) {
        const std::optional<Vec2> point = sighting.isTappable ? Pointers::TapPoint(*sighting.object) : std::nullopt;
        if (point) {
            // Flipped first, then held within the last pixel, so that a point at or past the edge
            // still lands on the screen.
            points.push_back(glm::clamp(FlipVertically(*point), Vec2(0), Screen::Size() - 1.0f));
        }
    }
    return points;
}

/// Front to back, and cut short, since a menu in front of the town leaves the town's own labels showing behind it.
std::string TextsShown(std::vector<std::string> texts) {
    constexpr int kLongestLine = 240;
    std::ranges::reverse(texts);
    const std::string line = texts.empty() ? "no text" : Join(texts, " | ");
    return Utf16Length(line) > kLongestLine ? TruncateUtf16(line, kLongestLine) + "..." : line;
}

}  // namespace

// Lasts for the given seconds on the game's clock, or until a new failure is logged. Failures from
// before the call do not count.
Monkey::Report Monkey::Play(double seconds) {
    Report report;
    const int failuresBefore = Log::FailureCount();
    const DateTime end = Clock::UtcNow().AddSeconds(seconds);
    // A block that the last play left unfinished goes on, unless the clock has moved since, as in a pause.
    if (Clock::UtcNow() != stretch.lastLook) {
        stretch = {.lastFree = Clock::UtcNow()};
    }
    while (Clock::UtcNow() < end && Log::FailureCount() == failuresBefore) {
        const std::vector<Vec2> tapPoints = TapPoints();
        Look(tapPoints, report);
        Act(tapPoints);
        ++report.actions;
        driver.Wait(chance.Range(0.0f, kLongestRestSeconds));
        // An action may have ended the game; it is started again so that play goes on for the full
        // time.
        if (!driver.IsRunning()) {
            driver.Start();
        }
    }
    stretch.lastLook = Clock::UtcNow();
    return report;
}

// Marks the present moment as seen, so that the next Play carries on an unfinished block although
// the clock has moved since the last one.
void Monkey::LookedOn() {
    stretch.lastLook = Clock::UtcNow();
}

void Monkey::Look(const std::vector<Vec2>& tapPoints, Report& report) {
    if (!tapPoints.empty()) {
        // Something can be tapped, so the block is over; the fresh stretch also drops the texts
        // gathered so far.
        stretch = {.lastFree = Clock::UtcNow()};
        return;
    }
    const double blockedSeconds = (Clock::UtcNow() - stretch.lastFree).TotalSeconds();
    const std::string shown = TextsShown(driver.VisibleTexts());
    // A line is added only when the texts change, so a long wait on one screen takes a single
    // line.
    if (shown != stretch.lastTexts) {
        stretch.texts += fmt::format("+{:.1f} s: {}\n", blockedSeconds, shown);
        stretch.lastTexts = shown;
    }
    // Updated while the block still lasts, so one that is unfinished when Play ends is reported
    // too. If it had lasted 5 seconds then and lasts 4 more in the next play, that report says 9.
    if (blockedSeconds > report.longestBlockedSeconds) {
        report.longestBlockedSeconds = blockedSeconds;
        report.longestBlockStart = stretch.lastFree;
        report.longestBlockTexts = stretch.texts;
    }
}

void Monkey::Act(const std::vector<Vec2>& tapPoints) {
    // With nothing to tap, the gesture goes anywhere on the screen. Of a drag, only the start is
    // aimed.
    const bool aims = !tapPoints.empty() && chance.Value() < kShareOnTappables;
    const Vec2 point = aims ? tapPoints[chance.Range(0, static_cast<int>(tapPoints.size()))] : AnyPoint();
    const float seconds = chance.Range(0.0f, kLongestGestureSeconds);
    switch (ActionAt(chance.Range(0, 100))) {
        case Action::Tap:
            return driver.Tap(point);
        case Action::Drag:
            return driver.Drag(point, AnyPoint(), seconds);
        case Action::Hold:
            return driver.Hold(point, seconds);
        case Action::Back:
            return driver.PressKey(Key::Escape);
        case Action::Wheel:
            return driver.TurnWheel(chance.Range(-kMostWheelSteps, kMostWheelSteps));
        case Action::Type:
            // Typing needs a focused field; without one the turn becomes a tap, which may give a
            // field the focus.
            if (!TextInput::Focused()) {
                return driver.Tap(point);
            }
            return driver.Type(kWords[chance.Range(0, static_cast<int>(kWords.size()))]);
    }
}

Vec2 Monkey::AnyPoint() {
    return Vec2{chance.Range(0, Screen::Width()), chance.Range(0, Screen::Height())};
}
