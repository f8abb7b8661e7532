#pragma once

#include "engine/animation/AnimatorRecording.h"
#include "engine/animation/Poser.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class MotionController;
class MotionState;

/// Takes its object through the states of a controller, on one layer. What a caller may rely on:
///  - It ticks once a frame while it is enabled and active, whether or not anything draws it.
///  - A trigger enters its state from any state, its own included: that is left and entered again.
///  - At most one switch is pending, and the newest trigger or forced play wins. One to an unknown state is dropped.
///  - A tick applies the pending switch, and only otherwise advances time.
///  - Switching the object off, or swapping the controller, keeps the state, the parameters and the pending switch.
///
///     <StateAnimator controller="FigureController" state="Wave"/>
class StateAnimator : public Component {
public:
    static constexpr std::string_view kLayerName = "BASE_LAYER";

    /// States, triggers and parameters go by the hashes of their names.
    static int Hash(std::string_view name);

    void DeclareFields(Fields& fields) override;

    MotionController* Controller() const { return controller; }
    /// A state that the new controller lacks is left for its default one.
    void SetController(MotionController* value);
    bool HasState(int hash) const;

    void Trigger(int hash);
    void Trigger(std::string_view name) { Trigger(Hash(name)); }
    /// Enters a state at that point of it. For `fadeSeconds` afterwards the animator is in a transition.
    void Force(int hash, float normalizedTime = 0, float fadeSeconds = 0);
    void Force(std::string_view name, float normalizedTime = 0, float fadeSeconds = 0);

    /// In a transition this is the state being entered. Before the first tick it is the one it will start in.
    StateInfo CurrentState() const;
    std::string CurrentStateName() const;
    bool IsInTransition() const { return isFading && blendLeft > 0; }
    /// Shows that moment of a state and changes nothing else, for stepping through a recording while disabled.
    void Sample(int hash, float normalizedTime);

    // Recording, for a developer to step back through what it showed.

    /// Keeps the last `frameCount` ticks, each its state and the point of it, until StopRecording. Ends a play-back.
    void StartRecording(int frameCount);
    void StopRecording() { recording.Stop(); }
    /// From now on each tick shows the recorded tick at the play-back time, and the states stand still; nothing
    /// while recording or with nothing recorded.
    void StartPlayback() { recording.StartPlayback(); }
    void StopPlayback() { recording.StopPlayback(); }
    const AnimatorRecording& Recording() const { return recording; }
    float PlaybackTime() const { return recording.PlaybackTime(); }
    /// Kept between the recording's start and stop times.
    void SetPlaybackTime(float seconds) { recording.SetPlaybackTime(seconds); }

    /// A parameter that was never set reads as 0.
    float GetFloat(int hash) const;
    int GetInt(int hash) const { return static_cast<int>(GetFloat(hash)); }
    bool GetBool(int hash) const { return GetFloat(hash) != 0; }
    void SetFloat(int hash, float value) { parameters[hash] = value; }
    void SetInt(int hash, int value) { SetFloat(hash, static_cast<float>(value)); }
    void SetBool(int hash, bool value) { SetFloat(hash, value ? 1 : 0); }

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    /// This animator's behaviours of a class, on all states.
    template <class T>
    std::vector<T*> Behaviours() {
        std::vector<T*> found;
        for (StateBehaviour* behaviour : FindBehaviours([](StateBehaviour* any) { return As<T>(any) != nullptr; })) {
            found.push_back(As<T>(behaviour));
        }
        return found;
    }

    void OnEnabled() override;
    void OnDisabled() override;

    /// The frame's animation stage calls this.
    void Tick();

private:
    using BehaviourList = std::vector<Ptr<StateBehaviour>>;
    using BehaviourHook = void (StateBehaviour::*)(StateAnimator&, const StateInfo&);

    struct Switch {
        int hash = 0;
        float normalizedTime = 0;
        float fadeSeconds = 0;
    };

    MotionState* StartState() const;
    StateInfo InfoOf(const MotionState& of) const;
    float SpeedOf(const MotionState& of) const;
    const BehaviourList& BehavioursOf(MotionState& of);
    std::vector<StateBehaviour*> FindBehaviours(bool (*matches)(StateBehaviour*));
    void Tell(BehaviourHook hook, const StateInfo& info);
    void Enter(MotionState& next, const Switch& how);
    void Advance(float seconds);
    void TakeExit();
    void ShowPose(const MotionState& of, float normalizedTime);
    void TriggerNamed(const std::string& name) { Trigger(name); }

    Ptr<MotionController> controller;
    std::string startStateName;
    float speed = 1;
    bool realTime = false;

    Ptr<MotionState> state;
    std::optional<Switch> pending;
    float time = 0;
    float eventsSentUpTo = 0;
    std::unordered_map<int, float> parameters;
    std::unordered_map<Ptr<MotionState>, BehaviourList> behavioursByState;
    BehaviourList running;

    Poser poser;
    Ptr<MotionClip> shownClip;
    float blendSeconds = 0;
    float blendLeft = 0;
    bool isFading = false;

    AnimatorRecording recording;
};
