/*
 * Searches for clubs by text or by play style, lists the answer and leads from a row to joining or
 * applying. Each search subscribes to the guild manager's event, and the answer is kept, so that
 * showing the tab again redraws it without a new request. A clicked row hands its club to the
 * detail panel, which picks the one button that fits. Entering a club while in another runs as a
 * chain of callbacks: confirm, leave, then join or apply, with the chosen way held in a member
 * between the steps. The type chooser reads and sets the search type held by the list panel.
 */
#include "game/guilds/menus/SearchGuildPanel.h"

#include <fmt/format.h>

#include "engine/base/Text.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "game/foundation/localisation/LanguageMenu.h"
#include "game/foundation/localisation/LocalizationDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/menus/LoadingMenu.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/GuildSettingsDescription.h"
#include "game/guilds/events/GuildEventUtils.h"
#include "game/guilds/menus/GuildDialogs.h"
#include "game/guilds/menus/GuildMembers.h"
#include "game/guilds/menus/GuildMenu.h"
#include "game/guilds/menus/GuildVisuals.h"
#include "game/guilds/records/GuildNodes.h"
#include "game/items/LocalPlayer.h"
#include "game/server/records/MessageNodes.h"
#include "game/server/requests/ServerErrorCodes.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

namespace Texts = Utils::LocalizationUtils;

namespace {

constexpr const char* kSearchTypeMenu = "UI/Guild/GuildSearchTypeMenu";

// Gives an empty id when there is no local player, so callers need no null check of their own.
std::string PlayerId() {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? player->userId : "";
}

// Folds case byte by byte. The cast to unsigned char matters: std::tolower has undefined behaviour
// for a negative char other than EOF.
std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

}  // namespace

// The list.

void SearchGuildPanel::DeclareFields(Fields& fields) {
    fields.Add("guildEntryPrefab", guildEntryPrefab);
    fields.Add("searchLoadingPanel", searchLoadingPanel);
    fields.Add("searchGuildDetailPanel", searchGuildDetailPanel);
    fields.Add("scrollView", scrollView);
    fields.Add("entryGrid", entryGrid);
    fields.Add("searchInput", searchInput);
    fields.Add("searchLanguageLabel", searchLanguageLabel);
    fields.Add("searchLanguageSprite", searchLanguageSprite);
    fields.Add("searchTypeLabel", searchTypeLabel);
    fields.Add("searchTypeSprite", searchTypeSprite);
    fields.Add("searchForWordGroup", searchForWordGroup);
    fields.Add("searchForTypeGroup", searchForTypeGroup);
    fields.Add("listGroup", listGroup);
    fields.Add("noResultsLabel", noResultsLabel);
    fields.Operation("OnSearchClick", &SearchGuildPanel::OnSearchClick);
    fields.Operation("OnSearchTypeClicked", &SearchGuildPanel::OnSearchTypeClicked);
    fields.Operation("OnPrevLanguage", &SearchGuildPanel::OnPrevLanguage);
    fields.Operation("OnNextLanguage", &SearchGuildPanel::OnNextLanguage);
    fields.Operation("OnLanguageClicked", &SearchGuildPanel::OnLanguageClicked);
}

void SearchGuildPanel::OnCreated() {
    searchInput->SetCharacterLimit(GuildManager::guildSettingsDescription().maxGuildNameSize);
    // Submitting the text field runs the same search as the search button.
    searchInput->SubmittedEvent.Subscribe(this, &SearchGuildPanel::OnSearchClick);
}

void SearchGuildPanel::OnEnabled() {
    Show();
}

// Brings the tab up to date from the stored language, type and results. It always returns to the
// list, even if a club's detail was open.
void SearchGuildPanel::Show() {
    searchInput->SetHint(Texts::Get("ClubSearchInputDefaultText"));
    RefreshLanguage();
    RefreshSearchType();
    ShowList();
    // An empty answer is still an answer: guilds then holds a list of no clubs and is redrawn. A
    // new search starts only when nothing was ever stored or InvalidateGuilds dropped it.
    if (guilds) {
        DrawGuilds(*guilds);
    } else {
        OnSearchClick();
    }
}

// Removes the rows and stops waiting for an answer, but keeps guilds, from which Show rebuilds the
// rows. The manager may already be gone here, hence the check.
void SearchGuildPanel::OnDisabled() {
    MenuUtils::Clear(entryGrid->Object());
    if (GuildManager* manager = GuildManager::Instance()) {
        manager->searchForGuildsEvent.Unsubscribe(this, &SearchGuildPanel::OnSearched);
    }
}

