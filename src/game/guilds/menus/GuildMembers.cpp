/*
 * Lists a club's members, keeps that list up to date while it is shown, and lets the player visit
 * members or change their rank. SetGuild starts the load: LoadMembers shows cached players or asks
 * the server, and BuildEntries filters, sorts and creates the entries. A background task then
 * re-requests players that have become due, and the list is rebuilt from the player cache when its
 * records differ. At most one request is kept, in getPlayersInfoRequest, which both paths check or
 * cancel. The edit menu works on the player's own club and takes its rules from the rank
 * comparisons in CanEdit and IsChangeAllowed.
 */
#include "game/guilds/menus/GuildMembers.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/EnumNames.h"
#include "engine/base/Text.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/menus/LoadingMenu.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/leagues/LeagueMenus.h"
#include "game/guilds/menus/GuildMenu.h"
#include "game/guilds/menus/GuildVisuals.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/requests/ServerRequest.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

namespace Texts = Utils::LocalizationUtils;

namespace {

constexpr const char* kProfileMenu = "UI/Guild/GuildMemberProfileMenu";

// Without a local player the id is empty, so it matches no member that has an id.
std::string PlayerId() {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? player->userId : "";
}

// A player without a rank in the club counts as 0, which lets the sort compare him without a
// special case.
int RankValue(const GuildSummary& guild, const std::string& userId) {
    const auto rank = guild.GetPlayerRankType(userId);
    return rank ? static_cast<int>(*rank) : 0;
}

}  // namespace

// The member list.

void GuildDetailPanel::DeclareFields(Fields& fields) {
    fields.Add("memberEntryPrefab", memberEntryPrefab);
    fields.Add("entryGrid", entryGrid);
    fields.Add("scrollView", scrollView);
    fields.Add("loadingMembersPanel", loadingMembersPanel);
    fields.Add("aloneNote", aloneNote);
    fields.Operation("OnLeaguesButtonClicked", &GuildDetailPanel::OnLeaguesButtonClicked);
}

void GuildDetailPanel::OnLeaguesButtonClicked() {
    if (!guild) {
        return;
    }
    MenuBase* menu = GetMenuBase();
    menu->Deactivate();
    LeagueTrophiesMenu::Create(menu, *guild);
}

void GuildDetailPanel::SetGuild(GuildSummary* value) {
    guild = value;
    Refresh();
}

void GuildDetailPanel::Refresh() {
    if (!guild) {
        return;
    }
    if (GuildInfo* info = Object()->Get<GuildInfo>()) {
        info->SetGuild(*guild);
    }
    LoadMembers();
}

void GuildDetailPanel::CancelRequest() {
    // The field is emptied before the cancel, so code that runs during it already sees no open
    // request, while the local pointer keeps the request alive until it is done.
    if (const Ptr<ServerRequest> request = std::exchange(getPlayersInfoRequest, nullptr)) {
        request->Cancel();
    }
}

std::vector<std::string> GuildDetailPanel::MemberIds() const {
    std::vector<std::string> ids = guild->GetAllPlayerIds();
    // Empty ids belong to no player, and would otherwise be looked up in the cache and sent to the
    // server.
    std::erase(ids, std::string());
    return ids;
}

// Starts the list over for the current club, which must be set. The old request is cancelled
// before anything new is shown, so a late answer for another club cannot fill this grid.
void GuildDetailPanel::LoadMembers() {
    MenuUtils::Clear(entryGrid->Object());
    // A count of 0 hides the note until the real number of members is known.
    ShowAloneNote(0);
    CancelRequest();
    const std::vector<std::string> ids = MemberIds();
    UserManager* users = UserManager::Instance();
    const PlayerInfoCache* cache = users ? users->GetPlayerInfoCache() : nullptr;
    StartKeepingFresh();
    // The server is skipped when the cache reports none of the ids as invalidated. Without a user
    // manager there is nobody to ask, and the list comes out empty. With a manager but no cache,
    // the request below is made.
    if (!users || (cache && !cache->HasInvalidatedUserIds(ids, NowUtc()))) {
        ShowMembers(cache ? cache->GetPlayers(ids) : std::vector<Ptr<FriendNode>>{});
        return;
    }
    if (cache) {
        // The returned ids are not needed, since the request below asks for all members and not
        // just the due ones.
        stalePlayers.TakeDue(*cache, ids, NowUtc());
    }
    loadingMembersPanel->SetActive(true);
    getPlayersInfoRequest = users->GetPlayersInfo(ids, Bind(this, &GuildDetailPanel::ShowMembers));
}

