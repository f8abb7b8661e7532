/*
 * Shows applications and messages in one scrolling grid, with entries for only the lines near the
 * view. Messages read on opening, received or sent all pass through KeepLines, which drops known
 * and unshown ones and keeps `lines` sorted and in step with `lineKeys`; ShowLinesInView then fits
 * `chatEntries` to the range the grid reports. OnFrame repeats that second step as the view
 * scrolls or changes width. Enabling fills the lists and subscribes, disabling undoes this and
 * stores the read time, and a task in between keeps the senders' records fresh.
 */
#include "game/social/chat/menus/ChatActivePanel.h"

#include <algorithm>
#include <map>

#include "engine/scene/FrameLoop.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Widget.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/localisation/WordFilterDescription.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/menus/GuildMembers.h"
#include "game/guilds/menus/GuildVisuals.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/requests/ServerRequest.h"
#include "game/social/chat/ChatGuild.h"
#include "game/social/chat/ChatManager.h"
#include "game/social/chat/ChatSettings.h"
#include "game/social/chat/counters/UnreadCounters.h"
#include "game/social/chat/menus/ChatEntries.h"
#include "game/social/chat/menus/ChatMenu.h"
#include "game/social/chat/menus/ChatStickerMenu.h"
#include "game/ui/menus/UIController.h"
#include "sdk/device/Device.h"

namespace {

constexpr int NAME_DIGITS = 3;

/// At least three digits, and as many as the last position needs, so that the names sort as the positions do.
int NameDigits(std::size_t count) {
    return std::max(NAME_DIGITS, static_cast<int>(std::to_string(count > 0 ? count - 1 : 0).size()));
}

// Without a filter description the text passes through unchanged.
std::string FilterWords(const std::string& text) {
    const auto* filter = DescriptionDatabase::FindDescription<WordFilterDescription>(ZarvoConstants::WORD_FILTER_ID);
    return filter ? filter->Filter(text) : text;
}

}  // namespace

void ChatActivePanel::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Add("guildRequestEntryPrefab", guildRequestEntryPrefab);
    fields.Add("chatEntryPrefab", chatEntryPrefab);
    fields.Add("announcementEntryPrefab", announcementEntryPrefab);
    fields.Add("playerChatEntryPrefab", playerChatEntryPrefab);
    fields.Add("playerAnnouncementEntryPrefab", playerAnnouncementEntryPrefab);
    fields.Add("stickerEntryPrefab", stickerEntryPrefab);
    fields.Add("playerStickerEntryPrefab", playerStickerEntryPrefab);
    fields.Add("guildEventEntryPrefab", guildEventEntryPrefab);
    fields.Add("guildMemberProfileMenuPrefab", guildMemberProfileMenuPrefab);
    fields.Add("messageInput", messageInput);
    fields.Add("scrollView", scrollView);
    fields.Add("grid", grid);
    fields.Add("noLinesPanel", noLinesPanel);
    fields.Operation("OnSend", &ChatActivePanel::OnSend);
    fields.Operation("OnStickerButton", &ChatActivePanel::OnStickerButton);
    fields.Operation("OnGuildInfo", &ChatActivePanel::OnGuildInfo);
}

void ChatActivePanel::OnCreated() {
    // The order on screen comes from the entries' names alone: AddApplications gives them "a" and
    // a number, ShowLinesInView "b" and a number, so applications stand above lines.
    grid->SetSortByName(true);
    messageInput->SubmittedEvent.Subscribe(this, &ChatActivePanel::OnSend);
    messageInput->SetCharacterLimit(ChatSettings::ChatMaxTextSize());
    // A phone shows its own caret in the keyboard's field.
    if (Device::Current().Platform() != DevicePlatform::Desktop) {
        messageInput->SetCaretColor(Color::Clear());
    }
}

