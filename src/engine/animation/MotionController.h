#pragma once

#include "engine/animation/MotionClip.h"
#include "engine/animation/StateBehaviour.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// One state of a controller. The trigger of the same name enters it.
class MotionState : public Managed {
public:
    /// A way out that the state takes by itself, once both of its conditions hold.
    struct Exit {
        std::string to;
        /// The normalised time that must have been passed.
        std::optional<float> after;
        /// A parameter that must have `value`; none when empty.
        std::string parameter;
        float value = 1;
    };

    /// `sample` only tells the behaviour's class, and is never called.
    struct Behaviour {
        StateBehaviourMaker make;
        Ptr<StateBehaviour> sample;
    };

    void AddBehaviour(StateBehaviourMaker maker);
    /// Goes on to that state after so many passes.
    void ThenEnter(std::string_view state, float passes = 1);

    /// AddState sets these three.
    std::string name;
    int nameHash = 0;
    int fullPathHash = 0;

    /// What it shows. With several, `variantParameter` holds the index.
    std::vector<Ptr<MotionClip>> clips;
    std::string variantParameter;
    /// Seconds for one pass, over which the clip is stretched.
    float length = 1;
    bool loops = false;
    /// A parameter that scales its speed, once it has been set.
    std::string speedParameter;
    /// Sent as well as the clip's.
    std::vector<MotionEvent> events;
    std::vector<Exit> exits;
    std::vector<Behaviour> behaviours;
};

/// The states that an animator can be in. Any number of animators share one. docs/authoring.md describes the XML.
class MotionController : public Managed {
public:
    /// The one registered under this path, or else assets/animations/<path>.xml. Cached; null when there is none.
    static MotionController* Load(std::string_view path);
    /// Lets Load, templates and other controllers' `from` name one that is built in code, when it is first wanted.
    static void Register(std::string_view path, std::function<void(MotionController&)> build);
    /// Throws a DataError.
    static Ptr<MotionController> FromXml(const XmlElement& element);

    const std::string& Name() const { return name; }

    /// Takes the length and the looping from the clip, if there is one, and replaces any state of that name.
    MotionState& AddState(std::string_view stateName, MotionClip* clip = nullptr);
    /// Shares all of another controller's states, and takes its default.
    void AddStatesOf(const MotionController& other);
    /// By the hash of its name or of its full path. Null when there is none.
    MotionState* FindState(int hash) const;
    const std::vector<Ptr<MotionState>>& States() const { return states; }

    /// The first one added, unless another is set.
    MotionState* DefaultState() const;
    void SetDefaultState(std::string_view stateName) { defaultName = stateName; }

private:
    void Put(const Ptr<MotionState>& state);

    std::string name;
    std::string defaultName;
    std::vector<Ptr<MotionState>> states;
    std::unordered_map<int, std::size_t> indexByHash;
};

bool ParseField(std::string_view text, Ptr<MotionController>& controller);