// Ends a full load, from the cache or from the server. Unlike a background refresh it moves the
// view back to the top, as this is a newly opened list.
void GuildDetailPanel::ShowMembers(const std::vector<Ptr<FriendNode>>& infos) {
    getPlayersInfoRequest = nullptr;
    loadingMembersPanel->SetActive(false);
    BuildEntries(infos);
    scrollView->ResetPosition();
}

// Brings the list in line with the cache without moving the view, and leaves the entries alone if
// nothing changed.
void GuildDetailPanel::ShowCachedMembers() {
    const UserManager* users = UserManager::Instance();
    const PlayerInfoCache* cache = users ? users->GetPlayerInfoCache() : nullptr;
    // During a full load this must not build entries, as ShowMembers will soon do so with the
    // complete answer. An open background request also holds it back, and OnMembersRefreshed calls
    // again once that is answered.
    if (!guild || !cache || getPlayersInfoRequest || loadingMembersPanel->IsActiveSelf()) {
        return;
    }
    const std::vector<Ptr<FriendNode>> members = OnlyMembers(cache->GetPlayers(MemberIds()));
    const std::vector<GuildMemberEntry*> entries =
        entryGrid->Object()->GetAllInChildren<GuildMemberEntry>(Inactive::Include);
    // Compares records by address, not by player id: a player whose record was replaced by a new
    // one counts as not shown, and that triggers the rebuild.
    const auto isShown = [&members](const GuildMemberEntry* entry) {
        return std::ranges::find(members, entry->Member(), &Ptr<FriendNode>::Get) != members.end();
    };
    // Each entry keeps the record it shows, so the same records need no new entries.
    if (entries.size() != members.size() || !std::ranges::all_of(entries, isShown)) {
        BuildEntries(members);
    }
}

// Drops null records and players who are not in the club according to the guild record, so the
// entries and the alone note count just real members.
std::vector<Ptr<FriendNode>> GuildDetailPanel::OnlyMembers(const std::vector<Ptr<FriendNode>>& infos) const {
    std::vector<Ptr<FriendNode>> members;
    for (const Ptr<FriendNode>& info : infos) {
        if (info && guild->IsPlayerInGuild(info->userId.value_or(""))) {
            members.push_back(info);
        }
    }
    return members;
}

void GuildDetailPanel::BuildEntries(const std::vector<Ptr<FriendNode>>& infos) {
    MenuUtils::Clear(entryGrid->Object());
    std::vector<Ptr<FriendNode>> members = OnlyMembers(infos);
    // Highest rank first, and by full name within a rank. This relies on the rank enum's values
    // rising with the rank, as do the comparisons in IsChangeAllowed.
    std::ranges::stable_sort(members, [this](const Ptr<FriendNode>& a, const Ptr<FriendNode>& b) {
        const int rankA = RankValue(*guild, a->userId.value_or(""));
        const int rankB = RankValue(*guild, b->userId.value_or(""));
        if (rankA != rankB) {
            return rankA > rankB;
        }
        return FriendNodeExtensions::GetFullName(*a) < FriendNodeExtensions::GetFullName(*b);
    });
    int index = 0;
    for (const Ptr<FriendNode>& member : members) {
        SceneObject* entry = MenuUtils::CreateFromTemplate(memberEntryPrefab, entryGrid->Object());
        // Padded with zeros so that the order by name equals the sorted order: "002" comes before
        // "010", whereas "2" would come after "10".
        entry->SetName(fmt::format("{:03}", index++));
        entry->Get<GuildMemberEntry>()->SetMember(member, guild->GetPlayerRankType(member->userId.value_or("")));
    }
    entryGrid->Reposition();
    ShowAloneNote(members.size());
}

void GuildDetailPanel::ShowAloneNote(std::size_t memberCount) {
    if (!aloneNote) {
        return;
    }
    // Exactly one, so an empty list, as when no player info could be had, does not claim that the
    // player is alone.
    const bool alone = memberCount == 1;
    aloneNote->Object()->SetActive(alone);
    if (alone) {
        // The text depends on the club's type: the enum's name is appended to the token prefix, so
        // a new type needs a text of its own.
        aloneNote->SetText(Texts::Get(ALONE_NOTE_TOKEN_PREFIX + EnumName(guild->type)));
    }
}

// Called on each load but starts the task and the subscription just once, and not while the panel
// is inactive. OnDisabled ends both.
void GuildDetailPanel::StartKeepingFresh() {
    UserManager* users = UserManager::Instance();
    if (!users || !IsActiveAndEnabled() || keepMembersFresh) {
        return;
    }
    keepMembersFresh = StartTask(KeepMembersFresh());
    users->playerInfoUpdatedEvent.Subscribe(this, &GuildDetailPanel::OnPlayersUpdated);
}