void SearchGuildPanel::InvalidateGuilds() {
    guilds.reset();
}

void SearchGuildPanel::ShowList() {
    searchGuildDetailPanel->Object()->SetActive(false);
    listGroup->SetActive(true);
}

void SearchGuildPanel::ShowGuildDetail(GuildSummary* guild) {
    listGroup->SetActive(false);
    searchGuildDetailPanel->Show(guild);
}

void SearchGuildPanel::RefreshLanguage() {
    const GuildSettingsDescription& settings = GuildManager::guildSettingsDescription();
    // The test for a value comes first, since the id is dereferenced right after it. An id that
    // the settings do not know is shown as any language.
    if (searchLangId && settings.IsValidGuildLanguageId(*searchLangId)) {
        const LocalizationDescription* language =
            Texts::GetLocalizationDescription(settings.GetLanguageName(*searchLangId));
        // Without a description of the language the raw id is shown, so the label is not left
        // blank.
        searchLanguageLabel->SetPlainText(language ? language->Name() : *searchLangId);
    } else {
        searchLanguageLabel->SetText(Texts::Get(DEFAULT_SEARCH_LANG_TOKEN));
    }
}

void SearchGuildPanel::RefreshSearchType() {
    const bool byText = guildSearchType == GuildSearchType::SearchWithKeys;
    searchForWordGroup->SetActive(byText);
    searchForTypeGroup->SetActive(!byText);
    if (!byText) {
        searchTypeLabel->SetText(GuildPlayStyleUtils::GetGuildSearchPlayStyleName(guildSearchType));
        GuildPlayStyleUtils::SetSearchSprite(searchTypeSprite, guildSearchType);
    }
}

// Searches at once, unlike SetSearchType, which only updates the display and leaves the search to
// its caller.
void SearchGuildPanel::SetSearchLanguage(const std::optional<std::string>& langId) {
    searchLangId = langId;
    RefreshLanguage();
    OnSearchClick();
}

void SearchGuildPanel::OnLanguageClicked() {
    Menus::languageMenu->ShowSearchGuildLanguages();
}

// Moves through a ring made of "any" followed by the club languages, and searches with the one it
// lands on.
void SearchGuildPanel::StepLanguage(int step) {
    std::vector<std::optional<std::string>> choices = {std::nullopt};
    for (const std::string& id : GuildManager::guildSettingsDescription().LanguageIds()) {
        choices.emplace_back(id);
    }
    const auto found = std::ranges::find(choices, searchLangId);
    // A language that is no longer among the choices counts as "any", so stepping goes on from
    // index 0.
    const int index = found == choices.end() ? 0 : static_cast<int>(found - choices.begin());
    const int count = static_cast<int>(choices.size());
    // The remainder of a negative number is negative or zero in C++, so count is added before the
    // second remainder. With three languages count is 4: a step of -1 from index 0 gives -1, then
    // 3, the last language; a step of 1 from index 3 gives 0, "any".
    SetSearchLanguage(choices[((index + step) % count + count) % count]);
}

void SearchGuildPanel::SetSearchType(GuildSearchType searchType) {
    guildSearchType = searchType;
    RefreshSearchType();
}

void SearchGuildPanel::OnSearchTypeClicked() {
    UIController::Instance()->CreateMenu(kSearchTypeMenu)->Activate(GetMenuBase());
}

// Clears the old rows and shows the loading panel until OnSearched takes the answer. The typed
// text is sent only in a search by text.
void SearchGuildPanel::OnSearchClick() {
    MenuUtils::Clear(entryGrid->Object());
    ShowWhyEmpty(false);
    searchLoadingPanel->SetActive(true);
    const std::string text = searchInput->Typed();
    GuildManager* manager = GuildManager::Instance();
    // Unsubscribing first keeps a single subscription when the player searches again before the
    // answer is in; otherwise one answer could be drawn twice. Subscribing comes before the
    // request, so that even an answer raised during the call is heard.
    manager->searchForGuildsEvent.Unsubscribe(this, &SearchGuildPanel::OnSearched);
    manager->searchForGuildsEvent.Subscribe(this, &SearchGuildPanel::OnSearched);
    const std::string language = searchLangId.value_or("");
    if (guildSearchType == GuildSearchType::SearchWithKeys) {
        manager->SearchForGuilds(text, language);
    } else {
        manager->FindGuildsByPlaystyle(guildSearchType, language);
    }
}

