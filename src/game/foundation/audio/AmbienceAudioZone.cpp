/*
 * Plays the object's own sound on the Environment channel and sets its volume by how far the
 * camera focus lies outside a box around the object. Playback starts at the end of the first
 * frame, and after that the volume is worked out again only when the focus moves. Without a camera
 * focus no fading takes place.
 */
#include "game/foundation/audio/AmbienceAudioZone.h"

#include "engine/templates/Fields.h"
#include "game/foundation/audio/AudioUtils.h"
#include "game/world/cameras/FollowCameraFocus.h"

void AmbienceAudioZone::DeclareFields(Fields& fields) {
    fields.Add("size", size);
    fields.Add("fadeDistance", fadeDistance);
}

void AmbienceAudioZone::OnCreated() {
    audioSource = Object()->Get<SoundSource>();
}

void AmbienceAudioZone::OnStarted() {
    if (const FollowCameraFocus* focus = FollowCameraFocus::Instance()) {
        cameraFocus = focus->Object();
    }
    StartTask(PlayAtEndOfFrame());
}

void AmbienceAudioZone::OnFrame() {
    if (cameraFocus && cameraFocus->Position() != prevCameraFocusPosition) {
        FadeByDistance();
    }
}

Task AmbienceAudioZone::PlayAtEndOfFrame() {
    co_await EndOfFrame();
    Utils::AudioUtils::PlayAudio(Object(), audioSource->GetSound(), AudioChannelType::Environment);
    // Playing has put the source at the channel's volume, however far away the camera is.
    if (cameraFocus) {
        FadeByDistance();
    }
}

void AmbienceAudioZone::FadeByDistance() {
    prevCameraFocusPosition = cameraFocus->Position();
    // Gives the distance past the box on each axis, or 0 inside it. With a size.x of 10 and the
    // focus 8 away along x, 3 is left; a fadeDistance of 4 then gives a volume of 0.25. Height is
    // left out of the sum below.
    const Vec3 beyond = glm::max(glm::abs(prevCameraFocusPosition - Object()->Position()) - size / 2.0f, Vec3());
    const float distance = beyond.x + beyond.z;
    audioSource->SetVolume(distance == 0 ? 1 : InverseLerp(fadeDistance, 0, distance));
}
