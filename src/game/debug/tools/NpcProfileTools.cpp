/*
 * Lets a developer fill the player's serving orders by ingredient id, and swap a stored profile in
 * as the local player. The order menu holds the working list of orders, and the panel reads that
 * list to draw one entry per dish. A tapped entry changes its order directly and then has the
 * panel redraw. Show has to run first, since it fills the list from the player; OnConfirm then
 * picks a dish and OnAddIngredient places it. Loading a profile is separate: the tapped entry
 * parses its kept text, replaces the local player and loads the main scene.
 */
#include "game/debug/tools/NpcProfileTools.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/orders/restaurant/ServingOrderItem.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/server/records/LocalPlayerNode.h"
#include "game/server/saves/Serializer.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

void CreateDefaultNpcServingOrderMenu::DeclareFields(Fields& fields) {
    fields.Add("orderIngredientIdInput", orderIngredientIdInput);
    fields.Add("enabledOKButton", enabledOKButton);
    fields.Add("disabledOKButton", disabledOKButton);
    fields.Add("resultLabel", resultLabel);
    fields.Add("enabledAddButton", enabledAddButton);
    fields.Add("disabledAddButton", disabledAddButton);
    fields.Add("defaultNpcServingOrdersPanel", defaultNpcServingOrdersPanel);
    fields.Operation("OnConfirm", &CreateDefaultNpcServingOrderMenu::OnConfirm);
    fields.Operation("OnAddIngredient", &CreateDefaultNpcServingOrderMenu::OnAddIngredient);
    fields.Operation("CloseMenu", &CreateDefaultNpcServingOrderMenu::CloseMenu);
}

// Each opening starts over: the text is emptied, the add button is shut until OnConfirm finds a
// dish, and the list is rebuilt from the player's items. With no local player the list stays
// empty.
void CreateDefaultNpcServingOrderMenu::Show() {
    GetMenuBase()->Activate();
    orderIngredientIdInput->SetValue("");
    orderIngredientIdInput->SetFocused(true);
    // The text was emptied before this subscription, so the OK button is refreshed by hand right
    // after. CloseMenu takes the subscription back, which keeps a reopened menu at one.
    orderIngredientIdInput->ChangedEvent.Subscribe(this, &CreateDefaultNpcServingOrderMenu::OnChange);
    RefreshOKButton();
    ingredientFound = false;
    RefreshAddButton();
    servingOrderItems.clear();
    if (const LocalPlayer* player = MainController::GetLocalPlayer()) {
        for (Item::ServingOrderItem* order : player->FindAllItemsWithType<Item::ServingOrderItem>()) {
            // The list points at the player's own orders, not copies, so a dish added through this
            // menu lands in the player's item.
            servingOrderItems.emplace_back(order);
        }
    }
}

void CreateDefaultNpcServingOrderMenu::OnChange() {
    RefreshOKButton();
}

void CreateDefaultNpcServingOrderMenu::RefreshOKButton() {
    // Any text at all opens the OK button; whether it is a known id is settled in OnConfirm.
    const bool hasText = !orderIngredientIdInput->Value().empty();
    enabledOKButton->SetActive(hasText);
    disabledOKButton->SetActive(!hasText);
}

void CreateDefaultNpcServingOrderMenu::RefreshAddButton() {
    enabledAddButton->SetActive(ingredientFound);
    disabledAddButton->SetActive(!ingredientFound);
}

// The last pick is dropped first, so text that is no number, or an id that matches nothing, ends
// with a null pick, the not-found text and a shut add button.
void CreateDefaultNpcServingOrderMenu::OnConfirm() {
    currentIngredientItemDescription = nullptr;
    if (const std::optional<int> id = ParseInt(orderIngredientIdInput->Value())) {
        const auto& ingredients = IngredientDatabase::Instance().ingredientItemDescriptions;
        const auto found =
            std::ranges::find_if(ingredients, [&](const IngredientItemDescription* each) { return each->id == *id; });
        if (found != ingredients.end()) {
            currentIngredientItemDescription = *found;
        }
    }
    // A matching ingredient without a dish prefab counts as not found too, so it can't be added to
    // an order.
    ingredientFound = currentIngredientItemDescription && !currentIngredientItemDescription->dishPrefab.empty();
    resultLabel->SetPlainText(ingredientFound ? currentIngredientItemDescription->Name() : NOT_FOUND_TEXT);
    RefreshAddButton();
}

