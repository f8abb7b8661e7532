#pragma once

#include "engine/base/Handles.h"

#include <functional>
#include <string_view>

class Fields;
class StateAnimator;

/// Where an animator stands in one of its states.
struct StateInfo {
    /// Whether that is the state's name, bare or after "BASE_LAYER.".
    bool IsNamed(std::string_view name) const;

    int nameHash = 0;
    /// The hash of "BASE_LAYER." and the name.
    int fullPathHash = 0;
    /// In passes. It grows past 1 whether or not the state loops.
    float normalizedTime = 0;
    /// The seconds that one pass takes at the present speed.
    float length = 1;
    bool loops = false;
};

/// Something that a state does besides moving objects. Every animator has its own copies, which last across visits.
class StateBehaviour : public Managed {
public:
    /// The settings that a controller's XML gives as attributes: plain values and lists of them.
    virtual void DeclareFields(Fields&) {}

    virtual void OnEnter(StateAnimator&, const StateInfo&) {}
    /// After each advance of time.
    virtual void OnFrame(StateAnimator&, const StateInfo&) {}
    /// It is given the state that is left; the animator's current state is already the new one.
    virtual void OnLeave(StateAnimator&, const StateInfo&) {}
};

using StateBehaviourMaker = std::function<Ptr<StateBehaviour>()>;

void RegisterStateBehaviour(std::string_view elementName, StateBehaviourMaker maker);
/// Null for a name that was never registered.
const StateBehaviourMaker* FindStateBehaviour(std::string_view elementName);

template <class T>
void RegisterStateBehaviour(std::string_view elementName) {
    RegisterStateBehaviour(elementName, [] { return Ptr<StateBehaviour>(Make<T>()); });
}