void ChatActivePanel::OnEnabled() {
    UnreadChatMessageCounter::SetAllUnreadChatMessageCountersEnabled(false);
    ShowGuild();
    AddApplications();
    const std::optional<std::string> channel = ChatGuild::PlayerChannel();
    ChatManager* chat = ChatManager::Instance();
    if (channel && chat) {
        AddEntries(chat->GetMessages(*channel));
    }
    // Needed here as well as in ShowLinesInView, which never runs when there are neither
    // applications nor messages to add.
    ShowWhyEmpty();
    ResetScroll();
    messageInput->SetHint(Utils::LocalizationUtils::Get("DefaultChatInputText"));
    messageInput->SetValue("");
    RequestPlayersInfo();
    // The task waits before its first check, so it does not repeat the request made just above.
    keepPlayersFresh = StartTask(KeepPlayersFresh());
    if (UserManager* users = UserManager::Instance()) {
        users->playerInfoUpdatedEvent.Subscribe(this, &ChatActivePanel::OnPlayersUpdated);
    }
    if (chat) {
        chat->GetMessagesEvent.Subscribe(this, &ChatActivePanel::OnMessages);
        chat->SetChatInView(true);
    }
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getPlayerGuildInfoEvent.Subscribe(this, &ChatActivePanel::OnPlayerGuildInfo);
        guilds->getPlayerGuildApplicationsEvent.Subscribe(this, &ChatActivePanel::OnGuildApplications);
        guilds->playerGuildChangedEvent.Subscribe(this, &ChatActivePanel::OnPlayerGuildChanged);
    }
}

void ChatActivePanel::OnFrame() {
    // A new width forces the entries to be laid out again; otherwise ShowLinesInView returns early
    // unless scrolling has changed the range of lines.
    ShowLinesInView(FitLinesToView());
}

// A view 800 wide gives lines of 776; one of 500 would give 476 and is raised to 540, and one of
// 1200 would give 1176 and is cut to 1000.
float ChatActivePanel::LineWidthFor(float viewWidth) {
    return std::clamp(viewWidth - 2 * LINE_SIDE_ROOM, NARROWEST_LINE, WIDEST_LINE);
}

bool ChatActivePanel::FitLinesToView() {
    auto* cells = As<LayoutGrid>(grid.Get());
    if (!scrollView || !cells) {
        return false;
    }
    const float width = LineWidthFor(scrollView->GetPanel().LocalViewRect().width);
    // An exact comparison will do, since the same view width yields the same result. `lineWidth`
    // starts at 0, below the narrowest line, so the first call that gets here always sets the
    // cells.
    if (width == lineWidth) {
        return false;
    }
    lineWidth = width;
    cells->SetCellSize({width, cells->CellHeight()});
    return true;
}

void ChatActivePanel::OnDisabled() {
    // The counters come back before the read time is set further down, so that those which
    // subscribe to its update event now are already listening.
    UnreadChatMessageCounter::SetAllUnreadChatMessageCountersEnabled(true);
    if (ChatManager* chat = ChatManager::Instance()) {
        chat->GetMessagesEvent.UnsubscribeAll(this);
        chat->SetChatInView(false);
    }
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getPlayerGuildInfoEvent.UnsubscribeAll(this);
        guilds->getPlayerGuildApplicationsEvent.UnsubscribeAll(this);
        guilds->playerGuildChangedEvent.UnsubscribeAll(this);
    }
    if (UserManager* users = UserManager::Instance()) {
        users->playerInfoUpdatedEvent.UnsubscribeAll(this);
    }
    // The task loops without end, so this is what stops it. The request is cancelled too, as its
    // answer would call back into a closed panel.
    keepPlayersFresh.Stop();
    if (getPlayersInfoRequest) {
        getPlayersInfoRequest->Cancel();
        getPlayersInfoRequest = nullptr;
    }
    // On quitting, neither the read time is stored nor the entries taken down; only the listeners
    // and the tasks above are dealt with.
    if (FrameLoop::IsQuitting()) {
        return;
    }
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!lines.empty() && player) {
        // The lines are sorted newest first, so the front one holds the latest time, whether or
        // not it was scrolled into view.
        player->SetLastReadChatMessageTime(lines.front().time);
    }
    for (BaseChatEntry* entry : AllEntries()) {
        Destroy(entry->Object());
    }
    lines.clear();
    // The keys must go together with the lines: a key left behind would make KeepLines take its
    // message for a known one and leave it out at the next opening.
    lineKeys.clear();
    chatEntries.clear();
    firstLineShown = 0;
    requestEntries.clear();
}

