#pragma once

#include "engine/animation/Ease.h"
#include "engine/animation/Property.h"
#include "engine/base/Handles.h"

#include <string>
#include <string_view>
#include <vector>

class XmlElement;

/// How one property of one object changes in the course of a clip.
struct MotionTrack {
    struct Key {
        float time = 0;
        Vec4 value;
    };

    /// `time` is normalised, from 0 to 1.
    Vec4 At(float time) const;
    /// The keys alone, without the swing.
    Vec4 KeysAt(float time) const;

    /// A path or a name below the animated object; empty for that object itself.
    std::string object;
    AnimatedProperty property = AnimatedProperty::Position;
    /// Sets the value, instead of laying it over the object's pose at rest.
    bool absolute = false;
    Ease ease = Ease::InOutSine;
    /// At least one, in order of time.
    std::vector<Key> keys;

    /// A sine wave of this height is added to the keys.
    Vec4 swing;
    float cycles = 1;
    float phase = 0;
};

/// Calls an operation of the animated object's components when a normalised time is reached, in every pass.
struct MotionEvent {
    static MotionEvent FromXml(const XmlElement& element);

    float time = 0;
    std::string operation;
    std::string argument;
};

/// A piece of animation. docs/authoring.md describes the XML.
class MotionClip : public Managed {
public:
    /// "Kit/PopIn" is the clip PopIn of assets/animations/Kit.xml. Cached; null when there is none.
    static MotionClip* Load(std::string_view path);
    /// All clips of one file.
    static std::vector<MotionClip*> LoadSet(std::string_view path);
    /// Throws a DataError.
    static Ptr<MotionClip> FromXml(const XmlElement& element);

    std::string name;
    /// Seconds, above 0.
    float length = 1;
    bool loops = false;
    std::vector<MotionTrack> tracks;
    std::vector<MotionEvent> events;
};

bool ParseField(std::string_view text, Ptr<MotionClip>& clip);

/// Sends the events that lie after `from` and up to `to`, both in passes, pass by pass.
void SendMotionEvents(const std::vector<MotionEvent>& events, bool loops, float from, float to, SceneObject& receiver);

/// A `from` for SendMotionEvents that takes in the events at `time` itself.
float JustBefore(float time);
