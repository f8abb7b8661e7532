#pragma once

#include "engine/audio/SoundSource.h"
#include "engine/base/Math.h"

/// Plays the source on its object at full volume while the camera looks into an area, and fainter outside it.
class AmbienceAudioZone : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    Task PlayAtEndOfFrame();
    void FadeByDistance();

    Vec3 size{1, 1, 1};
    float fadeDistance = 1;

    Ref<SoundSource> audioSource;
    Ref<SceneObject> cameraFocus;
    Vec3 prevCameraFocusPosition;
};
