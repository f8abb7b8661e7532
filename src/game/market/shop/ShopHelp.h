#pragma once

#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/ui/showcase/CarouselInfoMenu.h"

/// The pages that explain decorating.
class DecorShopInfoMenu : public CarouselInfoMenu {
public:
    static void Create() { CarouselInfoMenu::Create("UI/Menu/DecorShopInfoMenu", 0); }
};

// TODO(monetization): DecorShopInfoWatchButton on the last of those pages, with the video warning menu and player.

class ShopHelpButton : public Utils::SingletonBehaviour<ShopHelpButton> {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick() { DecorShopInfoMenu::Create(); }
};
