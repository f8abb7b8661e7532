/*
 * Reports tutorial steps to analytics with the time and taps gathered since the previous report.
 * Both live in one per-run SinceLastStep, and each report restarts the stopwatch and zeroes the
 * taps. The taps come from a component that sits on the game ground between StartTouchCounter and
 * StopTouchCounter.
 */
#include "game/quests/scripts/TutorialStepAnalyticsUtils.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/PerRun.h"
#include "engine/base/Stopwatch.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/world/ground/GameGround.h"

void TouchCounter::OnFrame() {
    // Only touches in their first phase count, so a finger held down over many frames adds one.
    count += static_cast<int>(std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase));
    if (Input::MouseWentDown()) {
        ++count;
    }
}

namespace TutorialStepAnalyticsUtils {
namespace {

struct SinceLastStep {
    std::optional<Stopwatch> stopwatch;
    Ref<TouchCounter> touchCounter;
};

}  // namespace

void SendTutorialStepAnalyticsEvent(const std::string& name) {
    auto& [stopwatch, touchCounter] = PerRun<SinceLastStep>();
    ZarvoAnalyticsEvent event(AnalyticsEventName::tutorialStep, MainController::GetLocalPlayer());
    event.AddParam(AnalyticsEventParameter::stepName, name);
    event.AddParam(AnalyticsEventParameter::firstSession, MainController::IsFirstLaunch());
    // The first report of a run has no earlier step to measure from, so it carries no time at all,
    // not a zero.
    if (stopwatch) {
        event.AddParam(AnalyticsEventParameter::stepTime, static_cast<float>(stopwatch->Seconds()));
    }
    if (touchCounter) {
        // Reads and resets in one go: after 3 taps this sends 3, and the next report counts from
        // 0.
        event.AddParam(AnalyticsEventParameter::tapsSinceLastStep, std::exchange(touchCounter->count, 0));
    }
    event.Send();
    stopwatch = Stopwatch::StartNew();
}

void StartTouchCounter() {
    Ref<TouchCounter>& counter = PerRun<SinceLastStep>().touchCounter;
    // A second call keeps the present counter and its count. Without a game ground nothing is
    // added, and a later call can try again.
    if (!counter && GameGround::Instance()) {
        counter = GameGround::Instance()->Object()->Add<TouchCounter>();
    }
}

void StopTouchCounter() {
    Destroy(std::exchange(PerRun<SinceLastStep>().touchCounter, nullptr));
}

}  // namespace TutorialStepAnalyticsUtils
