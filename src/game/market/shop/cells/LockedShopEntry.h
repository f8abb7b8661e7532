#pragma once

#include "game/ui/menus/MenuElement.h"

class Label;
class ShopItemDescription;

/// The part of a cell that says why its item cannot be had yet.
class LockedShopEntry : public MenuElement {
public:
    virtual void SetShopItemDescription(ShopItemDescription* item);
    ShopItemDescription* GetShopItemDescription() const { return shopItemDescription; }

    void DeclareFields(Fields& fields) override;

protected:
    // Both say whether they had anything to write.
    bool TrySetPlayerLevelRequirement();
    bool TrySetSpecificItemsRequirement();
    void SetLevelText(std::string_view textId, int level);

    Ref<SceneObject> lockIcon;
    Ref<Label> levelRequirementLabel;
    Ref<Label> specificItemsRequirementLabel;
    Ptr<ShopItemDescription> shopItemDescription;
};
