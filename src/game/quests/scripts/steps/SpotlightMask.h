#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

class Picture;

/// Dims the screen but for a hole. There is at most one, and it takes no taps.
class SpotlightMask : public Component {
public:
    /// Null while there is none.
    static SpotlightMask* Instance();
    /// Closes in on `position`, which counts from the target if there is one, and else from the middle of the screen.
    static void Create(Vec2 position, Vec2 scale, float rotation, std::string_view texture, SceneObject* target);
    static void Destroy();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

private:
    void Follow(SceneObject* target);
    void SetTexture(std::string_view name);
    void FadeIn(Vec2 scale);

    Ref<Picture> content;
    std::string defaultTexture;
    float fadeInDuration = 0.4f;
};
