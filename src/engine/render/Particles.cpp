/*
 * Simulates small sprites on the processor and offers each as a quad that faces the viewer. Play
 * resets the counters, OnFrame ages and moves what is flying before it emits more, and
 * CollectPieces turns the current state into pieces without changing it. Particles keep offsets
 * from the object, so they travel along when it moves.
 */
#include "engine/render/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/base/PerRun.h"
#include "engine/render/EmojiSheet.h"
#include "engine/render/ShapeForm.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"

namespace {

// For each component. Births beyond this are dropped, not put off.
constexpr std::size_t kMostParticles = 500;
/// Lifetimes, sizes and speeds vary down to this share.
constexpr float kLeastShare = 0.7f;
/// The shares of its life in which a particle fades in, and out.
constexpr float kFadeIn = 0.1f;
constexpr float kFadeOut = 0.4f;

// Seeds each Play from one shared generator, so that two effects started together do not look
// alike.
struct ParticleSeeds {
    std::mt19937 source;
};

}  // namespace

void Particles::DeclareFields(Fields& fields) {
    Renderer::DeclareFields(fields);
    fields.Add("playsWhenEnabled", playsWhenEnabled);
    fields.Add("loops", loops);
    fields.Add("burst", burst);
    fields.Add("rate", rate);
    fields.Add("duration", duration);
    fields.Add("lifetime", lifetime);
    fields.Add("speed", speed);
    fields.Add("spread", spread);
    fields.Add("gravity", gravity);
    fields.Add("size", size);
    fields.Add("growth", growth);
    fields.Add("spin", spin);
    fields.Add("at", at);
    fields.Add("area", area);
    fields.Add("colors", colors);
    fields.Add("emoji", emoji);
    fields.Operation("Play", &Particles::Play);
    fields.Operation("Stop", &Particles::Stop);
}

void Particles::Play() {
    chance.seed(PerRun<ParticleSeeds>().source());
    isEmitting = true;
    // The burst waits for the frame, so that the caller can still set the size and the speed.
    isBurstDue = true;
    elapsed = 0;
    owed = 0;
}

void Particles::CollectPieces(const Quat& view, std::vector<MeshPiece>& pieces) const {
    const Material* material = SharedMaterial();
    if (!material) {
        return;
    }
    const Mesh* quad = ShapeForm{.kind = ShapeKind::Quad}.GetMesh();
    const Vec3 origin = Object()->Position();
    for (const Particle& particle : flying) {
        const float life = particle.age / particle.lifetime;
        // At a life of 0.05 the first share gives half the alpha, and so does the second at 0.8.
        // From 0.1 to 0.6 the alpha is full.
        const float alpha = Clamp01(std::min(life / kFadeIn, (1 - life) / kFadeOut));
        // The spin applies first, in the quad's own plane, and the view then turns it to the
        // camera.
        const Quat facing = view * AngleAxis(particle.spin * particle.age, Axis::kForward);
        const Vec3 scale(particle.size * Lerp(1, growth, life));
        pieces.push_back({quad, ComposeMatrix(origin + particle.offset, facing, scale), material,
                          particle.color.WithAlpha(particle.color.a * alpha)});
    }
}

void Particles::OnEnabled() {
    Renderer::OnEnabled();
    if (playsWhenEnabled) {
        Play();
    }
}

void Particles::OnDisabled() {
    Renderer::OnDisabled();
    Stop();
    Clear();
}

void Particles::OnFrame() {
    const float delta = Frame::Delta();
    for (Particle& particle : flying) {
        particle.age += delta;
        particle.velocity.y -= gravity * delta;
        particle.offset += particle.velocity * delta;
    }
    // Clearing the dead before Emit makes room under the limit.
    std::erase_if(flying, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!isEmitting) {
        return;
    }

    // Fractions carry over: at a rate of 3 and frames of 0.1 seconds, the fourth frame reaches
    // 1.2, so one leaves and 0.2 stays owed.
    owed += rate * delta;
    const int due = FloorToInt(owed);
    owed -= static_cast<float>(due);
    Emit(due + (isBurstDue ? burst : 0));
    elapsed += delta;
    // The next burst leaves in the frame after the duration has run out. Without loops, emission
    // ends below before that happens.
    isBurstDue = elapsed >= duration;
    if (isBurstDue) {
        elapsed = 0;
    }
    // Without loops, a pure burst ends after its first frame, while a rate goes on until the
    // duration is over.
    isEmitting = loops || (rate > 0 && !isBurstDue);
}

Ptr<Material> Particles::DefaultMaterial() const {
    const std::string shader = "Unlit/Transparent";
    return emoji.empty() ? MaterialFromFields(shader, "glow #FFFFFF00 #FFFFFF")
                         : PerRun<EmojiSheet>().MaterialFor(emoji, ShaderOr(shader));
}

void Particles::Emit(int count) {
    for (int i = 0; i < count && flying.size() < kMostParticles && lifetime > 0; ++i) {
        // An even draw of the height, not of the angle, spreads directions evenly over the cap. A
        // spread of 60 gives heights from 0.5 to 1.
        const float rise = Between(std::cos(spread * kDegreesToRadians), 1);
        const float around = Between(0, 2 * kPi);
        // Rounding could push the difference just below zero, where the root is not a number.
        const float out = std::sqrt(std::max(0.0f, 1 - rise * rise));
        const Vec3 direction(out * std::cos(around), rise, out * std::sin(around));
        // Braces fix the order of the three draws, which parentheses would leave to the compiler.
        const Vec3 start = at + area * Vec3{Between(-0.5f, 0.5f), Between(-0.5f, 0.5f), Between(-0.5f, 0.5f)};

        Particle particle;
        particle.offset = Object()->ToWorld(start) - Object()->Position();
        particle.velocity = Object()->Rotation() * direction * (speed * Between(kLeastShare, 1));
        particle.lifetime = lifetime * Between(kLeastShare, 1);
        particle.size = size * Between(kLeastShare, 1);
        particle.spin = Between(-spin, spin);
        particle.color = colors.empty() ? Color::White() : colors[chance() % colors.size()];
        flying.push_back(particle);
    }
}

float Particles::Between(float low, float high) {
    return Lerp(low, high, static_cast<float>(chance()) / static_cast<float>(std::minstd_rand::max()));
}
