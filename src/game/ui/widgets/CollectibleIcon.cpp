/*
 * Puts a named sprite on an icon, after checking that the atlas has it.
 */
#include "game/ui/widgets/CollectibleIcon.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Sprite.h"

void CollectibleIcon::DeclareFields(Fields& fields) {
    fields.Add("iconSprite", sprite);
}

void CollectibleIcon::SetSpriteName(std::string_view name) {
    if (!sprite) {
        // Looked up on first use and then kept, inactive children included.
        sprite = Object()->GetInChildren<Sprite>(Inactive::Include);
    }
    const bool isKnown = Atlas::Has(name);
    // An empty name is a valid way to blank the icon, so it is not logged.
    if (!isKnown && !name.empty()) {
        Log::Failure("There is no sprite \"{}\"", name);
    }
    if (sprite) {
        sprite->SetSpriteName(isKnown ? std::string(name) : "");
    }
}
