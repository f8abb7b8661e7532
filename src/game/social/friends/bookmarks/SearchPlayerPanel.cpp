/*
 * Takes a typed friend code through a length check and a comparison with the player's own code to
 * a server request, and puts the player found on a bookmark entry. The pending request is the
 * shared state: while it is held, no second search starts, and whichever comes first, the answer
 * or the panel's closing, releases it and hides the loading screen. Typing only switches the OK
 * buttons; submitting the input or the FindPlayer operation starts the search. Failures open a
 * separate error menu.
 */
#include "game/social/friends/bookmarks/SearchPlayerPanel.h"

#include "engine/base/Text.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/menus/LoadingMenu.h"
#include "game/items/LocalPlayer.h"
#include "game/server/ServerSettings.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/requests/ServerRequest.h"
#include "game/social/friends/bookmarks/BookmarkFriendEntry.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

namespace {

// Gives an empty string when there is no local player or he has no code.
std::string OwnFriendCode() {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? player->friendCode.value_or("") : "";
}

}  // namespace

void SearchPlayerPanel::DeclareFields(Fields& fields) {
    fields.Add("input", input);
    fields.Add("playerCodeLabel", playerCodeLabel);
    fields.Add("enabledOKButton", enabledOKButton);
    fields.Add("disabledOKButton", disabledOKButton);
    fields.Add("friendEntryContainer", friendEntryContainer);
    fields.Add("friendEntryPrefab", friendEntryPrefab);
    fields.Operation("FindPlayer", &SearchPlayerPanel::FindPlayer);
    fields.Operation("ClearInput", &SearchPlayerPanel::ClearInput);
}

void SearchPlayerPanel::OnEnabled() {
    input->ChangedEvent.Subscribe(this, &SearchPlayerPanel::OnChange);
    input->SubmittedEvent.Subscribe(this, &SearchPlayerPanel::OnSubmitPlayerIdInput);
    // The replacement has to be in place before the text is fetched on the next line.
    Utils::LocalizationUtils::SetTempReplacementText("name", OwnFriendCode());
    playerCodeLabel->SetText(Utils::LocalizationUtils::Get("SearchPlayerPanelCodeLabel"));
    RefreshButtons();
}

// Undoes OnEnabled, so that opening the panel again does not leave two subscriptions, and drops a
// search still under way.
void SearchPlayerPanel::OnDisabled() {
    input->ChangedEvent.UnsubscribeAll(this);
    input->SubmittedEvent.UnsubscribeAll(this);
    CancelSearch();
}

std::string SearchPlayerPanel::FriendCode() const {
    return input->Typed();
}

// Checks the length alone; whether the code belongs to anybody is known only from the server's
// answer.
bool SearchPlayerPanel::IsCodeValid() const {
    return CountCharacters(FriendCode()) == ServerSettings().friendCodeLength;
}

void SearchPlayerPanel::RefreshButtons() {
    const bool isValid = IsCodeValid();
    enabledOKButton->SetActive(isValid);
    disabledOKButton->SetActive(!isValid);
}

void SearchPlayerPanel::OnChange() {
    RefreshButtons();
}

void SearchPlayerPanel::OnSubmitPlayerIdInput() {
    if (IsCodeValid()) {
        FindPlayer();
    }
}

// Refreshes the buttons itself, so they are right whether or not setting the value raises
// ChangedEvent.
void SearchPlayerPanel::ClearInput() {
    input->SetValue("");
    RefreshButtons();
}

void SearchPlayerPanel::FindPlayer() {
    // The operation can be called without passing through OnSubmitPlayerIdInput, so the length is
    // checked here again.
    if (!IsCodeValid() || getPlayersInfoRequest) {
        return;
    }
    const std::string code = FriendCode();
    // Case is ignored: with an own code of "AB12", typing "ab12" also ends here. Other codes are
    // sent as they were typed.
    if (ToUpper(code) == ToUpper(OwnFriendCode())) {
        SearchPlayerErrorMenu::Create(Utils::LocalizationUtils::Get("SearchPlayerSamePlayerErrorTitle"),
                                      Utils::LocalizationUtils::Get("SearchPlayerSamePlayerErrorLabel"));
        return;
    }
    Menus::loadingMenu->Show(Utils::LocalizationUtils::Get("SearchPlayerLoading"));
    getPlayersInfoRequest = UserManager::Instance()->GetFriendCodePlayersInfo(
        code, Bind(this, [this](const UserManager::Players* players) { OnPlayersFound(players); }));
}

void SearchPlayerPanel::OnPlayersFound(const std::vector<Ptr<FriendNode>>* players) {
    // Clearing the field lets FindPlayer run again, also after a search that found nobody.
    if (std::exchange(getPlayersInfoRequest, nullptr)) {
        Menus::loadingMenu->Hide();
    }
    // A null list and an empty one are treated alike, and the entry of an earlier search stays on
    // show.
    if (!players || players->empty()) {
        SearchPlayerErrorMenu::Create(Utils::LocalizationUtils::Get("SearchPlayerNoPlayerErrorTitle"),
                                      Utils::LocalizationUtils::Get("SearchPlayerNoPlayerErrorLabel"));
        return;
    }
    FriendNode* found = players->front();
    // The same node is already on the entry, so it is not built anew.
    if (found == lastShownFriendNode.Get()) {
        return;
    }
    // The container shows one result at a time, so the earlier entry goes before the new one is
    // made.
    for (SceneObject* child : friendEntryContainer->Children()) {
        DestroyNow(child);
    }
    SceneObject* entry = MenuUtils::CreateFromTemplate(friendEntryPrefab, friendEntryContainer);
    if (auto* bookmark = entry ? entry->GetInChildren<BookmarkFriendEntry>(Inactive::Include) : nullptr) {
        bookmark->SetEntry(found);
    }
    lastShownFriendNode = found;
}

void SearchPlayerPanel::CancelSearch() {
    // Only the answer would have taken the loading screen away.
    if (const Ptr<ServerRequest> request = std::exchange(getPlayersInfoRequest, nullptr)) {
        request->Cancel();
        if (LoadingMenu* loading = Menus::loadingMenu) {
            loading->Hide();
        }
    }
}

void SearchPlayerErrorMenu::Create(const std::string& titleText, const std::string& bodyText) {
    auto* menu = UIController::Instance()->CreateMenu<SearchPlayerErrorMenu>("UI/Social/SearchPlayerErrorMenu");
    menu->title->SetText(titleText);
    menu->label->SetText(bodyText);
}

void SearchPlayerErrorMenu::DeclareFields(Fields& fields) {
    fields.Add("title", title);
    fields.Add("label", label);
}
