/*
 * Keeps the material slots that renderers draw with, and builds them from the template's fields on
 * first use. DeclareFields binds the fields, Slots turns them into materials when something first
 * asks, and AddForEachSlot pairs those materials with a mesh for derived classes. Materials made
 * from fields are shared between renderers of the same look until OwnMaterial swaps in a private
 * copy. Replacing or dropping materials raises a counter, which Version combines with the
 * materials' own versions, so that a user can tell when gathered pieces are out of date.
 */
#include "engine/render/Renderer.h"

#include <array>
#include <map>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/render/batching/Scenery.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"

namespace {

// Keyed by shader, texture name, colour and tiling. Whatever MaterialFromFields puts into a
// material has to be in the key, or renderers that should look different would share one.
struct SharedLooks {
    std::map<std::tuple<const Shader*, std::string, std::array<float, 6>>, Ptr<Material>> materials;
};

// An unknown name is logged with the object's path and replaced by a plain new material, so the
// slot is not left null.
Ptr<Material> LoadOrComplain(const std::string& name, const SceneObject& user) {
    if (Ptr<Material> material = Material::Load(name)) {
        return material;
    }
    Log::Failure("{}: unknown material \"{}\"", user.Path(), name);
    return Make<Material>();
}

}  // namespace

void Renderer::DeclareFields(Fields& fields) {
    fields.Add("color", color);
    fields.Add("texture", textureName);
    fields.Add("tiling", tiling);
    fields.Add("shader", shaderName);
    fields.Add("material", materialName);
    fields.Add("materials", furtherMaterialNames);
    fields.Add("shadow", castsShadow);
}

int Renderer::MaterialCount() const {
    return static_cast<int>(Slots().size());
}

Material* Renderer::SharedMaterial(int slot) const {
    return slot >= 0 && slot < MaterialCount() ? Slots()[slot].material.Get() : nullptr;
}

// A slot past the end grows the list, and the slots between stay null and are skipped when
// drawing: with one slot, setting slot 3 leaves 1 and 2 empty. Null for a slot past the end
// changes nothing.
void Renderer::SetSharedMaterial(Ptr<Material> material, int slot) {
    if (slot < 0 || SharedMaterial(slot) == material.Get()) {
        return;
    }
    if (slot >= MaterialCount()) {
        Slots().resize(slot + 1);
    }
    Slots()[slot] = {std::move(material)};
    MarkChanged();
}

std::vector<Ptr<Material>> Renderer::SharedMaterials() const {
    std::vector<Ptr<Material>> materials;
    for (const Slot& slot : Slots()) {
        materials.push_back(slot.material);
    }
    return materials;
}

void Renderer::SetSharedMaterials(const std::vector<Ptr<Material>>& materials) {
    slots = std::vector<Slot>();
    for (const Ptr<Material>& material : materials) {
        slots->push_back({material});
    }
    MarkChanged();
}

// The isOwn mark makes later calls return the same copy instead of copying again.
Material* Renderer::OwnMaterial(int slot) {
    const Material* shared = SharedMaterial(slot);
    if (shared && !Slots()[slot].isOwn) {
        Slots()[slot] = {shared->Copy(), true};
        MarkChanged();
    }
    return SharedMaterial(slot);
}

std::vector<Material*> Renderer::OwnMaterials() {
    std::vector<Material*> materials;
    for (int slot = 0; slot < MaterialCount(); ++slot) {
        if (Material* material = OwnMaterial(slot)) {
            materials.push_back(material);
        }
    }
    return materials;
}

void Renderer::SetColor(Color value) {
    if (Material* material = OwnMaterial()) {
        material->SetColor(value);
    }
    // Clones are made from the fields.
    color = value;
}

Bounds Renderer::WorldBounds() const {
    std::vector<MeshPiece> pieces;
    CollectPieces(Quat(), pieces);
    Bounds bounds;
    for (const MeshPiece& piece : pieces) {
        bounds.Include(piece.mesh->LocalBounds().Transformed(piece.matrix));
    }
    return bounds;
}

// The renderer's own changes fill the upper half and the sum of the material versions the lower: 2
// changes and materials at versions 3 and 4 give 2 << 32 | 7.
std::uint64_t Renderer::Version() const {
    std::uint32_t materialChanges = 0;
    for (const Slot& slot : Slots()) {
        materialChanges += slot.material ? slot.material->Version() : 0;
    }
    return std::uint64_t{changes} << 32 | materialChanges;
}

void Renderer::OnEnabled() {
    place = PerRun<Scenery>().Add(*this);
}

void Renderer::OnDisabled() {
    if (place) {
        PerRun<Scenery>().Remove(*place);
        place.reset();
    }
}

void Renderer::ForgetMaterials() {
    slots.reset();
    MarkChanged();
}

Ptr<Material> Renderer::DefaultMaterial() const {
    return MaterialFromFields("Lit");
}

Ptr<Material> Renderer::MaterialFromFields(const std::string& defaultShader, const std::string& defaultTexture) const {
    const Shader& shader = ShaderOr(defaultShader);
    const std::string& texture = textureName.empty() ? defaultTexture : textureName;
    Ptr<Material>& material =
        PerRun<SharedLooks>().materials[{&shader, texture, {color.r, color.g, color.b, color.a, tiling.x, tiling.y}}];
    if (!material) {
        material = Make<Material>(shader);
        material->SetColor(color);
        material->SetTexture(Material::kMainTexture, Texture::Load(texture));
        material->SetTextureTiling(Material::kMainTexture, tiling);
        if (!texture.empty() && !material->GetTexture()) {
            Log::Failure("{}: unknown texture \"{}\"", Object()->Path(), texture);
        }
    }
    return material;
}

const Shader& Renderer::ShaderOr(const std::string& defaultShader) const {
    if (const Shader* shader = Shader::Find(shaderName.empty() ? defaultShader : shaderName)) {
        return *shader;
    }
    Log::Failure("{}: unknown shader \"{}\"", Object()->Path(), shaderName);
    return Shader::Lit();
}

void Renderer::AddForEachSlot(const Mesh& mesh, const Mat4& matrix, std::vector<MeshPiece>& pieces) const {
    for (const Slot& slot : Slots()) {
        if (slot.material) {
            pieces.push_back({&mesh, matrix, slot.material});
        }
    }
}

// Fields that change after the first call take effect only once ForgetMaterials has dropped the
// list, which also drops materials set by hand.
std::vector<Renderer::Slot>& Renderer::Slots() const {
    if (!slots) {
        // Set first, so that a material that throws while loading does so only once.
        slots = std::vector<Slot>();
        slots->push_back({materialName.empty() ? DefaultMaterial() : LoadOrComplain(materialName, *Object())});
        for (const std::string& name : furtherMaterialNames) {
            slots->push_back({LoadOrComplain(name, *Object())});
        }
    }
    return *slots;
}
