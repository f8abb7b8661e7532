/*
 * Fills the friend lists of the social platforms and of the club, and decides whether a tab shows
 * its active or its inactive panel. The platform list asks the server about one page of friend ids
 * at a time, marks the page as requested when the answer comes, and offers a button while more
 * remain. The club list is built at once or after its members have been reloaded. The panel
 * classes decide when they are enabled and again when a login or club event arrives.
 */
#include "game/social/friends/bookmarks/PlatformFriendsGridPanels.h"

#include <algorithm>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/accounts/platforms/GameCenterSocialPlatformManager.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/GooglePlayGameServicesSocialPlatformManager.h"
#include "game/accounts/platforms/SocialPlatformManager.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/GuildSettingsDescription.h"
#include "game/items/LocalPlayer.h"
#include "game/server/ServerSettings.h"
#include "game/server/login/UserManager.h"
#include "game/server/requests/ServerRequest.h"
#include "game/social/friends/FriendManager.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

// Sorts after every slot name, as those begin with digits, so the button comes last in the grid.
constexpr const char* kNextButtonName = "z";

/// The kind of id by which the server knows this platform's friends; none when it knows none of them.
std::optional<SocialIdKind> IdKindOf(const SocialPlatformManager* manager) {
    const MainController* controller = MainController::Instance();
    // Facebook is recognised by being the controller's own manager for it, the other two by their
    // type. A null manager must not match here, and callers check for null themselves before using
    // the kind.
    if (controller && manager == controller->GetFacebookSocialPlatformManager()) {
        return SocialIdKind::Facebook;
    }
    if (As<GooglePlayGameServicesSocialPlatformManager>(manager)) {
        return SocialIdKind::Google;
    }
    if (As<GameCenterSocialPlatformManager>(manager)) {
        return SocialIdKind::GameCenter;
    }
    return std::nullopt;
}

}  // namespace

void SocialPlatformFriendsGridPanel::DeclareFields(Fields& fields) {
    FriendsGridPanel::DeclareFields(fields);
    fields.Add("nextButtonPrefab", nextButtonPrefab);
}

SocialPlatformManager* SocialPlatformFriendsGridPanel::GetSocialPlatformManager() const {
    return SocialPlatformManager::Default();
}

SocialPlatformManager* FacebookFriendsGridPanel::GetSocialPlatformManager() const {
    const MainController* controller = MainController::Instance();
    // Lets the inherited paging run on Facebook's friends in place of the default platform's.
    // Without a main controller there is no manager, and the list comes out empty.
    return controller ? controller->GetFacebookSocialPlatformManager() : nullptr;
}

void SocialPlatformFriendsGridPanel::Show() {
    // Each showing starts again from the first page.
    alreadyRequestedFriendIds.clear();
    LoadNextFriends();
}

bool SocialPlatformFriendsGridPanel::MayRequestIds() const {
    const SocialPlatformManager* manager = GetSocialPlatformManager();
    const LocalPlayer* player = MainController::GetLocalPlayer();
    const std::optional<SocialIdKind> kind = IdKindOf(manager);
    // The comparisons below read through both manager and player, so neither may be null from here
    // on.
    if (!manager || !player || !kind) {
        return false;
    }
    const auto isOwnOrNone = [&](const OptionalText& linked) {
        // Passes when the player has no linked account or is linked to the one signed in on this
        // device. If the linked id is "A" and the local user's is "B", the friends belong to
        // another account and are not requested.
        return !linked || linked->empty() || *linked == manager->localGameUser->uid;
    };
    switch (*kind) {
        case SocialIdKind::Facebook:
            return isOwnOrNone(player->facebookId);
        case SocialIdKind::Google:
            return isOwnOrNone(player->googleId);
        case SocialIdKind::GameCenter:
            // No linked id is compared for Game Center.
            return true;
    }
    return false;
}

FriendsGridPanel::Ids SocialPlatformFriendsGridPanel::NextPage() const {
    Ids page;
    const SocialPlatformManager* manager = GetSocialPlatformManager();
    const auto maxEntries = static_cast<std::size_t>(ServerSettings().maxDisplayFriends);
    // Walks the friends in their own order and skips those already requested. With 45 friends and
    // a limit of 20, successive pages hold 20, 20 and 5 ids, provided ShowPage has recorded each
    // page before the next is taken.
    for (const GameUser* user : manager ? manager->localGameUser->friends : std::vector<Ptr<GameUser>>()) {
        if (page.size() >= maxEntries) {
            break;
        }
        if (user && !alreadyRequestedFriendIds.contains(user->uid)) {
            page.push_back(user->uid);
        }
    }
    return page;
}

