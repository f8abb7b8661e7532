/*
 * Writes three readouts into labels: an averaged frame rate, a clock and the player's experience.
 * Each uses the label given in its fields, or else one on its own object. The first two work frame
 * by frame, while the third waits for the player's event.
 */
#include "game/debug/tools/DebugLabels.h"

#include <fmt/format.h>

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/debug/DebugSwitch.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"

namespace {

constexpr float kSlowRate = 10;
constexpr float kSmoothRate = 30;
constexpr Color kYellow{1, 0.92f, 0.016f, 1};
/// The short date and the long time of a British clock.
constexpr const char* kShortDatePattern = "dd/MM/yyyy";
constexpr const char* kLongTimePattern = "HH:mm:ss";

}  // namespace

Color DebugText::ColorFor(float framesPerSecond) {
    // Both bounds belong to the better colour: exactly 10 is yellow and exactly 30 is green.
    if (framesPerSecond < kSlowRate) {
        return Color::Red();
    }
    return framesPerSecond < kSmoothRate ? kYellow : Color::Green();
}

void DebugText::DeclareFields(Fields& fields) {
    fields.Add("updateInterval", updateInterval);
    fields.Add("label", label);
}

void DebugText::OnCreated() {
    if (!DebugSwitch::IsOn()) {
        Destroy(Object());
        return;
    }
    if (!label) {
        label = Object()->Get<Label>();
    }
}

void DebugText::OnStarted() {
    if (!label) {
        Log::Info("UtilityFramesPerSecond needs a UILabel component!");
        // OnFrame uses the label without checking it, so the component must not run without one.
        SetEnabled(false);
        return;
    }
    timeleft = updateInterval;
}

void DebugText::OnFrame() {
    timeleft -= Frame::Delta();
    // Adds up each frame's own rate, and the average is taken over frames, not over time: frames
    // of 0.02 s and 0.05 s at normal speed give 50 and 20, so 35.
    accum += Frame::TimeScale() / Frame::Delta();
    ++frames;
    if (timeleft <= 0) {
        // The count was raised just above, so it is at least 1 here.
        const float average = accum / static_cast<float>(frames);
        fpsString = fmt::format("{:.2f} FPS", average);
        label->SetColor(ColorFor(average));
        accum = 0;
        frames = 0;
        timeleft = updateInterval;
    }
    label->SetPlainText(fpsString);
}

void CurrentTimeLabel::DeclareFields(Fields& fields) {
    fields.Add("label", label);
    fields.Add("localTime", localTime);
}

void CurrentTimeLabel::OnCreated() {
    formatPattern = fmt::format("{} {}", kShortDatePattern, kLongTimePattern);
    if (!label) {
        label = Object()->Get<Label>();
    }
}

void CurrentTimeLabel::OnFrame() {
    DateTimeManager* clock = DateTimeManager::Instance();
    // The game clock is used only when localTime is set and the manager exists; otherwise the
    // label shows UTC.
    const DateTime now = clock && localTime ? clock->Now() : NowUtc();
    // Whole-number division drops the fraction of a second, so 1.2 s and 1.9 s compare equal and
    // the text is formatted only when the second changes.
    if (now.Ticks() / DATE_TIME_TICKS_PER_SECOND == prevDateTime.Ticks() / DATE_TIME_TICKS_PER_SECOND) {
        return;
    }
    prevDateTime = now;
    if (label) {
        label->SetPlainText(now.Format(formatPattern));
    }
}

void DebugExpLabel::DeclareFields(Fields& fields) {
    fields.Add("label", label);
}

void DebugExpLabel::OnCreated() {
    if (!label) {
        label = Object()->Get<Label>();
    }
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player) {
        return;
    }
    // Shows the present value at once, since the event only reports later changes.
    Refresh();
    player->ExpUpdated.Subscribe(this, &DebugExpLabel::Refresh);
}

void DebugExpLabel::OnDestroyed() {
    // The controller is checked before it is asked for the player, as it may already be gone when
    // this label is destroyed.
    if (MainController::Instance()) {
        if (LocalPlayer* player = MainController::GetLocalPlayer()) {
            player->ExpUpdated.UnsubscribeAll(this);
        }
    }
}

void DebugExpLabel::Refresh() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (label && player) {
        label->SetPlainText(fmt::format("XP: {}", player->Exp()));
    }
}
