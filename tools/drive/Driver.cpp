/*
 * Runs an Application on a frozen clock that moves only when told to, and feeds it injected input.
 * Waits, gestures and key strokes come down to RunFrame, which advances the clock, lets threads
 * and network settle, steps the frame loop once and updates the wire log. Start builds the
 * application and Kill takes it apart, while the options, the wire log and the registered set-ups
 * stay in the driver for the next start. Calls that need a live game go through RunningApplication
 * or RequireInput, which throw before anything is touched. The clock is also kept in a file in the
 * data folder, so a later driver can go on from it.
 */
#include "tools/drive/Driver.h"

#include "app/Application.h"
#include "engine/base/BackgroundThread.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/base/Text.h"
#include "engine/net/Http.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Frame.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/TextInput.h"
#include "sdk/gameservices/PretendGameServices.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace {

// Counts only the calling thread, so two readings can be subtracted only when both come from the
// same thread, as in RunFrame. For example, 2 s and 500,000,000 ns give 2.5.
double ThreadProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

constexpr std::uint64_t kDefaultSeed = 1;
constexpr double kNetworkLimitSeconds = 120;

// Worked out anew at each call, because StartIn changes the data folder.
Files::Path ClockFile() {
    return Files::DataFolder() / "driver-clock";
}

// Leaves a route alone that already has an answer or a fault, and judges the rewritten address
// when there is one. A request for a remote host that an earlier router sent to a local address
// therefore passes.
void KeepOnThisMachine(const HttpRequest& request, HttpRoute& route) {
    if (!route.answer && route.fault == HttpRoute::Fault::None && !Http::IsLocal(route.url.value_or(request.url))) {
        route.fault = HttpRoute::Fault::Unreachable;
    }
}

}  // namespace

DateTime Driver::StartTime() {
    return {2025, 6, 2, 10};
}

Driver::Driver(LaunchOptions launchOptions) : options(std::move(launchOptions)) {
    if (!options.dataFolder.empty()) {
        Files::SetDataFolder(options.dataFolder);
    }
    // Needs the data folder set, since the kept time is read from there, and must come before the
    // GUIDs are seeded with that time.
    StartClock();
    const std::uint64_t seed = options.seed.value_or(kDefaultSeed);
    Random::Seed(seed);
    if (options.serverUrl.empty()) {
        // With the time mixed in, a later run on the same data folder repeats no GUID of this one.
        Random::MakeGuidsRepeatable(seed ^ static_cast<std::uint64_t>(Clock::UtcNow().Ticks()));
    }
    Start();
}

Driver::~Driver() {
    Quit();
    if (!options.dataFolder.empty()) {
        Files::Write(ClockFile(), Clock::UtcNow().ToXml());
    }
    Clock::Reset();
}

// A kept time that parses wins. Otherwise the clock begins at StartTime, or at the present time
// when a server is named.
void Driver::StartClock() const {
    const DateTime firstStart = options.serverUrl.empty() ? StartTime() : Clock::UtcNow();
    Clock::Freeze(DateTime::ParseXml(Files::Read(ClockFile()).value_or("")).value_or(firstStart));
    Clock::SetZone("UTC");
}

void Driver::KeepUpWithTheServer() const {
    if (options.serverUrl.empty()) {
        return;
    }
    // Only ever forward: with the clock at 10:00:05 and the machine at 10:00:12 it gains 7 s, but
    // a clock that Skip has put ahead of the machine stays there.
    const TimeSpan behind = Clock::MachineUtcNow() - Clock::UtcNow();
    if (behind > TimeSpan()) {
        Clock::Advance(behind);
    }
}

