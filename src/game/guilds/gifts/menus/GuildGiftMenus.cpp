/*
 * Runs the menu that claims the gifts club mates gave, and the menu that asks the club for an
 * ingredient. Claiming lists the givers, books the claim with GuildGiftManager, then pays out the
 * rewards in a task that closes the menu when it is done. Asking fills a panel with the
 * ingredients that may be requested; an entry passes its choice up to the menu, which sends it to
 * the manager on confirmation. Both menus are built by Create for one use and destroyed in
 * OnDisabled.
 */
#include "game/guilds/gifts/menus/GuildGiftMenus.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/gifts/GuildGiftDescriptions.h"
#include "game/guilds/gifts/GuildGiftItem.h"
#include "game/guilds/gifts/GuildGiftManager.h"
#include "game/guilds/gifts/menus/GuildGiftEntries.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/rewards/LootReward.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/server/records/MessageNodes.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/hud/HudGameObjectGroups.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/TabbedPanelMenu.h"
#include "game/ui/menus/UIController.h"

namespace {

constexpr int kEntryNameDigits = 3;

}  // namespace

// Claiming.

CreateGuildGiftClaimIngredientMenu* CreateGuildGiftClaimIngredientMenu::Create(
    GuildGiftPlayerClaimIngredientEntry* claimIngredientEntry) {
    auto* menu = UIController::Instance()->CreateMenu<CreateGuildGiftClaimIngredientMenu>(TEMPLATE);
    // Kept so that OnClickClaim can refresh the row that opened the menu.
    menu->guildGiftPlayerClaimIngredientEntry = claimIngredientEntry;
    menu->GetMenuBase()->Activate();
    return menu;
}

void CreateGuildGiftClaimIngredientMenu::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Add("donatorDetailPrefab", donatorDetailPrefab);
    fields.Add("donatorGrid", donatorGrid);
    fields.Add("amountLabel", amountLabel);
    fields.Add("iconContainer", iconContainer);
    fields.Add("buttons", buttons);
    fields.Operation("OnClickClaim", &CreateGuildGiftClaimIngredientMenu::OnClickClaim);
}

void CreateGuildGiftClaimIngredientMenu::OnEnabled() {
    MenuUtils::Clear(iconContainer);
    GuildGiftManager* gifts = GuildGiftManager::Instance();
    if (IngredientItemDescription* ingredient = gifts ? gifts->guildGiftIngredientItemDescription() : nullptr) {
        ingredient->CreateIcon(iconContainer);
        MenuUtils::SetUILayer(iconContainer);
    }
    // OnClickClaim hides the buttons, so they are switched on whenever the menu is shown.
    MenuUtils::SetActive(buttons, true);
    Refresh();
}

void CreateGuildGiftClaimIngredientMenu::OnDisabled() {
    if (UIController* ui = GetUIController(); ui && GetMenuBase()) {
        ui->DestroyMenu(GetMenuBase());
    }
}

// Lists the waiting gifts, largest first, with counts cut so that together with what is already
// claimed they don't pass the requested quantity.
std::vector<Ptr<GuildGiftHelpMessageNode>> CreateGuildGiftClaimIngredientMenu::GetDonators() {
    std::vector<Ptr<GuildGiftHelpMessageNode>> donators;
    GuildGiftManager* gifts = GuildGiftManager::Instance();
    if (!gifts) {
        return donators;
    }
    const int quantity = gifts->GetRequestQuantity();
    int total = gifts->GetClaimedGift();
    for (GuildGiftHelpMessageNode* message : gifts->GetHelpMessagesToClaim()) {
        if (total + message->count <= quantity) {
            donators.emplace_back(message);
        } else {
            // A new node carries the reduced count, so the manager's own message keeps its full
            // one. With 10 asked for, 4 claimed and gifts of 3, 5 and 2, the running total goes 4,
            // 7, 12, 14 and the counts come out as 3, 3 and 0.
            const auto cut = Make<GuildGiftHelpMessageNode>();
            cut->helperId = message->helperId;
            cut->itemId = message->itemId;
            cut->count = std::max(0, quantity - total);
            donators.push_back(cut);
        }
        total += message->count;
    }
    // Sorted only after the cutting, which depends on the order of the messages. The stable sort
    // keeps that order among givers with equal counts.
    std::ranges::stable_sort(donators, std::greater<>(), &GuildGiftHelpMessageNode::count);
    return donators;
}

