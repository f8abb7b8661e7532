/*
 * Puts the prize tent into the world and keeps its look, its click and its badge in step with
 * whether it is unlocked. The item component checks the requirements and adds a local or a
 * visiting behaviour to the scene object, which takes its look from that component. The local tent
 * registers itself as the shown one and, while locked, checks again at each level update. The
 * badge is a separate component that counts unseen offers and refreshes itself when the tent's
 * menu closes or the level changes.
 */
#include "game/promotions/tent/PrizeTentBuilding.h"

#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementContext.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/promotions/tent/PrizeTentItem.h"
#include "game/promotions/tent/menus/PrizeTentMenus.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/world/buildings/Building.h"

namespace {

// Holds the one registered local tent. OnStarted() sets it and OnDestroyed() clears it.
Ref<PrizeTentBuildingLocal>& ShownTent() {
    return PerRun<Ref<PrizeTentBuildingLocal>>();
}

}  // namespace

void PrizeTentBuildingDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Attribute("lockedPrefab", lockedPrefab);
    fields.Child("requirements", requirements);
}

Ptr<Item::ItemComponent> PrizeTentBuildingDescription::CreateComponent() {
    return Make<PrizeTentBuildingComponent>(this);
}

PrizeTentBuildingDescription* PrizeTentBuildingComponent::GetPrizeTentBuildingDescription() const {
    return static_cast<PrizeTentBuildingDescription*>(description.Get());
}

bool PrizeTentBuildingComponent::IsUnlocked() const {
    const Requirements::RequirementGroup* requirements = GetPrizeTentBuildingDescription()->requirements;
    if (!requirements) {
        return true;
    }
    // The context is built from the viewed player, so on a friend's world the friend's progress
    // decides the look.
    const auto context = Make<Requirements::RequirementContext>(MainController::GetCurrentlyViewedPlayer());
    return requirements->IsSatisfied(context);
}

// An empty string stands for the building's ordinary look, and RefreshBuilding() relies on that.
std::string PrizeTentBuildingComponent::ChooseLook() const {
    return IsUnlocked() ? "" : GetPrizeTentBuildingDescription()->lockedPrefab;
}

Component* PrizeTentBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    // The cast gives both branches a common type, since the two sibling pointers do not convert to
    // each other.
    PrizeTentBuilding* tent = IsOnOwnWorld() ? static_cast<PrizeTentBuilding*>(object->Add<PrizeTentBuildingLocal>())
                                             : object->Add<PrizeTentBuildingVisit>();
    // Has to be set before the behaviour starts, because RefreshBuilding() and IsUnlocked() use it
    // without a null check.
    tent->prizeTentBuildingComponent = this;
    return tent;
}

PrizeTentBuildingDescription* PrizeTentBuilding::prizeTentBuildingDescription() const {
    return prizeTentBuildingComponent->GetPrizeTentBuildingDescription();
}

void PrizeTentBuilding::OnStarted() {
    RefreshBuilding();
}

bool PrizeTentBuilding::IsUnlocked() const {
    return prizeTentBuildingComponent->IsUnlocked();
}

void PrizeTentBuilding::RefreshBuilding() {
    const std::string locked = prizeTentBuildingComponent->ChooseLook();
    // With no locked look to apply, the building goes back to choosing its own prefab, which is
    // also how the tent changes on unlocking.
    if (locked.empty()) {
        GetBuilding()->RefreshBuildingPrefab();
    } else {
        GetBuilding()->SetBuildingPrefab(locked);
    }
}

PrizeTentBuildingLocal* PrizeTentBuildingLocal::Instance() {
    const Ref<PrizeTentBuildingLocal>& shown = ShownTent();
    return shown ? shown.Get() : nullptr;
}

void PrizeTentBuildingLocal::OnStarted() {
    // When LoadOnStart() declines, the tent is neither registered nor given a badge or a
    // subscription.
    if (!LoadOnStart()) {
        return;
    }
    ShownTent() = this;
    RefreshBuilding();
    // An unlocked tent gets its badge at once; a locked one waits for a level update, and
    // OnLevelUpdated() adds the badge then.
    if (IsUnlocked()) {
        AddBadge();
    } else if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LevelUpdated.Subscribe(this, &PrizeTentBuildingLocal::OnLevelUpdated);
    }
}