// The pick stays after adding, so repeated clicks add the same dish again. Starting with no
// orders, five clicks put four dishes in a first order and the fifth in a second.
void CreateDefaultNpcServingOrderMenu::OnAddIngredient() {
    if (!ingredientFound) {
        return;
    }
    GetOrCreateValidServingOrderItem()->ingredients.push_back(currentIngredientItemDescription);
    if (defaultNpcServingOrdersPanel) {
        defaultNpcServingOrdersPanel->RefreshEntries();
    }
}

// First fit in list order: with orders of 4, 2 and 3 dishes, the second is returned. A gap left by
// a removed dish is therefore filled before later orders grow.
Item::ServingOrderItem* CreateDefaultNpcServingOrderMenu::GetOrCreateValidServingOrderItem() {
    for (Item::ServingOrderItem* order : servingOrderItems) {
        if (static_cast<int>(order->ingredients.size()) < MAX_INGREDIENTS_PER_SERVING_ORDER_ITEM) {
            return order;
        }
    }
    return CreateServingOrderItem();
}

// The new order goes into both the menu's list and the player's items, with its serving time
// started now. The list's Ptr keeps the order alive for the caller, who gets a plain pointer.
Item::ServingOrderItem* CreateDefaultNpcServingOrderMenu::CreateServingOrderItem() {
    auto* description = DescriptionDatabase::FindDescription<ServingOrderItemDescription>();
    const Ptr<Item::ServingOrderItem> order = description->CreateServingOrderItem();
    order->RestartServing(NowUtc());
    servingOrderItems.push_back(order);
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->AddItem(order);
    }
    return order;
}

void CreateDefaultNpcServingOrderMenu::CloseMenu() {
    orderIngredientIdInput->ChangedEvent.UnsubscribeAll(this);
    GetMenuBase()->Deactivate();
}

void DefaultNpcServingOrdersPanel::DeclareFields(Fields& fields) {
    fields.Add("grid", grid);
    fields.Add("draggablePanel", draggablePanel);
    fields.Add("orderEntryTemplate", orderEntryTemplate);
    fields.Add("createServingOrderMenu", createServingOrderMenu);
}

void DefaultNpcServingOrdersPanel::OnStarted() {
    started = true;
    RefreshEntries();
}

// An enable that comes before OnStarted draws nothing and leaves the first drawing to it. Later
// enables must redraw, because OnDisabled removed the entries.
void DefaultNpcServingOrdersPanel::OnEnabled() {
    if (started) {
        RefreshEntries();
    }
}

void DefaultNpcServingOrdersPanel::OnDisabled() {
    RemoveEntries();
}

void DefaultNpcServingOrdersPanel::RemoveEntries() {
    for (SceneObject* child : grid->Object()->Children()) {
        // The old entries go at once, since RefreshEntries fills and lays out the same grid
        // straight afterwards.
        DestroyNow(child);
    }
}

void DefaultNpcServingOrdersPanel::CreateEntries() {
    int counter = 0;
    for (Item::ServingOrderItem* order : createServingOrderMenu->ServingOrderItems()) {
        for (IngredientItemDescription* ingredient : order->ingredients) {
            auto* entry = Instantiate<DefaultNpcOrderIngredientEntry>(orderEntryTemplate, grid->Object());
            entry->SetOrderItem(ingredient, order, this);
            ingredient->CreateIcon(entry->IconContainer());
            // The grid sorts by name, so the number runs on across orders: orders of 4 and 2
            // dishes give 00 to 05. The leading zero keeps 02 ahead of 10.
            entry->Object()->SetName(fmt::format("{:02}", counter++));
        }
    }
}