// Runs until OnDisabled stops it. It waits before its first check, as LoadMembers has just dealt
// with the members.
Task GuildDetailPanel::KeepMembersFresh() {
    while (true) {
        co_await Seconds(MEMBERS_CHECK_SECONDS);
        UserManager* users = UserManager::Instance();
        const PlayerInfoCache* cache = users ? users->GetPlayerInfoCache() : nullptr;
        // Skips this round rather than ending the task, so checking goes on once a club is set or
        // the open request is answered.
        if (!guild || getPlayersInfoRequest || !cache) {
            continue;
        }
        // Asks for the due members alone: with 30 members of whom 4 are due, the request holds 4
        // ids.
        const std::vector<std::string> due = stalePlayers.TakeDue(*cache, MemberIds(), NowUtc());
        if (!due.empty()) {
            getPlayersInfoRequest = users->GetPlayersInfo(due, Bind(this, &GuildDetailPanel::OnMembersRefreshed));
        }
    }
}

// The answer covers just the members that were due, so it cannot serve as the list; the whole club
// is read from the cache instead.
void GuildDetailPanel::OnMembersRefreshed(const std::vector<Ptr<FriendNode>>& /*infos*/) {
    getPlayersInfoRequest = nullptr;
    ShowCachedMembers();
}

void GuildDetailPanel::OnPlayersUpdated(const std::vector<Ptr<FriendNode>>& /*players*/) {
    ShowCachedMembers();
}

// Cancelling the request and ending the subscription keep late answers from building entries in a
// panel that is no longer shown.
void GuildDetailPanel::OnDisabled() {
    if (entryGrid) {
        MenuUtils::Clear(entryGrid->Object());
    }
    CancelRequest();
    keepMembersFresh.Stop();
    if (UserManager* users = UserManager::Instance()) {
        users->playerInfoUpdatedEvent.UnsubscribeAll(this);
    }
}

// A member.

void GuildMemberEntry::DeclareFields(Fields& fields) {
    fields.Add("nameLabel", nameLabel);
    fields.Add("levelLabel", levelLabel);
    fields.Add("playerPortrait", playerPortrait);
    fields.Add("membershipRankLabel", membershipRankLabel);
    fields.Add("helpRequestGroup", helpRequestGroup);
    fields.Add("shipHelpRequestGroup", shipHelpRequestGroup);
    fields.Add("visitButton", visitButton);
    fields.Operation("OnVisitClicked", &GuildMemberEntry::OnVisitClicked);
}

// Fills the entry for a node that must not be null. Without a rank the rank label is hidden, so
// the entry also suits a player whose rank is unknown.
void GuildMemberEntry::SetMember(FriendNode* node, std::optional<GuildMembershipRankType> rank) {
    friendNode = node;
    rankType = rank;
    // A neighbour has a first name only, and her full name ends in the blank before the missing last one.
    nameLabel->SetPlainText(Trim(FriendNodeExtensions::GetFullName(*node)));
    levelLabel->SetText(std::to_string(node->level));
    membershipRankLabel->Object()->SetActive(rank.has_value());
    if (rank) {
        membershipRankLabel->SetText(GuildMemberRankTypeUtils::GetGuildMemberRankTypeName(*rank));
    }
    playerPortrait->SetFriendNode(node);
    const bool isOther = node->userId.value_or("") != PlayerId();
    if (helpRequestGroup) {
        helpRequestGroup->SetActive(isOther && node->helpRequests > 0);
    }
    // Ordinary help requests take precedence, so at most one of the two marks shows: with 2
    // ordinary and 3 ship requests just the first, with 0 and 3 the ship one. The player's own
    // entry shows neither.
    if (shipHelpRequestGroup) {
        shipHelpRequestGroup->SetActive(isOther && node->helpRequests <= 0 && node->shipHelpRequests > 0);
    }
    visitButton->SetActive(isOther);
}

VisitFriendSource GuildMemberEntry::VisitSource() const {
    return VisitFriendSource::Guild;
}

void GuildMemberEntry::OnVisitClicked() {
    if (friendNode && UserManager::Instance()) {
        UserManager::Instance()->ReloadGameForPlayer(*friendNode, VisitSource());
    }
}

// A member of the player's own club.