void Driver::RunFrame() {
    // Rounded up, so that a second's frames are never a hair short of a second.
    const int rate = Frame::TargetRate();
    // With 100 ticks to a second and a rate of 30 this would be 129 / 30 = 4 ticks, so 30 frames
    // cover 120 ticks; rounding down would cover only 90.
    Clock::Advance(TimeSpan::FromTicks((TimeSpan::kTicksPerSecond + rate - 1) / rate));
    // Checked after the clock has moved, so that a wait on a paused or ended game still reaches
    // its deadline instead of looping forever.
    if (!IsRunning() || FrameLoop::IsPaused()) {
        return;
    }
    // What the threads and the network still owe is settled before the step, so the frame in which
    // a result arrives does not depend on the machine's speed.
    BackgroundThread::WaitForAll();
    if (!Http::WaitForNetwork(kNetworkLimitSeconds)) {
        throw DriverError("A request got no answer from the network");
    }
    const auto frameStart = std::chrono::steady_clock::now();
    const double processorStart = ThreadProcessorSeconds();
    FrameLoop::Step(1.0f / static_cast<float>(rate));
    lastFrame = {.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count(),
                 .processorSeconds = ThreadProcessorSeconds() - processorStart};
    // Work that this frame handed to the threads is done before the wire log is updated and the
    // caller looks at the game.
    BackgroundThread::WaitForAll();
    wire.Update();
    // Acted on only after the step has returned, because Quit destroys the application.
    if (FrameLoop::IsQuitRequested()) {
        Quit();
    }
}

// At 60 frames a second, 0.5 s gives 30 frames. Zero seconds still gives one, so MoveTo never
// divides by zero and always has a frame in which to arrive.
int Driver::FramesIn(double seconds) const {
    return std::max(1, RoundToInt(seconds * Frame::TargetRate()));
}

void Driver::Step(int frames) {
    KeepUpWithTheServer();
    for (int frame = 0; frame < frames; ++frame) {
        RunFrame();
    }
}

// Unlike RunFrame, this neither waits for the network, nor updates the wire log, nor acts on a
// request to quit.
void Driver::StepWithoutTime(int frames) {
    for (int frame = 0; frame < frames && IsRunning() && !FrameLoop::IsPaused(); ++frame) {
        BackgroundThread::WaitForAll();
        FrameLoop::Step(0);
        BackgroundThread::WaitForAll();
    }
}

bool Driver::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    KeepUpWithTheServer();
    // Taken after catching up with the server, so that the jump does not use up the limit.
    const DateTime deadline = Clock::UtcNow().AddSeconds(limitSeconds);
    // The condition is tested before the deadline: one that holds already costs no frame, and one
    // that comes true in the last frame still counts.
    while (!condition()) {
        if (Clock::UtcNow() >= deadline) {
            return false;
        }
        RunFrame();
    }
    return true;
}

void Driver::Wait(double seconds) {
    RunUntil([] { return false; }, seconds);
}

// The game's clock jumps, but its frame loop is stepped by a single ordinary frame. The clock ends
// one frame beyond the time asked for, and so it does after SkipTo.
void Driver::Skip(double seconds) {
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    RunFrame();
}

void Driver::SkipTo(const DateTime& at) {
    if (Clock::UtcNow() < at) {
        Skip((at - Clock::UtcNow()).TotalSeconds());
    }
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double limitSeconds) {
    if (!RunUntil(condition, limitSeconds)) {
        throw ErrorWithScreen(fmt::format("Waited {} s in vain for {}", limitSeconds, what));
    }
}

void Driver::WaitFor(const Target& target, double limitSeconds) {
    WaitUntil([&] { return Shows(target); }, target.Describe(), limitSeconds);
}

// A game that has ended shows nothing, so this wait succeeds then, while WaitFor runs out.
void Driver::WaitUntilGone(const Target& target, double limitSeconds) {
    WaitUntil([&] { return !Shows(target); }, target.Describe() + " to go", limitSeconds);
}

void Driver::Tap(const Target& target) {
    Press(target);
    Release();
}

void Driver::Hold(const Target& target, double seconds) {
    Press(target);
    Wait(seconds);
    Release();
}

