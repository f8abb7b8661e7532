/*
 * Switches a tab between its selected and unselected looks, and keeps one click lock that all tabs
 * share for the current run.
 */
#include "game/ui/menus/MenuTab.h"

#include <optional>

#include "engine/base/PerRun.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

struct ClickLock {
    std::optional<std::int64_t> frame;
};

}  // namespace

void MenuTab::DeclareFields(Fields& fields) {
    fields.Add("categoryLabel", categoryLabel);
    fields.Add("categoryName", categoryName);
    fields.Add("selectedBg", selectedBg);
    fields.Add("unselectedBg", unselectedBg);
}

bool MenuTab::IsClickLocked() {
    // An empty lock equals no frame number, and a set one lapses by itself as soon as the number
    // moves on.
    return PerRun<ClickLock>().frame == Frame::Number();
}

void MenuTab::LockClick() {
    PerRun<ClickLock>().frame = Frame::Number();
}

void MenuTab::OnEnabled() {
    // Enabling any tab releases the shared lock, even within the frame that set it.
    PerRun<ClickLock>().frame.reset();
}

void MenuTab::SetSelected(bool selected) {
    // The collider is what takes taps, so it is off exactly while the tab is selected. A tab
    // without one just changes its look.
    if (BoxCollider* collider = Object()->Get<BoxCollider>()) {
        collider->SetEnabled(!selected);
    }
    MenuUtils::SetActive(selectedBg, selected);
    MenuUtils::SetActive(unselectedBg, !selected);
    OnSelected(selected);
}
