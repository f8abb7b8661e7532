#include "game/avatars/PuppetUtils.h"

#include "engine/render/FigurePart.h"
#include "engine/templates/Template.h"

namespace PuppetUtils {

SceneObject* Create(const Template& puppet, SceneObject* parent) {
    return Instantiate(puppet, parent);
}

void ApplyAvatarItems(BodyParts*, const AvatarItems&) {
    // TODO(avatars): apply the items' parts and modifiers.
}

void ApplyAvatarItem(AvatarItemDescription*, BodyParts*, AvatarItems&, OutfitType, Gender) {
    // TODO(avatars): replace the items that clash, and apply the parts that this touches.
}

void SetBodySize(SceneObject* puppet, int size) {
    for (FigurePart* part : puppet->GetAllInChildren<FigurePart>()) {
        if (part->HasBodySize()) {
            part->SetBodySize(static_cast<float>(size));
        }
    }
}

}  // namespace PuppetUtils
