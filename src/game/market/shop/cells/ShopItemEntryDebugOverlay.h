#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Handles.h"

class Label;
class SceneObject;
class ShopItemDescription;

/// Writes an item's level and the dates of its time window over a cell, for whoever checks the shop's calendar.
class ShopItemEntryDebugOverlay : public Managed {
public:
    static constexpr const char* kTemplate = "UI/AvatarCustomizationMenu/AvatarItemShopEntryDebugOverlay";

    explicit ShopItemEntryDebugOverlay(SceneObject* container) : container(container) {}

    /// The label is made the first time.
    void Show(const ShopItemDescription& item);
    static std::string GetText(const ShopItemDescription& item, DateTime now);

private:
    Ref<SceneObject> container;
    Ref<Label> label;
};
