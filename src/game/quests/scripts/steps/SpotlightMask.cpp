/*
 * Creates, places and fades in the one mask of a run. Create makes the template only if no mask is
 * registered, and OnCreated registers the new one, so a second Create moves and refits the mask
 * that is already up.
 */
#include "game/quests/scripts/steps/SpotlightMask.h"

#include "engine/animation/Tween.h"
#include "engine/base/PerRun.h"
#include "engine/render/Texture.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Picture.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/widgets/UIFollow.h"

namespace {

constexpr const char* kTemplate = "UI/Tutorial/Mask";
// The picture starts at this multiple of its final scale and closes in: a scale of (1.5, 1) starts
// at (3, 2).
constexpr float kStartScale = 2;

struct ShownMask {
    Ref<SpotlightMask> instance;
};

}  // namespace

SpotlightMask* SpotlightMask::Instance() {
    return PerRun<ShownMask>().instance;
}

void SpotlightMask::Create(Vec2 position, Vec2 scale, float rotation, std::string_view texture, SceneObject* target) {
    if (!Instance()) {
        Menus::CreateIngameUI(kTemplate);
    }
    SpotlightMask* mask = Instance();
    // Still null if the template could not be created or has no SpotlightMask on it.
    if (!mask) {
        return;
    }
    if (target) {
        mask->Follow(target);
    }
    mask->content->Object()->SetLocalPosition(Vec3(position, 0));
    mask->content->Object()->SetLocalEuler({0, 0, rotation});
    mask->SetTexture(texture);
    mask->FadeIn(scale);
}

void SpotlightMask::Destroy() {
    if (const SpotlightMask* mask = Instance()) {
        DestroyNow(mask->Object());
    }
}

void SpotlightMask::DeclareFields(Fields& fields) {
    fields.Add("content", content);
    fields.Add("defaultTexture", defaultTexture);
    fields.Add("fadeInDuration", fadeInDuration);
}

void SpotlightMask::OnCreated() {
    PerRun<ShownMask>().instance = this;
    SetTexture(defaultTexture);
}

void SpotlightMask::Follow(SceneObject* target) {
    UIFollow* follow = Object()->GetOrAdd<UIFollow>();
    // The mask outlives its target, so it stays up until Destroy is called.
    follow->SetDestroyWithTarget(false);
    follow->SetKeepsClear(false);
    follow->SetAnchorPointName(UIFollow::NO_ANCHOR);
    follow->SetTarget(target);
}

void SpotlightMask::SetTexture(std::string_view name) {
    // An empty name, or a texture that does not load, leaves the current picture in place.
    if (const Ptr<Texture> shared = name.empty() ? nullptr : Texture::Load(name)) {
        // A copy that does not tile: the picture is far larger than the texture, whose edge fills the rest.
        content->SetTexture(Make<Texture>(shared->Pixels()));
    }
}

void SpotlightMask::FadeIn(Vec2 scale) {
    SceneObject* picture = content->Object();
    // Running tweens must be completed first: the alpha read below is the value to fade to, and
    // halfway through an earlier fade it would be too low.
    Tweens::CompleteAll(picture);
    Tweens::Scale(picture, Vec3(scale * kStartScale, 1), Vec3(scale, 1), fadeInDuration).With(Ease::InQuad);
    Tweens::Alpha(picture, 0, content->Alpha(), fadeInDuration);
}
