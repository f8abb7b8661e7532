/*
 * Makes tweens, keeps those that run in a list and moves them on once a frame. The functions in
 * Tweens mostly wrap a change in a closure that shows a progress from 0 to 1 and hand it to
 * Launch, which adds a ValueTween to the run's AllTweens; Sequence adds a SequenceTween, whose
 * steps start tweens of their own. AllTweens advances them in the animation stage, through delay,
 * start and passes, and drops those that have ended. A Tween handle shares the running object, so
 * its setters, Kill and Complete act on that directly, while the list keeps it alive without any
 * handle.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Property.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Frame.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shield.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

/// What a Tween is a handle to.
class RunningTween : public Managed {
public:
    bool IsRunning() const { return !ended && target; }
    bool IsEndless() const { return passes <= 0; }
    /// A wait or a sequence changes nothing of its own: its steps do.
    bool ChangesNothing() const { return changesNothing; }
    double SecondsToStart() const { return std::max(0.0, delay - elapsed); }
    virtual void Kill() { ended = true; }
    /// Shows the value at the start of a pass, once the tween has found where it starts.
    virtual void ShowStart() {}

    // Time past the delay is carried into the first pass: with a delay of 0.5 s and 0.52 s
    // elapsed, Proceed gets 0.02 s.
    void Advance() {
        elapsed += realTime ? Frame::RealDelta() : Frame::Delta();
        if (elapsed >= delay && EnsureStarted()) {
            Proceed(static_cast<float>(elapsed - delay));
        }
    }

    // Skips the rest of the delay but not the start: onStart and Begin still run first, so that a
    // start value not given is read before the end is shown.
    void Complete() {
        if (IsRunning() && EnsureStarted()) {
            JumpToEnd();
        }
    }

    Ref<Managed> target;
    std::string property;
    Ease ease = Ease::Linear;
    float delay = 0;
    bool realTime = false;
    Looping looping = Looping::Once;
    int passes = 1;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    bool completed = false;
    bool changesNothing = false;

protected:
    bool HasStarted() const { return started; }
    virtual void Begin() = 0;
    virtual void Proceed(float seconds) = 0;
    virtual void JumpToEnd() = 0;

    /// Calls a copy, since a callback may replace itself.
    static void Call(std::function<void()> callback) {
        if (callback) {
            callback();
        }
    }

private:
    // The flag is set before onStart is called, so a callback that completes this same tween does
    // not start it twice. The callback may also kill it, hence the check before Begin and the
    // fresh answer at the end.
    bool EnsureStarted() {
        if (!started) {
            started = true;
            Call(onStart);
            if (IsRunning()) {
                Begin();
            }
        }
        return IsRunning();
    }

    double elapsed = 0;
    bool started = false;
    bool ended = false;
};

namespace {

class ValueTween : public RunningTween {
public:
    float duration = 0;
    std::function<void()> readStart;
    std::function<void(float)> show;

    // Until the tween has started, its start value may not have been read, so one still in its
    // delay is left alone.
    void ShowStart() override {
        if (HasStarted() && IsRunning()) {
            show(0);
        }
    }

private:
    void Begin() override { Call(readStart); }

    void Proceed(float seconds) override {
        const bool endless = passes <= 0;
        // Three passes of 0.5 s end at 1.5 s. A duration of 0 ends at once, even in an endless
        // tween, which also keeps it out of the division below.
        if (duration <= 0 || (!endless && seconds >= duration * static_cast<float>(passes))) {
            JumpToEnd();
            return;
        }
        const float along = seconds / duration;
        // `along` counts passes: 0.6 s into passes of 0.5 s gives 1.2, which Repeat folds to 0.2
        // and PingPong to 0.8. Easing follows the folding, so the way back retraces the way out.
        show(Eased(ease, looping == Looping::BackAndForth ? PingPong(along, 1) : Repeat(along, 1)));
        Call(onUpdate);
    }

    void JumpToEnd() override {
        // Both flags are set before the callbacks, which thus find the tween over and not cut
        // short.
        Kill();
        completed = true;
        // Back and forth, 2 passes end where they began, at 0, and 3 end at 1.
        show(looping == Looping::BackAndForth && passes % 2 == 0 ? 0 : 1);
        Call(onUpdate);
        Call(onComplete);
    }
};

class SequenceTween : public RunningTween {
public:
    void Kill() override {
        RunningTween::Kill();
        current.Kill();
    }

    std::vector<std::function<Tween()>> steps;

private:
    void Begin() override {}

    // An empty handle is not running, so the first call takes the first step, and steps that
    // return no tween are run through in one frame. A tween that a step creates stands after the
    // sequence in the list, so its end is noticed a frame later.
    void Proceed(float) override {
        while (IsRunning() && !current.IsRunning()) {
            TakeNextStep();
        }
    }

    // Steps not yet taken are still called and their tweens completed in turn. TakeNextStep ends
    // the loop by killing the sequence after the last step, or after one that was cut short.
    void JumpToEnd() override {
        while (IsRunning()) {
            current.Complete();
            Proceed(0);
        }
    }

    void TakeNextStep() {
        if (current.WasCutShort()) {
            Kill();
        } else if (nextStep < steps.size()) {
            // nextStep moves on before the call, so a step that completes this sequence from
            // within is not called again.
            current = steps[nextStep++]();
        } else {
            Kill();
            completed = true;
            Call(onComplete);
        }
    }

    std::size_t nextStep = 0;
    Tween current;
};

class AllTweens {
public:
    AllTweens() {
        FrameLoop::Add(FrameStage::Animation, [this] { Advance(); });
    }

    // Rivals are looked up before the new tween joins the list, or it would kill itself. Kill runs
    // no callbacks, so the list stays as it is meanwhile.
    void Add(RunningTween& tween) {
        if (!tween.property.empty()) {
            for (RunningTween* other : Of(tween.target)) {
                if (other->property == tween.property) {
                    other->Kill();
                }
            }
        }
        tweens.emplace_back(&tween);
    }

    // A snapshot, so callers may run callbacks that add tweens while they go through it. Its
    // pointers hold until the sweep at the end of Advance. IsRunning comes first because it makes
    // sure of the target dereferenced next.
    std::vector<RunningTween*> Running(const std::function<bool(const Managed&)>& takes) const {
        std::vector<RunningTween*> found;
        for (RunningTween* tween : tweens) {
            if (tween->IsRunning() && takes(*tween->target)) {
                found.push_back(tween);
            }
        }
        return found;
    }

    std::vector<RunningTween*> Of(const Managed* target) const {
        std::vector<RunningTween*> found;
        for (RunningTween* tween : tweens) {
            if (tween->target.Identity() == target && tween->IsRunning()) {
                found.push_back(tween);
            }
        }
        return found;
    }

private:
    void Advance() {
        // Those that callbacks add wait for the next frame.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            // Fetched by index and kept as a plain pointer, since a callback that adds a tween may
            // move the vector's elements.
            RunningTween* tween = tweens[i];
            if (!tween->IsRunning()) {
                continue;
            }
            try {
                tween->Advance();
            } catch (...) {
                // A tween that throws is ended, so that it fails once and not every frame, and the
                // others still advance.
                tween->Kill();
                ReportEscapedFailure("tweening", As<SceneObject>(tween->target));
            }
        }
        // Erasing waits for the end of the loop, as it would shift the indices.
        std::erase_if(tweens, [](RunningTween* tween) { return !tween->IsRunning(); });
    }

    std::vector<Ptr<RunningTween>> tweens;
};

Tween Launch(Managed* target, std::string_view property, float seconds, std::function<void()> readStart,
             std::function<void(float)> show) {
    if (!target) {
        return {};
    }
    const Ptr<ValueTween> tween = Make<ValueTween>();
    tween->target = target;
    tween->property = property;
    tween->duration = seconds;
    tween->readStart = std::move(readStart);
    // A wait shows nothing.
    tween->changesNothing = !show;
    // ValueTween calls `show` unchecked, so a wait gets one that does nothing. changesNothing has
    // to be worked out first, because `show` is moved from here.
    tween->show = show ? std::move(show) : [](float) {};
    PerRun<AllTweens>().Add(*tween);
    // A given start is shown now, even if a delay follows; otherwise Begin reads it once the delay
    // is over.
    if (!tween->readStart) {
        tween->show(0);
    }
    return Tween(tween);
}

template <class T>
T Mix(T from, T to, float t) {
    // The end is returned exactly, since rounding can miss it: in floats, going from 100000000 to
    // 1, the sum at t = 1 comes to 0.
    return t == 1 ? to : from + (to - from) * t;
}

Quat Mix(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

template <class T, class Get, class Set>
Tween Change(SceneObject* object, AnimatedProperty property, std::optional<T> from, T to, float seconds, Get get,
             Set set) {
    // Shared by both closures: readStart writes it and the show closure reads it. Without a given
    // start it holds `to` until Begin has read the real one.
    const auto start = std::make_shared<T>(from.value_or(to));
    std::function<void()> readStart;
    if (!from) {
        readStart = [=] { *start = std::invoke(get, *object); };
    }
    // The closure keeps a plain pointer to the object, which works because a tween checks that its
    // target lives before it goes on to show anything.
    return Launch(object, EnumName(property), seconds, readStart,
                  [=](float t) { std::invoke(set, *object, Mix(*start, to, t)); });
}

Tween Change(SceneObject* object, AnimatedProperty property, std::optional<Vec4> from, Vec4 to, float seconds) {
    return Change<Vec4>(
        object, property, from, to, seconds, [=](const SceneObject& of) { return ReadProperty(of, property); },
        [=](SceneObject& of, Vec4 value) { WriteProperty(of, property, value); });
}

Vec4 Widen(Vec3 vector) {
    return {vector, 0};
}

Vec4 Widen(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

Tween::Tween(RunningTween* running) : running(running) {}

// Like the setters below, changes the shared tween and returns another handle to it. Chained calls
// come in time, because making a tween does not advance it.
Tween Tween::With(Ease ease) const {
    if (running) {
        running->ease = ease;
    }
    return *this;
}

Tween Tween::After(float delaySeconds) const {
    if (running) {
        running->delay = delaySeconds;
    }
    return *this;
}

Tween Tween::InRealTime(bool realTime) const {
    if (running) {
        running->realTime = realTime;
    }
    return *this;
}

Tween Tween::Loop(Looping looping, int passes) const {
    if (running) {
        running->looping = looping;
        running->passes = looping == Looping::Once ? 1 : passes;
    }
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    if (running) {
        running->onStart = std::move(callback);
    }
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (running) {
        running->onUpdate = std::move(callback);
    }
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (running) {
        running->onComplete = std::move(callback);
    }
    return *this;
}

bool Tween::IsRunning() const {
    return running && running->IsRunning();
}

// False for an empty handle, which is why a sequence goes on after a step that returns one.
bool Tween::WasCutShort() const {
    return running && !running->IsRunning() && !running->completed;
}

void Tween::Kill() const {
    if (running) {
        running->Kill();
    }
}

void Tween::Complete() const {
    if (running) {
        running->Complete();
    }
}

namespace Tweens {

Tween LocalPosition(SceneObject* object, Vec3 to, float seconds) {
    return Change(object, AnimatedProperty::Position, std::nullopt, Widen(to), seconds);
}

Tween LocalPosition(SceneObject* object, Vec3 from, Vec3 to, float seconds) {
    return Change(object, AnimatedProperty::Position, Widen(from), Widen(to), seconds);
}

Tween Position(SceneObject* object, Vec3 to, float seconds) {
    return Change<Vec3>(object, AnimatedProperty::Position, std::nullopt, to, seconds, &SceneObject::Position,
                        &SceneObject::SetPosition);
}

Tween Position(SceneObject* object, Vec3 from, Vec3 to, float seconds) {
    return Change<Vec3>(object, AnimatedProperty::Position, from, to, seconds, &SceneObject::Position,
                        &SceneObject::SetPosition);
}

Tween LocalRotation(SceneObject* object, Quat to, float seconds) {
    return Change<Quat>(object, AnimatedProperty::Rotation, std::nullopt, to, seconds, &SceneObject::LocalRotation,
                        &SceneObject::SetLocalRotation);
}

Tween Rotation(SceneObject* object, Quat to, float seconds) {
    return Change<Quat>(object, AnimatedProperty::Rotation, std::nullopt, to, seconds, &SceneObject::Rotation,
                        &SceneObject::SetRotation);
}

Tween LocalEuler(SceneObject* object, Vec3 from, Vec3 to, float seconds) {
    return Change(object, AnimatedProperty::Rotation, Widen(from), Widen(to), seconds);
}

Tween Scale(SceneObject* object, Vec3 to, float seconds) {
    return Change(object, AnimatedProperty::Scale, std::nullopt, Widen(to), seconds);
}

Tween Scale(SceneObject* object, Vec3 from, Vec3 to, float seconds) {
    return Change(object, AnimatedProperty::Scale, Widen(from), Widen(to), seconds);
}

Tween Alpha(SceneObject* object, float to, float seconds) {
    // Fills all four parts with the alpha, so it is there whichever of them the property uses.
    return Change(object, AnimatedProperty::Alpha, std::nullopt, Vec4(to), seconds);
}

Tween Alpha(SceneObject* object, float from, float to, float seconds) {
    return Change(object, AnimatedProperty::Alpha, Vec4(from), Vec4(to), seconds);
}

Tween Tint(SceneObject* object, Color to, float seconds) {
    return Change(object, AnimatedProperty::Tint, std::nullopt, Widen(to), seconds);
}

Tween Tint(SceneObject* object, Color from, Color to, float seconds) {
    return Change(object, AnimatedProperty::Tint, Widen(from), Widen(to), seconds);
}

// The start is given, so `set` is called with `from` before this returns. It must not be empty,
// since calling an empty std::function throws.
Tween Number(Managed* target, std::string_view property, float from, float to, float seconds,
             std::function<void(float)> set) {
    return Launch(target, property, seconds, {}, [=, set = std::move(set)](float t) { set(Mix(from, to, t)); });
}

Tween Wait(Managed* target, float seconds) {
    return Launch(target, {}, seconds, {}, {});
}

Tween Sequence(Managed* target, std::vector<std::function<Tween()>> steps) {
    if (!target) {
        return {};
    }
    // No step is called yet: the first is taken when the sequence first advances past its delay or
    // is completed.
    const Ptr<SequenceTween> sequence = Make<SequenceTween>();
    sequence->target = target;
    sequence->steps = std::move(steps);
    sequence->changesNothing = true;
    PerRun<AllTweens>().Add(*sequence);
    return Tween(sequence);
}

bool IsTweening(const Managed* target) {
    return !PerRun<AllTweens>().Of(target).empty();
}

// Killing a sequence also kills its current tween, which may have another target.
void KillAll(const Managed* target) {
    for (RunningTween* tween : PerRun<AllTweens>().Of(target)) {
        tween->Kill();
    }
}

// Tweens that callbacks add to the target meanwhile are not in the snapshot and run on.
void CompleteAll(const Managed* target) {
    for (RunningTween* tween : PerRun<AllTweens>().Of(target)) {
        tween->Complete();
    }
}

bool IsAnyEnding(const std::function<bool(const Managed&)>& takes, float startingWithinSeconds) {
    return std::ranges::any_of(PerRun<AllTweens>().Running(takes), [=](const RunningTween* tween) {
        // A tween past its delay has 0 seconds to start. With a delay of 2 s and 1.6 s elapsed,
        // 0.4 s are left, which is within 0.5 but not within 0.3.
        return !tween->IsEndless() && !tween->ChangesNothing() && tween->SecondsToStart() <= startingWithinSeconds;
    });
}

void ShowLoopsAtStart(const std::function<bool(const Managed&)>& takes) {
    for (RunningTween* tween : PerRun<AllTweens>().Running(takes)) {
        if (tween->IsEndless()) {
            tween->ShowStart();
        }
    }
}

}  // namespace Tweens
