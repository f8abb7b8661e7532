#pragma once

#include <string>

#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/ui/showcase/CarouselInfoMenu.h"

/// The pages that explain decorating.
class DecorShopInfoMenu : public CarouselInfoMenu {
public:
    static void Create() { CarouselInfoMenu::Create("UI/Menu/DecorShopInfoMenu", 0); }
};

/// Plays the decorating guide's video, after the warning that it plays on the video site.
class DecorShopInfoWatchButton : public Component {
public:
    void DeclareFields(Fields& fields) override;

    /// A text id whose text is the video's id.
    std::string youtubeIdToken;

private:
    void OnClick();
};

class ShopHelpButton : public Utils::SingletonBehaviour<ShopHelpButton> {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick() { DecorShopInfoMenu::Create(); }
};