void SocialPlatformFriendsGridPanel::LoadNextFriends() {
    MenuUtils::SetActive(loadingAnimation, true);
    const Ids page = MayRequestIds() ? NextPage() : Ids();
    // Nothing may be asked or nothing is left: the page is shown empty without a request, which
    // also ends the loading animation.
    if (page.empty()) {
        ShowPage(page, {});
        return;
    }
    // The page is captured by value, because the answer can come after this method has returned.
    // The ids asked for are needed then, not just the records found.
    const auto onPage = [this, page](const Players& records) { ShowPage(page, records); };
    getFriendsFinderInfoRequest =
        UserManager::Instance()->GetFriendsFinderInfo(Bind(this, onPage), IdKindOf(GetSocialPlatformManager()), page);
}

void SocialPlatformFriendsGridPanel::ShowPage(const Ids& page, const Players& records) {
    // Marks the ids that were asked for, not those that were answered; otherwise a friend without
    // a record would come up again on the following page. It has to happen before Refresh, which
    // counts what is left.
    alreadyRequestedFriendIds.insert(page.begin(), page.end());
    getFriendsFinderInfoRequest = nullptr;
    MenuUtils::SetActive(loadingAnimation, false);
    // A new page takes the place of the one before and is not added to it.
    ClearGrid();
    // A title would count as an active child and keep the nobody message away, so an empty page
    // gets none.
    if (!records.empty()) {
        const std::optional<std::string> platform =
            Utils::SocialPlatformNameUtils::GetPlatformName(GetSocialPlatformManager());
        Utils::LocalizationUtils::SetTempReplacementText("socialPlatform", platform.value_or(""));
        CreateTitleEntry(Utils::LocalizationUtils::Get("SocialPlatform Friends"), 0);
    }
    CreateFriendEntries(records);
    Refresh();
}

int SocialPlatformFriendsGridPanel::FriendsLeft() const {
    const SocialPlatformManager* manager = GetSocialPlatformManager();
    const int friends = manager ? static_cast<int>(manager->localGameUser->friends.size()) : 0;
    // With 45 friends and one page of 20 requested, 25 are left, whether or not the server knew
    // all of the 20.
    return friends - static_cast<int>(alreadyRequestedFriendIds.size());
}

void SocialPlatformFriendsGridPanel::Refresh() {
    const int left = FriendsLeft();
    // The button is added before the base Refresh so that it is laid out with the entries. Each
    // call adds one, so the grid must have been cleared first, as ShowPage does.
    if (left > 0 && MayRequestIds()) {
        SceneObject* next = CreateEntry(nextButtonPrefab);
        next->SetName(kNextButtonName);
        if (auto* button = next->GetInChildren<LoadNextFriendsButton>(Inactive::Include)) {
            // The button announces the size of the next page: with a limit of 20, 25 left gives
            // 20, and 5 left gives 5.
            button->SetButton(std::min(left, ServerSettings().maxDisplayFriends));
        }
    }
    FriendsGridPanel::Refresh();
}

void SocialPlatformFriendsGridPanel::RemoveEventListeners() {
    if (const Ptr<ServerRequest> request = std::exchange(getFriendsFinderInfoRequest, nullptr)) {
        // The field is emptied first, so a cancelled request is not held on to.
        request->Cancel();
    }
}

void NeighbourhoodFriendsGridPanel::Show() {
    GuildManager* guilds = GuildManager::Instance();
    MenuUtils::SetActive(loadingAnimation, true);
    if (!guilds) {
        Build();
        return;
    }
    // Subscribed before the members are asked for, so that an update arriving during that call is
    // not missed.
    guilds->playerGuildMemberUpdatedEvent.Subscribe(this, &NeighbourhoodFriendsGridPanel::Build);
    // A false result is taken to mean that no reload is under way, so the list is built from the
    // members at hand. Otherwise the event calls Build.
    if (!guilds->TryLoadInvalidatedPlayerGuildMembers()) {
        Build();
    }
}

