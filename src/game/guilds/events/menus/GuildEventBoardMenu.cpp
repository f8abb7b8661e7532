/*
 * Runs the club event board, which shows one of two panels: the displayed event or the wait for
 * the next one. The menu chooses when it is enabled, and the chosen panel then keeps itself up to
 * date each frame. A panel does not swap itself for the other: when its state is over it closes
 * the whole menu, and the next opening chooses again. The active panel also follows the arrival of
 * the player's club info while it is enabled. A separate info menu explains the rules.
 */
#include "game/guilds/events/menus/GuildEventBoardMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/events/menus/GuildEventLeaderboardLookups.h"
#include "game/guilds/menus/GuildMenu.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/widgets/ComingEventPanel.h"

namespace Texts = Utils::LocalizationUtils;
using namespace GuildEventLeaderboardLookups;

void GuildEventBoardMenu::Show() {
    if (GuildEventBoardMenu* menu = Menus::guildEventBoardMenu.Get()) {
        menu->GetMenuBase()->Activate();
    }
}

void GuildEventBoardMenu::DeclareFields(Fields& fields) {
    fields.Add("noEventPanel", noEventPanel);
    fields.Add("activeEventPanel", activeEventPanel);
}

void GuildEventBoardMenu::OnEnabled() {
    const GuildEventManager* events = Events();
    const bool displayed = events && events->GetDisplayedGuildEventItem();
    // Exactly one of the two panels is on. The test is for a displayed event, not a running one,
    // so an event that waits to be started also gets the active panel.
    noEventPanel->SetActive(!displayed);
    activeEventPanel->SetActive(displayed);
}

// Turns both off, so that neither is left over from this visit when the next opening makes its
// choice.
void GuildEventBoardMenu::OnDisabled() {
    noEventPanel->SetActive(false);
    activeEventPanel->SetActive(false);
}

void GuildEventBoardActiveEventPanel::DeclareFields(Fields& fields) {
    fields.Add("infoMenuPrefab", infoMenuPrefab);
    fields.Add("joinGuildPanel", joinGuildPanel);
    fields.Add("loadingPanel", loadingPanel);
    fields.Add("ordersPanel", ordersPanel);
    fields.Add("titleLabel", titleLabel);
    fields.Add("timeLabel", timeLabel);
    fields.Add("iconContainer", iconContainer);
    fields.Operation("OnInfoButtonClick", &GuildEventBoardActiveEventPanel::OnInfoButtonClick);
    fields.Operation("OnSearchGuildButtonClick", &GuildEventBoardActiveEventPanel::OnSearchGuildButtonClick);
}

void GuildEventBoardActiveEventPanel::OnEnabled() {
    const GuildEventManager* events = Events();
    GuildEventItem* active = events ? events->activeGuildEventItem() : nullptr;
    GuildEventDescription* event = active ? active->guildEventDescription() : nullptr;
    if (!event) {
        // An event that waits to be started shows only its wait.
        joinGuildPanel->SetActive(false);
        ordersPanel->SetActive(false);
        loadingPanel->SetActive(true);
        // Leaves before the subscription below, so club info that arrives later does not replace
        // the loading panel.
        return;
    }
    Texts::SetTempReplacementText("event", Texts::Get(event->Name()));
    titleLabel->SetText(Texts::Get("GuildEventBoardTitle"));
    // The panel can be enabled many times, and without this the icons of earlier visits would pile
    // up in the container.
    MenuUtils::Clear(iconContainer);
    MenuUtils::SetUILayer(event->CreateIcon(iconContainer));
    // Shows what is known already; the subscription then covers info that comes later.
    Refresh();
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getPlayerGuildInfoEvent.Subscribe(this, &GuildEventBoardActiveEventPanel::OnGuildInfo);
    }
}

// Ends the subscription made on enabling, so a hidden panel is not refreshed. It does no harm when
// the panel was enabled without an event and never subscribed.
void GuildEventBoardActiveEventPanel::OnDisabled() {
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getPlayerGuildInfoEvent.UnsubscribeAll(this);
    }
}

// Turns on one panel out of three: loading until the club info has arrived, then the orders for a
// member or the invitation to join for a player without a club. The info must be there first, or a
// member would briefly be told to join.
void GuildEventBoardActiveEventPanel::Refresh() {
    const GuildManager* guilds = GuildManager::Instance();
    const bool arrived = guilds && guilds->HasGotPlayerGuildInfo();
    const bool inGuild = arrived && guilds->IsPlayerInGuild();
    loadingPanel->SetActive(!arrived);
    ordersPanel->SetActive(inGuild);
    joinGuildPanel->SetActive(arrived && !inGuild);
    RefreshTime();
}