void MyGuildMemberEntry::DeclareFields(Fields& fields) {
    GuildMemberEntry::DeclareFields(fields);
    fields.Add("editGuildMemberMenuPrefab", editGuildMemberMenuPrefab);
    fields.Add("editButton", editButton);
    fields.Operation("OnEditClicked", &MyGuildMemberEntry::OnEditClicked);
}

// Decides whether the edit button shows. Both players must have a rank in the club. A leader may
// edit anyone but himself, and a manager may edit plain members and himself, but no other manager
// and no leader.
bool MyGuildMemberEntry::CanEdit(const GuildSummary& guild, const std::string& memberUserId) {
    const std::string self = PlayerId();
    const auto own = guild.GetPlayerRankType(self);
    const auto member = guild.GetPlayerRankType(memberUserId);
    if (!own || !member) {
        return false;
    }
    if (memberUserId == self) {
        return *own == GuildMembershipRankType::MANAGER;
    }
    if (*own == GuildMembershipRankType::LEADER) {
        return true;
    }
    return *own == GuildMembershipRankType::MANAGER && *member == GuildMembershipRankType::MEMBER;
}

void MyGuildMemberEntry::SetMember(FriendNode* node, std::optional<GuildMembershipRankType> rank) {
    GuildMemberEntry::SetMember(node, rank);
    const GuildManager* guilds = GuildManager::Instance();
    const Guild* guild = guilds ? guilds->PlayerGuild() : nullptr;
    // Checked against the player's own club and its current ranks, not against the rank passed in.
    editButton->SetActive(guild && CanEdit(*guild, node->userId.value_or("")));
}

void MyGuildMemberEntry::OnEditClicked() {
    auto* menu = UIController::Instance()->CreateMenu<EditGuildMemberMenu>(editGuildMemberMenuPrefab);
    // The panel above this entry goes along because the edit menu leaves kicking to it.
    menu->Show(Member(), Object()->GetInParents<MyGuildDetailPanel>());
}

// The profile card.

GuildMemberProfileMenu* GuildMemberProfileMenu::Create(FriendNode* node, std::optional<GuildMembershipRankType> rank) {
    auto* menu = UIController::Instance()->CreateMenu<GuildMemberProfileMenu>(kProfileMenu);
    menu->SetMember(node, rank);
    return menu;
}

void GuildMemberProfileMenu::DeclareFields(Fields& fields) {
    fields.Operation("OnVisitClicked", &GuildMemberProfileMenu::OnVisitClicked);
}

void GuildMemberProfileMenu::OnVisitClicked() {
    if (friendNode && UserManager::Instance()) {
        // The visit is recorded as coming from the chat, whereas the member list gives the club as
        // its source.
        UserManager::Instance()->ReloadGameForPlayer(*friendNode, VisitFriendSource::Chat);
    }
}

void GuildMemberProfileMenu::SetMember(FriendNode* node, std::optional<GuildMembershipRankType> rank) {
    friendNode = node;
    Object()->Get<GuildMemberEntry>()->SetMember(node, rank);
}

// Editing a member.

void EditGuildMemberMenu::DeclareFields(Fields& fields) {
    fields.Add("kickButton", kickButton);
    fields.Add("rankTypeContainers", rankTypeContainers);
    fields.Operation("OnSaveClicked", &EditGuildMemberMenu::OnSaveClicked);
    fields.Operation("OnKickClicked", &EditGuildMemberMenu::OnKickClicked);
}

// Says whether the player may give a member the target rank; SetRankType uses it to choose the
// ranks on offer.
bool EditGuildMemberMenu::IsChangeAllowed(const GuildSummary& guild, const std::string& memberUserId,
                                          GuildMembershipRankType target) {
    const std::string self = PlayerId();
    const auto own = guild.GetPlayerRankType(self);
    const auto member = guild.GetPlayerRankType(memberUserId);
    if (!own || !member) {
        return false;
    }
    if (memberUserId == self) {
        // One can just step down, and a leader not even that: a manager may become a member, but
        // not a leader.
        return target < *own && *own != GuildMembershipRankType::LEADER;
    }
    // The member must stand below the player, and can be raised up to the player's own rank but
    // not past it. So a manager can make a member a manager, and a leader can make a manager a
    // leader.
    return *member < *own && target <= *own;
}