void DefaultNpcServingOrdersPanel::RefreshEntries() {
    RemoveEntries();
    CreateEntries();
    grid->SetSortByName(true);
    grid->Reposition();
    if (draggablePanel) {
        draggablePanel->ResetPosition();
    }
}

void DefaultNpcOrderIngredientEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Operation("OnSelectClick", &DefaultNpcOrderIngredientEntry::OnSelectClick);
}

void DefaultNpcOrderIngredientEntry::SetOrderItem(IngredientItemDescription* ingredient,
                                                  Item::ServingOrderItem* orderItem,
                                                  DefaultNpcServingOrdersPanel* owner) {
    ingredientItemDescription = ingredient;
    selectedServingOrderItem = orderItem;
    panel = owner;
}

// Takes out one occurrence per tap, so a dish that is in the order twice stays once. An order
// emptied this way remains in the menu's list and can take new dishes.
void DefaultNpcOrderIngredientEntry::OnSelectClick() {
    auto& ingredients = selectedServingOrderItem->ingredients;
    if (const auto found = std::ranges::find(ingredients, ingredientItemDescription); found != ingredients.end()) {
        ingredients.erase(found);
    }
    // This has to come last: the redraw destroys all entries in the grid, this one included.
    panel->RefreshEntries();
}

void LoadNpcProfileDebugMenu::DeclareFields(Fields& fields) {
    fields.Add("entriesGrid", entriesGrid);
    fields.Add("profileEntryTemplate", profileEntryTemplate);
}

void LoadNpcProfileDebugMenu::OnDisabled() {
    if (UIController* ui = UIController::Instance()) {
        ui->DestroyMenu(GetMenuBase());
    }
}

void LoadNpcProfileDebugEntry::DeclareFields(Fields& fields) {
    fields.Add("profileLabel", profileLabel);
    fields.Operation("OnClick", &LoadNpcProfileDebugEntry::OnClick);
}

void LoadNpcProfileDebugEntry::SetupEntry(const std::string& profileName, const std::string& savedPlayer) {
    profileLabel->SetPlainText(profileName);
    jsonSave = savedPlayer;
}

// The current player is needed even though it is replaced, because the new one takes over its time
// provider.
void LoadNpcProfileDebugEntry::OnClick() {
    MainController* controller = MainController::Instance();
    const LocalPlayer* current = MainController::GetLocalPlayer();
    if (!controller || !current) {
        return;
    }
    const Ptr<LocalPlayerNode> record = Utils::JsonNode::Create<LocalPlayerNode>(jsonSave);
    const auto player = Make<LocalPlayer>(current->DateTimeProvider());
    controller->SetLocalPlayer(player);
    // The current version is global state, so it is set from the record before ReadSaveData runs.
    GlobalSerializerVersionMapper::SetCurrentVersion(record->version);
    player->ReadSaveData(*record);
    if (player->userId.empty()) {
        player->userId = NpcDatabase::Instance().FindFirstNpcId();
    }
    player->SetIsLocal(true);
    controller->SetCurrentlyViewedPlayer(player);
    // GetOrAdd keeps a single marker when several profiles are loaded one after another.
    controller->Object()->GetOrAdd<EditingNpcProfileGameMode>();
    for (Item::ServingOrderItem* order : player->FindAllItemsWithType<Item::ServingOrderItem>()) {
        // Serving starts afresh now rather than from the times stored in the profile.
        order->RestartServing(NowUtc());
    }
    controller->LoadSceneAsync(GameConstants::MAIN_SCENE_NAME);
}

void SaveNpcProfileDebugMenu::DeclareFields(Fields& fields) {
    fields.Add("nameInput", nameInput);
    fields.Add("timeIdInput", timeIdInput);
    fields.Operation("OnSaveButtonClicked", &SaveNpcProfileDebugMenu::OnSaveButtonClicked);
}

void SaveNpcProfileDebugMenu::OnDisabled() {
    if (UIController* ui = UIController::Instance()) {
        ui->DestroyMenu(GetMenuBase());
    }
}
