/*
 * Small helpers that fill menus with icons, texts, prices and rewards, and place grids and arrows.
 * Most of those that take a container or label accept null and skip that part, so callers can pass
 * optional fields as they are. The icon and price helpers empty the container before they put
 * something in, so they can be called again on the same widgets. Prices and layers rely on the
 * MainController, and prices need a local player.
 */
#include "game/ui/menus/MenuUtils.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/ItemDescription.h"
#include "game/items/costs/AmountCostDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/rewards/LootReward.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/menus/WidgetUtils.h"
#include "game/ui/widgets/CollectibleIcon.h"
#include "game/ui/widgets/UIFollow.h"

namespace MenuUtils {

namespace {

constexpr const char* kArrowTemplate = "UI/Tutorial/TutorialArrow";
constexpr const char* kArrowAnchor = "UIAnchorPoint";
constexpr const char* kSpriteIconTemplate = "UI/CollectibleIcon";

}  // namespace

SceneObject* CreateFromTemplate(const Template& source, SceneObject* parent) {
    SceneObject* made = Utils::SceneObjectUtils::InstantiateSceneObject(source, parent);
    if (!made) {
        Log::Failure("There is no template \"{}\"", source.Path());
    }
    return made;
}

// Destroys the children at once and not at the end of the frame, so that an icon created right
// afterwards never shares the container with the old one.
void Clear(SceneObject* container) {
    if (container) {
        Utils::SceneObjectUtils::DestroyAllChildrenImmediate(container);
    }
}

void SetActive(SceneObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void SetText(Label* label, std::string_view text) {
    if (label) {
        label->SetText(std::string(text));
    }
}

void SetUILayer(SceneObject* object) {
    if (object) {
        object->SetLayerOfTree(MainController::GetUILayer());
    }
}

void SetChildrenWidgetColors(SceneObject* object, Color color) {
    Utils::WidgetUtils::SetWidgetColor(object, color);
}

// Waits into the next frame and to its end before it reads the panel's queue. The object is held
// by Ref because it may be destroyed during the waits, in which case nothing happens.
Task SyncRenderQueueFromUIPanel(Ref<SceneObject> object, int offset) {
    co_await NextFrame();
    co_await EndOfFrame();
    const Panel* panel = object ? object->GetInParents<Panel>() : nullptr;
    if (!panel) {
        co_return;
    }
    for (Renderer* renderer : object->GetAllInChildren<Renderer>(Inactive::Include)) {
        for (Material* material : renderer->OwnMaterials()) {
            // The shader's queue is tested, not the material's, which an earlier call may have
            // changed. With a panel queue of 3000 and an offset of 5, opaque materials get 3005
            // and transparent ones 3006, so these draw after the opaque ones.
            const bool isTransparent = material->GetShader().renderQueue >= Panel::kFirstRenderQueue;
            material->SetRenderQueue(panel->StartingRenderQueue() + offset + (isTransparent ? 1 : 0));
        }
    }
}

SceneObject* CreateArrow(SceneObject* target, float rotation, Vec3 offset) {
    SceneObject* arrow = Menus::CreateIngameUI(kArrowTemplate, target, kArrowAnchor, true, offset);
    if (arrow) {
        if (auto* follow = arrow->Get<UIFollow>()) {
            follow->SetKeepsClear(false);
        }
        // Only the turn about z is replaced; x and y keep the values the arrow was created with.
        arrow->SetLocalEuler(Vec3(Vec2(arrow->LocalEuler()), rotation));
    }
    return arrow;
}

SceneObject* CreateSpriteIcon(std::string_view spriteName, SceneObject* parent) {
    SceneObject* icon = CreateFromTemplate(kSpriteIconTemplate, parent);
    if (icon) {
        icon->Get<CollectibleIcon>()->SetSpriteName(spriteName);
    }
    return icon;
}

void SetIcon(SceneObject* container, std::string_view iconTemplate) {
    Clear(container);
    // An empty template name just leaves the container cleared. If the template is not found, the
    // failure is logged and SetUILayer ignores the null.
    if (container && !iconTemplate.empty()) {
        SetUILayer(CreateFromTemplate(iconTemplate, container));
    }
}

void SetPrice(CostDescription* cost, SceneObject* iconContainer, Label* label) {
    Clear(iconContainer);
    LocalPlayer& player = *MainController::GetLocalPlayer();
    // A group of costs is first resolved to the one that applies to this player. A plain amount
    // shows its number and icon, any other cost its description without an icon, and no cost an
    // empty text.
    const CostDescription* actual = cost ? CostGroupDescription::GetActualCostDescription(cost, player) : nullptr;
    const auto* amountCost = As<AmountCostDescription>(actual);
    if (!amountCost) {
        SetText(label, actual ? actual->GetDescription(player) : "");
        return;
    }
    SetText(label, std::to_string(amountCost->amount));
    if (iconContainer) {
        amountCost->CreateIcon(iconContainer);
    }
}

void SetPrice(const ItemDescription* item, SceneObject* iconContainer, Label* label) {
    if (!item || !item->IsPurchasable()) {
        return;
    }
    if (item->IsFree(*MainController::GetLocalPlayer())) {
        SetText(label, Utils::LocalizationUtils::Get("Free"));
    } else {
        // Only the first of the item's costs is shown.
        SetPrice(item->Cost()->costs.at(0).Get(), iconContainer, label);
    }
}

// Without a reward both the container and the label end up empty, so this also serves to clear a
// slot.
void SetLootReward(LootReward* reward, SceneObject* iconContainer, Label* label) {
    Clear(iconContainer);
    SetText(label, reward ? std::to_string(reward->GetCount()) : "");
    if (reward && iconContainer) {
        reward->CreateIcon(iconContainer);
    }
}

void CenterGrid(LayoutGrid* grid) {
    Vec3 position = grid->Object()->LocalPosition();
    // Moves the grid left by half the distance between its first and last cells. Four cells of
    // width 100 give 100 * (1 - 4) / 2 = -150, which puts cells laid out from the grid's origin at
    // -150, -50, 50 and 150. A single cell gives 0.
    position.x = grid->CellWidth() * static_cast<float>(1 - grid->Object()->ChildCount()) / 2;
    grid->Object()->SetLocalPosition(position);
}

// The cells are laid out and centred first, because the overflow test and the scroll position
// depend on where they are. A row that is too wide returns to the saved position, while one that
// fits is reset.
void ResetCenteredScrollGrid(LayoutGrid* grid, ScrollView* scrollView, std::optional<Vec2> savedPosition) {
    grid->Reposition();
    CenterGrid(grid);
    if (scrollView->OverflowsHorizontally()) {
        Utils::WidgetUtils::RestoreScrollViewPosition(scrollView, savedPosition);
    } else {
        scrollView->ResetPosition();
        // Takes out the horizontal offset that is left after the reset, so that the centred row
        // stays in the middle.
        scrollView->MoveBy({-scrollView->ScrollPosition().x, 0});
    }
}

}  // namespace MenuUtils