void SearchGuildPanel::OnSearched(GuildsResponseNode* answer) {
    // One subscription serves one answer; the next search subscribes anew.
    GuildManager::Instance()->searchForGuildsEvent.Unsubscribe(this, &SearchGuildPanel::OnSearched);
    // On an error the stored results stay as they were. The menu closes before the dialog opens,
    // and only the generic dialog is handed the error itself.
    if (answer->error) {
        searchLoadingPanel->SetActive(false);
        GetMenuBase()->Deactivate();
        if (answer->error->errorCode == ServerErrorCodes::GUILD_DISABLED) {
            GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType::GUILD_DISABLED);
        } else {
            GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType::GENERIC_ERROR, nullptr, answer->error);
        }
        return;
    }
    DrawGuilds(GuildSummary::CreateGuildListFromGuildNodes(answer->guilds));
}

// Compares by language, then type, then size with the larger first, then name without regard to
// case. With "fr" searched for, a French club of 5 comes before an English one of 40; with no
// language chosen and both open, the club of 40 comes first. Zero means that no key tells them
// apart.
int SearchGuildPanel::Compare(const GuildSummary& a, const GuildSummary& b,
                              const std::optional<std::string>& searchLangId) {
    // Two clubs in different languages, neither of them the one searched for, are left to the
    // later keys.
    if (searchLangId && a.langId != b.langId) {
        if (a.langId == *searchLangId) {
            return -1;
        }
        if (b.langId == *searchLangId) {
            return 1;
        }
    }
    // Only open against apply is decided here, so an invite club is compared by size. That can
    // form a circle: open with 5 members comes before apply with 20, apply with 20 before invite
    // with 10, and invite with 10 before open with 5.
    if (a.IsTypeOpen() && b.IsTypeApply()) {
        return -1;
    }
    if (a.IsTypeApply() && b.IsTypeOpen()) {
        return 1;
    }
    if (a.size() != b.size()) {
        return a.size() > b.size() ? -1 : 1;
    }
    const std::string nameA = Lower(a.name);
    const std::string nameB = Lower(b.name);
    return nameA < nameB ? -1 : nameB < nameA ? 1 : 0;
}

// Moves each club forward while it compares as strictly before its neighbour, so equal clubs keep
// the order in which they came. Open clubs of 5, 20 and 10 members become 20, 5, 10 and then 20,
// 10, 5. A list of none or one is left alone.
void SearchGuildPanel::Sort(Guilds& list, const std::optional<std::string>& searchLangId) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        // The test of j must stay first: it keeps list[j - 1] from being read at j = 0.
        for (std::size_t j = i; j > 0 && Compare(*list[j], *list[j - 1], searchLangId) < 0; --j) {
            std::swap(list[j], list[j - 1]);
        }
    }
}

// Takes the list by value because Show passes the stored one, which is assigned to on the next
// line, and because the sort must not reorder the caller's list.
void SearchGuildPanel::DrawGuilds(Guilds list) {
    // Stored before sorting, in the order received. A redraw sorts again by the type and language
    // set at that time.
    guilds = list;
    MenuUtils::Clear(entryGrid->Object());
    if (guildSearchType != GuildSearchType::SearchWithKeys) {
        Sort(list, searchLangId);
    }
    const std::string self = PlayerId();
    int index = 0;
    for (const Ptr<GuildSummary>& guild : list) {
        // The player's own club is left out of both kinds of search.
        if (guild->IsPlayerInGuild(self)) {
            continue;
        }
        SceneObject* entry = MenuUtils::CreateFromTemplate(guildEntryPrefab, entryGrid->Object());
        // Names run 000, 001, 002 in drawing order. The index grows only for a drawn club, so a
        // skipped one leaves no gap.
        entry->SetName(fmt::format("{:03}", index++));
        entry->Get<GuildEntry>()->SetGuild(guild);
    }
    entryGrid->Reposition();
    scrollView->ResetPosition();
    searchLoadingPanel->SetActive(false);
    // Counts rows, not clubs received: an answer holding only the player's own club is reported as
    // empty too.
    ShowWhyEmpty(index == 0);
}

