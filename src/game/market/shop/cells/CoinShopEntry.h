#pragma once

#include "game/ui/menus/MenuElement.h"

class CoinPackDescription;
class Label;

/// A pack of coins that is sold for the game's own currencies.
class CoinShopEntry : public MenuElement {
public:
    void SetCoinPackDescription(CoinPackDescription* pack);

    void DeclareFields(Fields& fields) override;

private:
    void OnClick();
    void OnConfirmed();

    Ref<SceneObject> iconContainer;
    Ref<SceneObject> costIconContainer;
    Ref<Label> nameLabel;
    Ref<Label> descriptionLabel;
    Ref<Label> costLabel;
    Ptr<CoinPackDescription> coinPackDescription;
};
