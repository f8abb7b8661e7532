/*
 * Takes the player through a club event's menus, from its start to its prize. The start and end
 * menus list their loot when enabled and start or stop the event when they close. The box menu
 * claims one milestone and, on closing, leads to the level-up menu or to another box. The prize
 * menu goes from a closed gift box to the rewards, claims them as they are shown, and on OK
 * applies them and opens the final standings.
 */
#include "game/guilds/events/menus/GuildEventRewardMenus.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/events/GuildEventPendingPrize.h"
#include "game/guilds/events/GuildEventRequirements.h"
#include "game/guilds/events/GuildEventUtils.h"
#include "game/guilds/events/menus/GuildEventLeaderboardLookups.h"
#include "game/guilds/events/menus/GuildEventLeaderboardMenu.h"
#include "game/guilds/leagues/LeagueDescription.h"
#include "game/guilds/menus/GuildVisuals.h"
#include "game/items/LocalPlayer.h"
#include "game/items/drops/MysteryBox.h"
#include "game/items/rewards/Loots.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/foodbuildings/FoodBuildingDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/products/ProductItemDescription.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"
#include "game/production/thoughts/ThoughtSlotsItemDescription.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/tooltips/ToolTipHook.h"

namespace Texts = Utils::LocalizationUtils;

using namespace GuildEventLeaderboardLookups;

// The start.

void GuildEventStartMenu::DeclareFields(Fields& fields) {
    // This override hides the base's declaration, so the base has to be called for its own fields
    // to be declared too.
    GuildEventRewardsMenu::DeclareFields(fields);
    fields.Add("titleLabel", titleLabel);
    fields.Add("iconContainer", iconContainer);
}

void GuildEventStartMenu::OnEnabled() {
    const GuildEventManager* events = Events();
    // Remembered for the closing, which compares it with the event that is next by then.
    nextActiveGuildEventItem = events ? events->nextActiveGuildEventItem() : nullptr;
    GuildEventDescription* event =
        nextActiveGuildEventItem ? nextActiveGuildEventItem->guildEventDescription() : nullptr;
    if (!event) {
        return;
    }
    Texts::SetTempReplacementText("event", Texts::Get(event->Name()));
    titleLabel->SetText(Texts::Get("GuildEventStartMenuTitle"));
    MenuUtils::Clear(iconContainer);
    MenuUtils::SetUILayer(event->CreateIcon(iconContainer));
    // The manager needs no check here, since the event found above came from it. The event itself
    // has not started yet; that waits for the closing.
    CreateRewardEntries(events->CreateNextActiveGuildEventStartLoots()->rewards);
}

void GuildEventStartMenu::OnDisableMenu() {
    GuildEventManager* events = Events();
    // Starts the event only if it is still the next one. If it has been replaced or has gone while
    // the menu stood open, the player gets the menu without rewards instead. When there was no
    // event on enabling, neither happens.
    if (events && nextActiveGuildEventItem && events->nextActiveGuildEventItem() == nextActiveGuildEventItem) {
        events->StartNextActiveGuildEvent();
    } else if (nextActiveGuildEventItem) {
        GuildEventEndNoRewardMenu::Create(nextActiveGuildEventItem->guildEventDescription());
    }
}

// The end.

void GuildEventEndMenu::DeclareFields(Fields& fields) {
    GuildEventRewardsMenu::DeclareFields(fields);
    fields.Add("titleLabel", titleLabel);
    fields.Add("logoContainer", logoContainer);
}

void GuildEventEndMenu::OnEnabled() {
    const GuildEventItem* active = ActiveItem();
    GuildEventDescription* event = active ? active->guildEventDescription() : nullptr;
    if (!event) {
        return;
    }
    Texts::SetTempReplacementText("name", Texts::Get(event->Name()));
    titleLabel->SetText(Texts::Get("GuildEventEndMenuTitle"));
    // Optional in this menu, while the start menu needs its icon container.
    if (logoContainer) {
        MenuUtils::Clear(logoContainer);
        MenuUtils::SetUILayer(event->CreateIcon(logoContainer));
    }
    // The manager is used unchecked, which relies on an active item not being there without one.
    CreateRewardEntries(Events()->CreateActiveGuildEventEndLoots()->rewards);
}

