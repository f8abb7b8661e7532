/*
 * Reads, writes, parses and combines animated properties in one common form of four numbers, so
 * that callers can blend and compare them without knowing the kind. Each function switches on the
 * property, and the colour helpers choose between a widget and the renderers below the object.
 * Reading and writing must choose the same target, or a value kept as the rest pose would belong
 * to something else.
 */
#include "engine/animation/Property.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"

namespace {

Vec4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// One renderer answers for the whole object, while WriteColor sets them all. Children of different
// colours therefore read as one colour and become alike once it is written back. Without a widget
// or a material the answer is white.
Color ReadColor(const SceneObject& object) {
    if (const Widget* widget = object.Get<Widget>()) {
        return widget->GetColor();
    }
    const Renderer* renderer = object.GetInChildren<Renderer>(Inactive::Include);
    const Material* material = renderer ? renderer->SharedMaterial() : nullptr;
    return material ? material->GetColor() : Color::White();
}

void WriteColor(SceneObject& object, Color color) {
    if (Widget* widget = object.Get<Widget>()) {
        widget->SetColor(color);
        return;
    }
    for (Renderer* renderer : object.GetAllInChildren<Renderer>(Inactive::Include)) {
        renderer->SetColor(color);
    }
}

void FadeMaterial(Material& material, float alpha) {
    material.SetColor(material.GetColor().WithAlpha(alpha));
    // An opaque shader gives way to its transparent variant, so "Lit" would become
    // "Lit/Transparent", and stays as it is when there is none. Nothing here changes it back when
    // alpha returns to 1.
    if (alpha < 1 && material.GetShader().blend != Shader::Blend::Transparent) {
        if (const Shader* blended = Shader::Find(std::string(material.GetShader().name) + "/Transparent")) {
            material.SetShader(*blended);
        }
    }
}

void WriteAlpha(SceneObject& object, float alpha) {
    if (Panel* panel = object.Get<Panel>()) {
        panel->SetAlpha(alpha);
    } else if (Widget* widget = object.Get<Widget>()) {
        widget->SetAlpha(alpha);
    } else {
        for (Renderer* renderer : object.GetAllInChildren<Renderer>(Inactive::Include)) {
            // Fades each renderer's own materials, not the shared one that ReadColor looks at.
            for (Material* material : renderer->OwnMaterials()) {
                FadeMaterial(*material, alpha);
            }
        }
    }
}

// Leaves `value` untouched when the text doesn't parse.
template <class T, class Convert>
bool ParseAs(std::string_view text, Vec4& value, Convert convert) {
    T parsed{};
    if (!ParseField(text, parsed)) {
        return false;
    }
    value = convert(parsed);
    return true;
}

}  // namespace

Vec4 ReadProperty(const SceneObject& object, AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Position:
            return {object.LocalPosition(), 0};
        case AnimatedProperty::Rotation:
            return {object.LocalEuler(), 0};
        case AnimatedProperty::Scale:
            return {object.LocalScale(), 0};
        case AnimatedProperty::Alpha: {
            const Panel* panel = object.Get<Panel>();
            // A single number fills all four components, so mixing and comparing whole vectors
            // still works; the writer takes only `x`.
            return Vec4(panel ? panel->Alpha() : ReadColor(object).a);
        }
        case AnimatedProperty::Tint:
            return ToVector(ReadColor(object));
        case AnimatedProperty::Fill: {
            const Sprite* sprite = object.Get<Sprite>();
            // An object without a sprite reads as full, and writing its fill does nothing.
            return Vec4(sprite ? sprite->FillAmount() : 1);
        }
        case AnimatedProperty::Active:
            return Vec4(object.IsActiveSelf() ? 1 : 0);
    }
    return {};
}

void WriteProperty(SceneObject& object, AnimatedProperty property, Vec4 value) {
    switch (property) {
        case AnimatedProperty::Position:
            return object.SetLocalPosition(Vec3(value));
        case AnimatedProperty::Rotation:
            return object.SetLocalEuler(Vec3(value));
        case AnimatedProperty::Scale:
            return object.SetLocalScale(Vec3(value));
        case AnimatedProperty::Alpha:
            // Alpha and tint are clamped here, while a fill amount is handed on as it comes.
            return WriteAlpha(object, Clamp01(value.x));
        case AnimatedProperty::Tint:
            return WriteColor(object, {Clamp01(value.x), Clamp01(value.y), Clamp01(value.z), Clamp01(value.w)});
        case AnimatedProperty::Fill:
            if (Sprite* sprite = object.Get<Sprite>()) {
                sprite->SetFillAmount(value.x);
            }
            return;
        case AnimatedProperty::Active:
            // Activity is blended as a number like the rest, so it needs a threshold: 0.4 is off
            // and 0.5 is on.
            return object.SetActive(value.x >= 0.5f);
    }
}

bool ParsePropertyValue(std::string_view text, AnimatedProperty property, Vec4& value) {
    switch (property) {
        case AnimatedProperty::Position:
        case AnimatedProperty::Rotation:
        case AnimatedProperty::Scale:
            return ParseAs<Vec3>(text, value, [](Vec3 vector) { return Vec4(vector, 0); });
        case AnimatedProperty::Tint:
            return ParseAs<Color>(text, value, ToVector);
        default:
            return ParseAs<float>(text, value, [](float number) { return Vec4(number); });
    }
}

// A relative change of 0 leaves a position or angle alone, while for a scale it takes 1. A rest
// scale of 2 with a change of 1.5 gives 3.
Vec4 Overlay(AnimatedProperty property, Vec4 rest, Vec4 change) {
    switch (property) {
        case AnimatedProperty::Position:
        case AnimatedProperty::Rotation:
            return rest + change;
        case AnimatedProperty::Scale:
            return rest * change;
        default:
            return change;
    }
}