void SearchGuildPanel::ShowWhyEmpty(bool isEmpty) {
    // The label is optional; a template without it shows no explanation.
    if (!noResultsLabel) {
        return;
    }
    noResultsLabel->Object()->SetActive(isEmpty);
    if (!isEmpty) {
        return;
    }
    const bool byText = guildSearchType == GuildSearchType::SearchWithKeys;
    // Words that show nothing are no name looked for: the server searched for no club in particular.
    const bool hasWords = !searchInput->Typed().empty();
    // A member has a club already: he is not told to found one.
    const GuildManager* clubs = GuildManager::Instance();
    const bool isMember = clubs && clubs->IsPlayerInGuild();
    // The kind of search decides first, then the words, then membership. A search by text with
    // words typed gives the same message to members and others; without words, or by play style, a
    // member gets a text of his own.
    const char* why = !byText    ? (isMember ? "GuildSearchNoClubsOfKindForMember" : "GuildSearchNoClubsOfKind")
                      : hasWords ? "GuildSearchNoClubsByName"
                      : isMember ? "GuildSearchNoClubsForMember"
                                 : "GuildSearchNoClubs";
    noResultsLabel->SetText(Texts::Get(why));
}

// A row of the results.

void GuildEntry::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &GuildEntry::OnClick);
}

// The club is kept even if the row has no GuildInfo to draw it, so the click still works. Where
// there is one, value must not be null.
void GuildEntry::SetGuild(GuildSummary* value) {
    guild = value;
    if (GuildInfo* info = Object()->Get<GuildInfo>()) {
        info->SetGuild(*guild);
    }
}

void GuildEntry::OnClick() {
    // The panel is looked up among the parents, so a row works only beneath a SearchGuildPanel;
    // elsewhere the click does nothing.
    if (SearchGuildPanel* panel = Object()->GetInParents<SearchGuildPanel>(); panel && guild) {
        panel->ShowGuildDetail(guild);
    }
}

// The detail.

void SearchGuildDetailPanel::DeclareFields(Fields& fields) {
    fields.Add("searchGuildPanel", searchGuildPanel);
    fields.Add("joinButton", joinButton);
    fields.Add("applyButton", applyButton);
    fields.Add("disabledButton", disabledButton);
    fields.Add("disabledButtonLabel", disabledButtonLabel);
    fields.Operation("OnJoinClicked", &SearchGuildDetailPanel::OnJoinClicked);
    fields.Operation("OnApplyClicked", &SearchGuildDetailPanel::OnApplyClicked);
    fields.Operation("OnBackClicked", &SearchGuildDetailPanel::OnBackClicked);
}

void SearchGuildDetailPanel::Show(GuildSummary* value) {
    // Set before Refresh, which does nothing without a club.
    guild = value;
    Object()->SetActive(true);
    Refresh();
}

// Gives the text id of the first reason that applies: already applied, refused, full. A full club
// to which the player has applied therefore reads as applied. Expects guild to be set, which
// Refresh checks before calling.
std::optional<std::string> SearchGuildDetailPanel::DisabledReason() const {
    const GuildManager* manager = GuildManager::Instance();
    if (manager->HasPlayerAnApplicationForGuild(PlayerId(), guild->guildId)) {
        return "JoinGuildButtonApplied";
    }
    const GuildSettingsDescription& settings = GuildManager::guildSettingsDescription();
    // Read once, so that all messages are judged against the same moment.
    const DateTime now = NowUtc();
    if (const LocalPlayer* player = MainController::GetLocalPlayer()) {
        for (const GuildMessageNode* message : player->GetMessages<GuildMessageNode>()) {
            // Being declined and being kicked block the way alike, but only for the club that the
            // message names and only until the message expires.
            const bool refusal = As<GuildDeclineMessageNode>(message) || As<GuildKickMessageNode>(message);
            if (refusal && message->guildId.value_or("") == guild->guildId &&
                !settings.IsMessageExpired(*message, now)) {
                return "JoinGuildButtonDeclined";
            }
        }
    }
    if (guild->HasReachedMaxSize()) {
        return "JoinGuildButtonFull";
    }
    return std::nullopt;
}

// Redraws the club and shows at most one button. It can be called again whenever the player's
// standing with the club may have changed.
void SearchGuildDetailPanel::Refresh() {
    if (!guild) {
        return;
    }
    if (GuildDetailPanel* detail = Object()->GetInChildren<GuildDetailPanel>(Inactive::Include)) {
        detail->SetGuild(guild);
    }
    // All three are hidden first, so each early return below leaves no button from the club shown
    // before.
    joinButton->SetActive(false);
    applyButton->SetActive(false);
    disabledButton->SetActive(false);
    if (guild->IsPlayerInGuild(PlayerId())) {
        return;
    }
    if (const std::optional<std::string> reason = DisabledReason()) {
        disabledButton->SetActive(true);
        disabledButtonLabel->SetText(Texts::Get(*reason));
        return;
    }
    // A club that is neither open nor apply, such as an invite one, ends up with no button at all.
    joinButton->SetActive(guild->IsTypeOpen());
    applyButton->SetActive(guild->IsTypeApply());
}