void GuildEventEndMenu::OnDisableMenu() {
    if (GuildEventManager* events = Events()) {
        // Done on closing and not on opening, because OnEnabled takes the name, the icon and the
        // loot from the active event.
        events->StopActiveGuildEvent();
    }
}

// Takes a description rather than the active item, as the start menu calls it for an event that it
// could not start.
GuildEventEndNoRewardMenu* GuildEventEndNoRewardMenu::Create(GuildEventDescription* guildEventDescription) {
    auto* menu = UIController::Instance()->CreateMenu<GuildEventEndNoRewardMenu>(MENU_PREFAB);
    if (guildEventDescription) {
        Texts::SetTempReplacementText("name", Texts::Get(guildEventDescription->Name()));
    }
    menu->titleLabel->SetText(Texts::Get("GuildEventEndMenuTitle"));
    menu->GetMenuBase()->Activate();
    return menu;
}

void GuildEventEndNoRewardMenu::DeclareFields(Fields& fields) {
    fields.Add("titleLabel", titleLabel);
}

// The box.

void GuildEventMysteryBoxMenu::DeclareFields(Fields& fields) {
    MysteryBoxBaseMenu::DeclareFields(fields);
    fields.Add("iconContainer", iconContainer);
}

void GuildEventMysteryBoxMenu::OnEnabled() {
    const GuildEventItem* active = ActiveItem();
    // Looked up on enabling, before CreateRewards claims the milestone, since after the claim the
    // next box can be a different one.
    MysteryBoxItemDescription* box = active ? active->GetNextMysteryBoxItemDescription() : nullptr;
    // Without a box, or with one that names no prefab, the container keeps what it already holds.
    if (box && !box->assetPrefab.empty()) {
        MenuUtils::Clear(iconContainer);
        box->CreateAsset(iconContainer);
    }
    // Searched for after CreateAsset, so that it finds the box just put into the container.
    mysteryBoxAsset = iconContainer->GetInChildren<MysteryBoxAsset>();
}

// Claims one milestone for each box. A sub-level's reward goes before the level-up: with both due,
// this box gives the sub-level's, isLevelUp stays false, and OnDisabled opens a second box for the
// level. Without an active event the rewards are empty.
LootRewards GuildEventMysteryBoxMenu::CreateRewards() {
    GuildEventItem* active = ActiveItem();
    LootRewards rewards;
    if (!active) {
        return rewards;
    }
    Guild* guild = GuildEventManager::GetCurrentGuildForAnalytics();
    GuildEventLeaderboardGroupCache* cache = Events()->leaderboardGroupCache();
    if (!active->TryClaimSubLevelReward(rewards, guild, cache)) {
        active->TryLevelUp(rewards, guild, cache);
        isLevelUp = true;
    }
    return rewards;
}

void GuildEventMysteryBoxMenu::OnDisabled() {
    const GuildEventItem* active = ActiveItem();
    if (isLevelUp && active) {
        // Read after CreateRewards has run, so this describes the level the event stands at now.
        // No menu follows if that level unlocks nothing.
        GuildEventLevelUpMenu::TryCreate(active->LevelDescription());
    } else if (active && IsCollected() && (active->CanClaimSubLevelReward() || active->CanLevelUp())) {
        // One serve can pass several milestones; each has its box, which comes next rather than waiting for another
        // serve while the bar stands past its end.
        UIController::Instance()->CreateMenu(Template(GuildEventManager::MYSTERY_BOX_MENU));
    }
}

// The level-up.

void GuildEventLevelUpUnlockEntry::DeclareFields(Fields& fields) {
    fields.Add("nameLabel", nameLabel);
    fields.Add("iconContainer", iconContainer);
}

// Expects texts that are already looked up, as neither string passes through the localisation
// here.
void GuildEventLevelUpUnlockEntry::Set(const std::string& name, const std::string& toolTip, const Template& icon) {
    nameLabel->SetText(name);
    TextToolTipHook::SetItem(Object(), toolTip);
    MenuUtils::Clear(iconContainer);
    MenuUtils::SetUILayer(MenuUtils::CreateFromTemplate(icon, iconContainer));
}