std::vector<BaseChatEntry*> ChatActivePanel::AllEntries() const {
    std::vector<BaseChatEntry*> entries;
    for (const Ref<ChatGuildRequestEntry>& entry : requestEntries) {
        if (entry) {
            entries.push_back(entry.Get());
        }
    }
    for (const Ref<ChatEntry>& entry : chatEntries) {
        if (entry) {
            entries.push_back(entry.Get());
        }
    }
    return entries;
}

int ChatActivePanel::AddApplications() {
    const GuildManager* guilds = GuildManager::Instance();
    if (!guilds || guilds->GuildApplications().empty()) {
        return 0;
    }
    int added = 0;
    for (const Ptr<GuildApplication>& application : guilds->GuildApplications()) {
        if (HasEntryFor(application)) {
            continue;
        }
        if (auto* entry = Instantiate<ChatGuildRequestEntry>(guildRequestEntryPrefab, grid->Object())) {
            entry->SetGuildApplication(application);
            requestEntries.emplace_back(entry);
            ++added;
        }
    }
    // Empty references have to go before the sort and the naming, which both follow every
    // reference without a check.
    std::erase_if(requestEntries, [](const Ref<ChatGuildRequestEntry>& entry) { return !entry; });
    // Newest application first; equal times keep the order they had.
    std::ranges::stable_sort(
        requestEntries, [](const Ref<ChatGuildRequestEntry>& a, const Ref<ChatGuildRequestEntry>& b) {
            return a->GetGuildApplication()->createdAtTime > b->GetGuildApplication()->createdAtTime;
        });
    const int digits = NameDigits(requestEntries.size());
    for (std::size_t i = 0; i < requestEntries.size(); ++i) {
        requestEntries[i]->Object()->SetName("a" + ZeroPadded(static_cast<std::int64_t>(i), digits));
    }
    // The lines move down below them.
    ShowLinesInView(true);
    return added;
}

bool ChatActivePanel::HasEntryFor(const GuildApplication* application) const {
    return std::ranges::any_of(requestEntries, [application](const Ref<ChatGuildRequestEntry>& entry) {
        return entry && entry->GetGuildApplication() == application;
    });
}

void ChatActivePanel::OnPlayerGuildInfo(ServerErrorNode* error) {
    // A failed answer tells nothing about the club, so the panel stays as it is. A good one
    // without a channel means the player has no club, and the surrounding ChatPanel decides what
    // to show instead.
    if (error) {
        return;
    }
    if (!ChatGuild::PlayerChannel()) {
        if (auto* panel = Object()->GetInParents<ChatPanel>()) {
            panel->Refresh();
        }
        return;
    }
    ShowGuild();
    ScrollAfterAdding(AddApplications());
    for (const Ref<ChatEntry>& entry : chatEntries) {
        if (auto* player = As<ChatPlayerEntry>(entry.Get())) {
            player->RefreshRank();
        }
    }
}

void ChatActivePanel::OnPlayerGuildChanged() {
    // The club's size at the top counts a member as soon as an answer says he came or went.
    if (ChatGuild::PlayerChannel()) {
        ShowGuild();
    }
}

void ChatActivePanel::OnGuildApplications(ServerErrorNode* error) {
    if (!error) {
        ScrollAfterAdding(AddApplications());
    }
}

// A null result also serves KeepLines as its filter: a type without a template never becomes a
// line. While there is no local player, every message counts as somebody else's.
const Template* ChatActivePanel::EntryTemplateFor(const ChatMessage& message) const {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    const bool isOwn = player && message.sender == player->userId;
    switch (message.Type()) {
        case ChatMessageType::CHAT:
            return isOwn ? &playerChatEntryPrefab : &chatEntryPrefab;
        case ChatMessageType::ANNOUNCEMENT:
            return isOwn ? &playerAnnouncementEntryPrefab : &announcementEntryPrefab;
        case ChatMessageType::STICKER:
            return isOwn ? &playerStickerEntryPrefab : &stickerEntryPrefab;
        case ChatMessageType::GUILD_EVENT:
            return &guildEventEntryPrefab;
        default:
            return nullptr;
    }
}

void ChatActivePanel::AddChatMessages(std::vector<ChatMessage> messages) {
    // Counted before the move, after which the vector's size can't be relied on.
    const int added = static_cast<int>(messages.size());
    AddEntries(std::move(messages));
    ScrollAfterAdding(added);
}

