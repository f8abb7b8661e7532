#include "game/social/chat/menus/ChatActivePanel.h"

#include <algorithm>

#include "engine/scene/FrameLoop.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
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
    fields.Operation("OnSend", &ChatActivePanel::OnSend);
    fields.Operation("OnStickerButton", &ChatActivePanel::OnStickerButton);
    fields.Operation("OnGuildInfo", &ChatActivePanel::OnGuildInfo);
}

void ChatActivePanel::OnCreated() {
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
    ResetScroll();
    messageInput->SetHint(Utils::LocalizationUtils::Get("DefaultChatInputText"));
    messageInput->SetValue("");
    RequestPlayersInfo();
    if (chat) {
        chat->GetMessagesEvent.Subscribe(this, &ChatActivePanel::OnMessages);
    }
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getPlayerGuildInfoEvent.Subscribe(this, &ChatActivePanel::OnPlayerGuildInfo);
        guilds->getPlayerGuildApplicationsEvent.Subscribe(this, &ChatActivePanel::OnGuildApplications);
    }
}

void ChatActivePanel::OnDisabled() {
    UnreadChatMessageCounter::SetAllUnreadChatMessageCountersEnabled(true);
    if (ChatManager* chat = ChatManager::Instance()) {
        chat->GetMessagesEvent.UnsubscribeAll(this);
    }
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getPlayerGuildInfoEvent.UnsubscribeAll(this);
        guilds->getPlayerGuildApplicationsEvent.UnsubscribeAll(this);
    }
    if (getPlayersInfoRequest) {
        getPlayersInfoRequest->Cancel();
        getPlayersInfoRequest = nullptr;
    }
    if (FrameLoop::IsQuitting()) {
        return;
    }
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!chatEntries.empty() && player) {
        // The entries stand newest first.
        player->SetLastReadChatMessageTime(chatEntries.front()->GetChatMessage().Time());
    }
    for (const Ref<BaseChatEntry>& entry : allEntries) {
        if (entry) {
            Destroy(entry->Object());
        }
    }
    chatEntries.clear();
    chatEntriesByKey.clear();
    requestEntries.clear();
    allEntries.clear();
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
            allEntries.emplace_back(entry);
            ++added;
        }
    }
    std::erase_if(requestEntries, [](const Ref<ChatGuildRequestEntry>& entry) { return !entry; });
    std::ranges::stable_sort(
        requestEntries, [](const Ref<ChatGuildRequestEntry>& a, const Ref<ChatGuildRequestEntry>& b) {
            return a->GetGuildApplication()->createdAtTime > b->GetGuildApplication()->createdAtTime;
        });
    for (std::size_t i = 0; i < requestEntries.size(); ++i) {
        requestEntries[i]->Object()->SetName("a" + ZeroPadded(static_cast<std::int64_t>(i), NAME_DIGITS));
    }
    grid->Reposition();
    return added;
}

bool ChatActivePanel::HasEntryFor(const GuildApplication* application) const {
    return std::ranges::any_of(requestEntries, [application](const Ref<ChatGuildRequestEntry>& entry) {
        return entry && entry->GetGuildApplication() == application;
    });
}

