#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Handles.h"
#include "engine/base/Math.h"
#include "engine/physics/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

/// One mesh to draw, in world space.
struct MeshPiece {
    const Mesh* mesh = nullptr;
    Mat4 matrix;
    const Material* material = nullptr;
    Color tint{};
    /// Draws the tint in place of the material's colours and textures.
    bool isPlain = false;
};

/// The base of all that draws meshes; disabling it hides them. What has stood still for a few frames is merged with
/// its neighbours, so thousands of small shapes cost a handful of draw calls.
///
/// The first material slot is given by `material` (a name for Material::Load) or by `color`, `texture` (a name for
/// Texture::Load), `tiling` and `shader`; further slots by the names in `materials`. A colour with alpha is drawn
/// transparent whatever the shader. `shadow="false"` casts none.
class Renderer : public Component {
public:
    void DeclareFields(Fields& fields) override;

    int MaterialCount() const;
    /// Changing it changes every renderer that uses it. Null past the last slot.
    Material* SharedMaterial(int slot = 0) const;
    void SetSharedMaterial(Ptr<Material> material, int slot = 0);
    std::vector<Ptr<Material>> SharedMaterials() const;
    void SetSharedMaterials(const std::vector<Ptr<Material>>& materials);
    /// This renderer's own copy, made on first asking. Null past the last slot.
    Material* OwnMaterial(int slot = 0);
    std::vector<Material*> OwnMaterials();
    /// Of the first slot, for this renderer alone.
    void SetColor(Color value);

    bool CastsShadow() const { return castsShadow; }
    Bounds WorldBounds() const;

    /// Adds what there is to draw. `view` is the camera's rotation, for what turns to face it.
    virtual void CollectPieces(const Quat& view, std::vector<MeshPiece>& pieces) const = 0;
    /// False when the pieces can change although the object and `Version` do not.
    virtual bool CanRest() const { return true; }
    /// Differs after any change to the renderer or its materials.
    std::uint64_t Version() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override { MarkChanged(); }

    void MarkChanged() { ++changes; }
    /// Has the slots made from the fields again.
    void ForgetMaterials();
    /// The material of the first slot when the template names none.
    virtual Ptr<Material> DefaultMaterial() const;
    /// The one that the fields describe, shared by all renderers that look the same.
    Ptr<Material> MaterialFromFields(const std::string& defaultShader, const std::string& defaultTexture = {}) const;
    const Shader& ShaderOr(const std::string& defaultShader) const;
    /// Adds the mesh once for each slot, so that later slots lie over earlier ones.
    void AddForEachSlot(const Mesh& mesh, const Mat4& matrix, std::vector<MeshPiece>& pieces) const;

    Color color;
    bool castsShadow = true;

private:
    struct Slot {
        Ptr<Material> material;
        bool isOwn = false;
    };

    /// Made on first use, so that a run that draws nothing loads no material.
    std::vector<Slot>& Slots() const;

    std::string shaderName;
    std::string textureName;
    std::string materialName;
    std::vector<std::string> furtherMaterialNames;
    Vec2 tiling{1, 1};
    mutable std::optional<std::vector<Slot>> slots;
    std::uint32_t changes = 0;
    /// Its place among the enabled renderers.
    std::optional<std::size_t> place;
};