void EditGuildMemberMenu::Show(FriendNode* member, MyGuildDetailPanel* detailPanel) {
    // Set before SetRankType runs, which does not update the buttons without a member.
    friendNode = member;
    myGuildDetailPanel = detailPanel;
    const Guild* guild = GuildManager::Instance()->PlayerGuild();
    const std::string memberId = member->userId.value_or("");
    kickButton->SetActive(guild && guild->CanPlayerKickMember(PlayerId(), memberId));
    const auto rank = guild ? guild->GetPlayerRankType(memberId) : std::nullopt;
    // The rank to compare with on saving; a member without a known rank is treated as a plain one.
    prevRankType = rank.value_or(GuildMembershipRankType::MEMBER);
    SetRankType(prevRankType);
    if (GuildMemberEntry* entry = Object()->GetInChildren<GuildMemberEntry>(Inactive::Include)) {
        entry->SetMember(member, rank);
    }
}

// Called by Show for the starting rank and by a type button for each choice. It changes the
// selection in the menu, and nothing is sent until the player saves.
void EditGuildMemberMenu::SetRankType(GuildMembershipRankType rank) {
    selectedRankType = rank;
    const Guild* guild = GuildManager::Instance()->PlayerGuild();
    if (!guild || !friendNode) {
        return;
    }
    const std::string memberId = friendNode->userId.value_or("");
    const auto current = guild->GetPlayerRankType(memberId);
    for (const Ref<SceneObject>& container : rankTypeContainers) {
        EditGuildMemberTypeButton* button =
            container ? container->GetInChildren<EditGuildMemberTypeButton>(Inactive::Include) : nullptr;
        if (!button) {
            continue;
        }
        // The member's present rank stays on offer even where IsChangeAllowed refuses it, as when
        // a manager edits himself: the manager rank is not below his own, yet he must be able to
        // see and keep it.
        if ((current && button->RankType() == *current) || IsChangeAllowed(*guild, memberId, button->RankType())) {
            button->SetSelected(button->RankType() == selectedRankType);
        } else {
            container->SetActive(false);
        }
    }
}

void EditGuildMemberMenu::OnSaveClicked() {
    // An unchanged rank needs no request, so saving just closes the menu.
    if (selectedRankType == prevRankType || !friendNode) {
        GetMenuBase()->Deactivate();
        return;
    }
    Menus::loadingMenu->Show(Texts::Get("SaveGuildMemberLoading"));
    GuildManager* guilds = GuildManager::Instance();
    // Subscribed before the request is sent, so that an answer is not missed. The menu stays open
    // behind the loading view until then.
    guilds->changeMembershipRankEvent.Subscribe(this, &EditGuildMemberMenu::OnChangeMembershipRank);
    guilds->ChangeMembershipRank(friendNode->userId.value_or(""), selectedRankType);
}

void EditGuildMemberMenu::OnChangeMembershipRank(ServerErrorNode* error) {
    GuildManager::Instance()->changeMembershipRankEvent.Unsubscribe(this, &EditGuildMemberMenu::OnChangeMembershipRank);
    Menus::loadingMenu->Hide();
    GetMenuBase()->Deactivate();
    if (!error) {
        SetRankType(prevRankType);
    }
}

void EditGuildMemberMenu::OnKickClicked() {
    GetMenuBase()->Deactivate();
    if (myGuildDetailPanel && friendNode) {
        // The panel that opened the menu carries out the kick, and the menu is already closed by
        // then. If the entry had no such panel above it, the click just closes the menu.
        myGuildDetailPanel->KickMember(friendNode->userId.value_or(""));
    }
}

void EditGuildMemberMenu::OnDisabled() {
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->changeMembershipRankEvent.UnsubscribeAll(this);
    }
}

void EditGuildMemberTypeButton::DeclareFields(Fields& fields) {
    fields.Add("selectedBg", selectedBg);
    fields.Add("unselectedBg", unselectedBg);
    fields.Add("textLabel", textLabel);
    fields.Add("rankType", rankType);
    fields.Operation("OnClick", &EditGuildMemberTypeButton::OnClick);
}

void EditGuildMemberTypeButton::OnStarted() {
    textLabel->SetText(GuildMemberRankTypeUtils::GetGuildMemberRankTypeName(rankType));
}

void EditGuildMemberTypeButton::SetSelected(bool selected) {
    selectedBg->SetActive(selected);
    unselectedBg->SetActive(!selected);
    if (auto* collider = Object()->Get<BoxCollider>()) {
        // The selected button takes no clicks, so the same rank cannot be chosen twice in a row;
        // choosing another makes it clickable again.
        collider->SetEnabled(!selected);
    }
}

void EditGuildMemberTypeButton::OnClick() {
    // The button keeps no selection of its own. The menu above it records the rank and then calls
    // SetSelected on each button still on offer, which also clears the former choice.
    if (EditGuildMemberMenu* menu = Object()->GetInParents<EditGuildMemberMenu>()) {
        menu->SetRankType(rankType);
    }
}
