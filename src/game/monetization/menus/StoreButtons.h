#pragma once

#include "game/items/ResourceType.h"
#include "game/ui/menus/MenuElement.h"

/// The plus on a counter of the HUD.
class AddResourceButton : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();

    ResourceType resourceType = ResourceType::None;
};

/// Leads from a shortage to the store. The shortage stays the source of what is bought there.
class BuyResourcesButton : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();

    ResourceType resourceType = ResourceType::None;
};