void ChatActivePanel::AddEntries(std::vector<ChatMessage> messages) {
    if (messages.empty()) {
        return;
    }
    KeepLines(std::move(messages));
    ShowLinesInView(true);
}

void ChatActivePanel::KeepLines(std::vector<ChatMessage> messages) {
    std::vector<Line> fresh;
    for (ChatMessage& message : messages) {
        // The template is checked first, so a message that is not shown leaves no key behind. The
        // insertion into the set both tests for a duplicate and records the message, which also
        // catches two equal ones within a single batch.
        if (EntryTemplateFor(message) && lineKeys.insert(KeyOf(message)).second) {
            // The braces evaluate from left to right, so the time is read before the message is
            // moved from.
            fresh.push_back({message.Time(), std::move(message)});
        }
    }
    if (fresh.empty()) {
        return;
    }
    std::ranges::stable_sort(fresh, Line::IsNewer);
    const auto from = std::make_move_iterator(fresh.begin());
    const auto to = std::make_move_iterator(fresh.end());
    // New lines are mostly newer than all the others: they go on top, and the rest stays where it is.
    if (lines.empty() || Line::IsNewer(fresh.back(), lines.front())) {
        lines.insert(lines.begin(), from, to);
        return;
    }
    const auto kept = static_cast<std::ptrdiff_t>(lines.size());
    lines.insert(lines.end(), from, to);
    // Both halves are sorted, so one merge does it: 50 and 40 kept with 70 and 45 new give 70, 50,
    // 45, 40. At equal times the kept line stays ahead of the new one.
    std::inplace_merge(lines.begin(), lines.begin() + kept, lines.end(), Line::IsNewer);
}

std::pair<int, int> ChatActivePanel::LinesInView() const {
    const auto* cells = As<LayoutGrid>(grid.Get());
    if (!cells || !scrollView) {
        // Without a grid or a scroll view there is no range to work out, so every line gets an
        // entry.
        return {0, LineCount()};
    }
    // The lines take the places after the applications.
    return cells->RowsInView(scrollView->GetPanel(), static_cast<int>(requestEntries.size()), LineCount(),
                             LINES_BEYOND_VIEW);
}

void ChatActivePanel::ShowLinesInView(bool force) {
    const auto [first, end] = LinesInView();
    // The check compares positions, not messages. After an insertion or a removal the same range
    // can hold other lines, so whoever changes `lines` or `requestEntries` has to pass `force`.
    if (!force && first == firstLineShown && end - first == static_cast<int>(chatEntries.size())) {
        return;
    }
    // A line that stays in view keeps its entry, so that a new line draws one entry and moves the others.
    std::map<MessageKey, Ref<ChatEntry>> shown;
    for (const Ref<ChatEntry>& entry : chatEntries) {
        if (entry) {
            shown.emplace(KeyOf(entry->GetChatMessage()), entry);
        }
    }
    std::vector<Ref<ChatEntry>> entries;
    const int digits = NameDigits(lines.size());
    for (int line = first; line < end; ++line) {
        const ChatMessage& message = lines[line].message;
        const auto found = shown.find(KeyOf(message));
        ChatEntry* entry = found != shown.end() ? found->second.Get() : MakeEntry(message);
        if (found != shown.end()) {
            // Taken out of the map because it is in use again; what remains there after the loop
            // belongs to lines that left the range.
            shown.erase(found);
        }
        if (!entry) {
            continue;
        }
        const std::string name = "b" + ZeroPadded(line, digits);
        if (entry->Object()->Name() != name) {
            entry->Object()->SetName(name);
        }
        entries.emplace_back(entry);
    }
    // The leftovers go at once, before the grid's window is set and its entries are resized and
    // placed below.
    for (const auto& [key, entry] : shown) {
        DestroyNow(entry->Object());
    }
    chatEntries = std::move(entries);
    firstLineShown = first;
    const int requests = static_cast<int>(requestEntries.size());
    ShowWhyEmpty();
    if (auto* cells = As<LayoutGrid>(grid.Get())) {
        // Tells the grid about places that have no entry. With 2 applications, 500 lines and 40 as
        // the first line shown, entry 2 is the first line, 40 places are skipped before it, and
        // the whole list is 502 places long.
        cells->SetWindow({.firstEntry = requests, .skippedPlaces = first, .placeCount = requests + LineCount()});
    }
    // The applications and the lines alike take the lines' width.
    for (SceneObject* entry : grid->Entries()) {
        // A width of 0 means that the view has not been measured yet; the entries then keep their
        // template's width until FitLinesToView sets one.
        if (auto* widget = entry->Get<Widget>(); widget && lineWidth > 0 && widget->Width() != lineWidth) {
            widget->SetWidth(lineWidth);
        }
    }
    grid->Reposition();
}

