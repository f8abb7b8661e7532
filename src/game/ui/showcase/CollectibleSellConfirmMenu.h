#pragma once

#include "game/ui/dialogs/ConfirmMenu.h"

class ItemDescription;

/// Asks before something that is hard to come by is put on sale.
class CollectibleSellConfirmMenu : public ConfirmMenu {
public:
    static constexpr const char* kTemplatePath = "UI/Menu/CollectibleSellConfirmMenu";

    static CollectibleSellConfirmMenu* Create(ItemDescription& ingredient, Answer answer);

    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> iconContainer;
};
