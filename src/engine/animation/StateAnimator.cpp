/*
 * Runs a controller's states for one object and shows their clips through a Poser. Trigger and
 * Force only note a pending switch; Tick then either enters that state or advances the current
 * one, which poses the object, sends events, tells the behaviours and may choose an exit. An exit
 * is itself a trigger, so it takes effect on a later tick. Time is counted in passes of the state,
 * while blends are counted in seconds.
 */
#include "engine/animation/StateAnimator.h"

#include "engine/animation/MotionController.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Ticking.h"
#include "engine/templates/Fields.h"

#include <algorithm>
#include <cstdint>

namespace {

/// Poses always flow into each other for this long. That is only seen, and is no transition.
constexpr float kSofteningSeconds = 0.15f;
// Keeps the division in InfoOf finite: a state of 1 second at speed 0 reports a length of 10000
// seconds.
constexpr float kSlowestSpeed = 1e-4f;

}  // namespace

// This is 32-bit FNV-1a. The letters are taken as unsigned, since a negative `char` would be
// sign-extended and change the hash. The multiplication wraps by design, and the result may be
// negative.
int StateAnimator::Hash(std::string_view name) {
    constexpr std::uint32_t kFnvOffset = 2166136261U;
    constexpr std::uint32_t kFnvPrime = 16777619U;
    std::uint32_t hash = kFnvOffset;
    for (const unsigned char letter : name) {
        hash = (hash ^ letter) * kFnvPrime;
    }
    return static_cast<int>(hash);
}

void StateAnimator::DeclareFields(Fields& fields) {
    fields.Add("controller", controller);
    fields.Add("state", startStateName);
    fields.Add("speed", speed);
    fields.Add("realTime", realTime);
    fields.Operation("Trigger", &StateAnimator::TriggerNamed);
}

void StateAnimator::OnEnabled() {
    Ticking<StateAnimator>::Join(this);
}

void StateAnimator::OnDisabled() {
    Ticking<StateAnimator>::Leave(this);
}

void StateAnimator::SetController(MotionController* value) {
    controller = value;
    if (!state || !controller) {
        return;
    }
    // The behaviours that were told of this visit stay with it until it ends.
    if (MotionState* namesake = controller->FindState(state->nameHash)) {
        // Swaps the state in place, without OnLeave or OnEnter, and time runs on. The next
        // ShowPose picks up the new clip.
        state = namesake;
    } else if (!pending && controller->DefaultState()) {
        Trigger(controller->DefaultState()->nameHash);
    }
}

bool StateAnimator::HasState(int hash) const {
    return controller && controller->FindState(hash);
}

void StateAnimator::Trigger(int hash) {
    pending = Switch{.hash = hash};
}

void StateAnimator::Force(int hash, float normalizedTime, float fadeSeconds) {
    pending = Switch{hash, normalizedTime, fadeSeconds};
}

void StateAnimator::Force(std::string_view name, float normalizedTime, float fadeSeconds) {
    Force(Hash(name), normalizedTime, fadeSeconds);
}

StateInfo StateAnimator::CurrentState() const {
    const MotionState* current = state ? state.Get() : StartState();
    return current ? InfoOf(*current) : StateInfo();
}

std::string StateAnimator::CurrentStateName() const {
    const MotionState* current = state ? state.Get() : StartState();
    return current ? current->name : std::string();
}

void StateAnimator::Sample(int hash, float normalizedTime) {
    if (HasState(hash)) {
        // Ends any blend, so that the pose appears at full weight. `state` and `time` are left
        // alone.
        blendLeft = 0;
        ShowPose(*controller->FindState(hash), normalizedTime);
    }
}

float StateAnimator::GetFloat(int hash) const {
    const auto found = parameters.find(hash);
    return found == parameters.end() ? 0 : found->second;
}

void StateAnimator::StartRecording(int frameCount) {
    recording.Start(frameCount);
}

void StateAnimator::Tick() {
    if (!controller) {
        return;
    }
    // Play-back returns before the pending switch is taken, so a trigger sent meanwhile waits
    // until it ends.
    if (recording.IsPlayingBack()) {
        if (const std::optional<AnimatorRecording::Frame> shown = recording.FrameAtPlaybackTime()) {
            Sample(shown->stateHash, shown->normalizedTime);
        }
        return;
    }
    const float delta = realTime ? Frame::RealDelta() : Frame::Delta();
    // Cleared before anything is entered, so a trigger sent by a behaviour during Enter survives
    // for the next tick. A hash the controller doesn't know is used up here, and the tick goes on
    // as if there had been none.
    const std::optional<Switch> wanted = std::exchange(pending, std::nullopt);
    if (MotionState* next = wanted ? controller->FindState(wanted->hash) : nullptr) {
        Enter(*next, *wanted);
    } else if (state) {
        Advance(delta);
    } else if (MotionState* start = StartState()) {
        Enter(*start, {});
    }
    if (state) {
        recording.Add(delta, state->nameHash, time);
    }
}

MotionState* StateAnimator::StartState() const {
    if (!controller) {
        return nullptr;
    }
    MotionState* named = controller->FindState(Hash(startStateName));
    return named ? named : controller->DefaultState();
}

StateInfo StateAnimator::InfoOf(const MotionState& of) const {
    return {.nameHash = of.nameHash,
            .fullPathHash = of.fullPathHash,
            .normalizedTime = time,
            .length = of.length / std::max(SpeedOf(of), kSlowestSpeed),
            .loops = of.loops};
}

