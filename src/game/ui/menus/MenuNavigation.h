#pragma once

#include <vector>

#include "engine/templates/OperationCall.h"
#include "game/ui/menus/MenuElement.h"

class Widget;

/// Goes back from its menu on a tap or the back key, except while the interface is loading.
class MenuBackButton : public MenuElement {
public:
    virtual void OnClick();
    void DeclareFields(Fields& fields) override;
    void OnFrame() override;

    /// Both come just before the menu is hidden.
    Event<> OnNavigateBack;

private:
    OperationCall onBack;
};

/// The cross in a menu's corner. While another menu stands in front of its own over the shade, it is not drawn, so that
/// the player sees one cross, the front one's, and never two side by side. Its menu's back key keeps working.
class MenuCross : public Component {
public:
    void SetCovered(bool covered);
    bool IsCovered() const { return !hidden.empty(); }

private:
    std::vector<Ref<Widget>> hidden;
};

/// Goes back from its menu on a tap, and may destroy it.
class MenuDestroyButton : public MenuElement {
public:
    virtual void OnClick();
    void DeclareFields(Fields& fields) override;

    Event<> OnNavigateBack;

private:
    bool destroyOnClose = false;
};

/// Destroys its menu when that is hidden. It belongs on every menu that is not resident.
class DestroyMenuOnDisable : public MenuElement {
public:
    void OnDisabled() override;
};

/// Lies behind a menu's content. A tap or a drag on it closes the menu, and goes on to the world.
class CloseMenuBackgroundLayer : public MenuElement {
public:
    virtual void OnClick();
    void OnDragStart();
    void DeclareFields(Fields& fields) override;
};

/// Runs an operation on a tap.
class MenuButtonNavigation : public Component {
public:
    void SetOnClick(OperationCall call) { onClick = std::move(call); }
    void OnClick() { onClick.Invoke(); }
    void DeclareFields(Fields& fields) override;

private:
    OperationCall onClick;
};

/// Runs an operation on a key, while its menu is the top one.
class MenuKeyboardNavigation : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnFrame() override;

private:
    Key key = Key::None;
    OperationCall onKeyPress;
};

/// Swallows taps, and tells of them.
class ClickInterceptor : public Component {
public:
    void OnClick() { ClickInterceptEvent.Fire(); }
    void DeclareFields(Fields& fields) override;

    Event<> ClickInterceptEvent;
};

/// Marks an object that is there to keep input from what lies behind it.
class UIInputLimiter : public Component {};
