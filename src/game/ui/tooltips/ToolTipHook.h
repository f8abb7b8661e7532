#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/ui/tooltips/ToolTipBase.h"

/// Shows a tooltip when its object is tapped. There is only ever one in the whole interface.
class ToolTipHook : public Component {
public:
    /// The one on screen, or null.
    static ToolTipBase* CurrentTooltip();

    virtual void OnClick();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;

protected:
    /// Null for none.
    virtual ToolTipBase* CreateToolTip() = 0;
    /// Puts it at the anchor, at the size its template has.
    virtual void Transform(ToolTipBase& toolTip);

    /// The template's T, as a child of this hook. A missing template is logged, and gives null.
    template <class T>
    T* CreateFromTemplate(std::string_view path) {
        SceneObject* made = CreateObject(path);
        return made ? made->Get<T>() : nullptr;
    }
    /// For setters, which are called whether or not the entry is shown.
    template <class T>
    static T* FindHook(const SceneObject* target) {
        return target ? target->GetInChildren<T>(Inactive::Include) : nullptr;
    }
    Vec3 Anchor() const;

private:
    SceneObject* CreateObject(std::string_view path);

    /// Where the tooltip stands, as its parent lays it out; without it, on top of the hook's widgets.
    std::optional<Vec3> anchor;
};

/// Shows a plain text, unless that is empty.
class TextToolTipHook : public ToolTipHook {
public:
    /// Gives the text to the hook on or under the target, if there is one.
    static void SetItem(SceneObject* target, std::string_view text);
    void DeclareFields(Fields& fields) override;

protected:
    ToolTipBase* CreateToolTip() override;
    void Transform(ToolTipBase& toolTip) override;

private:
    std::string toolTipText;
};
