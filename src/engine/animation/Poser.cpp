/*
 * Turns a clip's tracks into property writes on the objects below a root. Use ties each track to a
 * channel, and Show computes each channel's value from its track and its value at rest, mixes it
 * with the pose held at the last Use, and writes it. Channels are only ever added, so a property
 * keeps its first rest value for as long as the poser lives.
 */
#include "engine/animation/Poser.h"

#include "engine/animation/MotionClip.h"
#include "engine/scene/SceneObject.h"

namespace {

bool IsTransform(AnimatedProperty property) {
    return property == AnimatedProperty::Position || property == AnimatedProperty::Rotation ||
           property == AnimatedProperty::Scale;
}

SceneObject* FindAnimated(SceneObject& root, const std::string& name) {
    if (name.empty()) {
        return &root;
    }
    // A direct child wins over a deeper object of the same name.
    SceneObject* child = root.FindChild(name);
    return child ? child : root.FindDescendant(name);
}

// Angles go axis by axis through LerpAngle, because a plain mix halfway between 350 and 10 degrees
// would give 180.
Vec4 Blend(AnimatedProperty property, Vec4 from, Vec4 to, float weight) {
    if (property != AnimatedProperty::Rotation) {
        return glm::mix(from, to, weight);
    }
    return {LerpAngle(from.x, to.x, weight), LerpAngle(from.y, to.y, weight), LerpAngle(from.z, to.z, weight), 0};
}

}  // namespace

void Poser::Use(MotionClip* newClip, SceneObject& root) {
    clip = newClip;
    // Starting from `shown` lets a Use in the middle of a blend go on from the mixed pose.
    // Channels that the new clip doesn't touch stay without a track, which Show takes as the sign
    // to bring a transform back to rest.
    for (Channel& channel : channels) {
        channel.track = nullptr;
        channel.blendFrom = channel.shown;
    }
    if (!clip) {
        return;
    }
    for (const MotionTrack& track : clip->tracks) {
        if (SceneObject* object = FindAnimated(root, track.object)) {
            // This points into the clip's own tracks, so they must stay where they are while the
            // clip is in use. Of two tracks for the same object and property, the later one wins.
            ChannelFor(*object, track.property).track = &track;
        }
    }
}

void Poser::Show(float time, float weight) {
    // By index: switching an object on runs hooks, which may start another clip.
    for (std::size_t i = 0; i < channels.size(); ++i) {
        Channel& channel = channels[i];
        const MotionTrack* track = channel.track;
        // Without a track only a transform is still written, and only until it is back at rest. At
        // full weight `shown` becomes exactly `rest`, so the comparison then holds and other code
        // can move the object freely. Alpha, tint, fill and activity stay as the last clip left
        // them.
        if (!channel.object || (!track && (!IsTransform(channel.property) || channel.shown == channel.rest))) {
            continue;
        }
        Vec4 value = channel.rest;
        if (track) {
            value = track->absolute ? track->At(time) : Overlay(channel.property, channel.rest, track->At(time));
        }
        // Stored before the write, since hooks run by the write may call Use, which copies `shown`
        // and can grow the list. The reference to the channel must not be used after that.
        channel.shown = weight < 1 ? Blend(channel.property, channel.blendFrom, value, weight) : value;
        WriteProperty(*channel.object, channel.property, channel.shown);
    }
}

void Poser::ShowAtRest() {
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const Channel& channel = channels[i];
        if (const MotionTrack* track = channel.track; channel.object && track) {
            const Vec4 keys = track->KeysAt(0);
            WriteProperty(*channel.object, channel.property,
                          track->absolute ? keys : Overlay(channel.property, channel.rest, keys));
        }
    }
}

// The reference holds only until another channel is added. A new channel reads its rest value
// here, before any clip has written to it.
Poser::Channel& Poser::ChannelFor(SceneObject& object, AnimatedProperty property) {
    for (Channel& channel : channels) {
        if (channel.object == &object && channel.property == property) {
            return channel;
        }
    }
    const Vec4 rest = ReadProperty(object, property);
    channels.push_back({.object = &object, .property = property, .rest = rest, .shown = rest, .blendFrom = rest});
    return channels.back();
}
