/*
 * Tells the player that a storage is full and reports to analytics both the message and what the
 * player then does. Show keeps the storage, picks the content for one that can or cannot grow, and
 * fills the texts. The button handlers work on that kept storage, so Show must have run before
 * them. The upgrade itself is left to the InventoryUpgradeMenu on the same object.
 */
#include "game/items/menus/StorageAlert.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/items/menus/InventoryUpgradeMenu.h"
#include "game/items/menus/StorageLinks.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/quests/actions/BasicGameActions.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/ui/menus/MenuBase.h"

namespace Texts = Utils::LocalizationUtils;

namespace {

constexpr const char* kReportedName = "Storage Full";

}  // namespace

void StorageAlert::DeclareFields(Fields& fields) {
    fields.Add("title", title);
    fields.Add("label", label);
    fields.Add("gotoStorageLabel", gotoStorageLabel);
    fields.Add("upgradeableContent", upgradeableContent);
    fields.Add("notUpgradeableContent", notUpgradeableContent);
    fields.Operation("OnGoToStoreButtonClicked", &StorageAlert::OnGoToStoreButtonClicked);
    fields.Operation("OnCloseButtonClicked", &StorageAlert::OnCloseButtonClicked);
    fields.Operation("OnUpgradeButtonClicked", &StorageAlert::OnUpgradeButtonClicked);
}

void StorageAlert::Show(Item::IngredientStorage* fullStorage, MenuBase* prevMenu) {
    // Without a storage nothing is activated, and the one from an earlier call stays in place.
    if (!fullStorage) {
        return;
    }
    storage = fullStorage;
    GetMenuBase()->Activate();
    GetMenuBase()->SetPrevMenu(prevMenu);
    // This asks only whether a further level exists. SendInteraction asks for an eligible one
    // instead, so the upgrade content can be on screen while upgradePossible is reported as false.
    const bool canGrow = storage->GetNextUpgrade() != nullptr;
    upgradeableContent->SetActive(canGrow);
    notUpgradeableContent->SetActive(!canGrow);
    if (canGrow) {
        Object()->Get<InventoryUpgradeMenu>()->Show(storage, prevMenu);
    }

    const std::string name = Texts::Get(storage->description->Name());
    const auto setText = [&name](Label& target, const char* textId) {
        // The name is set again before each lookup, so no text relies on an earlier lookup having
        // left it in place.
        Texts::SetTempReplacementText(ID_STORAGE, name);
        target.SetText(Texts::Get(textId));
    };
    setText(*title, STORAGE_HEADER);
    setText(*label, STORAGE_SUBHEADER);
    setText(*gotoStorageLabel, GOTO_BUTTON);

    ZarvoAnalyticsEvent event(AnalyticsEventName::insufficientStorageMessage, storage->Owner());
    event.AddParam(AnalyticsEventParameter::storageName, storage->description->Name());
    storage->SendWithStorageLevels(event);
}

void StorageAlert::OnGoToStoreButtonClicked() {
    SendInteraction("goToStoreroom");
    GetMenuBase()->Deactivate();
    // The link is queued as a game action instead of being opened here, after this menu has been
    // deactivated.
    const auto link = Make<ToolTipOpenStorageMenu>(storage);
    GameActionQueue::Instance()->QueueAction(Make<OpenToolTipLinkGameActionDescription>(link));
}

void StorageAlert::OnUpgradeButtonClicked() {
    // Reporting comes before the purchase, so upgradePossible describes the storage as it was when
    // the player tapped.
    SendInteraction("increaseStorageSize");
    Object()->Get<InventoryUpgradeMenu>()->TryUpgrade();
}

void StorageAlert::SendInteraction(std::string_view action) const {
    ZarvoAnalyticsEvent event(AnalyticsEventName::uiInteraction, storage->Owner());
    event.AddParam(AnalyticsEventParameter::UIName, kReportedName);
    event.AddParam(AnalyticsEventParameter::UIType, kReportedName);
    event.AddParam(AnalyticsEventParameter::UIAction, std::string(action));
    event.AddParam(AnalyticsEventParameter::upgradePossible, storage->GetEligibleNextUpgrade() != nullptr);
    event.Send();
}

void StorageLimitMenu::Show(MenuBase* prevMenu) {
    // With a previous menu, that menu does the activating, so it knows what to come back to;
    // without one, this menu simply opens by itself.
    if (prevMenu) {
        prevMenu->ActivateNextMenu(GetMenuBase(), true);
    } else {
        GetMenuBase()->Activate();
    }
}
