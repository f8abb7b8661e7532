#pragma once

#include <vector>

#include "engine/scene/Component.h"

class ExpansionDescription;
class ExpansionItem;
class Lettering;
struct OnClickResult;
namespace Item {
class BaseItem;
}

/// Land for sale, with its sign and all that stands on it. It takes no taps until it is unlocked, which shows the sign;
/// whether that sign offers the land or names a level is a separate matter.
class ExpansionArea : public Component {
public:
    ExpansionItem* GetExpansionItem() const { return expansionItem; }
    ExpansionDescription& GetExpansionDescription() const;
    void SetExpansionItem(ExpansionItem& item);

    bool IsLocked() const;
    void Unlock();
    void UnlockSign();
    SceneObject* SignContainer() const { return signContainer; }
    void SetIndicatorActive(bool active);

    /// Clears the obstacles, and destroys the area.
    void OnPurchasedByPlayer();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

private:
    static SceneObject* CreateItemBehaviour(Item::BaseItem& item);

    void OnPointerEnter();
    void OnPointerExit();
    void OnClick();
    void OnClickThrough(OnClickResult* result);

    /// Both are one unit wide, and are stretched over the land: its look, and the highlight under the mouse.
    Ref<SceneObject> rectangle;
    Ref<SceneObject> indicator;
    Ref<SceneObject> signContainer;
    Ref<SceneObject> signLocked;
    Ref<SceneObject> signUnlocked;
    std::vector<Ref<Lettering>> levelLabels;

    Ptr<ExpansionItem> expansionItem;
    std::vector<Ref<SceneObject>> containedItemsToRemove;
    Ref<SceneObject> infoBadge;
};