namespace {

// Compares for equality, not for "at least": a requirement of level 3 matches 3 and not 4, so the
// menu lists only what this very level opens. A missing group, or one without an event level
// requirement, never matches.
bool MatchesLevel(const Requirements::RequirementGroup* group, int level) {
    const auto* requirement = group ? group->FindRequirement<Requirements::GuildEventLevelRequirement>() : nullptr;
    return requirement && requirement->level == level;
}

}  // namespace

// Tells whether the menu was opened. It stays away once the event has expired, since what a level
// unlocks is then of no more use.
bool GuildEventLevelUpMenu::TryCreate(GuildEventLevelDescription* newLevelDescription) {
    const GuildEventItem* active = ActiveItem();
    if (!active || !newLevelDescription || active->IsExpired(NowUtc())) {
        return false;
    }
    auto* menu = UIController::Instance()->CreateMenu<GuildEventLevelUpMenu>(MENU_PREFAB);
    // The menu has to exist before its content is known, because the entries are built in its
    // grid. If none come up it is destroyed before it was ever activated.
    if (!menu->Show(*newLevelDescription)) {
        menu->GetUIController()->DestroyMenu(menu->GetMenuBase());
        return false;
    }
    menu->GetMenuBase()->Activate();
    return true;
}

void GuildEventLevelUpMenu::DeclareFields(Fields& fields) {
    fields.Add("unlockEntryPrefab", unlockEntryPrefab);
    fields.Add("unlockGrid", unlockGrid);
    fields.Add("titleLabel", titleLabel);
}

void GuildEventLevelUpMenu::AddEntry(const std::string& name, const std::string& toolTip, const char* icon) {
    SceneObject* object = MenuUtils::CreateFromTemplate(unlockEntryPrefab, unlockGrid->Object());
    object->Get<GuildEventLevelUpUnlockEntry>()->Set(name, toolTip, Template(icon));
    // Show decides by this count whether the menu is worth opening, so every entry has to be added
    // through this method.
    ++entries;
}

bool GuildEventLevelUpMenu::Show(const GuildEventLevelDescription& level) {
    // Used unchecked because TryCreate, the caller, has just made sure that there is an active
    // event.
    GuildEventItem& active = *ActiveItem();
    // The title counts one lower than the level: reaching level 4 is announced as milestone 3.
    Texts::SetTempReplacementText("milestone", level.level - 1);
    titleLabel->SetText(Texts::Get("GuildEventLevelUpMenuTitle"));
    MenuUtils::Clear(unlockGrid->Object());
    entries = 0;
    AddExtraSlotEntry(active, level.level);
    AddExtraThoughtSlotEntry(active, level.level);
    AddRecipeUpgradeEntry(active, level.level);
    // Comes after the three calls above, so that the grid lays out the entries they have added.
    unlockGrid->Reposition();
    return entries > 0;
}

// However many kitchen slots open at this level, they share one entry, and its tooltip carries the
// details.
void GuildEventLevelUpMenu::AddExtraSlotEntry(GuildEventItem& active, int level) {
    std::vector<std::string> kitchens;
    if (const auto* own = active.Items()) {
        for (Item::BaseItem* item : *own) {
            // The event's items are not all kitchens; those without this component are passed
            // over.
            const auto* kitchen = item->FindComponent<Item::FoodBuildingComponent>();
            if (!kitchen) {
                continue;
            }
            for (const FoodBuildingQueueSlotDescription* slot : kitchen->foodBuildingDescription->queueSlots) {
                if (MatchesLevel(slot->requirements, level)) {
                    // Adds the kitchen's name key once for each matching slot; the key is turned
                    // into text further down.
                    kitchens.push_back(item->description->Name());
                }
            }
        }
    }
    if (kitchens.empty()) {
        return;
    }
    Texts::SetTempReplacementText("name", Texts::Get(kitchens.front()));
    std::string toolTip;
    if (kitchens.size() == 1) {
        toolTip = Texts::Get("GuildEventLevelUpExtraSlotToolTip1");
    } else {
        // The first name is spelt out and the rest are counted: three collected names give the
        // first one and a count of 2.
        Texts::SetTempReplacementText("count", static_cast<std::int64_t>(kitchens.size() - 1));
        toolTip = Texts::Get("GuildEventLevelUpExtraSlotToolTip2");
    }
    AddEntry(Texts::Get("GuildEventLevelUpExtraSlot"), toolTip, EXTRA_SLOT_ICON);
}

