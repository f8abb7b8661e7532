/*
 * Presents a plot of land for sale: its highlight, its sign, and the objects standing on it.
 * SetExpansionItem() has to come before anything that reads the description, since it stores the
 * item, fits the area to its bounds and creates the objects. Two states are kept apart in the
 * scene objects themselves: an active signContainer means that the area takes input, and the
 * choice between signLocked and signUnlocked shows whether the requirements are met. Clicks lead
 * to the purchase menu or to an info badge. On purchase the obstacles and the area go, while the
 * objects of the added items are left alone.
 */
#include "game/world/expansions/ExpansionArea.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/text/Lettering.h"
#include "engine/widgets/Pointers.h"
#include "game/actors/animation/AnimationHelpers.h"
#include "game/foundation/components/OnClickProxy.h"
#include "game/items/kinds/PrefabItem.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/ui/widgets/WidgetDrivers.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/expansions/ExpansionDescription.h"
#include "game/world/expansions/ExpansionItem.h"
#include "game/world/expansions/menus/ExpansionInfoPanel.h"
#include "game/world/expansions/menus/ExpansionMenu.h"
#include "game/world/ground/GameGround.h"
#include "game/world/layouts/LayoutManager.h"

namespace {

constexpr float kAreaHeight = 0.1f;
constexpr std::string_view kBadgeTemplate = "UI/ExpansionMenu/ExpansionInfoIndicator";
constexpr std::string_view kClearingClip = "expansion_spikes_unlock";

// A building leaves the map before its clip starts, so it no longer counts there while the
// animation plays. Its object is destroyed when the clip ends; anything without that clip, or
// without a Building at all, is destroyed at once.
void ClearObstacle(SceneObject& obstacle) {
    auto* building = obstacle.Get<Building>();
    if (building) {
        building->RemoveFromMap(true);
    }
    if (building && building->HasContentAnimation(kClearingClip)) {
        building->PlayContentAnimation(kClearingClip);
        obstacle.Add<DestroyOnAnimationFinish>();
    } else {
        Destroy(&obstacle);
    }
}

}  // namespace

void ExpansionArea::DeclareFields(Fields& fields) {
    fields.Add("rectangle", rectangle);
    fields.Add("indicator", indicator);
    fields.Add("signContainer", signContainer);
    fields.Add("signLocked", signLocked);
    fields.Add("signUnlocked", signUnlocked);
    fields.Add("levelLabels", levelLabels);
    fields.Operation("OnPointerEnter", &ExpansionArea::OnPointerEnter);
    fields.Operation("OnPointerExit", &ExpansionArea::OnPointerExit);
    fields.Operation("OnClick", &ExpansionArea::OnClick);
    fields.Operation("OnClickThrough", &ExpansionArea::OnClickThrough);
}

// signLocked is made active inside an inactive container. It is therefore the sign that Unlock()
// reveals, unless UnlockSign() has swapped it first.
void ExpansionArea::OnCreated() {
    signContainer->SetActive(false);
    signUnlocked->SetActive(false);
    signLocked->SetActive(true);
    SetIndicatorActive(false);
}

ExpansionDescription& ExpansionArea::GetExpansionDescription() const {
    return expansionItem->GetExpansionDescription();
}

