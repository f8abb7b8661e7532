/*
 * Clears debris from the player's own world in return for an optional cost, and grants optional
 * loot. A tap opens the remove menu, which calls back into RemovableBuilding::TryRemove. That has
 * the component settle payment, loot, journal and ownership first; only if this succeeds does the
 * behaviour show the rewards, take the building off the map and start the task that plays the
 * effects and destroys the object.
 */
#include "game/world/buildings/kinds/RemovableBuilding.h"

#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/Loots.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/server/journal/ValidationManager.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/menus/RemoveBuildingMenu.h"

namespace {

constexpr std::string_view kRemoveAnimation = "TreeDisappear";

}  // namespace

void RemovableBuildingDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Attribute("removeEffectPrefab", removeEffectPrefab);
    fields.Child("removeCost", removeCost);
    Lootable::DeclareField(fields, removeLootable, "removeLoot");
}

Ptr<Item::ItemComponent> RemovableBuildingDescription::CreateComponent() {
    return Make<Item::RemovableBuildingComponent>(this);
}

namespace Item {

RemovableBuildingDescription* RemovableBuildingComponent::GetRemovableBuildingDescription() const {
    return static_cast<RemovableBuildingDescription*>(description.Get());
}

bool RemovableBuildingComponent::TryRemove(LootRewards& rewards) {
    rewards.clear();
    LocalPlayer* owner = Owner();
    BaseItem* debris = GetItem();
    if (!owner || !owner->OwnsItem(debris)) {
        return false;
    }
    const RemovableBuildingDescription* removal = GetRemovableBuildingDescription();
    ZarvoAnalyticsEvent event(AnalyticsEventName::debrisRemove, owner);
    // Payment comes before everything that changes the world, so a failed deduction leaves the
    // debris owned and the rewards empty, and the event is not sent. A null cost skips the
    // deduction.
    if (removal->removeCost && !removal->removeCost->TryDeductFromPlayer(*owner, &event)) {
        return false;
    }
    if (const Ptr<Loots> loots = removal->removeLootable ? removal->removeLootable->CreateLoots() : nullptr) {
        rewards = loots->CreateRewardletRewards(*owner, &event);
    }
    ValidationManager::Instance()->RemoveBuilding(debris->Uid());
    owner->RemoveItem(debris);
    event.AddParam(AnalyticsEventParameter::debrisRemoved, debris->description->Name());
    event.Send();
    // Listeners run before the building leaves the map, since RemovableBuilding::TryRemove does
    // that after this call returns.
    RemovedEvent.Fire();
    return true;
}

Component* RemovableBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    if (!IsOnOwnWorld()) {
        return nullptr;
    }
    RemovableBuilding* behaviour = object->Add<RemovableBuilding>();
    behaviour->removableBuildingComponent = this;
    return behaviour;
}

}  // namespace Item

RemovableBuildingDescription* RemovableBuilding::GetRemovableBuildingDescription() const {
    return removableBuildingComponent->GetRemovableBuildingDescription();
}

bool RemovableBuilding::ProcessClick() {
    if (isVanishing || !GetBuilding()->IsOwnedByCurrentlyViewedPlayer()) {
        return false;
    }
    Menus::removeBuildingMenu->Show(this);
    return true;
}

bool RemovableBuilding::TryRemove() {
    LootRewards rewards;
    if (!removableBuildingComponent->TryRemove(rewards)) {
        return false;
    }
    // Set only after a successful removal: ProcessClick then refuses taps while the object lingers
    // for its animation, whereas a failed attempt leaves the debris clickable.
    isVanishing = true;
    Rewardlet::CreateFromRewards(rewards, Object(), false);
    GetBuilding()->RemoveFromMap(true);
    StartTask(ShowEffectsAndRemove());
    return true;
}

Task RemovableBuilding::ShowEffectsAndRemove() {
    const std::string& effect = GetRemovableBuildingDescription()->removeEffectPrefab;
    if (!effect.empty()) {
        GetBuilding()->CreateEffect(effect);
    }
    if (GetBuilding()->HasContentAnimation(kRemoveAnimation)) {
        GetBuilding()->PlayContentAnimation(kRemoveAnimation);
        // The object must outlive its animation, so destruction waits for it to stop. Content
        // without that animation is destroyed with no wait.
        co_await Until([this] { return !GetBuilding()->IsContentAnimationPlaying(kRemoveAnimation); });
    }
    Destroy(Object());
}