void GuildEventLevelUpMenu::AddExtraThoughtSlotEntry(GuildEventItem& active, int level) {
    const ThoughtSlotsItem* slots = active.GetThoughtSlotsItem();
    // Comes out null both without a slots item and for a description of another type, so the one
    // check below covers both.
    const auto* slotsDescription = slots ? As<ThoughtSlotsItemDescription>(slots->description) : nullptr;
    if (!slotsDescription) {
        return;
    }
    for (const ThoughtSlotDescription* slot : slotsDescription->additionalThoughtSlots) {
        if (MatchesLevel(slot->requirements, level)) {
            AddEntry(Texts::Get("GuildEventLevelUpExtraThoughtSlot"),
                     Texts::Get("GuildEventLevelUpExtraThoughtSlotToolTip"), EXTRA_THOUGHT_SLOT_ICON);
            // One entry is enough even if several slots open at this level, since its texts name
            // no particular slot.
            return;
        }
    }
}

void GuildEventLevelUpMenu::AddRecipeUpgradeEntry(const GuildEventItem& active, int level) {
    const int eventId = active.description->id;
    for (const IngredientItemDescription* ingredient : IngredientDatabase::Instance().ingredientItemDescriptions) {
        // Only dishes with an entry for this event count. The product test also comes before
        // productComponentDescription is read further down.
        if (!ingredient->IsProduct() || !ingredient->guildEventComponentDescription ||
            !ingredient->guildEventComponentDescription->FindGuildEventEntry(eventId)) {
            continue;
        }
        const auto* product = DescriptionDatabase::FindDescription<ProductItemDescription>(
            ingredient->productComponentDescription->productId);
        // An ingredient whose product is not in the database is skipped, and the search goes on
        // with the next.
        if (!product) {
            continue;
        }
        // Stops at the dish's first mastery level that asks for exactly this event level.
        const auto matching = std::ranges::find_if(product->levels, [&](const ProductLevelDescription* step) {
            return MatchesLevel(step->requirements, level);
        });
        if (matching != product->levels.end()) {
            // One lower than the dish's level, in the same way as the milestone in the title:
            // level 3 goes into the text as 2.
            Texts::SetTempReplacementText("level", (*matching)->Level() - 1);
            AddEntry(Texts::Get("GuildEventLevelUpRecipeUpgrade"), Texts::Get("GuildEventLevelUpRecipeUpgradeToolTip"),
                     RECIPE_UPGRADE_ICON);
            // The first dish found speaks for all of them, so this method adds one entry at most.
            return;
        }
    }
}

// The prize.

void GuildEventPrizeGiftBoxPanel::DeclareFields(Fields& fields) {
    fields.Add("giftBoxAnimation", giftBoxAnimation);
    fields.Operation("OnBoxClick", &GuildEventPrizeGiftBoxPanel::OnBoxClick);
}

void GuildEventPrizeGiftBoxPanel::OnEnabled() {
    // Reset on each enabling, because nothing else makes the box ready for a tap again after it
    // has been opened.
    opening = false;
    if (giftBoxAnimation) {
        giftBoxAnimation->Play(ANIMATION_INTRO);
        // The idle clip follows the intro by itself, and only while it plays does OnBoxClick
        // accept a tap.
        giftBoxAnimation->Queue(ANIMATION_IDLE);
    }
}

