/*
 * Drives the club gifts' tab: it holds the content back until the player's guild info is in, then
 * lists the club mates' open requests and offers either a new request or the cooldown.
 * GuildGiftPanel does the waiting and switches on the active panel, whose OnEnabled subscribes to
 * the guild's events and has the members loaded or taken from the cache. OnMembersUpdated hands
 * them to SetFriendEntries, which rebuilds the rows from nothing, and RepositionGrid then decides
 * on the empty notice. GuildGiftCooldownButton counts down by itself and calls the active panel's
 * Refresh at zero. OnDisabled ends subscriptions and the timed removal of event rows.
 */
#include "game/guilds/gifts/menus/GuildGiftPanels.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/gifts/GuildGiftDescriptions.h"
#include "game/guilds/gifts/GuildGiftItem.h"
#include "game/guilds/gifts/GuildGiftManager.h"
#include "game/guilds/gifts/GuildGiftMembers.h"
#include "game/guilds/gifts/menus/GuildGiftEntries.h"
#include "game/guilds/gifts/menus/GuildGiftMenus.h"
#include "game/guilds/menus/GuildMenu.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/market/shop/SideSlideMenu.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/ui/dialogs/InfoAlert.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"

namespace Texts = Utils::LocalizationUtils;

namespace {

constexpr int kEntryNameDigits = 3;

GuildManager* Guilds() {
    return GuildManager::Instance();
}

// False without a manager too, so code behind a true answer may use Guilds() unchecked.
bool IsInGuild() {
    const GuildManager* guilds = Guilds();
    return guilds && guilds->IsPlayerInGuild();
}

/// The running club event's description, or null.
GuildEventDescription* ActiveGuildEvent() {
    const GuildEventManager* events = GuildEventManager::Instance();
    return events && events->IsGuildEventActive() ? events->GetActiveGuildEventDescription() : nullptr;
}

// Three things must hold: an event runs, the ingredient has an event component, and that component
// has an entry for the running event's id. An ingredient that belongs to a different event fails
// on the last.
bool HasEntryForActiveEvent(const IngredientItemDescription& ingredient) {
    const GuildEventDescription* event = ActiveGuildEvent();
    return event && ingredient.guildEventComponentDescription &&
           ingredient.guildEventComponentDescription->FindGuildEventEntry(event->id) != nullptr;
}

}  // namespace

// The tab.

void GuildGiftPanel::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Add("activePanel", activePanel);
    fields.Add("loadingPanel", loadingPanel);
    fields.Add("panelOffset", panelOffset);
}

void GuildGiftPanel::OnEnabled() {
    if (auto* side = Object()->GetInParents<SideSlideMenu>()) {
        side->SetPanelOffset(panelOffset);
    }
    Refresh();
}

// Without a manager it goes straight to the active panel, which then treats the player as one
// without a club.
void GuildGiftPanel::Refresh() {
    GuildManager* guilds = Guilds();
    if (guilds && !guilds->HasGotPlayerGuildInfo()) {
        guilds->getPlayerGuildInfoEvent.Subscribe(this, &GuildGiftPanel::OnGuildInfo);
        // A fetch already under way is not doubled; the subscription above is enough to hear of
        // its end.
        if (!guilds->IsGettingPlayerGuildInfo()) {
            guilds->GetPlayerGuildInfo();
        }
        MenuUtils::SetActive(activePanel, false);
        MenuUtils::SetActive(loadingPanel, true);
        return;
    }
    MenuUtils::SetActive(loadingPanel, false);
    MenuUtils::SetActive(activePanel, true);
}

// The error is ignored on purpose of the flow: whether the fetch worked or failed, the loading
// panel must give way, and the active panel finds out for itself if there is a club. It listens
// for one answer only, as the active panel has its own subscription for later ones.
void GuildGiftPanel::OnGuildInfo(ServerErrorNode* /*error*/) {
    StopListening();
    MenuUtils::SetActive(loadingPanel, false);
    MenuUtils::SetActive(activePanel, true);
}

void GuildGiftPanel::OnDisabled() {
    StopListening();
    MenuUtils::SetActive(activePanel, false);
    MenuUtils::SetActive(loadingPanel, false);
}

void GuildGiftPanel::StopListening() {
    if (GuildManager* guilds = Guilds()) {
        guilds->getPlayerGuildInfoEvent.UnsubscribeAll(this);
    }
}

