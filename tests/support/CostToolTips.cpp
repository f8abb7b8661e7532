/*
 * Taps the costs of a menu one after another and checks that the tooltip each tap opens covers
 * none of the menu's words or buttons. ExpectWholeAtEverySize runs the whole round for a size,
 * InSight lists what must stay visible, and the tooltip's body and tail are compared with each
 * item of that list.
 */
#include <fmt/format.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Overlap.h"
#include "engine/widgets/Widget.h"
#include "game/ui/tooltips/ToolTipBase.h"
#include "game/ui/tooltips/ToolTipHook.h"
#include "tests/support/Journey.h"
#include "tools/drive/Unfinished.h"

namespace {

Rect RectOf(const SceneObject& object) {
    const Widget* widget = object.Get<Widget>();
    return widget ? widget->WorldRect() : Rect();
}

bool Contains(const Rect& outer, const Rect& inner) {
    // Edges may coincide, so a rectangle contains itself.
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

/// What of the menu a tooltip must leave in sight: each word shown, and each thing that takes a tap but the cost the
/// player pressed, the window itself and what catches the taps behind the bubble.
std::vector<std::pair<const SceneObject*, std::string>> InSight(const SceneObject& menu, const SceneObject& toolTip,
                                                                const SceneObject& pressed, const Rect& bubble) {
    std::vector<std::pair<const SceneObject*, std::string>> kept;
    // Words inside the pressed cost count as well; only its own collider is left out below.
    for (const Label* label : menu.GetAllInChildren<Label>()) {
        if (!label->Object()->IsInside(&toolTip) && !label->VisibleText().empty()) {
            kept.emplace_back(label->Object(), fmt::format("\"{}\"", label->VisibleText()));
        }
    }
    for (const BoxCollider* collider : menu.GetAllInChildren<BoxCollider>()) {
        const SceneObject* button = collider->Object();
        // A collider that holds the whole bubble is taken for a backdrop. With a bubble from 100
        // to 300 on both axes, one from 0 to 800 is left out, while one from 250 to 400 stays in
        // the list.
        if (collider->IsEnabled() && button != &pressed && button != &menu && !button->IsInside(&toolTip) &&
            button->Get<Widget>() && !Contains(RectOf(*button), bubble)) {
            kept.emplace_back(button, fmt::format("the button {}", button->Name()));
        }
    }
    return kept;
}

}  // namespace

void Journey::ExpectEachCostsToolTipClearOfTheMenu(const std::string& menu, const std::string& costs, int atLeast) {
    ExpectWholeAtEverySize(menu, [&](const std::string& size) {
        int shown = 0;
        const std::vector<SceneObject*> entries = game.Object(menu + "/" + costs).Children();
        for (std::size_t index = 0; index < entries.size(); ++index) {
            SceneObject* entry = entries[index];
            const auto* hook = entry->IsActiveInScene() && !entry->Name().starts_with("Sample")
                                   ? entry->GetInChildren<ToolTipHook>()
                                   : nullptr;
            if (!hook) {
                continue;
            }
            game.Tap(hook->Object());
            game.Wait(0.3);
            // A price in coins or gems has nothing to tell.
            const ToolTipBase* toolTip = ToolTipHook::CurrentTooltip();
            if (!toolTip) {
                continue;
            }
            // Body and tail are measured apart, so the room beside the tail may lie over the menu.
            const Rect bubble = RectOf(*toolTip->Object()->FindChild("Body"));
            const Rect tail = RectOf(*toolTip->Object()->FindChild("Tail"));
            // A bubble without width could cover nothing and would let the checks below pass. The
            // assertion leaves the lambda, which ends the round for this size.
            ASSERT_GT(bubble.Size().x, 0) << size;
            for (const auto& [kept, what] : InSight(game.Object(menu), *toolTip->Object(), *hook->Object(), bubble)) {
                const Rect rect = RectOf(*kept);
                EXPECT_FALSE(OverlapsBy(bubble, rect, kLeastOverlap) || OverlapsBy(tail, rect, kLeastOverlap))
                    << menu << " at " << size << ": the tooltip of cost " << index + 1 << " covers " << what;
            }
            for (const Unfinished& found : FindUnfinished()) {
                ADD_FAILURE() << menu << " with a tooltip at " << size << ": " << found.Describe();
            }
            // Shots are numbered by tooltips shown, from 0, while the failure message above counts
            // all entries from 1, skipped ones included.
            KeepShot(fmt::format("{}-{}-{}", menu, size, shown));
            ++shown;
        }
        // Entries without a hook or a tooltip are passed over, so without this minimum a menu
        // whose tooltips never open would pass.
        EXPECT_GE(shown, atLeast) << menu << " at " << size;
    });
}
