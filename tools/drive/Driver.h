#pragma once

#include "app/LaunchOptions.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/input/Input.h"
#include "tools/drive/DriverError.h"
#include "tools/drive/Target.h"
#include "tools/drive/WireLog.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Application;
class Services;

/// Plays the real game without a window, on a virtual clock, as fast as it can. What a caller may rely on:
///  - The same seed and the same calls give the same run. Between frames it waits for the background threads and the
///    network, and no request leaves this machine unless a remote server was named.
///  - Input takes the player's path, so a covered or disabled button cannot be tapped.
///  - What it cannot do throws a DriverError that says why, and what was on the screen.
///  - No frame has run when it is made or restarted, so there is time to set things up.
class Driver {
public:
    /// How long a target may take to come within reach, as when its menu is still opening.
    static constexpr double kPatienceSeconds = 3;

    /// Where the clock starts: Monday, 2 June 2025, 10:00 UTC, which is also the local zone. With a data folder that
    /// was driven before, it goes on from where it stood.
    static DateTime StartTime();

    explicit Driver(LaunchOptions options = {});
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    // Time. While the game is paused or has ended, only the clock moves.

    void Step(int frames = 1);
    /// Runs frames in which no time passes, neither the clock's nor the game's: what moves stays where it is, and a
    /// window of a new size is laid out around it.
    void StepWithoutTime(int frames = 1);
    /// Runs frames for that long.
    void Wait(double seconds);
    /// Moves the clock at once, then runs one frame.
    void Skip(double seconds);
    /// Skips to that time; nothing when the clock is there already.
    void SkipTo(const DateTime& at);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what = "the condition",
                   double limitSeconds = 60);
    /// Until it Shows the text or object.
    void WaitFor(const Target& target, double limitSeconds = 60);
    void WaitUntilGone(const Target& target, double limitSeconds = 60);

    // Input. The game has reacted by the time each of these returns.

    void Tap(const Target& target);
    void Hold(const Target& target, double seconds);
    void Drag(const Target& from, const Target& to, double seconds = 0.5);
    /// The three steps of a gesture, for looking at the game in the middle of one.
    void Press(const Target& target);
    void MoveTo(const Target& target, double seconds = 0.5);
    void Release();
    void TurnWheel(float steps);
    /// Into the text field that has the focus; there must be one.
    void Type(std::string_view text);
    void PressKey(Key key);

    // The application's life. Files, the clock, chance and the wire carry over into the next start.

    void Pause();
    void Resume();
    /// As when the window is closed.
    void Quit();
    /// As when the process is killed: no hook runs.
    void Kill();
    void Start();
    void Restart();
    void KillAndRestart();
    /// Quits, and keeps the clock in the data folder as the driver does at its end, so that a copy of the folder goes
    /// on where it stood.
    void QuitAndKeepClock();
    /// Quits, keeps the clock in the data folder as the driver does at its end, and starts again with the player whose
    /// files are in that folder: on the clock kept there, or from StartTime for a folder driven never before.
    void StartIn(const std::filesystem::path& dataFolder);
    bool IsRunning() const { return application != nullptr; }
    /// Runs `setUp` now and after every later start, for what ends with the engine: routers, settings, listeners.
    void OnEveryStart(std::function<void()> setUp);

    // Looking.

    /// Whether it is active and on the screen, covered or not.
    bool Shows(const Target& target) const;
    bool CanTap(const Target& target) const;
    /// Back to front.
    std::vector<std::string> VisibleTexts() const;
    /// What the label on or under that object says.
    std::string TextOf(const Target& target) const;
    /// The frontmost active object that fits.
    SceneObject& Object(const Target& target) const;
    /// One line for each thing that is visible or tappable, with its text, position and path.
    std::string DescribeScreen() const;
    void SaveScreenshot(const std::filesystem::path& file) const;

    JsonValue Player() const;
    Services& GetServices() const;
    /// The requests so far, oldest first, but for the oldest that the log let go (`WireLog::kBudgetBytes`); only
    /// those with `part` in their address or body, when it is given.
    std::vector<Exchange> Wire(std::string_view part = "") const { return wire.Find(part); }
    /// How many of the oldest requests the log has let go since the start or the last `ClearWire`.
    std::size_t WireForgotten() const { return wire.Forgotten(); }
    void ClearWire() { wire.Clear(); }

    const LaunchOptions& Options() const { return options; }
    /// What the last frame's own work took on this machine, without the waits for the threads and the network.
    struct FrameCost {
        double seconds = 0;
        /// Of this thread's time on a processor, which the other programs of a busy machine do not lengthen.
        double processorSeconds = 0;
    };
    FrameCost LastFrameCost() const { return lastFrame; }

private:
    Application& RunningApplication() const;
    void RequireInput() const;
    void StartClock() const;
    /// On a server of its own, the game's clock is the server's, which is the machine's: a game that waited for its
    /// next command is moved up to it as that command begins, so that two games on one server stamp what they do in
    /// the order they did it. Within a command the frames keep their own pace, and a wait its length.
    void KeepUpWithTheServer() const;
    void RunFrame();
    int FramesIn(double seconds) const;
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds);
    DriverError ErrorWithScreen(std::string_view message) const;

    LaunchOptions options;
    WireLog wire;
    std::vector<std::function<void()>> setUps;
    std::unique_ptr<Application> application;
    Vec2 pointer;
    FrameCost lastFrame;
};

/// A screenshot of the game named NAME.png in the folder that PELLBROOK_SHOTS names; nothing is written without it.
void KeepShotOf(const Driver& game, std::string_view name);