void NeighbourhoodFriendsGridPanel::Build() {
    if (GuildManager* guilds = GuildManager::Instance()) {
        // One update is enough for a showing: later changes among the members do not rebuild the
        // list until the panel is shown again.
        guilds->playerGuildMemberUpdatedEvent.UnsubscribeAll(this);
    }
    MenuUtils::SetActive(loadingAnimation, false);
    ClearGrid();
    const UserManager* users = UserManager::Instance();
    // Without a user manager the list is empty, and the message for nobody shows.
    const Players mates =
        users ? users->GetPlayerInfoCache()->GetPlayers(FriendManager::Instance().GetGuildPlayerIds()) : Players();
    // A club whose one member is the player has nobody to list: a word says so, with no heading over nothing.
    const bool nobody = std::ranges::none_of(mates, [](const Ptr<FriendNode>& mate) { return mate != nullptr; });
    MenuUtils::SetActive(nobodyMessage, nobody);
    // Returns with the grid already cleared, so nothing of an earlier list stays beside the
    // message.
    if (nobody) {
        return;
    }
    // Headed as what they are: club mates are not bookmarked for being in the club.
    CreateTitleEntry(Utils::LocalizationUtils::Get("BookmarkFriendsMenuClubMates"), 0);
    CreateFriendEntries(mates);
}

void NeighbourhoodFriendsGridPanel::RemoveEventListeners() {
    if (GuildManager* guilds = GuildManager::Instance()) {
        // Matters when the panel is disabled before the members arrive; otherwise Build has
        // unsubscribed already.
        guilds->playerGuildMemberUpdatedEvent.UnsubscribeAll(this);
    }
}

void LoadNextFriendsButton::DeclareFields(Fields& fields) {
    fields.Add("amountLabel", amountLabel);
    fields.Operation("OnClick", &LoadNextFriendsButton::OnClick);
}

void LoadNextFriendsButton::SetButton(int friendAmount) {
    Utils::LocalizationUtils::SetTempReplacementText("amount", friendAmount);
    amountLabel->SetText(Utils::LocalizationUtils::Get("LoadNextFriendsLabel"));
}

void LoadNextFriendsButton::OnClick() {
    if (auto* panel = Object()->GetInParents<SocialPlatformFriendsGridPanel>()) {
        // An empty page clears the grid immediately, this button included, so nothing of the
        // button may be used after this call.
        panel->LoadNextFriends();
    }
}

void SocialPlatformFriendsPanel::DeclareFields(Fields& fields) {
    fields.Add("activePanel", activePanel);
    fields.Add("inactivePanel", inactivePanel);
}

void SocialPlatformFriendsPanel::OnEnabled() {
    if (SocialPlatformManager* manager = SocialPlatformManager::Default()) {
        manager->LogoutEvent.Subscribe(this, &SocialPlatformFriendsPanel::Decide);
        manager->authenticatedEvent.Subscribe(this, &SocialPlatformFriendsPanel::OnAuthenticated);
    }
    // The events report only later changes, so the present state has to be read once here.
    Decide();
}

void SocialPlatformFriendsPanel::OnDisabled() {
    // Leaves the active panel off until Decide has looked at the state again on the next enabling.
    MenuUtils::SetActive(activePanel, false);
    if (SocialPlatformManager* manager = SocialPlatformManager::Default()) {
        manager->LogoutEvent.UnsubscribeAll(this);
        manager->authenticatedEvent.UnsubscribeAll(this);
    }
}

void SocialPlatformFriendsPanel::Decide() {
    const SocialPlatformManager* manager = SocialPlatformManager::Default();
    // A missing manager counts as not ready, so the inactive panel shows.
    const bool isReady = manager && manager->ready();
    MenuUtils::SetActive(activePanel, isReady);
    MenuUtils::SetActive(inactivePanel, !isReady);
}

void FacebookFriendsPanel::DeclareFields(Fields& fields) {
    fields.Add("activePanel", activePanel);
    fields.Add("inactivePanel", inactivePanel);
    fields.Add("facebookLoginLabel", facebookLoginLabel);
    fields.Operation("OnConnectClick", &FacebookFriendsPanel::OnConnectClick);
}

void FacebookFriendsPanel::OnEnabled() {
    const MainController* controller = MainController::Instance();
    if (SocialPlatformManager* manager = controller ? controller->GetFacebookSocialPlatformManager() : nullptr) {
        manager->friendsLoadedEvent.Subscribe(this, &FacebookFriendsPanel::OnFriendsLoaded);
    }
    FacebookAccess::loginEvent().Subscribe(this, &FacebookFriendsPanel::OnLogin);
    FacebookAccess::logoutEvent().Subscribe(this, &FacebookFriendsPanel::Decide);
    // Catches a session that was already valid before the panel subscribed.
    Decide();
}

