/*
 * Paints words into a texture and shows it on a quad of the same proportions. The words settle the
 * width, the width settles the layout, and the picture is drawn from the same inputs as that
 * layout. Width and layout are worked out on first request and kept, so a change of words has to
 * end in `Forget`, as `SetPlainText` and a change of language do.
 */
#include "engine/text/Lettering.h"

#include "engine/render/Material.h"
#include "engine/render/ShapeForm.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/text/TextImage.h"
#include "engine/text/TextTable.h"

#include <algorithm>

namespace {

constexpr float kPixelsPerUnit = 128;
/// How much wider each try is, as words that would be set below their least size look for room.
constexpr float kWideningStep = 0.04f;

int ToPixels(float units) {
    return CeilToInt(units * kPixelsPerUnit);
}

}  // namespace

void Lettering::DeclareFields(Fields& fields) {
    Renderer::DeclareFields(fields);
    fields.Add("text", textId);
    fields.Add("literal", literal);
    fields.Add("plain", plain);
    fields.Add("size", size);
    fields.Add("at", at);
    fields.Add("lines", lines);
    fields.Add("least", least);
    fields.Add("widest", widest);
}

void Lettering::OnCreated() {
    castsShadow = false;
    TextTable::LanguageChangedEvent().Subscribe(this, [this] { Forget(); });
}

void Lettering::SetPlainText(std::string words) {
    // `Words` prefers an id to the literal, so the id must go or the new words would not show.
    textId.clear();
    literal = std::move(words);
    plain = true;
    Forget();
}

void Lettering::Forget() {
    width.reset();
    fit.reset();
    // The words are painted into the material's texture, so one made earlier would still show the
    // old words.
    ForgetMaterials();
}

void Lettering::CollectPieces(const Quat&, std::vector<MeshPiece>& pieces) const {
    const Mat4 matrix = Object()->WorldMatrix() * ComposeMatrix(at, {}, Vec3(Size(), 1));
    AddForEachSlot(*ShapeForm{.kind = ShapeKind::Quad}.GetMesh(), matrix, pieces);
}

std::string Lettering::Words() const {
    return textId.empty() ? literal : TextTable::Unescape(TextTable::Get(textId));
}

TextLayout Lettering::LayOut(const std::string& words, float across) const {
    return LayOutToFill(words, ToPixels(across), ToPixels(size.y), !plain, lines);
}

float Lettering::WidthFor(const std::string& words) const {
    if (lines <= 0 || least <= 0 || widest <= size.x) {
        return size.x;
    }
    // With a width of 2 and a `widest` of 2.1, the tries are about 2, 2.04 and 2.08, and if none
    // will do the answer is 2.1. Each try is a full layout, which is why `Width` keeps the result.
    for (float across = size.x; across < widest; across += kWideningStep) {
        const TextLayout layout = LayOut(words, across);
        // Font sizes are in pixels here, so a `least` of 0.25 asks for 32.
        if (!layout.isCut && layout.fontSize >= least * kPixelsPerUnit) {
            return across;
        }
    }
    return widest;
}

float Lettering::Width() const {
    if (!width) {
        width = WidthFor(Words());
    }
    return *width;
}

Vec2 Lettering::Size() const {
    return {Width(), size.y};
}

Lettering::Fit Lettering::Fitted() const {
    if (!fit) {
        const TextLayout layout = LayOut(Words(), Width());
        fit = Fit{.lineCount = layout.lineCount,
                  .letterSize = layout.fontSize / kPixelsPerUnit,
                  .wordsSize = layout.size / kPixelsPerUnit,
                  .isCut = layout.isCut};
    }
    return *fit;
}

std::array<Vec3, 4> Lettering::WordsCorners() const {
    const Vec2 half = Fitted().wordsSize / 2.0f;
    const Mat4& world = Object()->WorldMatrix();
    std::array<Vec3, 4> corners;
    // Lower left first, then counter-clockwise with x to the right and y up.
    const std::array<Vec2, 4> signs{Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = Vec3(world * Vec4(at + Vec3(half * signs[i], 0), 1));
    }
    return corners;
}

Ptr<Material> Lettering::DefaultMaterial() const {
    // The picture gets the same width and height as `LayOut`, so `Fitted` describes what is drawn.
    const Vec2 room = Size();
    Image picture = DrawText(Words(), ToPixels(room.x), ToPixels(room.y), color, Color::Clear(), !plain, lines);
    const Ptr<Material> material = Make<Material>(ShaderOr("Unlit/Transparent"));
    material->SetTexture(Material::kMainTexture, Make<Texture>(std::move(picture), TextureOptions{.mipmaps = true}));
    return material;
}
