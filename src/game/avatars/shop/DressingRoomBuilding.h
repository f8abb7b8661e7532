#pragma once

#include "game/ui/menus/MenuElement.h"
#include "game/world/buildings/BuildingComponentBehaviour.h"
#include "game/world/buildings/BuildingItemComponent.h"

class Label;

namespace Requirements {
class RequirementGroup;
}

/// <dressingRoomBuilding>. It goes before the <buildableBuilding> whose requirements lock it.
class DressingRoomBuildingDescription : public ItemComponentDescription {
public:
    Ptr<Item::ItemComponent> CreateComponent() override;
};

namespace Item {

class DressingRoomBuildingComponent : public BuildingItemComponent {
public:
    explicit DressingRoomBuildingComponent(DressingRoomBuildingDescription* description)
        : BuildingItemComponent(description) {}

    /// Nothing in a visited world.
    Component* CreateGameObjectComponent(SceneObject* object) override;
};

}  // namespace Item

/// The player's own dressing room: a tap opens the avatar shop.
class DressingRoomBuilding : public BuildingComponentBehaviour {
public:
    static constexpr const char* INDICATOR_PREFAB = "UI/AvatarCustomizationMenu/AvatarShopBuildingItemIndicator";

    bool IsLocked() const;
    bool ProcessClick() override;
    void OnStarted() override;
};

/// Says when the dressing room opens.
class DressingRoomLockedMenu : public MenuElement {
public:
    static constexpr const char* MENU_PREFAB = "UI/Menu/DressingRoomLockedMenu";
    static constexpr const char* ID_UNLOCK_AT_LEVEL = "LockedUntilLevel";
    static constexpr const char* ID_LEVEL = "level";

    static DressingRoomLockedMenu* Create(const Requirements::RequirementGroup* requirements);

    void Show(const Requirements::RequirementGroup* requirements);
    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> levelLabel;
};
