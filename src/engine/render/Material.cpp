/*
 * Holds a shader with named values and textures, and builds shared materials from the XML files in
 * the assets folder. The library indexes the elements by name when it is constructed, and turns
 * one into a material on the first request for it. Changes to the shader, queue, values and
 * textures go through MarkChanged, which raises the version and drops the cached look. The next
 * GetLook then folds the colouring properties into one colour again.
 */
#include "engine/render/Material.h"

#include "engine/base/Files.h"
#include "engine/base/PerRun.h"
#include "engine/base/Xml.h"
#include "engine/render/ReadAttribute.h"

namespace {

constexpr std::string_view kGradientTexture = "_Gradient";

// An empty name is accepted, while a name that finds no texture is an error that tells where it
// stands. Tiling and offset come from the same element, so those of the main texture are
// attributes of the material itself.
void ReadTexture(const XmlElement& element, std::string_view attribute, std::string_view property, Material& material) {
    const std::string name = element.AttributeOr(attribute);
    const Ptr<Texture> texture = Texture::Load(name);
    if (!texture && !name.empty()) {
        throw DataError(element.Location() + ": unknown texture \"" + name + "\"");
    }
    material.SetTexture(property, texture);
    material.SetTextureTiling(property, ReadAttribute(element, "tiling", Vec2(1)));
    material.SetTextureOffset(property, ReadAttribute(element, "offset", Vec2()));
}

// The element's tag chooses the type of the value, and its `name` attribute the property that it
// is stored under.
void ReadProperty(const XmlElement& element, Material& material) {
    const std::string property = element.AttributeOr("name");
    if (element.Name() == "float") {
        material.SetFloat(property, ReadAttribute(element, "value", 0.0f));
    } else if (element.Name() == "color") {
        material.SetColor(property, ReadAttribute(element, "value", Color()));
    } else if (element.Name() == "vector") {
        material.SetVector(property, ReadAttribute(element, "value", Vec4()));
    } else if (element.Name() == "texture") {
        ReadTexture(element, "value", property, material);
    } else {
        throw DataError(element.Location() + ": unknown property <" + std::string(element.Name()) + ">");
    }
}

Ptr<Material> ReadMaterial(const XmlElement& element) {
    const std::string shaderName = element.AttributeOr("shader", Shader::Lit().name);
    const Shader* shader = Shader::Find(shaderName);
    if (!shader) {
        throw DataError(element.Location() + ": unknown shader \"" + shaderName + "\"");
    }
    const Ptr<Material> material = Make<Material>(*shader);
    material->SetName(element.AttributeOr("name"));
    material->SetColor(ReadAttribute(element, "color", Color()));
    ReadTexture(element, "texture", Material::kMainTexture, *material);
    // Children are read after the attributes, so a child that names _Color or _MainTex overrides
    // them.
    for (const XmlElement& property : element.Children()) {
        ReadProperty(property, *material);
    }
    return material;
}

class MaterialLibrary {
public:
    MaterialLibrary() {
        for (const Files::Path& file : Files::List(Files::AssetsFolder() / "materials", ".xml")) {
            for (const XmlElement& element : XmlElement::Load(file).Children("material")) {
                // When a name occurs twice, the element read last wins. Only the element is kept
                // here, so an unknown shader or texture is reported when the material is first
                // asked for.
                entries[element.AttributeOr("name")].element = element;
            }
        }
    }

    Ptr<Material> Get(std::string_view name) {
        const auto found = entries.find(name);
        if (found == entries.end()) {
            return nullptr;
        }
        Entry& entry = found->second;
        // If reading throws, the entry stays without a material and the next request tries again.
        // Once made, the same object goes to every caller, so a change through one is seen by all;
        // Copy gives a separate one.
        if (!entry.material) {
            entry.material = ReadMaterial(entry.element);
        }
        return entry.material;
    }

private:
    struct Entry {
        XmlElement element;
        Ptr<Material> material;
    };

