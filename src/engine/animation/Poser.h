#pragma once

#include "engine/animation/Property.h"
#include "engine/base/Handles.h"

#include <vector>

class MotionClip;
struct MotionTrack;

/// Shows clips on a tree of objects. It remembers each property as it was before a clip first touched it, as the pose
/// at rest, and puts back the transforms that one clip moved and the next does not.
class Poser {
public:
    /// Makes this the clip to show; it may be null. Its tracks' objects are looked for now, and missing ones skipped.
    void Use(MotionClip* clip, SceneObject& root);
    /// `weight` below 1 mixes in the pose that was showing at the last Use.
    void Show(float time, float weight = 1);
    /// Shows the clip at the start of a pass and without its swing, which is where a loop rests, and leaves what Show
    /// showed last to be shown again.
    void ShowAtRest();

private:
    struct Channel {
        Ref<SceneObject> object;
        AnimatedProperty property;
        Vec4 rest;
        Vec4 shown;
        Vec4 blendFrom;
        const MotionTrack* track = nullptr;
    };

    Channel& ChannelFor(SceneObject& object, AnimatedProperty property);

    Ptr<MotionClip> clip;
    std::vector<Channel> channels;
};
