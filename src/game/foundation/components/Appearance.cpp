/*
 * Small components that change how their object is drawn: its render order, its texture offset or
 * the point at which its animation starts. Each sets itself up in OnStarted, and ScrollingTexture
 * alone goes on working every frame.
 */
#include "game/foundation/components/Appearance.h"

#include <cmath>

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Frame.h"
#include "engine/templates/Fields.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/ui/menus/MenuUtils.h"

void SyncRenderQueueToPanel::DeclareFields(Fields& fields) {
    fields.Add("offset", offset);
}

void SyncRenderQueueToPanel::OnStarted() {
    StartTask(MenuUtils::SyncRenderQueueFromUIPanel(Object(), offset));
}

void ScrollingTexture::DeclareFields(Fields& fields) {
    fields.Add("scrollSpeed", scrollSpeed);
    fields.Add("scrollSpeed2", scrollSpeed2);
}

void ScrollingTexture::OnStarted() {
    const auto* renderer = Object()->Get<Renderer>();
    Material* shared = renderer ? renderer->SharedMaterial() : nullptr;
    // Without a texture the member stays null, and OnFrame then does nothing.
    if (shared && shared->GetTexture()) {
        material = shared;
    } else {
        Log::Warning("ScrollingTexture - _MainTex property not found in {} in object:{}", shared ? shared->Name() : "",
                     Object()->Name());
    }
}

void ScrollingTexture::OnFrame() {
    if (material) {
        // A repeating texture looks the same after a whole turn, so only the fraction is kept:
        // after 3 seconds at 0.9 the offset is 0.7 sideways and -0.7 in height. Working in double
        // keeps the steps fine in a long run.
        const double time = Frame::PreciseTime();
        material->SetTextureOffset(Material::kMainTexture,
                                   {std::fmod(time * scrollSpeed2, 1.0), std::fmod(-time * scrollSpeed, 1.0)});
    }
}

void RandomAnimationFrame::OnStarted() {
    if (auto* player = Object()->Get<ClipPlayer>()) {
        player->SetNormalizedTime(Utils::RandomUtils::RangeFloat(0, 1));
    }
}
