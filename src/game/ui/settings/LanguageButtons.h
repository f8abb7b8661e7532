#pragma once

#include <string>

#include "game/ui/menus/MenuElement.h"

class Label;
class Sprite;

/// Chooses one language. It hides itself when the game lacks that, and takes no taps while it is the current one.
class LanguageButton : public Component {
public:
    void OnClick();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }

private:
    void Refresh();

    std::string selectedSprite;
    std::string unselectedSprite;
    std::string langKey;
};

/// Names the current language, and leads from its menu to the list of languages.
class ShowLanguageMenuButton : public MenuElement {
public:
    void OnClick();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override { Refresh(); }

private:
    void Refresh();

    Ref<Label> nameLabel;
    Ref<Sprite> nameSprite;
};
