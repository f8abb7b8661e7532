#pragma once

#include "engine/widgets/Widget.h"

#include <string>

/// The way a partly filled sprite grows. `Clockwise` and `Anticlockwise` sweep from the top.
NAMED_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, Anticlockwise);

/// Shows a sprite of the atlas, tinted by the widget's colour. A sliced shape stretches, an icon keeps its proportions,
/// and an empty or unknown name draws nothing.
class Sprite : public Widget {
public:
    void DeclareFields(Fields& fields) override;

    const std::string& SpriteName() const { return spriteName; }
    void SetSpriteName(std::string name) { spriteName = std::move(name); }
    /// What a picture of the template alone shows in place of the sprite that code chooses in play; never shown in the
    /// game itself.
    const std::string& Sample() const { return sample; }
    /// Takes the size that the atlas gives the sprite.
    void UseNaturalSize();

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
    void SetFillDirection(FillDirection direction) { fillDirection = direction; }
    void SetMirrored(bool value) { mirrored = value; }

    void Paint(WidgetPainter& painter) override;

private:
    std::string spriteName;
    std::string sample;
    float fillAmount = 1;
    FillDirection fillDirection = FillDirection::Right;
    bool mirrored = false;
};