float StateAnimator::SpeedOf(const MotionState& of) const {
    // A parameter that was never set leaves the speed as it is, whereas GetFloat would give 0 and
    // stop the state. Negative results become 0, so time never runs backwards.
    const auto factor = of.speedParameter.empty() ? parameters.end() : parameters.find(Hash(of.speedParameter));
    return std::max(0.0f, factor == parameters.end() ? speed : speed * factor->second);
}

// Makes the copies on first need and keeps them in the order of the state's own list.
// FindBehaviours relies on both having the same index.
const StateAnimator::BehaviourList& StateAnimator::BehavioursOf(MotionState& of) {
    BehaviourList& list = behavioursByState[&of];
    while (list.size() < of.behaviours.size()) {
        list.push_back(of.behaviours[list.size()].make());
    }
    return list;
}

std::vector<StateBehaviour*> StateAnimator::FindBehaviours(bool (*matches)(StateBehaviour*)) {
    std::vector<StateBehaviour*> found;
    if (!controller) {
        return found;
    }
    for (MotionState* each : controller->States()) {
        for (std::size_t i = 0; i < each->behaviours.size(); ++i) {
            // Matching against the sample avoids making copies for states that have no such
            // behaviour. A match is made at once, even if its state has not been entered yet.
            if (matches(each->behaviours[i].sample)) {
                found.push_back(BehavioursOf(*each)[i]);
            }
        }
    }
    return found;
}

// Hooks may call Trigger or Force, since those only set `pending` and don't replace `running`
// during the loop.
void StateAnimator::Tell(BehaviourHook hook, const StateInfo& info) {
    for (StateBehaviour* behaviour : running) {
        Shielded("a state behaviour", Object(), [&] { (behaviour->*hook)(*this, info); });
    }
}

void StateAnimator::Enter(MotionState& next, const Switch& how) {
    const bool isFirst = !state;
    // Taken before `state` and `time` change, because OnLeave must report where the old state
    // ended.
    const StateInfo left = CurrentState();
    state = &next;
    time = how.normalizedTime;
    // Starts just short of the entry point, so that the first Advance also covers an event lying
    // exactly on it.
    eventsSentUpTo = JustBefore(time);
    isFading = how.fadeSeconds > 0;
    blendSeconds = isFading ? how.fadeSeconds : kSofteningSeconds;
    // The first state appears at once unless a fade was asked for. Otherwise a blend runs, but
    // IsInTransition reports only one that was asked for.
    blendLeft = isFirst && !isFading ? 0 : blendSeconds;

    Tell(&StateBehaviour::OnLeave, left);
    // Replaced between the two calls, so the old behaviours hear OnLeave and the new ones OnEnter.
    running = BehavioursOf(next);
    Tell(&StateBehaviour::OnEnter, InfoOf(next));
    // Forces a fresh start even when the new state shows the same clip; ShowPose would otherwise
    // see no change and the blend would begin from an outdated pose. For a state without clips,
    // this Use is what drops the old tracks.
    shownClip = nullptr;
    poser.Use(nullptr, *Object());
    ShowPose(next, time);
}

void StateAnimator::Advance(float seconds) {
    const MotionState& current = *state;
    // With 0.1 seconds, speed 2 and length 0.5, time grows by 0.4 passes. The blend below ignores
    // the speed, so a fade lasts equally long in a fast state.
    time += seconds * SpeedOf(current) / current.length;
    blendLeft = std::max(0.0f, blendLeft - seconds);
    ShowPose(current, time);

    const float from = std::exchange(eventsSentUpTo, time);
    if (shownClip) {
        SendMotionEvents(shownClip->events, current.loops, from, time, *Object());
    }
    SendMotionEvents(current.events, current.loops, from, time, *Object());
    Tell(&StateBehaviour::OnFrame, InfoOf(current));
    // A switch requested by an event or behaviour during this tick wins over the state's own
    // exits.
    if (!pending) {
        TakeExit();
    }
}

// The first exit that is due wins, so their order matters. Time keeps growing in a loop, so an
// `after` of 2 waits for the third pass. The parameter must match exactly, and one never set
// matches a value of 0.
void StateAnimator::TakeExit() {
    for (const MotionState::Exit& exit : state->exits) {
        const bool isDue = !exit.after || time > *exit.after;
        if (isDue && (exit.parameter.empty() || GetFloat(Hash(exit.parameter)) == exit.value)) {
            Trigger(exit.to);
            return;
        }
    }
}

void StateAnimator::ShowPose(const MotionState& of, float normalizedTime) {
    MotionClip* clip = nullptr;
    if (!of.clips.empty()) {
        const int lastVariant = static_cast<int>(of.clips.size()) - 1;
        // Read on every call, so changing the parameter switches the clip in mid-state. The index
        // is clamped: with three clips, 7 shows the last one. A single clip ignores the parameter.
        clip = of.clips[lastVariant == 0 ? 0 : Clamp(GetInt(Hash(of.variantParameter)), 0, lastVariant)];
    }
    if (clip != shownClip) {
        shownClip = clip;
        poser.Use(clip, *Object());
    }
    // `blendSeconds` is above 0 whenever `blendLeft` is. With 0.075 of 0.15 seconds left, the
    // easing gets 0.5.
    const float weight = blendLeft > 0 ? Eased(Ease::InOutSine, 1 - blendLeft / blendSeconds) : 1;
    // At 2.25 passes a loop shows the point 0.25, while a state that doesn't loop holds its end.
    poser.Show(of.loops ? Repeat(normalizedTime, 1) : Clamp01(normalizedTime), weight);
}
