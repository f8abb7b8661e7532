#pragma once

#include <optional>

#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/items/ItemCategory.h"

/// The HUD's way into the shop.
class BuildButton : public Utils::SingletonBehaviour<BuildButton> {
public:
    /// Where the next tap, and only that one, opens the shop.
    void SetDefaultCategory(std::optional<ItemCategory> category) { defaultCategory = category; }

    void DeclareFields(Fields& fields) override;

private:
    void OnClick();

    std::optional<ItemCategory> defaultCategory;
};
