/*
 * Displaces camera objects for drawing and puts them back at the end of the frame. Start and Nudge
 * only add to lists in one shared object. In the layout stage Displace turns the running shakes
 * into nudges of the main camera, applies every nudge and notes the earlier pose, which Restore
 * then uses.
 */
#include "engine/animation/CameraShake.h"

#include "engine/base/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace {

class Shaking {
public:
    struct Shake {
        CameraShake::Settings settings;
        // Swings done so far, with the fraction: 1.5 is halfway through the second.
        float swings = 0;
    };

    struct Nudge {
        Ref<SceneObject> camera;
        Vec3 offset;
        Quat turn;
    };

    Shaking() {
        FrameLoop::Add(FrameStage::Layout, [this] { Displace(); });
        FrameLoop::Add(FrameStage::FrameEnd, [this] { Restore(); });
    }

    std::vector<Shake> shakes;
    std::vector<Nudge> nudges;

private:
    struct Move {
        Ref<SceneObject> camera;
        Vec3 position;
        Quat rotation;
        Vec3 movedTo;
    };

    void Advance(Shake& shake) {
        const CameraShake::Settings& settings = shake.settings;
        // Radians over 2 pi are swings: speed 50 for 0.1 s adds about 0.8. This runs before the
        // camera test, so a shake also ends while there is no main camera.
        shake.swings += (settings.realTime ? Frame::RealDelta() : Frame::Delta()) * settings.speed / (2 * kPi);
        const Camera* camera = Camera::Main();
        if (!camera || IsOver(shake)) {
            return;
        }
        // Strength drops once per whole swing, where the sine is 0 and the camera does not jump. A
        // decay of 0.5 gives 1, 0.5, 0.25.
        const float strength = std::pow(1 - Clamp01(settings.decay), std::floor(shake.swings));
        const float reach = strength * std::sin(2 * kPi * shake.swings);
        const Quat facing = camera->Object()->Rotation();
        // Displace multiplies the turn from the left, in world space, so a rotation about the
        // camera's own axes is converted with its facing.
        nudges.push_back({camera->Object(), facing * (settings.amount * settings.distance * reach),
                          facing * FromEuler(settings.rotation * reach) * glm::inverse(facing)});
    }

    static bool IsOver(const Shake& shake) {
        return shake.settings.speed <= 0 || shake.swings >= static_cast<float>(shake.settings.shakes);
    }

    void Displace() {
        for (Shake& shake : shakes) {
            Advance(shake);
        }
        std::erase_if(shakes, IsOver);
        // The list is emptied first, so a nudge lasts one frame.
        for (const Nudge& nudge : std::exchange(nudges, {})) {
            if (SceneObject* camera = nudge.camera) {
                Move move{camera, camera->LocalPosition(), camera->LocalRotation(), {}};
                camera->SetPosition(camera->Position() + nudge.offset);
                camera->SetRotation(nudge.turn * camera->Rotation());
                // Read back from the object, because Restore compares for exact equality.
                move.movedTo = camera->LocalPosition();
                moves.push_back(move);
            }
        }
    }

    void Restore() {
        // Newest first: a camera nudged twice has its first displaced pose saved in the second
        // move, so only the reverse order ends at the original.
        for (; !moves.empty(); moves.pop_back()) {
            const Move& move = moves.back();
            if (!move.camera) {
                continue;
            }
            // An end-of-frame task may have sent the camera somewhere else, and that stands.
            if (move.camera->LocalPosition() == move.movedTo) {
                move.camera->SetLocalPosition(move.position);
            }
            move.camera->SetLocalRotation(move.rotation);
        }
    }

    std::vector<Move> moves;
};

}  // namespace

void CameraShake::Start(const Settings& settings) {
    PerRun<Shaking>().shakes.push_back({settings});
}

bool CameraShake::IsShaking() {
    return !PerRun<Shaking>().shakes.empty();
}

void CameraShake::Nudge(SceneObject& camera, Vec3 offset, Quat turn) {
    // Waits for the next Displace, so a call after this frame's layout stage shows one frame
    // later.
    PerRun<Shaking>().nudges.push_back({&camera, offset, turn});
}