void ChatActivePanel::OnPlayerGuildInfo(ServerErrorNode* error) {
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

void ChatActivePanel::OnGuildApplications(ServerErrorNode* error) {
    if (!error) {
        ScrollAfterAdding(AddApplications());
    }
}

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

void ChatActivePanel::AddChatMessages(const std::vector<ChatMessage>& messages) {
    AddEntries(messages);
    ScrollAfterAdding(static_cast<int>(messages.size()));
}

void ChatActivePanel::AddEntries(const std::vector<ChatMessage>& messages) {
    if (messages.empty()) {
        return;
    }
    for (const ChatMessage& message : messages) {
        const Template* entryTemplate = EntryTemplateFor(message);
        auto* entry = entryTemplate ? Instantiate<ChatEntry>(*entryTemplate, grid->Object()) : nullptr;
        if (!entry) {
            continue;
        }
        entry->SetChatMessage(message);
        chatEntriesByKey.emplace(std::pair(message.Time(), message.Text()), entry);
        chatEntries.emplace_back(entry);
        allEntries.emplace_back(entry);
    }
    SortChatEntries();
    grid->Reposition();
}

void ChatActivePanel::SortChatEntries() {
    std::erase_if(chatEntries, [](const Ref<ChatEntry>& entry) { return !entry; });
    std::ranges::stable_sort(chatEntries, [](const Ref<ChatEntry>& a, const Ref<ChatEntry>& b) {
        return a->MessageDateTime() > b->MessageDateTime();
    });
    for (std::size_t i = 0; i < chatEntries.size(); ++i) {
        std::string name = "b" + ZeroPadded(static_cast<std::int64_t>(i), NAME_DIGITS);
        if (chatEntries[i]->Object()->Name() != name) {
            chatEntries[i]->Object()->SetName(name);
        }
    }
}

void ChatActivePanel::RemoveEntry(BaseChatEntry* entry) {
    std::erase_if(chatEntriesByKey, [entry](const auto& kept) { return kept.second.Get() == entry; });
    std::erase_if(chatEntries, [entry](const Ref<ChatEntry>& kept) { return kept.Get() == entry; });
    std::erase_if(requestEntries, [entry](const Ref<ChatGuildRequestEntry>& kept) { return kept.Get() == entry; });
    std::erase_if(allEntries, [entry](const Ref<BaseChatEntry>& kept) { return kept.Get() == entry; });
    Destroy(entry->Object());
    grid->Reposition();
}

ChatEntry* ChatActivePanel::FindChatEntry(const ChatMessage& message) const {
    const auto found = chatEntriesByKey.find(std::pair(message.Time(), message.Text()));
    return found == chatEntriesByKey.end() ? nullptr : found->second.Get();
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
    const std::string text = Trim(messageInput->Value());
    messageInput->SetValue("");
    const std::optional<std::string> channel = ChatGuild::PlayerChannel();
    ChatManager* chat = ChatManager::Instance();
    if (text.empty() || !channel || !chat) {
        return;
    }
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
        startPosition = scrollView->ScrollPosition();
    }
}

void ChatActivePanel::ScrollAfterAdding(int added) {
    if (!scrollView) {
        return;
    }
    if (added >= ChatEntryCount() || !startPosition) {
        ResetScroll();
    } else {
        scrollView->SpringTo(*startPosition, SCROLL_SPRING_STRENGTH);
    }
}

void ChatActivePanel::RequestPlayersInfo() {
    std::vector<std::string> ids;
    for (const Ref<BaseChatEntry>& entry : allEntries) {
        const OptionalText id = entry ? entry->GetPlayerId() : std::nullopt;
        if (id && !id->empty() && std::ranges::find(ids, *id) == ids.end()) {
            ids.push_back(*id);
        }
    }
    UserManager* users = UserManager::Instance();
    const PlayerInfoCache* cache = users ? users->GetPlayerInfoCache() : nullptr;
    if (ids.empty() || !cache || !cache->HasInvalidatedUserIds(ids, NowUtc())) {
        return;
    }
    getPlayersInfoRequest = users->GetPlayersInfo(ids, Bind(this, &ChatActivePanel::OnPlayersInfo), true);
}

void ChatActivePanel::OnPlayersInfo(const UserManager::Players& /*players*/) {
    getPlayersInfoRequest = nullptr;
    for (const Ref<BaseChatEntry>& entry : allEntries) {
        if (entry) {
            entry->Refresh();
        }
    }
}

void ChatActivePanel::OnMessages(std::string& channelName, std::vector<ChatMessage>& messages) {
    if (ChatGuild::PlayerChannel() != channelName) {
        return;
    }
    std::vector<ChatMessage> fresh;
    for (const ChatMessage& message : messages) {
        if (!FindChatEntry(message)) {
            fresh.push_back(message);
        }
    }
    AddChatMessages(fresh);
}
