#pragma once

#include "engine/widgets/Widget.h"

#include <string>

class Texture;

/// The texture widget: shows a texture of its own, such as a portrait or a photo. Without one it draws nothing.
class Picture : public Widget {
public:
    Texture* GetTexture() const { return texture; }
    void SetTexture(Texture* value);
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
    Ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
};