void GuildEventPrizeGiftBoxPanel::OnBoxClick() {
    // Ignores taps during the intro and after the first accepted one. A box without an animation
    // can be opened at once.
    if (opening || (giftBoxAnimation && !giftBoxAnimation->IsPlaying(ANIMATION_IDLE))) {
        return;
    }
    // Set before the task starts, so that a second tap during the opening clip cannot start
    // another one.
    opening = true;
    StartTask(Open());
}

Task GuildEventPrizeGiftBoxPanel::Open() {
    if (giftBoxAnimation) {
        giftBoxAnimation->Play(ANIMATION_OPEN);
        // Looks again each frame until the opening clip has ended, so the rewards do not cover the
        // box while it still opens.
        while (giftBoxAnimation->IsPlaying(ANIMATION_OPEN)) {
            co_await NextFrame();
        }
    }
    // Goes up from the panel's own object to the nearest prize menu. If there is none, the loop
    // runs out at the root and nothing is shown.
    for (SceneObject* object = Object(); object; object = object->Parent()) {
        if (auto* menu = object->Get<GuildEventPrizeMenu>()) {
            menu->ShowRewardsPanel();
            break;
        }
    }
}

GuildEventPrizeMenu* GuildEventPrizeMenu::Create(GuildEventPendingPrizeItem* pendingPrizeItem,
                                                 GuildGroupSnapshotResponseNode* snapshot) {
    auto* menu = UIController::Instance()->CreateMenu<GuildEventPrizeMenu>(MENU_PREFAB_NAME);
    // Stored before ShowTitle below, which takes the event's name from it.
    menu->pendingPrizeItem = pendingPrizeItem;
    menu->snapshot = snapshot;
    // Both panels are set here, so the menu begins with the closed box whatever state the prefab
    // was saved in.
    menu->giftBoxPanel->SetActive(true);
    menu->rewardsPanel->SetActive(false);
    // The awning names the event from the first frame, over the closed box as over its rewards.
    menu->ShowTitle();
    menu->GetMenuBase()->Activate();
    return menu;
}

void GuildEventPrizeMenu::ShowTitle() {
    const GuildEventDescription* event = pendingPrizeItem ? pendingPrizeItem->guildEventDescription() : nullptr;
    // Without a prize, or without its event, the title is still set, with nothing in the event's
    // place.
    Texts::SetTempReplacementText("event", event ? Texts::Get(event->Name()) : "");
    titleLabel->SetText(Texts::Get("GuildEventPrizeMenuTitle"));
}

void GuildEventPrizeMenu::DeclareFields(Fields& fields) {
    GuildEventRewardsMenu::DeclareFields(fields);
    fields.Add("titleLabel", titleLabel);
    fields.Add("rankLabel", rankLabel);
    fields.Add("giftBoxPanel", giftBoxPanel);
    fields.Add("rewardsPanel", rewardsPanel);
    fields.Add("guildInfo", guildInfo);
    fields.Add("trophies", trophies);
    fields.Add("eventPrizePanel", eventPrizePanel);
    fields.Add("eventPrizeLabel", eventPrizeLabel);
    fields.Add("leaguePrizePanel", leaguePrizePanel);
    fields.Add("leaguePrizeLabel", leaguePrizeLabel);
    fields.Add("leagueRewardsGrid", leagueRewardsGrid);
    fields.Add("prizeParts", prizeParts);
    fields.Operation("OnOKButtonClick", &GuildEventPrizeMenu::OnOKButtonClick);
}

