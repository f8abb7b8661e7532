#pragma once

#include <functional>

#include "game/ui/menus/MenuElement.h"

class Label;
class LayoutMenu;
class LayoutSlot;
class Picture;

/// One of the two layouts in the copy confirmation, with its stored picture.
class LayoutCopyConfirmEntry : public MenuElement {
public:
    void SetLayoutSlot(const LayoutSlot& layoutSlot);
    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> nameLabel;
    Ref<Picture> screenshotTexture;
    Ref<SceneObject> invalidIcon;
};

/// Asks before one layout is copied over another.
class LayoutCopyConfirmMenu : public MenuElement {
public:
    static void Create(const LayoutSlot* from, const LayoutSlot* to, std::function<void()> confirmed);
    void Show(const LayoutSlot* from, const LayoutSlot* to, std::function<void()> confirmed);
    void DeclareFields(Fields& fields) override;

private:
    void OnYesButtonClick();

    Ref<LayoutCopyConfirmEntry> fromEntry;
    Ref<LayoutCopyConfirmEntry> toEntry;
    std::function<void()> onConfirm;
};

/// Names a key building that a layout lacks, and offers to edit that layout.
class LayoutInvalidMenu : public MenuElement {
public:
    static constexpr int MAX_INVALID_KEY_BUILDING_COUNT = 2;

    /// False, and nothing is shown, when it lacks none.
    static bool TryCreate(int layoutId, LayoutMenu* layoutMenu);
    void DeclareFields(Fields& fields) override;

private:
    void OnEditButtonClick();

    Ref<Label> descriptionLabel;
    int layoutId = 0;
    Ref<LayoutMenu> layoutMenu;
};