void ChatActivePanel::ShowWhyEmpty() {
    if (noLinesPanel) {
        noLinesPanel->SetActive(requestEntries.empty() && lines.empty());
    }
}

ChatEntry* ChatActivePanel::MakeEntry(const ChatMessage& message) {
    const Template* entryTemplate = EntryTemplateFor(message);
    auto* entry = entryTemplate ? Instantiate<ChatEntry>(*entryTemplate, grid->Object()) : nullptr;
    if (entry) {
        entry->SetChatMessage(message);
    }
    return entry;
}

// Takes a line or an application, which must not be null. It is destroyed by the time this
// returns, so a caller must not use the entry afterwards.
void ChatActivePanel::RemoveEntry(BaseChatEntry* entry) {
    if (const auto* line = As<ChatEntry>(entry)) {
        const MessageKey key = KeyOf(line->GetChatMessage());
        // With key and line both gone, the same message could be added again later as a new one.
        lineKeys.erase(key);
        std::erase_if(lines, [&key](const Line& kept) { return KeyOf(kept.message) == key; });
    }
    // The lists drop the entry while it still exists; the forced pass at the end then closes the
    // gap and may make an entry for a line that moves into range.
    std::erase_if(chatEntries, [entry](const Ref<ChatEntry>& kept) { return kept.Get() == entry; });
    std::erase_if(requestEntries, [entry](const Ref<ChatGuildRequestEntry>& kept) { return kept.Get() == entry; });
    DestroyNow(entry->Object());
    ShowLinesInView(true);
}

ChatEntry* ChatActivePanel::FindChatEntry(const ChatMessage& message) const {
    const auto found = std::ranges::find_if(chatEntries, [key = KeyOf(message)](const Ref<ChatEntry>& entry) {
        return entry && KeyOf(entry->GetChatMessage()) == key;
    });
    return found == chatEntries.end() ? nullptr : found->Get();
}

bool ChatActivePanel::HasLine(const ChatMessage& message) const {
    return lineKeys.contains(KeyOf(message));
}

void ChatActivePanel::ShowGuildMemberProfileMenu(FriendNode* player, std::optional<GuildMembershipRankType> rank) {
    if (auto* menu = UIController::Instance()->CreateMenu<GuildMemberProfileMenu>(guildMemberProfileMenuPrefab)) {
        menu->SetMember(player, rank);
    }
}

void ChatActivePanel::ShowGuild() {
    const GuildManager* guilds = GuildManager::Instance();
    GuildInfo* info = Object()->GetInChildren<GuildInfo>(Inactive::Include);
    if (info && guilds && guilds->PlayerGuild()) {
        info->SetGuild(*guilds->PlayerGuild());
    }
}

void ChatActivePanel::OnSend() {
    const std::string text = messageInput->Typed();
    // The field is emptied even when nothing can be sent, so text typed without a club or a chat
    // manager is dropped.
    messageInput->SetValue("");
    const std::optional<std::string> channel = ChatGuild::PlayerChannel();
    ChatManager* chat = ChatManager::Instance();
    if (text.empty() || !channel || !chat) {
        return;
    }
    // The sent message is shown right away, without waiting for GetMessagesEvent. If that event
    // brings one with the same time and text, its key is already known and it isn't shown twice.
    AddChatMessages({chat->PublishChat(*channel, FilterWords(text))});
}

void ChatActivePanel::OnStickerButton() {
    ChatStickerMenu::Create(this);
}

void ChatActivePanel::OnGuildInfo() {
    ChatGuild::ShowMyGuild();
}

void ChatActivePanel::ResetScroll() {
    if (scrollView) {
        scrollView->ResetPosition();
        // Remembers where the top is, so that ScrollAfterAdding can glide back to it later.
        startPosition = scrollView->ScrollPosition();
    }
}