void SearchGuildDetailPanel::OnBackClicked() {
    Object()->SetActive(false);
    searchGuildPanel->ShowList();
}

void SearchGuildDetailPanel::OnDisabled() {
    StopListening();
}

// Drops whatever step of entering is under way: after this, the answer to a leave, join or apply
// no longer reaches this panel.
void SearchGuildDetailPanel::StopListening() {
    if (GuildManager* manager = GuildManager::Instance()) {
        manager->joinGuildEvent.UnsubscribeAll(this);
        manager->applyToGuildEvent.UnsubscribeAll(this);
        manager->leaveGuildEvent.UnsubscribeAll(this);
    }
}

// Depends on way, so Enter must set it first. One line is added for a leave warning, if there is
// one, and another when the player's club has a single member.
std::string SearchGuildDetailPanel::ConfirmationText() const {
    std::string textId = way == Way::Join ? "JoinGuildConfirmDescription" : "ApplyGuildConfirmDescription";
    std::string text = Texts::Get(textId);
    if (const std::optional<std::string> warning = GuildEventUtils::LeaveWarningTextId()) {
        text += "\n" + Texts::Get(*warning);
    }
    const Guild* current = GuildManager::Instance()->PlayerGuild();
    if (current && current->size() == 1) {
        text += "\n" + Texts::Get("GuildConfirmDescriptionDisbandWarning");
    }
    return text;
}

// A player without a club goes straight to Proceed. A member must confirm first, and then passes
// through OnLeaveConfirmed and OnLeftGuild to the same Proceed.
void SearchGuildDetailPanel::Enter(Way chosen) {
    // Kept in the member because the later callbacks receive only an answer or an error, not which
    // button was pressed.
    way = chosen;
    if (GuildManager::Instance()->IsPlayerInGuild()) {
        GuildConfirmMenu::Create(Texts::Get("JoinGuildConfirmTitle"), ConfirmationText(),
                                 Bind(this, &SearchGuildDetailPanel::OnLeaveConfirmed));
        return;
    }
    Menus::loadingMenu->Show(Texts::Get(way == Way::Join ? "JoinGuildLoading" : "ApplyGuildLoading"));
    Proceed();
}

void SearchGuildDetailPanel::OnLeaveConfirmed(bool confirmed) {
    if (!confirmed) {
        return;
    }
    Menus::loadingMenu->Show(Texts::Get(way == Way::Join ? "JoinGuildLoading" : "ApplyGuildLoading"));
    GuildManager* manager = GuildManager::Instance();
    // Subscribed before the request, as with searches, so that an answer raised during the call is
    // not missed.
    manager->leaveGuildEvent.Subscribe(this, &SearchGuildDetailPanel::OnLeftGuild);
    manager->LeaveGuild();
}

// Goes on to the new club only once the old one has been left. On success the loading menu stays
// up through Proceed, and OnEntered hides it.
void SearchGuildDetailPanel::OnLeftGuild(ServerErrorNode* error) {
    GuildManager::Instance()->leaveGuildEvent.Unsubscribe(this, &SearchGuildDetailPanel::OnLeftGuild);
    if (!error) {
        Proceed();
        return;
    }
    Menus::loadingMenu->Hide();
    if (error->errorCode == ServerErrorCodes::GUILD_DISABLED) {
        GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType::GUILD_DISABLED);
    } else {
        GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType::GENERIC_ERROR, nullptr, error);
    }
}

// Sends the request for the stored way. Both answers come to OnEntered, which reads way again to
// tell them apart.
void SearchGuildDetailPanel::Proceed() {
    GuildManager* manager = GuildManager::Instance();
    if (way == Way::Join) {
        manager->joinGuildEvent.Subscribe(this, &SearchGuildDetailPanel::OnEntered);
        manager->JoinGuild(guild->guildId);
    } else {
        manager->applyToGuildEvent.Subscribe(this, &SearchGuildDetailPanel::OnEntered);
        manager->ApplyToGuild(*guild);
    }
}