void FacebookFriendsPanel::OnDisabled() {
    MenuUtils::SetActive(activePanel, false);
    const MainController* controller = MainController::Instance();
    if (SocialPlatformManager* manager = controller ? controller->GetFacebookSocialPlatformManager() : nullptr) {
        manager->friendsLoadedEvent.UnsubscribeAll(this);
    }
    FacebookAccess::loginEvent().UnsubscribeAll(this);
    FacebookAccess::logoutEvent().UnsubscribeAll(this);
}

void FacebookFriendsPanel::OnLogin(bool success) {
    const MainController* controller = MainController::Instance();
    const SocialPlatformManager* manager = controller ? controller->GetFacebookSocialPlatformManager() : nullptr;
    // A failed login changes nothing. One that succeeds while friends are still loading is not
    // acted on here; the panel is also subscribed to friendsLoadedEvent.
    if (success && !(manager && manager->isFriendsLoading)) {
        Decide();
    }
}

void FacebookFriendsPanel::OnConnectClick() {
    // Asks for both permissions in either case, whether there is no session yet or only the
    // friends permission is lacking.
    FacebookAccess::EnsureReadPermissions(
        {FacebookPermissionType::public_profile, FacebookPermissionType::user_friends});
}

void FacebookFriendsPanel::Decide() {
    const MainController* controller = MainController::Instance();
    const SocialPlatformManager* manager = controller ? controller->GetFacebookSocialPlatformManager() : nullptr;
    const bool isLoggedIn = FacebookAccess::IsSessionValid();
    // The permission is judged only once the manager is ready; until then a valid session is
    // enough for the active panel. A session that is ready but lacks the permission leads to the
    // inactive panel.
    const bool lacksFriends = isLoggedIn && manager && manager->ready() &&
                              !FacebookAccess::HasPermission(FacebookPermissionType::user_friends);
    const bool isActive = isLoggedIn && !lacksFriends;
    MenuUtils::SetActive(activePanel, isActive);
    MenuUtils::SetActive(inactivePanel, !isActive);
    if (facebookLoginLabel && !isActive) {
        // Tells apart the two reasons for being inactive: logged in without the friends
        // permission, or not logged in at all.
        facebookLoginLabel->SetText(
            Utils::LocalizationUtils::Get(isLoggedIn ? "FacebookFriendPermissionLabel" : "FacebookLoginLabel"));
    }
}

void NeighbourhoodFriendsPanel::DeclareFields(Fields& fields) {
    fields.Add("activePanel", activePanel);
    fields.Add("inactivePanel", inactivePanel);
    fields.Add("promptLabel", promptLabel);
}

void NeighbourhoodFriendsPanel::OnStarted() {
    started = true;
    // Makes up for the enabling that was skipped before the start.
    OnEnabled();
}

void NeighbourhoodFriendsPanel::OnEnabled() {
    if (!started) {
        return;
    }
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getPlayerGuildInfoEvent.Subscribe(this, &NeighbourhoodFriendsPanel::OnGuildInfo);
    }
    Decide();
}

void NeighbourhoodFriendsPanel::OnDisabled() {
    MenuUtils::SetActive(activePanel, false);
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getPlayerGuildInfoEvent.UnsubscribeAll(this);
    }
}

void NeighbourhoodFriendsPanel::Decide() {
    const GuildManager* guilds = GuildManager::Instance();
    const bool hasGuild = guilds && guilds->IsPlayerInGuild();
    MenuUtils::SetActive(activePanel, hasGuild);
    MenuUtils::SetActive(inactivePanel, !hasGuild);
    // With a club the prompt is not needed, and its text stays as it was.
    if (!promptLabel || hasGuild) {
        return;
    }
    const Requirements::RequirementGroup* opening = GuildManager::guildSettingsDescription().createGuildRequirements;
    const auto* level = opening ? opening->FindRequirement<Requirements::PlayerLevelRequirement>() : nullptr;
    // The locked text needs a level to name, so it is used only when the requirements contain one
    // and the group as a whole is not met. If the group asks for level 14 and the player is at 9,
    // the text names 14. With the group met, or with no level in it, the ordinary prompt appears.
    if (level && !Requirements::IsSatisfiedNullChecked(opening)) {
        Utils::LocalizationUtils::SetTempReplacementText("level", level->level);
        promptLabel->SetText(Utils::LocalizationUtils::Get("BookmarkClubLocked"));
    } else {
        promptLabel->SetText(Utils::LocalizationUtils::Get("BookmarkClubPrompt"));
    }
}
