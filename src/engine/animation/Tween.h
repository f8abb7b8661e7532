#pragma once

// Changes over time. What a caller may rely on:
//  - A tween runs from the frame's animation stage on, linearly and on game time unless told otherwise, and whether or
//    not its target is active. It ends, without completing, when its target dies.
//  - A new tween kills the one that runs on the same target and property.
//  - A tween that is given only an end starts from the value it finds when its delay is over. One that is given a start
//    shows that at once.
//  - Callbacks may start, kill and complete tweens. Use Bind for one that needs something other than the target alive.
//
//     Tweens::Scale(icon, Vec3(0.5f), Vec3(1), 0.3f).With(Ease::OutBack).OnComplete(Bind(this, &Badge::Shown));

#include "engine/animation/Ease.h"
#include "engine/base/Color.h"
#include "engine/base/Handles.h"
#include "engine/base/Math.h"

#include <functional>
#include <string_view>
#include <vector>

class RunningTween;
class SceneObject;

NAMED_ENUM(Looping, Once, Repeat, BackAndForth);

/// A handle to a tween, which runs on when the handle is dropped. Every operation of an empty one does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(RunningTween* running);

    Tween With(Ease ease) const;
    Tween After(float delaySeconds) const;
    Tween InRealTime(bool realTime = true) const;
    /// Runs so many passes; without a number, until it is killed.
    Tween Loop(Looping looping, int passes = 0) const;

    /// When the delay is over.
    Tween OnStart(std::function<void()> callback) const;
    /// After each change of the value, the last included.
    Tween OnUpdate(std::function<void()> callback) const;
    /// The tween no longer runs when this is called.
    Tween OnComplete(std::function<void()> callback) const;

    /// Also while it waits out its delay.
    bool IsRunning() const;
    /// It ended without completing: killed, replaced, or with its target.
    bool WasCutShort() const;
    /// Leaves the value where it is and calls nothing.
    void Kill() const;
    /// Jumps to the end and calls what is still to be called.
    void Complete() const;

private:
    Ptr<RunningTween> running;
};

namespace Tweens {

// Local and world positions count as one property, and so do the rotations. A null object gives an empty tween.

Tween LocalPosition(SceneObject* object, Vec3 to, float seconds);
Tween LocalPosition(SceneObject* object, Vec3 from, Vec3 to, float seconds);
Tween Position(SceneObject* object, Vec3 to, float seconds);
Tween Position(SceneObject* object, Vec3 from, Vec3 to, float seconds);
/// Rotations take the short way round.
Tween LocalRotation(SceneObject* object, Quat to, float seconds);
Tween Rotation(SceneObject* object, Quat to, float seconds);
/// Angle by angle, so that it can make whole turns.
Tween LocalEuler(SceneObject* object, Vec3 from, Vec3 to, float seconds);
Tween Scale(SceneObject* object, Vec3 to, float seconds);
Tween Scale(SceneObject* object, Vec3 from, Vec3 to, float seconds);

/// The alpha of the object's panel, or else of its widget, or else of the meshes on and under it.
Tween Alpha(SceneObject* object, float to, float seconds);
Tween Alpha(SceneObject* object, float from, float to, float seconds);
/// The colour of the object's widget, or else of the meshes on and under it.
Tween Tint(SceneObject* object, Color to, float seconds);
Tween Tint(SceneObject* object, Color from, Color to, float seconds);

/// Any number. `property` is any name for it ("volume"); tweens with an empty one never replace each other. From 0 to 1
/// it drives any other kind of change.
Tween Number(Managed* target, std::string_view property, float from, float to, float seconds,
             std::function<void(float)> set);
/// Changes nothing, and completes after so many seconds.
Tween Wait(Managed* target, float seconds);

/// Takes the steps one after another, each when the tween that the one before returned has completed. A step that
/// returns an empty tween is just a call. Killing the sequence or its current tween ends both.
Tween Sequence(Managed* target, std::vector<std::function<Tween()>> steps);

/// An object and its components are separate targets.
bool IsTweening(const Managed* target);
void KillAll(const Managed* target);
void CompleteAll(const Managed* target);

/// Whether a tween that ends of itself runs on a target that `takes` accepts, or is to start within so many seconds. A
/// loop that runs until it is killed never ends, and does not count; nor does a wait or a sequence, which change
/// nothing but through their steps.
bool IsAnyEnding(const std::function<bool(const Managed&)>& takes, float startingWithinSeconds = 0);
/// Shows each tween that loops until it is killed, on a target that `takes` accepts, at the start of its pass, which
/// is where a pulse or a bob rests; it goes on from where it was when it next advances.
void ShowLoopsAtStart(const std::function<bool(const Managed&)>& takes);

}  // namespace Tweens