void ChatActivePanel::ScrollAfterAdding(int added) {
    if (!scrollView) {
        return;
    }
    // A chat that nobody has scrolled stays at its top, where the new lines come.
    if (added >= LineCount() || !startPosition || scrollView->IsAtStart()) {
        ResetScroll();
    } else {
        scrollView->SpringTo(*startPosition, SCROLL_SPRING_STRENGTH);
    }
}

std::vector<std::string> ChatActivePanel::PlayerIds() const {
    std::vector<std::string> ids;
    // The set only weeds out repeats; the vector keeps the order, applicants first and then
    // senders from the newest line down. Missing and empty ids are skipped.
    std::set<std::string> seen;
    const auto add = [&](const OptionalText& id) {
        if (id && !id->empty() && seen.insert(*id).second) {
            ids.push_back(*id);
        }
    };
    for (const Ref<ChatGuildRequestEntry>& entry : requestEntries) {
        add(entry ? entry->GetPlayerId() : std::nullopt);
    }
    // Every line, in view or not: a notice of the club's events is about nobody.
    for (const Line& line : lines) {
        add(line.message.Type() == ChatMessageType::GUILD_EVENT ? std::nullopt : line.message.sender);
    }
    return ids;
}

void ChatActivePanel::RequestPlayersInfo() {
    const std::vector<std::string> ids = PlayerIds();
    const UserManager* users = UserManager::Instance();
    const PlayerInfoCache* cache = users ? users->GetPlayerInfoCache() : nullptr;
    if (ids.empty() || !cache || !cache->HasInvalidatedUserIds(ids, NowUtc())) {
        return;
    }
    // The result is not used: the call matters for what it does to `stalePlayers`, which
    // KeepPlayersFresh consults later.
    stalePlayers.TakeDue(*cache, ids, NowUtc());
    AskForPlayers(ids);
}

Task ChatActivePanel::KeepPlayersFresh() {
    while (true) {
        co_await Seconds(PLAYERS_CHECK_SECONDS);
        const UserManager* users = UserManager::Instance();
        const PlayerInfoCache* cache = users ? users->GetPlayerInfoCache() : nullptr;
        const std::vector<std::string> ids = PlayerIds();
        // The order of the tests matters: while a request is running TakeDue is not called, so
        // nobody is taken as due without being asked for. One due player is enough to ask for all
        // the ids.
        if (!getPlayersInfoRequest && cache && !stalePlayers.TakeDue(*cache, ids, NowUtc()).empty()) {
            AskForPlayers(ids);
        }
    }
}

// The manager is used unchecked, because both callers have just got a player cache from it.
void ChatActivePanel::AskForPlayers(const std::vector<std::string>& ids) {
    getPlayersInfoRequest =
        UserManager::Instance()->GetPlayersInfo(ids, Bind(this, &ChatActivePanel::OnPlayersInfo), true);
}

void ChatActivePanel::OnPlayersInfo(const UserManager::Players& /*players*/) {
    // Clearing the request lets KeepPlayersFresh ask again.
    getPlayersInfoRequest = nullptr;
    for (BaseChatEntry* entry : AllEntries()) {
        entry->Refresh();
    }
}

void ChatActivePanel::OnPlayersUpdated(const UserManager::Players& players) {
    std::set<std::string> updated;
    for (const Ptr<FriendNode>& player : players) {
        if (player && player->userId) {
            updated.insert(*player->userId);
        }
    }
    // Only existing entries need this; a line out of range gets a new entry when it scrolls in.
    for (BaseChatEntry* entry : AllEntries()) {
        if (const OptionalText id = entry->GetPlayerId(); id && updated.contains(*id)) {
            entry->Refresh();
        }
    }
}

void ChatActivePanel::OnMessages(std::string& channelName, std::vector<ChatMessage>& messages) {
    // With no club the channel is empty, which differs from any name, so such a batch is ignored
    // too.
    if (ChatGuild::PlayerChannel() != channelName) {
        return;
    }
    std::vector<ChatMessage> fresh;
    for (const ChatMessage& message : messages) {
        if (!HasLine(message)) {
            // Copied, not moved, because the batch belongs to the event and other listeners may
            // still read it. Sorting out the known ones here keeps them out of the number that
            // ScrollAfterAdding gets.
            fresh.push_back(message);
        }
    }
    AddChatMessages(std::move(fresh));
}
