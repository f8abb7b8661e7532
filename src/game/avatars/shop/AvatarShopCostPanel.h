#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Label;
class ShopItemDescription;

/// An item's price, in one layout for a single cost and another for several. Either may be absent.
class AvatarShopCostPanel : public Component {
public:
    void SetShopItemDescription(const ShopItemDescription& item);
    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> singleCostContainer;
    Ref<SceneObject> singleCostIconContainer;
    Ref<Label> singleCostLabel;
    Ref<SceneObject> costContainer;
    std::vector<Ref<SceneObject>> costIconContainers;
    std::vector<Ref<Label>> costLabels;
};
