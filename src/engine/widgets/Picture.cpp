/*
 * Shows one texture across the widget's rectangle, loading it by the name in the template unless
 * code has already supplied one.
 */
#include "engine/widgets/Picture.h"

#include "engine/render/Texture.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/WidgetPainter.h"

void Picture::DeclareFields(Fields& fields) {
    Widget::DeclareFields(fields);
    fields.Add("texture", textureName);
    fields.Add("sample", sample);
    fields.Add("uvRect", uvRect);
}

void Picture::OnCreated() {
    Widget::OnCreated();
    if (!texture && !textureName.empty()) {
        texture = Texture::Load(textureName);
    }
}

void Picture::SetTexture(Texture* value) {
    texture = value;
}

void Picture::UseNaturalSize() {
    if (texture) {
        SetSize(Vec2(texture->Width(), texture->Height()));
    }
}

void Picture::Paint(WidgetPainter& painter) {
    if (texture) {
        // The stored rectangle counts from the bottom, the painter's from the top. The bottom
        // quarter, with y 0 and height 0.25, becomes y 0.75.
        const Rect fromTop{uvRect.x, 1 - uvRect.Max().y, uvRect.width, uvRect.height};
        painter.PaintTexture(*texture, LocalRect(), fromTop, GetColor().WithAlpha(1));
    }
}