void Driver::Drag(const Target& from, const Target& to, double seconds) {
    Press(from);
    try {
        MoveTo(to, seconds);
    } catch (const DriverError&) {
        // Ends the gesture without a release at the spot it had reached; otherwise the pointer
        // would still be down when the next command begins.
        Input::Inject(InputEvent{.kind = InputEvent::Kind::Cancel});
        throw;
    }
    Release();
}

void Driver::Press(const Target& target) {
    RequireInput();
    if (!RunUntil([&] { return CanTap(target); }, kPatienceSeconds)) {
        // Told from the general to the particular: no object fits, an object fits but has no place
        // on the screen, or it has a place and the hit test names what takes the press there.
        std::string reason = target.Objects().empty() ? "it is not there" : "it is off the screen";
        if (const std::optional<Vec2> place = target.Place()) {
            const SceneObject* hit = Pointers::HitTest(*place);
            reason = hit ? "a press there goes to " + hit->Path() : "it takes no press";
        }
        throw ErrorWithScreen(fmt::format("Cannot press {}: {}", target.Describe(), reason));
    }
    // Holds a value here, since CanTap was true just now and no frame has run since.
    pointer = *target.PressPoint();
    Input::InjectMove(pointer);
    Input::InjectPress(pointer);
    RunFrame();
}

void Driver::MoveTo(const Target& target, double seconds) {
    RequireInput();
    // Read once, so a target that moves during the gesture is not followed.
    const std::optional<Vec2> end = target.Place();
    if (!end) {
        throw ErrorWithScreen(fmt::format("Cannot move to {}: it is not on the screen", target.Describe()));
    }
    const Vec2 start = pointer;
    const int frames = FramesIn(seconds);
    for (int frame = 1; frame <= frames && IsRunning(); ++frame) {
        pointer = Lerp(start, *end, static_cast<float>(frame) / static_cast<float>(frames));
        Input::InjectMove(pointer);
        RunFrame();
    }
}

// Does not demand a running game, because the gesture itself may have ended it. Then only the
// clock moves on.
void Driver::Release() {
    if (IsRunning()) {
        Input::InjectRelease(pointer);
    }
    // The second frame starts what the release made.
    Step(2);
}

void Driver::TurnWheel(float steps) {
    RequireInput();
    Input::InjectWheel(steps);
    Step(2);
}

void Driver::Type(std::string_view text) {
    RequireInput();
    // Text that no field takes would go nowhere, and a script would carry on as if it had been typed.
    if (!TextInput::Focused()) {
        throw ErrorWithScreen("No text field has the focus");
    }
    Input::InjectText(std::string(text));
    Step(2);
}

void Driver::PressKey(Key key) {
    RequireInput();
    Input::InjectKey(key);
    Step(2);
}

void Driver::Pause() {
    RunningApplication();
    FrameLoop::SetPaused(true);
}

void Driver::Resume() {
    RunningApplication();
    FrameLoop::SetPaused(false);
    RunFrame();
}

// Does nothing once the game has ended, so the destructor and Restart may call it at any time.
void Driver::Quit() {
    if (IsRunning()) {
        application->Quit();
        Kill();
    }
}

void Driver::Kill() {
    // The threads finish and the wire log lets go while the application still exists.
    BackgroundThread::WaitForAll();
    wire.Detach();
    application.reset();
}

void Driver::Start() {
    if (IsRunning()) {
        throw DriverError("The game is already running");
    }
    application = std::make_unique<Application>(options);
    // The driver's player turns down the game services' sign-in sheet, unless the settings ask for it.
    if (!Settings::Find("gameservices.picker")) {
        PretendGameServices::Instance().pickerMode = PretendGameServices::PickerMode::Cancel;
    }
    wire.Attach();
    if (options.serverUrl.empty()) {
        Http::SetLastRouter(KeepOnThisMachine);
    }
    // Run last and in the order they were added, so they can replace the defaults set above, such
    // as the picker mode.
    for (const std::function<void()>& setUp : setUps) {
        setUp();
    }
}

void Driver::Restart() {
    Quit();
    Start();
}