void GuildEventPrizeMenu::ShowRewardsPanel() {
    giftBoxPanel->SetActive(false);
    rewardsPanel->SetActive(true);
    ShowTitle();
    // Ranks count from 1, and 0 stands for "no rank", which is also what a missing snapshot gives.
    const int rank = snapshot ? GuildEventUtils::GetPlayerGuildRank(*snapshot) : 0;
    if (snapshot && guildInfo && rank > 0) {
        // Relies on the club scores being in order of rank: rank 1 is read from index 0.
        const GuildScoreSnapshotNode* own = snapshot->guildScores[rank - 1];
        guildInfo->SetGuild(own->name.value_or(""), own->logo, own->logoBg);
    }
    rankLabel->SetText(std::to_string(rank));
    for (std::size_t i = 0; i < trophies.size(); ++i) {
        // The last trophy serves every rank beyond the list: with 4 trophies, rank 2 shows index 1
        // and rank 6 shows index 3. With no trophies the loop body never runs, so the subtraction
        // from a size of 0 is never reached.
        const std::size_t shown = std::min<std::size_t>(rank > 0 ? rank - 1 : 0, trophies.size() - 1);
        trophies[i]->SetActive(rank > 0 && i == shown);
    }
    // Without a prize there is nothing to pay.
    if (pendingPrizeItem && snapshot && !std::exchange(paid, true) && pendingPrizeItem->Owner()) {
        // Claimed when the box is opened but applied only in OnOKButtonClick; the field carries
        // the rewards from one to the other. The condition marks the prize as paid while testing
        // it, so a second call shows the same rewards without claiming them again.
        rewards = pendingPrizeItem->ClaimRewards(*snapshot);
    }
    CreateRewardEntries(rewards.eventRewards);
    // The league's rewards go to a grid of their own, apart from the event's, so each part can be
    // shown or hidden with its reason.
    AddRewardEntries(rewards.leagueRewards, *leagueRewardsGrid);
    // Each part of the prize under its reason, so that two gems of the same kind read as two prizes.
    Texts::SetTempReplacementText("rank", std::to_string(rank));
    ShowPrizePart(eventPrizePanel, eventPrizeLabel, rewards.eventRewards.size(), Texts::Get("GuildEventPrizeForRank"));
    // The league is looked up only for an id above 0. Without one the name stays empty.
    const LeagueDescription* league = snapshot && snapshot->leagueId > 0
                                          ? DescriptionDatabase::FindDescription<LeagueDescription>(snapshot->leagueId)
                                          : nullptr;
    Texts::SetTempReplacementText("league", league ? Texts::Get(league->Name()) : "");
    ShowPrizePart(leaguePrizePanel, leaguePrizeLabel, rewards.leagueRewards.size(),
                  Texts::Get("GuildEventLeaguePrize"));
    // Side by side, as wide as they have become, from the first frame on.
    if (prizeParts) {
        // Has to follow both ShowPrizePart calls, which set the widths and hide the empty parts
        // that this layout goes by.
        prizeParts->Reposition();
    }
}

void GuildEventPrizeMenu::ShowPrizePart(Widget* panel, Label* reasonLabel, std::size_t entries,
                                        const std::string& reason) {
    // A prefab may do without either part; its rewards are applied on OK all the same.
    if (!panel) {
        return;
    }
    // A part without rewards disappears together with its reason, so a club that won only an event
    // prize sees no empty league part.
    panel->Object()->SetActive(entries > 0);
    // As wide as its entries, and as its reason.
    const float entriesWidth = static_cast<float>(entries) * kPrizeEntryWidth;
    panel->SetWidth(std::max(entriesWidth, reasonLabel ? reasonLabel->Object()->Get<Widget>()->Width() : 0.0f) +
                    kPrizePartPadding);
    MenuUtils::SetText(reasonLabel, reason);
}

void GuildEventPrizeMenu::OnOKButtonClick() {
    // The prize, the snapshot and the rewards are copied out before Deactivate, since everything
    // after it works without the menu's fields.
    const Ptr<GuildEventPendingPrizeItem> prize = pendingPrizeItem;
    const Ptr<GuildGroupSnapshotResponseNode> shown = snapshot;
    const LootRewards paidRewards = rewards.All();
    GetMenuBase()->Deactivate();
    // Without both there was nothing to claim and there are no standings to show, so closing the
    // menu is all that is left to do.
    if (!prize || !shown) {
        return;
    }
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        for (LootReward* reward : paidRewards) {
            // This is where the player receives the rewards; ShowRewardsPanel has only claimed and
            // listed them.
            player->ApplyLootReward(reward);
        }
    }
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->GetPlayerGuildInfo();
    }
    // The prize and the snapshot travel on: the standings menu hands the same two to the league's
    // result when it closes.
    GuildEventResultLeaderboardMenu::Create(prize, shown);
}
