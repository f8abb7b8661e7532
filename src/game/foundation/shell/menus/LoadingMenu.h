#pragma once

#include <string>

#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class Label;

/// Covers the screen while the game waits for the server.
class LoadingMenu : public MenuElement {
public:
    void Show(const std::string& loadingText);
    void Hide();

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> textLabel;
};

namespace Menus {
inline constexpr Resident<LoadingMenu> loadingMenu{"LoadingMenu"};
}
