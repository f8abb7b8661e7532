#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/tasks/Task.h"

class CostDescription;
class ItemDescription;
class Label;
class LayoutGrid;
class LootReward;
class SceneObject;
class ScrollView;
class Template;

/// What most menus need. A container is an object that holds nothing but an icon; UI/Kit/IconSlot also sizes it.
namespace MenuUtils {

/// Instantiates a template whose path may be wrong: then it is logged by name, and the result is null.
SceneObject* CreateFromTemplate(const Template& source, SceneObject* parent);
/// Removes the children at once, so that a layout or a search in the same frame no longer sees them.
void Clear(SceneObject* container);
/// For parts that a template may leave out.
void SetActive(SceneObject* object, bool active);
void SetText(Label* label, std::string_view text);

/// Takes null.
void SetUILayer(SceneObject* object);
void SetChildrenWidgetColors(SceneObject* object, Color color);
/// Once the panels have settled, has the object's meshes drawn `offset` places after the panel that it is in.
Task SyncRenderQueueFromUIPanel(Ref<SceneObject> object, int offset);

/// The tutorial's arrow, over the target and gone with it. At 0 degrees it points down.
SceneObject* CreateArrow(SceneObject* target, float rotation = 0, Vec3 offset = {});
SceneObject* CreateSpriteIcon(std::string_view spriteName, SceneObject* parent);
void SetIcon(SceneObject* container, std::string_view iconTemplate);

/// An amount with its icon, or else the cost in words.
void SetPrice(CostDescription* cost, SceneObject* iconContainer, Label* label);
/// The item's first cost, or "Free". Nothing for an item that cannot be bought.
void SetPrice(const ItemDescription* item, SceneObject* iconContainer, Label* label);
/// No reward empties both.
void SetLootReward(LootReward* reward, SceneObject* iconContainer, Label* label);

/// For a grid whose first cell lies on its origin.
void CenterGrid(LayoutGrid* grid);
void ResetCenteredScrollGrid(LayoutGrid* grid, ScrollView* scrollView, std::optional<Vec2> savedPosition = {});

}  // namespace MenuUtils
