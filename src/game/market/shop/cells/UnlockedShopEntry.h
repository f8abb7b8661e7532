#pragma once

#include "engine/base/Math.h"
#include "game/ui/menus/MenuElement.h"

class ClipPlayer;
class ShopItemDescription;

/// The part of a cell that hands its item to an editing mode.
class UnlockedShopEntry : public MenuElement {
public:
    virtual void SetShopItemDescription(ShopItemDescription* item);
    virtual void OnItemDragStart() = 0;
    virtual void OnItemDragEnd() = 0;

protected:
    Ptr<ShopItemDescription> shopItemDescription;
};

/// Tells a drag to the right, which takes the item into the world, from one that scrolls the list. See
/// UI/Shop/DragIcon.
class UnlockedShopEntryIcon : public MenuElement {
public:
    static constexpr float SCROLLING_START_Y_DISTANCE_INCH = 0.3f;
    static constexpr float DRAGOUT_X_DISTANCE_INCH = 0.2f;
    static constexpr float DEFAULT_DPI = 326;
    static constexpr float DRAG_OUT_INDICATOR_EFFECT_DELAY = 0.2f;
    static constexpr std::string_view DRAG_OUT_ANIMATION = "DragOutBounce";
    static constexpr std::string_view DRAG_OUT_CANCEL_ANIMATION = "DragOutCancel";

    static float GetPixelsInInches(float pixels);
    void SetDragOutIndicatorEffect(bool enable);
    /// For the rest of the current gesture.
    void SetDragScrollViewEnabled(bool enable);

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

private:
    void OnPress(bool down);
    void OnDrag();
    void DragOut();
    Task ShowIndicatorSoon();

    Ref<ClipPlayer> iconAnimation;
    Ref<UnlockedShopEntry> unlockedShopEntry;
    bool dragFinished = false;
    bool dragOutIndicatorEffectEnabled = false;
};
