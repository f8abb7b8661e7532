#pragma once

#include "game/ui/menus/MenuElement.h"

class Label;
class ResourcesBoxDescription;
class SupplyShedMenu;

/// A box on offer, which a tap orders.
class ResourcesBoxOrderEntry : public MenuElement {
public:
    /// `count` is how many of these the shed holds.
    void SetResourcesBoxDescription(SupplyShedMenu* menu, ResourcesBoxDescription* description, int count);
    ResourcesBoxDescription* GetResourcesBoxDescription() const { return resourcesBoxDescription; }
    void RefreshCount(int count);
    void OnClick();

    void DeclareFields(Fields& fields) override;

private:
    void RefreshCost();
    /// True when the player cannot pay, and has been told.
    bool TryShowBuyMissingCosts();
    void Order();

    Ref<SceneObject> iconContainer;
    Ref<Label> nameLabel;
    Ref<Label> durationLabel;
    Ref<Label> countLimitLabel;
    Ref<SceneObject> costContainer;
    Ref<SceneObject> costIconContainer;
    Ref<Label> costLabel;
    Ref<SceneObject> disabledCostContainer;
    Ref<SceneObject> enabledBackground;
    Ref<SceneObject> disabledBackground;

    Ptr<ResourcesBoxDescription> resourcesBoxDescription;
    Ref<SupplyShedMenu> supplyShedMenu;
    /// The shed may hold another of these.
    bool isEnabled = false;
};

/// The next box to come, with its level.
class ResourcesBoxLockedOrderEntry : public Component {
public:
    static constexpr const char* LOCALIZATION_UNLOCK_AT_LEVEL_KEY = "LockedUntilLevel";
    static constexpr const char* LOCALIZATION_LEVEL_KEY = "level";

    void SetResourcesBoxDescription(const ResourcesBoxDescription& description);

    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> iconContainer;
    Ref<Label> nameLabel;
    Ref<Label> levelRequirementLabel;
};
