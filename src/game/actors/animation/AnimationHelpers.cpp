/*
 * Small components that tie an object's life, particles or start time to its animation. The first
 * two read their surroundings once, in OnStarted, so later changes go unnoticed. AnimationOffset
 * restarts its animator at a random point, or at the next one from a group that several copies can
 * share.
 */
#include "game/actors/animation/AnimationHelpers.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/StateAnimator.h"
#include "engine/base/Random.h"
#include "engine/render/Particles.h"
#include "engine/templates/Fields.h"

void DestroyOnAnimationFinish::OnStarted() {
    const std::vector<ClipPlayer*> players = Object()->GetAllInChildren<ClipPlayer>();
    animations.assign(players.begin(), players.end());
}

void DestroyOnAnimationFinish::OnFrame() {
    // An object without players passes this test too, and is destroyed on its first frame.
    if (std::ranges::none_of(animations, [](ClipPlayer* player) { return player && player->IsPlaying(); })) {
        Destroy(Object());
    }
}

void ResizeParticle::OnStarted() {
    if (Particles* particles = Object()->Get<Particles>()) {
        const Vec3 scale = Object()->WorldScale();
        // Size and speed take a single factor, so the largest axis decides: a scale of (1, 2, 0.5)
        // doubles both.
        const float factor = std::max({scale.x, scale.y, scale.z});
        particles->SetStartSize(particles->StartSize() * factor);
        particles->SetStartSpeed(particles->StartSpeed() * factor);
    }
}

void AnimationOffsetGroup::DeclareFields(Fields& fields) {
    fields.Add("samplingDistance", samplingDistance);
    fields.Add("animationOffsetCount", animationOffsetCount);
}

float AnimationOffsetGroup::GetOffset() {
    if (!animationOffsets) {
        animationOffsets = MakeOffsets();
    }
    return nextOffset < animationOffsets->size() ? (*animationOffsets)[nextOffset++] : 0;
}

std::vector<float> AnimationOffsetGroup::MakeOffsets() const {
    const float margin = Clamp01(samplingDistance) / 2;
    std::vector<float> offsets;
    for (int share = 0; share < animationOffsetCount; ++share) {
        // With four shares and a samplingDistance of 0.5 the margin is 0.25, so share 1 draws from
        // 1.25 to 1.75 and gives an offset between 0.3125 and 0.4375.
        const float shares = static_cast<float>(share) + Random::Range(margin, 1 - margin);
        offsets.push_back(shares / static_cast<float>(animationOffsetCount));
    }
    Random::Shuffle(offsets);
    return offsets;
}

void AnimationOffset::DeclareFields(Fields& fields) {
    fields.Add("animationOffsetGroup", animationOffsetGroup);
    fields.Add("delayMax", delayMax);
    fields.Add("delayMin", delayMin);
}

void AnimationOffset::Resample() {
    StateAnimator* animator = Object()->Get<StateAnimator>();
    if (!animator) {
        return;
    }
    // With a group set, delayMin and delayMax play no part.
    const float offset = animationOffsetGroup ? animationOffsetGroup->GetOffset() : Random::Range(delayMin, delayMax);
    animator->SetEnabled(true);
    animator->SetSpeed(1);
    // Forces the state that is current already, so only the point within it changes.
    animator->Force(animator->CurrentState().fullPathHash, offset);
}
