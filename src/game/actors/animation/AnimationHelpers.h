#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

class ClipPlayer;

/// Destroys its object as soon as no clip plays on or under it.
class DestroyOnAnimationFinish : public Component {
public:
    void OnStarted() override;
    void OnFrame() override;

private:
    std::vector<Ref<ClipPlayer>> animations;
};

/// Makes the particles beside it as large and as fast as its object's scale says.
class ResizeParticle : public Component {
public:
    void OnStarted() override;
};

/// Hands out start times that are spread evenly over one pass, in random order. After the last it gives 0.
class AnimationOffsetGroup : public Component {
public:
    float GetOffset();

    void DeclareFields(Fields& fields) override;

private:
    std::vector<float> MakeOffsets() const;

    /// From 0, anywhere in its share of the pass, to 1, in the very middle of that.
    float samplingDistance = 0;
    int animationOffsetCount = 0;
    std::optional<std::vector<float>> animationOffsets;
    std::size_t nextOffset = 0;
};

/// Starts the animator beside it part of the way through, so that copies do not move as one.
class AnimationOffset : public Component {
public:
    void Resample();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override { Resample(); }

private:
    Ref<AnimationOffsetGroup> animationOffsetGroup;
    float delayMax = 1;
    float delayMin = 0;
};