void GuildEventBoardActiveEventPanel::OnFrame() {
    RefreshTime();
}

void GuildEventBoardActiveEventPanel::RefreshTime() {
    const GuildEventManager* events = Events();
    const GuildEventItem* active = events ? events->activeGuildEventItem() : nullptr;
    // Nothing runs yet while the event waits to be started.
    if (!active) {
        return;
    }
    // An event without an expiry time counts as having 0 seconds left, so the board closes for it
    // just as for one that has run out.
    const double left = active->GetExpireTimeLeftInSeconds(NowUtc()).value_or(0);
    if (left <= 0) {
        GetMenuBase()->Deactivate();
        return;
    }
    Texts::SetTempReplacementText("time", FormatSeconds(left));
    timeLabel->SetText(Texts::Get("GuildEventBoardEventEndsInTime"));
}

void GuildEventBoardActiveEventPanel::OnGuildInfo(ServerErrorNode* error) {
    // After an error the panels stay as they were; if the info had not arrived yet, the loading
    // panel remains.
    if (!error && MainController::IsPlaying()) {
        Refresh();
    }
}

void GuildEventBoardActiveEventPanel::OnInfoButtonClick() {
    GetUIController()->CreateMenu(infoMenuPrefab);
}

void GuildEventBoardActiveEventPanel::OnSearchGuildButtonClick() {
    GetMenuBase()->Deactivate();
    if (GuildMenu* menu = Menus::guildMenu.Get()) {
        menu->ShowSearchGuildPanel();
    }
}

void GuildEventBoardNoEventPanel::DeclareFields(Fields& fields) {
    fields.Add("textLabel", textLabel);
}

// `comingSoon` decides alone: when true, the result is the soon text, a line break and the time,
// and `noEventTextId` is ignored; when false, the seconds are ignored.
std::string GuildEventBoardNoEventPanel::Text(double secondsUntilNext, bool comingSoon,
                                              std::string_view noEventTextId) {
    if (!comingSoon) {
        return Texts::Get(noEventTextId);
    }
    return Texts::Get("GuildEventBoardNextEventStartSoonText") + "\n" + FormatSeconds(secondsUntilNext);
}

void GuildEventBoardNoEventPanel::OnEnabled() {
    const GuildEventManager* events = Events();
    // While an event is active the first refresh is skipped, as there is no wait to show.
    if (!events || !events->IsGuildEventActive()) {
        Refresh();
    }
}

// Three outcomes: a countdown when the next event is near, the "later" text when one is known but
// further off, and the plain text when none is. `start` is used only if an event was found.
void GuildEventBoardNoEventPanel::Refresh() {
    const GuildEventManager* events = Events();
    const double seconds = events ? events->GetTimeUntilNextGuildEvent() : 0;
    const bool comingSoon = events && events->IsNextGuildEventComingSoon(seconds);
    DateTime start;
    const GuildEventDescription* next = events ? events->GetNextActiveGuildEvent(start) : nullptr;
    // An event further off than its countdown still has its day, which the panel shows.
    textLabel->SetText(
        Text(seconds, comingSoon, next ? "GuildEventBoardNextEventLater" : "GuildEventBoardNoEventText"));
    if (ComingEventPanel* coming = Object()->Get<ComingEventPanel>()) {
        coming->Show(next ? Texts::Get(next->Name()) : "", next ? std::optional<DateTime>(start) : std::nullopt);
    }
}

void GuildEventBoardNoEventPanel::OnFrame() {
    const GuildEventManager* events = Events();
    // The next event now has its item, so the wait is over and this panel is out of date. It
    // returns at once, without refreshing a menu that is closing.
    if (events && events->nextActiveGuildEventItem()) {
        GetMenuBase()->Deactivate();
        return;
    }
    Refresh();
}

void GuildEventInfoMenu::DeclareFields(Fields& fields) {
    fields.Add("textLabels", textLabels);
}

void GuildEventInfoMenu::OnEnabled() {
    const GuildEventManager* events = Events();
    const GuildEventItem* active = events ? events->activeGuildEventItem() : nullptr;
    const GuildEventDescription* event = active ? active->guildEventDescription() : nullptr;
    for (std::size_t i = 0; i < textLabels.size(); ++i) {
        // The points are set ahead of each lookup and are 0 without a running event. Text ids
        // count from 1, so three labels take "GuildEventInfoText1" to "GuildEventInfoText3"; a
        // label added to the prefab needs a text with the next number.
        Texts::SetTempReplacementText("points", event ? event->guildGroupEntryPointsThreshold : 0);
        textLabels[i]->SetText(Texts::Get("GuildEventInfoText" + std::to_string(i + 1)));
    }
}
