#include "engine/text/Lettering.h"

#include "engine/render/Material.h"
#include "engine/render/ShapeForm.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/text/TextImage.h"
#include "engine/text/TextTable.h"

namespace {

constexpr float kPixelsPerUnit = 128;

}  // namespace

void Lettering::DeclareFields(Fields& fields) {
    Renderer::DeclareFields(fields);
    fields.Add("text", textId);
    fields.Add("literal", literal);
    fields.Add("plain", plain);
    fields.Add("size", size);
    fields.Add("at", at);
}

void Lettering::OnCreated() {
    castsShadow = false;
    TextTable::LanguageChangedEvent().Subscribe(this, [this] { ForgetMaterials(); });
}

void Lettering::SetPlainText(std::string words) {
    textId.clear();
    literal = std::move(words);
    plain = true;
    ForgetMaterials();
}

void Lettering::CollectPieces(const Quat&, std::vector<MeshPiece>& pieces) const {
    const Mat4 matrix = Object()->WorldMatrix() * ComposeMatrix(at, {}, Vec3(size, 1));
    AddForEachSlot(*ShapeForm{.kind = ShapeKind::Quad}.GetMesh(), matrix, pieces);
}

std::string Lettering::Words() const {
    return textId.empty() ? literal : TextTable::Unescape(TextTable::Get(textId));
}

Ptr<Material> Lettering::DefaultMaterial() const {
    const std::string words = Words();
    Image picture = DrawText(words, CeilToInt(size.x * kPixelsPerUnit), CeilToInt(size.y * kPixelsPerUnit), color,
                             Color::Clear(), !plain);
    const Ptr<Material> material = Make<Material>(ShaderOr("Unlit/Transparent"));
    material->SetTexture(Material::kMainTexture, Make<Texture>(std::move(picture), TextureOptions{.mipmaps = true}));
    return material;
}
