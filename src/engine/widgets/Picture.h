#pragma once

#include "engine/widgets/Widget.h"

#include <string>

class Texture;

/// The texture widget: shows a texture of its own, such as a portrait or a photo. Without one it draws nothing.
class Picture : public Widget {
public:
    Texture* GetTexture() const { return texture; }
    void SetTexture(Texture* value);
    /// The name of a texture that a picture of the template alone shows in place of the one that code gives it in
    /// play; never shown in the game itself.
    const std::string& Sample() const { return sample; }
    /// The part of the texture that is shown, from (0, 0) at its bottom left to (1, 1).
    Rect UvRect() const { return uvRect; }
    void SetUvRect(Rect value) { uvRect = value; }
    /// One interface unit for each pixel of the texture.
    void UseNaturalSize();

    void DeclareFields(Fields& fields) override;
    void Paint(WidgetPainter& painter) override;

protected:
    void OnCreated() override;

private:
    std::string textureName;
    std::string sample;
    Ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
};
