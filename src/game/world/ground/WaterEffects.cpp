/*
 * Animates water through its material and keeps a sheet of it around a moving target. WaterWave
 * derives two wave layers from the frame time alone. ToonWaterFollow works out its scales once at
 * start, then moves the sheet each late frame and shifts the texture to match.
 */
#include "game/world/ground/WaterEffects.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Frame.h"
#include "engine/templates/Fields.h"
#include "game/foundation/utils/MathUtils.h"

namespace {

constexpr float kWaveSpeedDivisor = 400;
constexpr float kFirstPulseDivisor = 4000;
constexpr float kSecondPulseDivisor = 8000;
constexpr float kSecondPulseLead = 0.1f;
constexpr float kSecondLayerScale = 0.5f;
/// How far towards its own edge the sheet may lead the target.
constexpr float kGreatestLead = 0.95f;

Material* MaterialOf(const Component& water) {
    const Renderer* renderer = water.Object()->Get<Renderer>();
    // This is the shared material, so values written to it show on every renderer that uses it.
    return renderer ? renderer->SharedMaterial() : nullptr;
}

Vec2 OnGround(Vec3 vector) {
    return {vector.x, vector.z};
}

}  // namespace

void WaterWave::OnFrame() {
    Material* material = MaterialOf(*this);
    if (!material) {
        return;
    }
    const float time = Frame::Time();
    // Keeps only the fraction, so the offset stays from 0 up to 1 however long the game runs: a
    // speed of 20 at time 90 gives 4.5, hence 0.5.
    const Vec4 offset = glm::fract(material->GetVector("WaveSpeed") * (time / kWaveSpeedDivisor));
    material->SetVector("_WaveOffset", offset);

    const float scale = material->GetFloat("_WaveScale");
    // The scale is divided by below, so with zero the matrices keep their last values.
    if (scale == 0) {
        return;
    }
    const float first = 1 / (scale * (std::sin(time) / kFirstPulseDivisor + 1));
    const float second = 1 / (scale * (std::sin(time + kSecondPulseLead) / kSecondPulseDivisor + 1));
    material->SetMatrix("_WaveMatrix", ComposeMatrix({offset.x, offset.y, 0}, {}, {first, first, 1}));
    material->SetMatrix("_WaveMatrix2",
                        ComposeMatrix({offset.z, offset.w, 0}, {}, Vec3(second, second, 1) * kSecondLayerScale));
}

void ToonWaterFollow::DeclareFields(Fields& fields) {
    fields.Add("target", target);
    fields.Add("planeSegmentCount", planeSegmentCount);
}

void ToonWaterFollow::OnStarted() {
    const Vec2 size = OnGround(Object()->LocalScale());
    if (const Material* material = MaterialOf(*this)) {
        // Texture repeats per world unit: a tiling of 10 over a size of 100 gives 0.1, so moving
        // the sheet by 30 shifts the texture by 3 and the pattern stays put on the ground.
        texturePositionScale = material->TextureTiling() / size;
    }
    planeSegmentWidth = size / planeSegmentCount;
}

void ToonWaterFollow::OnLateFrame() {
    Material* material = MaterialOf(*this);
    if (!material || !target) {
        return;
    }
    const float half = Object()->LocalScale().x / 2;
    const Vec2 lead = glm::clamp(Normalized(OnGround(target->Forward())), -kGreatestLead, kGreatestLead);
    // The position is the sheet's low corner. With a half of 50, a target at x 200 and a full lead
    // of 0.95, it is 197.5, which leaves the target 2.5 inside the edge.
    const Vec2 wanted = OnGround(target->Position()) - half + half * lead;
    // Moving by whole segments puts the vertices back on the same ground points, so the waves do
    // not swim with the target.
    const Vec2 corner(Utils::MathUtils::SnapToValue(wanted.x, planeSegmentWidth.x),
                      Utils::MathUtils::SnapToValue(wanted.y, planeSegmentWidth.y));
    Object()->SetPosition({corner.x, Object()->Position().y, corner.y});
    material->SetTextureOffset(Material::kMainTexture, corner * texturePositionScale);
    material->SetVector("WaveOffset", {corner.x, 0, corner.y, 0});
}
