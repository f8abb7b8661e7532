#pragma once

#include <string>

#include "engine/scene/Component.h"

class ItemDescription;
class Label;
class Sprite;

/// One piece of a collection, which the player has or has not found.
class CollectibleEntry : public Component {
public:
    void SetItemDescription(ItemDescription& item);
    void SetLocked(bool locked);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    Ref<SceneObject> iconContainer;
    Ref<Label> nameLabel;
    Ref<SceneObject> lockIcon;
    Ref<Sprite> bgSprite;
    std::string bgSpriteUnlockedName = "item_container";
    std::string bgSpriteLockedName = "hud_xp_panel";
};