void Driver::KillAndRestart() {
    Kill();
    Start();
}

void Driver::QuitAndKeepClock() {
    Quit();
    Files::Write(ClockFile(), Clock::UtcNow().ToXml());
}

void Driver::StartIn(const std::filesystem::path& dataFolder) {
    // The time must be written before the folder changes, or it would land in the new player's
    // folder and StartClock would read it back as that player's own.
    QuitAndKeepClock();
    options.dataFolder = dataFolder;
    Files::SetDataFolder(dataFolder);
    StartClock();
    Start();
}

void Driver::OnEveryStart(std::function<void()> setUp) {
    setUps.push_back(std::move(setUp));
    if (IsRunning()) {
        setUps.back()();
    }
}

bool Driver::Shows(const Target& target) const {
    return IsRunning() && target.Place();
}

bool Driver::CanTap(const Target& target) const {
    return IsRunning() && target.PressPoint();
}

std::vector<std::string> Driver::VisibleTexts() const {
    std::vector<std::string> texts;
    for (const Pointers::Sighting& sighting : Pointers::Texts()) {
        if (!sighting.text.empty()) {
            texts.push_back(sighting.text);
        }
    }
    return texts;
}

std::string Driver::TextOf(const Target& target) const {
    const Label* label = Object(target).GetInChildren<Label>();
    if (!label) {
        throw ErrorWithScreen(target.Describe() + " has no label");
    }
    return label->VisibleText();
}

// The reference lasts only as long as the scene keeps the object, which a later frame may destroy.
SceneObject& Driver::Object(const Target& target) const {
    const std::vector<SceneObject*> objects = target.Objects();
    if (objects.empty()) {
        throw ErrorWithScreen(target.Describe() + " is not there");
    }
    return *objects.front();
}

std::string Driver::DescribeScreen() const {
    std::string description;
    for (const Pointers::Sighting& sighting : Pointers::Survey()) {
        const Vec2 center = FlipVertically(sighting.pixels.Center());
        const char* kind = sighting.text.empty() ? "----" : "text";
        // Written as a JSON string, so a line break in a text is escaped and each thing stays on
        // one line.
        const std::string text = sighting.text.empty() ? "" : "  " + JsonValue(sighting.text).ToString();
        description +=
            fmt::format("{} {:4.0f} {:4.0f} {:4.0f}x{:<4.0f} {}{}\n", sighting.isTappable ? "tap " : kind, center.x,
                        center.y, sighting.pixels.width, sighting.pixels.height, sighting.object->Path(), text);
    }
    return description;
}

void Driver::SaveScreenshot(const std::filesystem::path& file) const {
    RunningApplication();
    if (!Files::Write(file, Pictures::OfScreen().EncodePng())) {
        throw DriverError("Cannot write " + file.string());
    }
}

JsonValue Driver::Player() const {
    return RunningApplication().PlayerRecord();
}

Services& Driver::GetServices() const {
    return RunningApplication().GetServices();
}

Application& Driver::RunningApplication() const {
    if (!application) {
        throw DriverError("The game has ended");
    }
    return *application;
}

// Input given to a paused game would get no reaction, as RunFrame steps nothing then.
void Driver::RequireInput() const {
    RunningApplication();
    if (FrameLoop::IsPaused()) {
        throw DriverError("The game is paused");
    }
}

// Returns the error instead of throwing it, so that the throw stands in the caller, where the flow
// visibly ends.
DriverError Driver::ErrorWithScreen(std::string_view message) const {
    const std::vector<std::string> texts = VisibleTexts();
    return DriverError(fmt::format("{}. On the screen: {}", message, texts.empty() ? "no text" : Join(texts, " | ")));
}

// With the variable set, this throws when the game has ended or the file cannot be written.
void KeepShotOf(const Driver& game, std::string_view name) {
    if (const char* folder = std::getenv("PELLBROOK_SHOTS")) {
        game.SaveScreenshot(std::filesystem::path(folder) / (std::string(name) + ".png"));
    }
}