// To be called once per area: each call appends obstacles and creates the objects anew.
void ExpansionArea::SetExpansionItem(ExpansionItem& item) {
    expansionItem = &item;
    const GridRect& bounds = GetExpansionDescription().bounds;
    const Vec3 size(bounds.width, 1, bounds.height);
    // The grid's y becomes the world's z, and half the size moves the object from the corner to
    // the middle. Bounds at (10, 20) measuring 8 by 6 give (10, 0.1, 20) + (4, 0, 3) = (14, 0.1,
    // 23).
    Object()->SetPosition(Vec3(bounds.x, kAreaHeight, bounds.y) + Vec3(size.x, 0, size.z) / 2.0f);
    indicator->SetLocalScale(size);
    rectangle->SetLocalScale(size);

    const std::optional<int> level = GetExpansionDescription().RequiredLevel();
    for (Lettering* label : levelLabels) {
        // Without a level requirement the text is blanked, so nothing from the template remains.
        label->SetPlainText(level ? std::to_string(*level) : "");
    }

    for (Item::BaseItem* obstacle : item.ContainedItemsToRemove()) {
        // Can store null for an item that has no object; OnPurchasedByPlayer() skips those.
        containedItemsToRemove.emplace_back(CreateItemBehaviour(*obstacle));
    }
    for (Item::BaseItem* gift : item.ContainedItemsToAdd()) {
        const SceneObject* shown = CreateItemBehaviour(*gift);
        if (const BoxCollider* collider = shown ? shown->GetInChildren<BoxCollider>() : nullptr) {
            // The collider of an added item would otherwise take the mouse events meant for the
            // land, so they are forwarded to the area. Only the first box collider found gets a
            // proxy.
            collider->Object()->Add<MouseEventProxy>()->SetTarget(Object());
        }
    }
}

// Buildings are placed in the active layout. An item that is neither a building nor a prefab gets
// no object, and callers must handle the null.
SceneObject* ExpansionArea::CreateItemBehaviour(Item::BaseItem& item) {
    if (auto* building = As<Item::BuildingItem>(&item)) {
        return building->CreateBuildingOnMap(false, LayoutManager::Instance()->ActiveLayoutId())->Object();
    }
    if (auto* scenery = As<Item::PrefabItem>(&item)) {
        return scenery->CreatePrefabItemBehaviour(nullptr)->Object();
    }
    return nullptr;
}

// The container's own active flag is the only record of the lock. SignContainer() hands that
// object out, so deactivating it elsewhere locks the area again.
bool ExpansionArea::IsLocked() const {
    return !signContainer->IsActiveSelf();
}

void ExpansionArea::Unlock() {
    signContainer->SetActive(true);
}

// Independent of Unlock(): the signs can be swapped while the container is still hidden, and the
// right one is then there when it appears.
void ExpansionArea::UnlockSign() {
    signLocked->SetActive(false);
    signUnlocked->SetActive(true);
    if (auto* animation = signContainer->Get<ClipPlayer>(); animation && GetExpansionDescription().animateSign) {
        animation->Play();
    }
}

void ExpansionArea::SetIndicatorActive(bool active) {
    indicator->SetActive(active);
}

void ExpansionArea::OnPurchasedByPlayer() {
    for (SceneObject* obstacle : containedItemsToRemove) {
        if (obstacle) {
            ClearObstacle(*obstacle);
        }
    }
    Destroy(Object());
}

void ExpansionArea::OnPointerEnter() {
    // Nothing may be hit at the pointer for the highlight to come on. Leaving needs no such test,
    // since switching it off is right whatever lies on top.
    if (!IsLocked() && GameGround::Instance()->IsPlaying() && !Pointers::HitTest(Input::PointerPosition())) {
        SetIndicatorActive(true);
    }
}

void ExpansionArea::OnPointerExit() {
    if (!IsLocked() && GameGround::Instance()->IsPlaying()) {
        SetIndicatorActive(false);
    }
}

void ExpansionArea::OnClick() {
    if (IsLocked()) {
        return;
    }
    // Checked afresh on each click instead of being read from the sign.
    if (GetExpansionDescription().AreUnlockRequirementsSatisfied()) {
        Menus::expansionMenu->ShowExpansion(*this);
    } else if (!infoBadge) {
        // Remembered so that further clicks do not stack a second badge on the first.
        infoBadge = IngameBadgeIconManager::CreateIngameBadgeIcon(kBadgeTemplate, Object());
        infoBadge->GetInChildren<ExpansionInfoPanel>()->SetExpansionDescription(GetExpansionDescription());
    }
}

// A click on locked land stays unprocessed, which leaves it to others.
void ExpansionArea::OnClickThrough(OnClickResult* result) {
    if (!IsLocked()) {
        OnClick();
        result->processed = true;
    }
}