void PrizeTentBuildingLocal::OnDestroyed() {
    // Clears the entry just when it is this tent's own, so that a tent registered since then is
    // kept.
    if (Instance() == this) {
        ShownTent() = nullptr;
    }
    if (MainController::Instance()) {
        if (LocalPlayer* player = MainController::GetLocalPlayer()) {
            player->LevelUpdated.UnsubscribeAll(this);
        }
    }
}

void PrizeTentBuildingLocal::OnLevelUpdated() {
    if (!IsUnlocked()) {
        return;
    }
    // Once unlocked, the tent stops listening, so the look and the badge are changed a single
    // time.
    MainController::GetLocalPlayer()->LevelUpdated.UnsubscribeAll(this);
    RefreshBuilding();
    AddBadge();
}

void PrizeTentBuildingLocal::AddBadge() {
    // An existing badge is kept, so a second call does not put another one over the tent.
    if (!indicatorGameobject) {
        indicatorGameobject = IngameBadgeIconManager::CreateIngameBadgeIcon(INDICATOR_TEMPLATE, Object());
    }
}

bool PrizeTentBuildingLocal::ProcessClick() {
    if (IsUnlocked()) {
        Menus::prizeTentMenu->Show();
    } else {
        PrizeTentLockedMenu::Create(this);
    }
    // The click counts as handled in both cases, locked or not.
    return true;
}

void PrizeTentBuildingIndicator::DeclareFields(Fields& fields) {
    fields.Add("countLabel", countLabel);
    fields.Add("maxCount", maxCount);
    fields.Add("content", content);
}

// OnEnabled() returns early until isStarted is set, so the first real subscription and count are
// made from here. Later enabling goes through OnEnabled() directly.
void PrizeTentBuildingIndicator::OnStarted() {
    isStarted = true;
    OnEnabled();
}

void PrizeTentBuildingIndicator::OnEnabled() {
    if (!isStarted) {
        return;
    }
    // The menu may not exist yet; the badge then follows the level alone until it is next enabled.
    if (PrizeTentMenu* menu = Menus::prizeTentMenu.Get()) {
        menu->GetMenuBase()->disableEvent.Subscribe(this, &PrizeTentBuildingIndicator::Refresh);
    }
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LevelUpdated.Subscribe(this, &PrizeTentBuildingIndicator::Refresh);
    }
    Refresh();
}

// Mirrors OnEnabled(), so that turning the badge off and on does not pile up subscriptions.
void PrizeTentBuildingIndicator::OnDisabled() {
    if (PrizeTentMenu* menu = Menus::prizeTentMenu.Get()) {
        menu->GetMenuBase()->disableEvent.UnsubscribeAll(this);
    }
    if (MainController::Instance()) {
        if (LocalPlayer* player = MainController::GetLocalPlayer()) {
            player->LevelUpdated.UnsubscribeAll(this);
        }
    }
}

int PrizeTentBuildingIndicator::Count() {
    // The item is looked up on first use and kept; with none to be had the count is 0 and the
    // badge stays hidden.
    if (!prizeTentItem) {
        prizeTentItem = PrizeTentItem::FindOrAdd(MainController::GetLocalPlayer());
    }
    if (!prizeTentItem) {
        return 0;
    }
    int count = 0;
    for (const PrizeTentMysteryBoxDescription* offer : prizeTentItem->GetClaimableMysteryBoxesDescriptions(NowUtc())) {
        if (!prizeTentItem->IsMysteryBoxViewed(offer->MysteryBoxId())) {
            ++count;
            // Stops at the cap: with twelve unseen offers, a maxCount of 9 gives 9, while 0 gives
            // all twelve.
            if (maxCount >= 1 && count >= maxCount) {
                break;
            }
        }
    }
    return count;
}

void PrizeTentBuildingIndicator::Refresh() {
    const int count = Count();
    // A count of zero hides the content, and the label keeps its old text unseen.
    MenuUtils::SetActive(content, count > 0);
    if (count > 0 && countLabel) {
        countLabel->SetText(std::to_string(count));
    }
}
