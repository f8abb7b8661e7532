/*
 * Carries out single changes on a puppet: switching a body part on or off, hanging an attachment
 * on it, copying shapes and materials into it, or setting a texture. Each Apply works on the body
 * part that it is handed; only PrefabAvatarPart also uses BodyParts, to move other body parts onto
 * anchors.
 */
#include "game/avatars/parts/AvatarPart.h"

#include "engine/render/FigurePart.h"
#include "engine/scene/SceneObject.h"
#include "game/avatars/BodyParts.h"
#include "game/avatars/parts/AvatarPartDescription.h"
#include "game/foundation/assets/SceneObjectDatabase.h"

namespace {

// Marks what PrefabAvatarPart has hung up, so that the next one can find and remove it.
constexpr std::string_view kAttachmentName = "attachment";

/// Direct children come before anything deeper.
SceneObject* FindAnchor(const SceneObject& parent, const std::string& name) {
    if (SceneObject* child = parent.FindChild(name)) {
        return child;
    }
    for (const SceneObject* child : parent.ChildList()) {
        if (SceneObject* found = FindAnchor(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Anchor and target can have different parents, so the pose is not copied from local values.
// Without an anchor the target returns to zero under its own parent, which undoes an earlier
// offset.
void MoveToAnchor(SceneObject& target, const SceneObject* anchor) {
    if (anchor) {
        target.SetPosition(anchor->Position());
        target.SetRotation(anchor->Rotation());
    } else {
        target.SetLocalPosition(Vec3());
        target.SetLocalEuler(Vec3());
    }
}

const FigurePart* FindSourcePart(const SceneObject& source, const std::string& mesh) {
    // A template lies outside the scene, so nothing in it is active.
    const SceneObject* child = mesh.empty() ? nullptr : source.FindChild(mesh);
    const FigurePart* named = child ? child->GetInChildren<FigurePart>(Inactive::Include) : nullptr;
    // Also reached when mesh is empty or names no child with a FigurePart.
    return named ? named : source.GetInChildren<FigurePart>(Inactive::Include);
}

}  // namespace

void HideAvatarPart::Apply(SceneObject& bodyPart, BodyParts&) const {
    bodyPart.SetActive(false);
}

void ShowAvatarPart::Apply(SceneObject& bodyPart, BodyParts&) const {
    bodyPart.SetActive(true);
}

void PrefabAvatarPart::Apply(SceneObject& bodyPart, BodyParts& bodyParts) const {
    for (SceneObject* child : bodyPart.Children()) {
        if (child->Name() == kAttachmentName) {
            // Destroyed at once, so that FindAnchor below cannot come upon an anchor of the old
            // attachment.
            DestroyNow(child);
        }
    }
    if (!prefab.empty()) {
        if (SceneObject* attachment = SceneObjectDatabase::Instance()->InstantiateSceneObject(prefab, &bodyPart)) {
            attachment->SetName(kAttachmentName);
        }
    }
    // Has to follow the instantiation, as the anchors come with the attachment. Body parts that
    // this puppet lacks are skipped.
    for (const PrefabAvatarPartOffsetDescription* offset : offsets) {
        if (SceneObject* target = bodyParts.GetBodyPart(offset->bodyPartName)) {
            MoveToAnchor(*target, offset->anchorName.empty() ? nullptr : FindAnchor(bodyPart, offset->anchorName));
        }
    }
}

void SkinnedMeshAvatarPart::Apply(SceneObject& bodyPart, BodyParts&) const {
    FigurePart* target = bodyPart.GetInChildren<FigurePart>();
    if (!target) {
        return;
    }
    // Only an empty prefab stops the drawing. If the template is not found, the shapes stay as
    // they were.
    target->SetEnabled(!prefab.empty());
    const SceneObject* model = prefab.empty() ? nullptr : SceneObjectDatabase::Instance()->GetSceneObject(prefab);
    if (const FigurePart* source = model ? FindSourcePart(*model, mesh) : nullptr) {
        target->CopyShapesFrom(*source);
        target->SetSharedMaterials(source->SharedMaterials());
    }
}

void TextureAvatarPart::Apply(SceneObject& bodyPart, BodyParts&) const {
    Renderer* renderer = bodyPart.GetInChildren<Renderer>();
    Material* material = renderer ? renderer->OwnMaterial(materialIndex) : nullptr;
    if (!material || !material->HasProperty(textureId)) {
        return;
    }
    const Texture* current = material->GetTexture(textureId);
    // Comparing names saves a load when the texture is already in place.
    if (!current || current->Name() != texture) {
        material->SetTexture(textureId, Texture::Load(texture));
    }
    if (!applyToAllRenderers) {
        return;
    }
    for (Renderer* other : bodyPart.GetAllInChildren<Renderer>()) {
        // Renderers with too few materials are passed over: with materialIndex 1 and a single
        // material, 1 < 1 fails.
        if (materialIndex < other->MaterialCount()) {
            other->SetSharedMaterial(material, materialIndex);
        }
    }
}
