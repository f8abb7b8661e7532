/*
 * Paints an atlas sprite that is looked up by name on each call, so a changed name shows at the
 * next paint.
 */
#include "engine/widgets/Sprite.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/SpriteArt.h"
#include "engine/widgets/WidgetPainter.h"

void Sprite::DeclareFields(Fields& fields) {
    Widget::DeclareFields(fields);
    fields.Add("sprite", spriteName);
    fields.Add("sample", sample);
    fields.Add("fillAmount", fillAmount);
    fields.Add("fillDirection", fillDirection);
    fields.Add("mirrored", mirrored);
}

void Sprite::UseNaturalSize() {
    if (const SpriteArt* art = SpriteArt::Find(spriteName)) {
        SetSize(art->size);
    }
}

void Sprite::Paint(WidgetPainter& painter) {
    if (const SpriteArt* art = SpriteArt::Find(spriteName)) {
        // A template sets the field without the clamp in SetFillAmount, so it is clamped again
        // here.
        painter.PaintSprite(*art, LocalRect(), GetColor().WithAlpha(1), {Clamp01(fillAmount), fillDirection, mirrored});
    }
}