// Rebuilds the rows from nothing: the grid is emptied first, or a second call would add the same
// givers again.
void CreateGuildGiftClaimIngredientMenu::Refresh() {
    MenuUtils::Clear(donatorGrid->Object());
    const std::vector<Ptr<GuildGiftHelpMessageNode>> donators = GetDonators();
    const std::size_t shown = std::min<std::size_t>(donators.size(), MAX_DONATORS_SHOWN);
    for (std::size_t i = 0; i < shown; ++i) {
        SceneObject* row = MenuUtils::CreateFromTemplate(donatorDetailPrefab, donatorGrid->Object());
        if (!row) {
            continue;
        }
        // Padded with zeros to three digits, so row 7 is named 007 and sorting by name gives the
        // same order as the list.
        row->SetName(fmt::format("{:0{}}", i, kEntryNameDigits));
        if (auto* detail = row->Get<GuildGiftDonatorDetail>()) {
            detail->SetDonator(donators[i]->helperId.value_or(""), donators[i]->count);
        }
    }
    donatorGrid->Reposition();
    GuildGiftManager* gifts = GuildGiftManager::Instance();
    // Taken from the manager and not added up from the rows, so givers beyond MAX_DONATORS_SHOWN
    // don't lower the amount shown.
    amountToClaim = gifts ? gifts->AmountToBeClaimed() : 0;
    MenuUtils::SetText(amountLabel, std::to_string(amountToClaim));
}

// The claim is booked first and the rewards are handed over after it. When TryClaim refuses, the
// menu stays as it is and the buttons remain usable.
void CreateGuildGiftClaimIngredientMenu::OnClickClaim() {
    GuildGiftManager* gifts = GuildGiftManager::Instance();
    LootRewards rewards;
    if (!gifts || !gifts->TryClaim(rewards)) {
        return;
    }
    // Hidden before the task starts, so the player can't claim again while icons are still flying.
    MenuUtils::SetActive(buttons, false);
    if (guildGiftPlayerClaimIngredientEntry) {
        guildGiftPlayerClaimIngredientEntry->RefreshEntry();
    }
    StartTask(HandOver(std::move(rewards)));
}

// Takes the rewards by value because the task goes on after OnClickClaim has returned, and its
// list must live as long as the task does.
Task CreateGuildGiftClaimIngredientMenu::HandOver(LootRewards rewards) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    for (const Ptr<LootReward>& reward : rewards) {
        if (player) {
            player->ApplyLootReward(reward);
        }
        // An item reward sends one icon per unit, so a count of 3 sends three, FLY_ICON_INTERVAL
        // seconds apart. Other rewards send a single icon whatever their count. The reward itself
        // is applied once, before its icons.
        const int flights = As<LootItemReward>(reward) ? reward->GetCount() : 1;
        for (int i = 0; i < flights; ++i) {
            FlyIcon::CreateFromReward(reward, iconContainer);
            co_await Seconds(FLY_ICON_INTERVAL);
        }
    }
    // Reached only after the last icon's pause. Closing the menu leads to OnDisabled, which
    // destroys it.
    GetMenuBase()->Deactivate();
}

// Asking.

CreateGuildGiftRequestIngredientMenu* CreateGuildGiftRequestIngredientMenu::Create(MenuBase* menuBase) {
    auto* menu = UIController::Instance()->CreateMenu<CreateGuildGiftRequestIngredientMenu>(TEMPLATE);
    // OnClick goes back through BackToPreviousMenu, which needs this link.
    menu->GetMenuBase()->SetPrevMenu(menuBase);
    // Blanked before activation, so it can't wipe out the quantity that the first selection
    // writes.
    MenuUtils::SetText(menu->amountLabel, "");
    menu->GetMenuBase()->Activate(menuBase);
    return menu;
}

void CreateGuildGiftRequestIngredientMenu::DeclareFields(Fields& fields) {
    SelectItemMenu::DeclareFields(fields);
    fields.Add("amountLabel", amountLabel);
    fields.Add("iconContainer", iconContainer);
    fields.Operation("OnClick", &CreateGuildGiftRequestIngredientMenu::OnClick);
}

void CreateGuildGiftRequestIngredientMenu::OnEnabled() {
    SelectItemMenu::OnEnabled();
    if (HudGameObjectGroups* hud = HudGameObjectGroups::Instance()) {
        // Saved before the group is hidden. The other way round, OnDisabled would restore the
        // hidden state.
        hud->SaveActiveStates(HUD_GROUP_NAME);
        hud->SetGroupActive(HUD_GROUP_NAME, false);
    }
}

