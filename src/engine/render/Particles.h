#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

/// Puffs, sparks and confetti: soft dots, or an `emoji` or `texture`, that fly off along the object's up axis, face
/// the viewer and fade. It plays when enabled and, unless it `loops`, ends by itself. Sizes and speeds are in world
/// units, whatever the object's scale.
///
///     <Particles rate="3" loops="true" lifetime="2" speed="0.5" size="0.3" growth="2.5" color="white 0.7"/>
///     <Particles burst="24" spread="60" speed="5" gravity="9" spin="300" emoji="⭐"/>
class Particles : public Renderer {
public:
    void DeclareFields(Fields& fields) override;

    void Play();
    /// Those in the air live on.
    void Stop() { isEmitting = false; }
    void Clear() { flying.clear(); }
    /// While it emits or has any in the air.
    bool IsAlive() const { return isEmitting || !flying.empty(); }

    float StartSize() const { return size; }
    void SetStartSize(float value) { size = value; }
    float StartSpeed() const { return speed; }
    void SetStartSpeed(float value) { speed = value; }

    void CollectPieces(const Quat& view, std::vector<MeshPiece>& pieces) const override;
    bool CanRest() const override { return false; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    Ptr<Material> DefaultMaterial() const override;

private:
    struct Particle {
        /// From the object, along the world's axes.
        Vec3 offset;
        Vec3 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float spin = 0;
        Color color;
    };

    void Emit(int count);
    float Between(float low, float high);

    bool playsWhenEnabled = true;
    bool loops = false;
    /// How many leave at the start of each `duration`, and how many more in each of its seconds.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    float lifetime = 1;
    float speed = 1;
    /// Degrees from the up axis; 180 is every way.
    float spread = 15;
    float gravity = 0;
    float size = 0.3f;
    /// The size at the end, as a multiple of the size at the start.
    float growth = 1;
    /// Degrees a second, at most.
    float spin = 0;
    /// The box around `at` in which they start.
    Vec3 at;
    Vec3 area;
    /// Each takes one of these, if there are any.
    std::vector<Color> colors;
    std::string emoji;

    bool isEmitting = false;
    bool isBurstDue = false;
    float elapsed = 0;
    float owed = 0;
    std::vector<Particle> flying;
    /// Its own, so that decoration never disturbs the game's run of chance.
    std::minstd_rand chance;
};