// The club mates' requests.

void GuildGiftActivePanel::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Add("loadingPanel", loadingPanel);
    fields.Add("activePanel", activePanel);
    fields.Add("guildDonationEntryPrefab", guildDonationEntryPrefab);
    fields.Add("guildGiftCooldownButton", guildGiftCooldownButton);
    fields.Add("guildGiftRequestButton", guildGiftRequestButton);
    fields.Add("guildGiftRequestButtonLabel", guildGiftRequestButtonLabel);
    fields.Add("grid", grid);
    fields.Add("scrollView", scrollView);
    fields.Add("noRequestsPanel", noRequestsPanel);
    fields.Add("noRequestsLabel", noRequestsLabel);
    fields.Operation("OnCreateRequestMenuClick", &GuildGiftActivePanel::OnCreateRequestMenuClick);
}

// Starts with all three panels hidden, so that what an earlier opening left visible doesn't show
// through. Each path below then switches on what it needs.
void GuildGiftActivePanel::OnEnabled() {
    MenuUtils::SetActive(loadingPanel, false);
    MenuUtils::SetActive(activePanel, false);
    MenuUtils::SetActive(noRequestsPanel, false);
    GuildManager* guilds = Guilds();
    if (IsInGuild()) {
        MenuUtils::SetText(guildGiftRequestButtonLabel, Texts::Get("GuildGiftRequestItem"));
        guilds->playerGuildMemberUpdatedEvent.Subscribe(this, &GuildGiftActivePanel::OnMembersUpdated);
        guilds->getPlayerGuildInfoEvent.Subscribe(this, &GuildGiftActivePanel::OnGuildInfo);
        // A true result is taken as a load under way: the loading panel stays until
        // playerGuildMemberUpdatedEvent calls OnMembersUpdated. Otherwise no event is awaited and
        // the cached members are shown at once.
        if (guilds->TryLoadInvalidatedPlayerGuildMembers()) {
            MenuUtils::SetActive(loadingPanel, true);
        } else {
            OnMembersUpdated();
        }
    } else {
        MenuUtils::SetText(guildGiftRequestButtonLabel, Texts::Get("GuildGiftNoGuild"));
        MenuUtils::SetActive(activePanel, true);
        RemoveAllEntries();
        SayWhyNobodyAsks(true);
        // Set by hand here, because RepositionGrid touches this notice only for a player in a
        // club.
        MenuUtils::SetActive(noRequestsPanel, true);
    }
    Refresh();
}

void GuildGiftActivePanel::OnDisabled() {
    RemoveAllEntries();
    StopListening();
    // The task may still be waiting for the event's end; stopped here, it doesn't wake up to work
    // on the grid of a closed panel.
    eventEntriesRemoval.Stop();
}

void GuildGiftActivePanel::StopListening() {
    if (GuildManager* guilds = Guilds()) {
        guilds->playerGuildMemberUpdatedEvent.UnsubscribeAll(this);
        guilds->getPlayerGuildInfoEvent.UnsubscribeAll(this);
    }
}

// Exactly one of the two buttons is meant to show. Without a gift manager nothing counts as
// cooling, so it is the request button.
void GuildGiftActivePanel::Refresh() {
    GuildGiftManager* gifts = GuildGiftManager::Instance();
    const bool cooling = gifts && gifts->CooldownIsActive();
    if (guildGiftCooldownButton) {
        guildGiftCooldownButton->Object()->SetActive(cooling);
    }
    MenuUtils::SetActive(guildGiftRequestButton, !cooling);
}

void GuildGiftActivePanel::OnMembersUpdated() {
    MenuUtils::SetActive(loadingPanel, false);
    MenuUtils::SetActive(activePanel, true);
    // This list holds the nodes while SetFriendEntries works with plain pointers to them, so it
    // has to outlive that call.
    const std::vector<Ptr<FriendNode>> members = GuildGiftMembers::CachedClubMates();
    SetFriendEntries(std::vector<FriendNode*>(members.begin(), members.end()));
    if (scrollView) {
        scrollView->ResetPosition();
    }
}

// Draws nothing itself: it has outdated members loaded again, and their own event then leads to
// OnMembersUpdated. After an error the rows stay as they are.
void GuildGiftActivePanel::OnGuildInfo(ServerErrorNode* error) {
    if (!error) {
        if (GuildManager* guilds = Guilds()) {
            guilds->TryLoadInvalidatedPlayerGuildMembers();
        }
    }
}

