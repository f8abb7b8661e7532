#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;

/// The base of tabs. A selected one takes no taps.
class MenuTab : public Component {
public:
    /// From a tap on any tab until the next frame.
    static bool IsClickLocked();
    static void LockClick();

    void SetSelected(bool selected);
    virtual bool IsVisible() const { return true; }

    /// Also the id of the tab's text.
    const std::string& CategoryName() const { return categoryName; }
    void SetCategoryName(std::string name) { categoryName = std::move(name); }
    Label* CategoryLabel() const { return categoryLabel; }
    void SetCategoryLabel(Ref<Label> label) { categoryLabel = label; }

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override { SetSelected(false); }

protected:
    virtual void OnSelected(bool /*selected*/) {}

private:
    /// Shows the name of whichever tab is selected.
    Ref<Label> categoryLabel;
    std::string categoryName;
    Ref<SceneObject> selectedBg;
    Ref<SceneObject> unselectedBg;
};
