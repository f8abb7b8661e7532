/*
 * Adjusts labels to the font they are drawn in. The handler records the label's own look when
 * created, and on enabling or a change of language looks up the settings for the font among its
 * parents. Size and effect are worked out from that recorded look, never from the last result.
 */
#include "game/ui/widgets/LabelEffects.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/text/Font.h"

void LabelFontSettings::DeclareFields(Fields& fields) {
    fields.Add("font", fontName);
    fields.Add("labelFontSizeScaler", labelFontSizeScaler);
    fields.Add("labelEffectOverride", labelEffectOverride);
    fields.Add("labelEffect", labelEffect);
    fields.Add("labelEffectDistance", labelEffectDistance);
}

const LabelFontSettings* LabelFontSettings::Of(const Font& font, const SceneObject& below) {
    for (const LabelFontSettings* settings : below.GetAllInParents<LabelFontSettings>()) {
        // Matched by name; of several settings for one font the first found wins.
        if (settings->fontName == font.Name()) {
            return settings;
        }
    }
    return nullptr;
}

void LabelFontHandler::DeclareFields(Fields& fields) {
    fields.Operation("OnLocalize", &LabelFontHandler::Refresh);
}

void LabelFontHandler::OnCreated() {
    label = Object()->Get<Label>();
    // Must be read before the first Refresh changes them: a size of 20 scaled by 1.5 gives 30, and
    // a later font at 0.8 gives 16, not 24.
    defaultFontSize = label->FontSize();
    defaultEffect = label->Effect();
    defaultEffectDistance = label->EffectDistance();
}

void LabelFontHandler::Refresh() {
    const Font& own = label->GetFont();
    const Font* font = own.Replacement() ? own.Replacement() : &own;
    // Enabling the label again with the same font changes nothing.
    if (font == currentFont) {
        return;
    }
    currentFont = font;

    const LabelFontSettings* settings = LabelFontSettings::Of(*font, *Object());
    // The size scaler applies even without the override, which governs only the effect and its
    // distance.
    const bool overrides = settings && settings->labelEffectOverride;
    label->SetFontSize(RoundToInt((settings ? settings->labelFontSizeScaler : 1.0) * defaultFontSize));
    label->SetEffect(overrides ? settings->labelEffect : defaultEffect);
    label->SetEffectDistance(overrides ? settings->labelEffectDistance : defaultEffectDistance);
}

void LabelAddOutline::DeclareFields(Fields& fields) {
    fields.Add("outlineDistance", outlineDistance);
}

// Writes the same effect and distance as LabelFontHandler, so whichever runs last decides the
// look.
void LabelAddOutline::ModifyLabel(Label& label) {
    label.SetEffect(LabelEffect::Shadow);
    label.SetEffectDistance(outlineDistance);
}

void LabelAddOutline::RevertLabel(Label& label) {
    label.SetEffect(LabelEffect::None);
    label.SetEffectDistance({});
}