void GuildGiftActivePanel::SayWhyNobodyAsks(bool hasClubMates) {
    MenuUtils::SetText(noRequestsLabel, Texts::Get(hasClubMates ? "GuildGiftNoRequests" : "GuildGiftNoClubMates"));
}

// Rebuilds the list in one pass: it marks the requests as seen, filters the members, makes a row
// for each that passes and, if needed, arms the removal of the event rows. The early return still
// repositions the grid, since that is what brings up the empty notice.
void GuildGiftActivePanel::SetFriendEntries(const std::vector<FriendNode*>& members) {
    RemoveAllEntries();
    SayWhyNobodyAsks(!members.empty());
    GuildGiftManager* gifts = GuildGiftManager::Instance();
    const GuildGiftItemDescription* gift = gifts ? gifts->guildGiftItemDescription() : nullptr;
    if (members.empty() || !gifts || !gift) {
        RepositionGrid();
        return;
    }
    // The newest start is sought among all members, before the filter below, so a request that
    // gets no row still counts as seen. The list isn't empty here, which front() needs.
    const FriendNode* newest = members.front();
    for (const FriendNode* member : members) {
        if (member->guildGiftStartTime > newest->guildGiftStartTime) {
            newest = member;
        }
    }
    gifts->SetSeenGuildMemberRequestsTime(*newest);

    const DateTime now = NowUtc();
    bool hasEventEntry = false;
    int index = 0;
    for (FriendNode* member : members) {
        // No item id means that this member has no request.
        if (member->guildGiftItemId <= 0) {
            continue;
        }
        // The request is open from its start for activeDuration seconds: one started at 10:00 with
        // a duration of 3600 is dropped from 11:00 on. The row receives the same window, so it
        // needn't work it out again.
        const auto window = Make<Item::Appointment>();
        window->SetStartTime(Utils::JsonSaveUtils::ReadDateTime(member->guildGiftStartTime));
        window->SetDurationSeconds(gift->activeDuration);
        if (!window->HasStarted() || window->IsCompleted(now)) {
            continue;
        }
        auto* ingredient = DescriptionDatabase::FindDescription<IngredientItemDescription>(member->guildGiftItemId);
        if (!IsVisibleGuildGiftItemDonateEntry(*member, ingredient)) {
            continue;
        }
        SceneObject* row = MenuUtils::CreateFromTemplate(guildDonationEntryPrefab, grid->Object());
        if (!row) {
            continue;
        }
        // The index grows only when a row was made, so skipped members leave no gaps: the names
        // run 000, 001, 002. The padding to three digits makes their text order match their number
        // order.
        row->SetName(fmt::format("{:0{}}", index++, kEntryNameDigits));
        if (auto* entry = row->Get<GuildGiftPlayerDonateIngredientEntry>()) {
            entry->SetFriendNodeEntry(member, window, ingredient);
        }
        // Remembers whether at least one listed row depends on the event; without one there is
        // nothing to remove when it ends.
        hasEventEntry = hasEventEntry || GuildGiftUtils::IsGuildEventIngredient(ingredient);
    }
    const LocalPlayer* player = MainController::GetLocalPlayer();
    const GuildEventItem* event =
        player && ActiveGuildEvent() ? GuildEventManager::GetActiveGuildEventItem(*player) : nullptr;
    // Stays empty when there is no player, no running event or no expire time, and then no removal
    // is armed.
    const std::optional<DateTime> end = event ? event->GetExpireTime() : std::nullopt;
    if (hasEventEntry && end) {
        eventEntriesRemoval = StartTask(RemoveEventEntriesAt(*end));
    }
    RepositionGrid();
}

bool GuildGiftActivePanel::IsVisibleGuildGiftItemDonateEntry(const FriendNode& friendNode,
                                                             const IngredientItemDescription* ingredient) {
    const GuildGiftableDescription* giftable = GuildGiftUtils::GetGiftable(ingredient);
    // What is still missing decides: with a requestQuantity of 10, a member who has received 7
    // keeps the row, and one who has received 10 loses it.
    if (!giftable || giftable->requestQuantity - friendNode.guildGiftsReceived <= 0) {
        return false;
    }
    // The two kinds follow different rules. An ordinary ingredient must be within the player's
    // level; for an event ingredient the level isn't asked, but the running event has to name it.
    if (!GuildGiftUtils::IsGuildEventIngredient(ingredient)) {
        LocalPlayer* player = MainController::GetLocalPlayer();
        return player && ingredient->IsPlayerLevelRequirementSatisfied(player->LevelNumber());
    }
    return HasEntryForActiveEvent(*ingredient);
}