    // std::less<> lets Get look up a string_view without building a string.
    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace

// A value stored as another type counts as unset: after SetFloat("_Color", 1), GetColor returns
// its fallback, white.
template <typename T>
T Material::Get(std::string_view property, T fallback) const {
    const auto found = values.find(property);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

Material::Material(const Shader& shader) : shader(&shader) {}

Ptr<Material> Material::Load(std::string_view name) {
    return PerRun<MaterialLibrary>().Get(name);
}

Ptr<Material> Material::Copy() const {
    return Make<Material>(*this);
}

void Material::SetShader(const Shader& newShader) {
    shader = &newShader;
    MarkChanged();
}

void Material::SetRenderQueue(int queue) {
    renderQueue = queue < 0 ? std::nullopt : std::optional(queue);
    MarkChanged();
}

bool Material::HasProperty(std::string_view property) const {
    // These four names count even when never set, as the look always consults them.
    return property == kColor || property == kMainTexture || property == kOverlayTexture ||
           property == kGradientTexture || values.contains(property) || textures.contains(property);
}

float Material::GetFloat(std::string_view property) const {
    return Get(property, 0.0f);
}

void Material::SetFloat(std::string_view property, float value) {
    Set(property, value);
}

Color Material::GetColor(std::string_view property) const {
    return Get(property, Color());
}

void Material::SetColor(std::string_view property, Color value) {
    Set(property, value);
}

Vec4 Material::GetVector(std::string_view property) const {
    return Get(property, Vec4());
}

void Material::SetVector(std::string_view property, Vec4 value) {
    Set(property, value);
}

Mat4 Material::GetMatrix(std::string_view property) const {
    return Get(property, Mat4(1));
}

void Material::SetMatrix(std::string_view property, const Mat4& value) {
    Set(property, value);
}

Texture* Material::GetTexture(std::string_view property) const {
    return FindTexture(property).texture;
}

void Material::SetTexture(std::string_view property, Ptr<Texture> texture) {
    ChangeTexture(property).texture = std::move(texture);
}

Vec2 Material::TextureTiling(std::string_view property) const {
    return FindTexture(property).tiling;
}

void Material::SetTextureTiling(std::string_view property, Vec2 tiling) {
    ChangeTexture(property).tiling = tiling;
}

Vec2 Material::TextureOffset(std::string_view property) const {
    return FindTexture(property).offset;
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
    ChangeTexture(property).offset = offset;
}

const Material::Look& Material::GetLook() const {
    if (!look) {
        // Kept until MarkChanged drops it, so repeated calls between changes cost nothing.
        look = Look{SurfaceColor(), FindTexture(kMainTexture), FindTexture(kOverlayTexture)};
    }
    return *look;
}

Color Material::SurfaceColor() const {
    Color color = GetColor();
    // The gradient gives only red, green and blue; alpha stays that of _Color. A 4 by 4 texture is
    // read at (2, 2).
    if (const Texture* gradient = GetTexture(kGradientTexture); gradient && !gradient->Pixels().IsEmpty()) {
        color = gradient->Pixels().At(gradient->Width() / 2, gradient->Height() / 2).ToColor().WithAlpha(color.a);
    }
    color = color * GetColor("_ParamColor") * GetColor("_ParamTint");
    // _ParamAlpha counts only with a transparent shader, but the alpha of the colours multiplied
    // above counts with any.
    const float alpha = color.a * (shader->blend == Shader::Blend::Transparent ? Get("_ParamAlpha", 1.0f) : 1);
    // The weights add up to 1, so a grey has its own value as brightness and saturation leaves it
    // alone.
    const float brightness = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    const Color grey{brightness, brightness, brightness};
    // Moves from grey towards the colour: red (1, 0, 0) has brightness 0.299, so a saturation of
    // 0.5 gives about (0.65, 0.15, 0.15). Alpha is put back last, so that this arithmetic cannot
    // alter it.
    return ((grey + (color - grey) * Get("_ParamSaturation", 1.0f)) * Get("_ParamLuma", 1.0f)).WithAlpha(alpha);
}

// Whoever keeps something derived from the material can compare versions to learn that it is out
// of date.
void Material::MarkChanged() {
    ++version;
    look.reset();
}

// Replaces an earlier value of any type, and counts as a change even when the value is the same.
void Material::Set(std::string_view property, const Value& value) {
    values[std::string(property)] = value;
    MarkChanged();
}

// Returns a copy, so reading a missing property adds no entry and gives no texture with a tiling
// of 1 by 1.
Material::TextureUse Material::FindTexture(std::string_view property) const {
    const auto found = textures.find(property);
    return found == textures.end() ? TextureUse() : found->second;
}

// Adds the entry if it is missing. The change is marked before the caller writes, so the reference
// must be written to at once: a GetLook in between would cache the old values.
Material::TextureUse& Material::ChangeTexture(std::string_view property) {
    MarkChanged();
    return textures[std::string(property)];
}