void SearchGuildDetailPanel::OnEntered(ServerErrorNode* error) {
    GuildManager* manager = GuildManager::Instance();
    // Only one of the two was subscribed, depending on way; dropping both saves asking which.
    manager->joinGuildEvent.Unsubscribe(this, &SearchGuildDetailPanel::OnEntered);
    manager->applyToGuildEvent.Unsubscribe(this, &SearchGuildDetailPanel::OnEntered);
    Menus::loadingMenu->Hide();
    if (!error) {
        // Joining returns this tab to its list and then shows the player's club. Applying stays on
        // the detail, where Refresh works out the button again.
        if (way == Way::Join) {
            OnBackClicked();
            Menus::guildMenu->ShowMyGuildPanel();
        } else {
            Refresh();
        }
        return;
    }
    namespace Codes = ServerErrorCodes;
    switch (error->errorCode) {
        // The list no longer matches the server. The stored results must go before Show is called,
        // or it would redraw them in place of searching again.
        case Codes::GUILD_TYPE_INVALID:
            Object()->SetActive(false);
            searchGuildPanel->InvalidateGuilds();
            searchGuildPanel->Show();
            return;
        case Codes::USER_ALREADY_IN_GUILD:
            // The server says that the player has a club, so the manager's own record is
            // invalidated before the dialog is shown.
            manager->InvalidatePlayerGuildInfo();
            GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType::CANNOT_JOIN_ALREADY_IN_GUILD);
            return;
        case Codes::GUILD_FULL:
            GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType::GUILD_FULL);
            return;
        case Codes::GUILD_NOT_FOUND:
            GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType::GUILD_NOT_FOUND);
            return;
        case Codes::GUILD_DISABLED:
            GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType::GUILD_DISABLED);
            return;
        case Codes::USER_CURRENTLY_DECLINED:
            GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType::PLAYER_CURRENTLY_DECLINED);
            return;
        default:
            GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType::GENERIC_ERROR, nullptr, error);
    }
}

// Choosing what to look for.

void GuildSearchTypeMenu::DeclareFields(Fields& fields) {
    fields.Add("grid", grid);
}

void GuildSearchTypeMenu::OnStarted() {
    grid->Reposition();
}

void GuildSearchTypeMenu::OnEnabled() {
    RefreshEntries();
}

void GuildSearchTypeMenu::RefreshEntries() {
    // The list panel holds the selected type; the chooser keeps no copy and asks for it on each
    // refresh.
    const SearchGuildPanel* panel = Menus::guildMenu->GetSearchGuildPanel();
    for (GuildSearchTypeEntry* entry : Object()->GetAllInChildren<GuildSearchTypeEntry>(Inactive::Include)) {
        entry->Refresh(panel->SearchType());
    }
}

void GuildSearchTypeEntry::DeclareFields(Fields& fields) {
    fields.Add("guildSearchType", guildSearchType);
    fields.Add("selectedBg", selectedBg);
    fields.Add("unselectedBg", unselectedBg);
    fields.Add("textLabel", textLabel);
    fields.Operation("OnClick", &GuildSearchTypeEntry::OnClick);
}

void GuildSearchTypeEntry::Refresh(GuildSearchType current) {
    textLabel->SetText(GuildPlayStyleUtils::GetGuildSearchPlayStyleName(guildSearchType));
    const bool selected = current == guildSearchType;
    selectedBg->SetActive(selected);
    unselectedBg->SetActive(!selected);
    // The collider is off for the selected entry, so that choosing the same type again does not
    // start another search.
    if (auto* collider = Object()->Get<BoxCollider>()) {
        collider->SetEnabled(!selected);
    }
}

void GuildSearchTypeEntry::OnClick() {
    SearchGuildPanel* panel = Menus::guildMenu->GetSearchGuildPanel();
    // Must come before RefreshEntries, which reads the type back from the panel to mark the
    // selected entry.
    panel->SetSearchType(guildSearchType);
    if (GuildSearchTypeMenu* menu = Object()->GetInParents<GuildSearchTypeMenu>()) {
        menu->RefreshEntries();
        // A choice made, the chooser goes, and the search panel shows the kind chosen and what it finds.
        menu->GetMenuBase()->BackToPreviousMenu();
    }
    // A play style is all that such a search needs, so it starts at once. A search by text waits
    // for the player to type and submit.
    if (guildSearchType != GuildSearchType::SearchWithKeys) {
        panel->OnSearchClick();
    }
}