// Sleeps until the event's end, then drops just the event's rows and leaves the ordinary requests
// standing.
Task GuildGiftActivePanel::RemoveEventEntriesAt(DateTime end) {
    co_await DateTimeManager::WaitUntilDateTimeUtc(end);
    for (GuildGiftPlayerDonateIngredientEntry* entry :
         grid->Object()->GetAllInChildren<GuildGiftPlayerDonateIngredientEntry>()) {
        if (GuildGiftUtils::IsGuildEventIngredient(entry->Ingredient())) {
            // Destroyed at once rather than later, because RepositionGrid counts the rows left in
            // the grid to decide on the empty notice.
            DestroyNow(entry->Object());
        }
    }
    RepositionGrid();
}

// A null entry removes nothing but still lays the grid out again.
void GuildGiftActivePanel::RemoveEntry(GuildGiftPlayerDonateIngredientEntry* entry) {
    if (entry) {
        DestroyNow(entry->Object());
    }
    RepositionGrid();
}

// Leaves layout and empty notice alone, so a caller that stays open has to see to them afterwards.
void GuildGiftActivePanel::RemoveAllEntries() {
    if (grid) {
        MenuUtils::Clear(grid->Object());
    }
}

// Call it after every change of the rows: besides the layout it switches the empty notice, on with
// no row left and off with at least one.
void GuildGiftActivePanel::RepositionGrid() {
    if (!grid) {
        return;
    }
    grid->Reposition();
    if (IsInGuild()) {
        MenuUtils::SetActive(noRequestsPanel,
                             grid->Object()->GetAllInChildren<GuildGiftPlayerDonateIngredientEntry>().empty());
    }
}

// The one button leads three ways: to the ingredient menu if a request can start, to a notice to
// claim first if a club member can't start one, and to the club search for a player without a
// club.
void GuildGiftActivePanel::OnCreateRequestMenuClick() {
    GuildGiftManager* gifts = GuildGiftManager::Instance();
    if (gifts && gifts->RequestCanBeStarted()) {
        // The menu is kept in a local because it is closed first and then handed to the new menu.
        MenuBase* menu = GetMenuBase();
        menu->Deactivate();
        CreateGuildGiftRequestIngredientMenu::Create(menu);
        return;
    }
    if (IsInGuild()) {
        Menus::infoAlert->Show(Texts::Get("GuildGiftRequestItemErrorDialogClaimFirst"), Texts::Get("OK"));
        return;
    }
    GetMenuBase()->Deactivate();
    Menus::guildMenu->ShowSearchGuildPanel();
}

// The cooldown.

void GuildGiftCooldownButton::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Add("timeLabel", timeLabel);
}

void GuildGiftCooldownButton::OnFrame() {
    GuildGiftManager* gifts = GuildGiftManager::Instance();
    // Rounded up, so the last fraction of a second still counts: 0.2 seconds left show as 1, and
    // only 0 ends the countdown.
    const int left = gifts ? static_cast<int>(std::ceil(gifts->GetCooldownTimeLeft())) : 0;
    if (left < 1) {
        // The active panel's Refresh swaps this button for the request button once the manager no
        // longer reports a cooldown.
        if (auto* panel = Object()->GetInParents<GuildGiftActivePanel>()) {
            panel->Refresh();
        }
        return;
    }
    // Runs every frame, but the text is built again only when the whole second changes.
    if (left == prevTimeLeft) {
        return;
    }
    prevTimeLeft = left;
    // The replacement has to be set before the text is fetched, as the fetched text takes the time
    // from it.
    Texts::SetTempReplacementText("time",
                                  TimeFormatUtils::FormatTime(static_cast<float>(left), 2, true, true,
                                                              Utils::TimeUnitStringFormat::OneLetterAbbreviation));
    MenuUtils::SetText(timeLabel, Texts::Get("GuildGiftRequestAgainCooldown"));
}
