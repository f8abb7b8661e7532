#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Label.h"

/// What a font needs of the labels that are drawn in it. The interface's root holds one for each font that needs any.
class LabelFontSettings : public Component {
public:
    /// Null when the font has none.
    static const LabelFontSettings* Of(const Font& font, const SceneObject& below);
    void DeclareFields(Fields& fields) override;

    std::string fontName;
    float labelFontSizeScaler = 1;
    bool labelEffectOverride = false;
    LabelEffect labelEffect = LabelEffect::None;
    Vec2 labelEffectDistance;
};

/// Fits its label's size and effect to the font that the current language draws it in.
class LabelFontHandler : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }

private:
    void Refresh();

    Ref<Label> label;
    int defaultFontSize = 0;
    LabelEffect defaultEffect = LabelEffect::None;
    Vec2 defaultEffectDistance;
    const Font* currentFont = nullptr;
};

/// A change to a label's look that can be taken back.
class LabelModifier : public Component {
public:
    virtual void ModifyLabel(Label& label) = 0;
    virtual void RevertLabel(Label& label) = 0;
};

/// Thickens the letters by a thin shadow.
class LabelAddOutline : public LabelModifier {
public:
    void ModifyLabel(Label& label) override;
    void RevertLabel(Label& label) override;
    void DeclareFields(Fields& fields) override;

private:
    Vec2 outlineDistance{0.7f, 0.7f};
};

/// Marks a label whose size may follow its font.
class LabelFontScaler : public Component {};