// Picks a random entry so that the menu opens with something chosen. With no entries nothing is
// selected, and OnClick does nothing.
void CreateGuildGiftRequestIngredientMenu::OnStarted() {
    std::vector<CreateGuildGiftRequestIngredientEntry*> entries =
        Object()->GetAllInChildren<CreateGuildGiftRequestIngredientEntry>(Inactive::Include);
    if (!entries.empty()) {
        // The index is valid only if Random::Range leaves out its upper bound: with 4 entries it
        // must give 0 to 3.
        entries[Random::Range(0, static_cast<int>(entries.size()))]->OnSelectClick();
    }
}

void CreateGuildGiftRequestIngredientMenu::OnDisabled() {
    SelectItemMenu::OnDisabled();
    if (HudGameObjectGroups* hud = HudGameObjectGroups::Instance()) {
        hud->RestoreActiveStates(HUD_GROUP_NAME);
    }
    if (UIController* ui = GetUIController(); ui && GetMenuBase()) {
        ui->DestroyMenu(GetMenuBase());
    }
}

// Called by the entries. It stores the pair that OnClick will need and shows the icon and the
// quantity the request would ask for.
void CreateGuildGiftRequestIngredientMenu::OnSelectGuildGiftableIngredient(GuildGiftableDescription* giftable,
                                                                           IngredientItemDescription* ingredient) {
    selectedGuildGiftableDescription = giftable;
    selectedIngredient = ingredient;
    MenuUtils::Clear(iconContainer);
    if (ingredient) {
        ingredient->CreateIcon(iconContainer);
        MenuUtils::SetUILayer(iconContainer);
    }
    MenuUtils::SetText(amountLabel, giftable ? std::to_string(giftable->requestQuantity) : "");
}

void CreateGuildGiftRequestIngredientMenu::OnClick() {
    GuildGiftManager* gifts = GuildGiftManager::Instance();
    if (!selectedGuildGiftableDescription || !selectedIngredient || !gifts) {
        return;
    }
    // A refused request keeps the menu open with its selection, so the player can choose again or
    // retry.
    if (!gifts->TryCreateRequest(selectedIngredient)) {
        return;
    }
    selectedGuildGiftableDescription = nullptr;
    selectedIngredient = nullptr;
    GetMenuBase()->BackToPreviousMenu();
}

// An ordinary ingredient needs a giftable description and satisfied requirements. A guild event
// ingredient also needs an active event that has an entry for it, so those of another event are
// left out.
bool CreateGuildGiftRequestIngredientPanel::IsRequestable(const IngredientItemDescription& ingredient) {
    if (!GuildGiftUtils::GetGiftable(&ingredient) || !ingredient.AreRequirementsSatisfied()) {
        return false;
    }
    if (!GuildGiftUtils::IsGuildEventIngredient(&ingredient)) {
        return true;
    }
    const GuildEventManager* events = GuildEventManager::Instance();
    const GuildEventDescription* event =
        events && events->IsGuildEventActive() ? events->GetActiveGuildEventDescription() : nullptr;
    return event && ingredient.guildEventComponentDescription &&
           ingredient.guildEventComponentDescription->FindGuildEventEntry(event->id) != nullptr;
}

std::vector<Ptr<ItemDescription>> CreateGuildGiftRequestIngredientPanel::GetSelectableItemDescriptions() {
    std::vector<Ptr<ItemDescription>> listed;
    for (IngredientItemDescription* ingredient : DescriptionDatabase::FindDescriptions<IngredientItemDescription>()) {
        // The panel's own storage filter applies as well, so an ingredient must pass both tests to
        // be listed.
        if (MatchStorageIngredientDescription(*ingredient) && IsRequestable(*ingredient)) {
            listed.emplace_back(ingredient);
        }
    }
    return listed;
}

void CreateGuildGiftRequestIngredientEntry::SetItemDescription(ItemDescription* description) {
    SelectItemEntry::SetItemDescription(description);
    auto* ingredient = As<IngredientItemDescription>(description);
    guildGiftableDescription = GuildGiftUtils::GetGiftable(ingredient);
    const GuildGiftableDescription* giftable = guildGiftableDescription;
    // Without a giftable description the amount stays blank, and OnSelectClick ignores the entry.
    MenuUtils::SetText(amountLabel, giftable ? std::to_string(giftable->requestQuantity) : "");
}

void CreateGuildGiftRequestIngredientEntry::OnSelectClick() {
    // The menu is found through the parents at each click, so an entry outside a request menu does
    // nothing.
    auto* menu = Object()->GetInParents<CreateGuildGiftRequestIngredientMenu>();
    if (menu && guildGiftableDescription) {
        menu->OnSelectGuildGiftableIngredient(guildGiftableDescription,
                                              As<IngredientItemDescription>(itemDescription.Get()));
    }
}
