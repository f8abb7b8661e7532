/*
 * Fills in the rows of the live chat: members' texts and stickers, notices of the club, and
 * applications to join it. A setter stores the message or application with its timestamp and then
 * calls the virtual Refresh, which runs the base class's part first, so name, level and portrait
 * are set before whatever a subclass adds. From then on OnFrame keeps the age label current.
 * Player records come from the cache held by UserManager, except the local player's own. An
 * application's row also listens to GuildManager and leaves the chat panel once the application is
 * settled.
 */
#include "game/social/chat/menus/ChatEntries.h"

#include <algorithm>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/menus/GuildVisuals.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/ResponseNodes.h"
#include "game/social/chat/ChatGuild.h"
#include "game/social/chat/menus/ChatActivePanel.h"
#include "game/social/chat/stickers/ChatStickerItem.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

// The last age, in seconds, at which the time label stays hidden: at 59 there is no label, at 60
// it appears.
constexpr std::int64_t SECONDS_WITHOUT_AGE = 59;

// Gives null when the manager or its cache does not exist, so callers need to test only the
// result.
FriendNode* FindCachedPlayer(const std::string& userId) {
    const UserManager* users = UserManager::Instance();
    const PlayerInfoCache* cache = users ? users->GetPlayerInfoCache() : nullptr;
    return cache ? cache->GetPlayer(userId) : nullptr;
}

}  // namespace

void BaseChatEntry::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Add("nameLabel", nameLabel);
    fields.Add("levelLabel", levelLabel);
    fields.Add("timeLabel", timeLabel);
    fields.Add("helpRequestGroup", helpRequestGroup);
    fields.Add("shipHelpRequestGroup", shipHelpRequestGroup);
    fields.Add("playerPortrait", playerPortrait);
}

void BaseChatEntry::Refresh() {
    RefreshPlayer();
}

// Runs every frame, but the label is touched only when the age reaches another whole second.
void BaseChatEntry::OnFrame() {
    RefreshTime(false);
}

ChatActivePanel* BaseChatEntry::Panel() const {
    return Object()->GetInParents<ChatActivePanel>();
}

// The local player is matched first and read from LocalPlayer; anyone else comes from the cache.
// The help flags are set only in the cached case, so the player's own rows never show a help
// marker.
void BaseChatEntry::RefreshPlayer() {
    const OptionalText playerId = GetPlayerId();
    std::optional<std::string> name;
    std::optional<int> level;
    Ptr<FriendNode> record;
    bool asksForHelp = false;
    bool asksForTruckHelp = false;
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (playerId && player && *playerId == player->userId) {
        name = player->GetFullName();
        level = player->Level() ? player->Level()->level : 0;
        record = player->GetFriendNode();
    } else if (FriendNode* cached = playerId ? FindCachedPlayer(*playerId) : nullptr) {
        name = FriendNodeExtensions::GetFullName(*cached);
        level = cached->level;
        record = cached;
        asksForHelp = cached->helpRequests > 0;
        // The two markers exclude each other, and helpRequests wins: with 2 and 1 only
        // helpRequestGroup shows, with 0 and 1 only shipHelpRequestGroup.
        asksForTruckHelp = cached->shipHelpRequests > 0 && cached->helpRequests == 0;
    }
    if (nameLabel) {
        // Names go in through SetPlainText, as members' own messages do, while localised texts use
        // SetText.
        nameLabel->SetPlainText(name.value_or(Utils::LocalizationUtils::Get("Unknown")));
    }
    if (levelLabel) {
        // A question mark means that no record was found. It differs from 0, which stands for a
        // local player whose Level() is null.
        levelLabel->SetText(level ? std::to_string(*level) : "?");
    }
    // Without a record the portrait keeps what it already shows.
    if (playerPortrait && record) {
        playerPortrait->SetFriendNode(record);
    }
    MenuUtils::SetActive(helpRequestGroup, asksForHelp);
    MenuUtils::SetActive(shipHelpRequestGroup, asksForTruckHelp);
}

// The forced call matters for a new row too: a timestamp just ahead of the clock can give an age
// of -1, which equals the starting value of currentSeconds and would otherwise return early.
// Negative ages hide the label, like all those up to 59.
void BaseChatEntry::RefreshTime(bool force) {
    const std::int64_t seconds = (NowUtc() - messageDateTime).WholeSeconds();
    if (seconds == currentSeconds && !force) {
        return;
    }
    currentSeconds = seconds;
    if (!timeLabel) {
        return;
    }
    timeLabel->SetActive(seconds > SECONDS_WITHOUT_AGE);
    if (seconds > SECONDS_WITHOUT_AGE) {
        timeLabel->SetText(TimeFormatUtils::FormatTime(static_cast<float>(seconds), 1, false, true,
                                                       Utils::TimeUnitStringFormat::OneLetterAbbreviation));
    }
}

void ChatEntry::DeclareFields(Fields& fields) {
    BaseChatEntry::DeclareFields(fields);
    fields.Add("messageLabel", messageLabel);
}

// Message and time must both be stored before Refresh, since the overrides read the sender, type
// and text from chatMessage and work out the age from messageDateTime.
void ChatEntry::SetChatMessage(const ChatMessage& message) {
    chatMessage = message;
    messageDateTime = DateTime::FromEpochMilliseconds(message.Time());
    Refresh();
}

// Here the message's text is a localisation id, not words to show. No id gives an empty string,
// and a message without parameters is looked up with an empty list.
std::string ChatEntry::LocalizedText() const {
    const OptionalText textId = chatMessage.Text();
    if (!textId) {
        return {};
    }
    std::vector<std::pair<std::string, std::string>> parameters;
    if (const std::optional<ChatTextMap> params = chatMessage.TextParams()) {
        for (const auto& [key, value] : *params) {
            parameters.emplace_back(key, value);
        }
    }
    return Utils::LocalizationUtils::GetWithParameters(*textId, parameters);
}

void ChatPlayerEntry::DeclareFields(Fields& fields) {
    ChatEntry::DeclareFields(fields);
    fields.Add("rankLabel", rankLabel);
    fields.Operation("OnClick", &ChatPlayerEntry::OnClick);
}

// The base Refresh leaves the time alone, so the forced update is made here, after the new
// message's time has been stored.
void ChatPlayerEntry::Refresh() {
    ChatEntry::Refresh();
    RefreshRank();
    RefreshTime(true);
}

void ChatPlayerEntry::RefreshRank() {
    if (!rankLabel) {
        return;
    }
    // With no sender, or no rank name for him, the label is hidden, so a row given another message
    // does not keep the former rank in view.
    const OptionalText rank = chatMessage.sender ? ChatGuild::MemberRankName(*chatMessage.sender) : std::nullopt;
    rankLabel->SetActive(rank.has_value());
    if (rank) {
        rankLabel->SetText(*rank);
    }
}

// Does nothing for a message without a sender or from the local player. The profile also needs a
// cached record and a panel above this row; if either is missing, the click has no effect. The
// rank is asked for at the click, not taken from the label.
void ChatPlayerEntry::OnClick() {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    if (!chatMessage.sender || (player && *chatMessage.sender == player->userId)) {
        return;
    }
    FriendNode* record = FindCachedPlayer(*chatMessage.sender);
    ChatActivePanel* panel = Panel();
    if (record && panel) {
        panel->ShowGuildMemberProfileMenu(record, ChatGuild::MemberRank(*chatMessage.sender));
    }
}

void ChatPlayerMessageEntry::Refresh() {
    ChatPlayerEntry::Refresh();
    if (!messageLabel) {
        return;
    }
    // An announcement carries a localisation id with parameters, whereas a member's line carries
    // his own words and is shown as written. Missing text empties the label.
    if (chatMessage.Type() == ChatMessageType::ANNOUNCEMENT) {
        messageLabel->SetText(LocalizedText());
    } else {
        messageLabel->SetPlainText(chatMessage.Text().value_or(""));
    }
}

void ChatPlayerStickerEntry::DeclareFields(Fields& fields) {
    ChatPlayerEntry::DeclareFields(fields);
    fields.Add("iconContainer", iconContainer);
}

void ChatPlayerStickerEntry::Refresh() {
    ChatPlayerEntry::Refresh();
    // The old icon goes first, so that refreshing the row again does not pile up icons. If no
    // sticker is found below, the container stays empty.
    MenuUtils::Clear(iconContainer);
    // A sticker message carries the sticker's id as its text: "12" leads to the description with
    // id 12.
    const std::optional<int> stickerId = ParseInt(chatMessage.Text().value_or(""));
    auto* sticker = stickerId ? DescriptionDatabase::FindDescription<ChatStickerItemDescription>(*stickerId) : nullptr;
    if (sticker) {
        sticker->CreateIcon(iconContainer);
    }
}

void ChatGuildEventEntry::Refresh() {
    ChatEntry::Refresh();
    const GuildManager* guilds = GuildManager::Instance();
    // Inactive objects are searched too, so the club's badge is found even while it is switched
    // off.
    GuildInfo* info = Object()->GetInChildren<GuildInfo>(Inactive::Include);
    if (info && guilds && guilds->PlayerGuild()) {
        info->SetGuild(*guilds->PlayerGuild());
    }
    if (messageLabel) {
        messageLabel->SetText(LocalizedText());
    }
    RefreshTime(true);
}

void ChatGuildRequestEntry::DeclareFields(Fields& fields) {
    BaseChatEntry::DeclareFields(fields);
    fields.Add("loadingContainer", loadingContainer);
    fields.Add("buttonsContainer", buttonsContainer);
    fields.Operation("OnAccept", &ChatGuildRequestEntry::OnAccept);
    fields.Operation("OnDecline", &ChatGuildRequestEntry::OnDecline);
}

OptionalText ChatGuildRequestEntry::GetPlayerId() const {
    return guildApplication ? OptionalText(guildApplication->userId) : std::nullopt;
}

void ChatGuildRequestEntry::SetGuildApplication(GuildApplication* application) {
    guildApplication = application;
    messageDateTime = DateTime::FromEpochMilliseconds(application ? application->createdAtTime : 0);
    GuildManager* guilds = GuildManager::Instance();
    // The flag keeps one subscription per event however often the row is given an application; a
    // second one would run OnAnswered twice for one answer. Without a manager it stays false, so
    // the next call tries again.
    if (guilds && !isListening) {
        guilds->acceptApplicationEvent.Subscribe(this, &ChatGuildRequestEntry::OnAnswered);
        guilds->declineApplicationEvent.Subscribe(this, &ChatGuildRequestEntry::OnAnswered);
        isListening = true;
    }
    Refresh();
}

void ChatGuildRequestEntry::Refresh() {
    BaseChatEntry::Refresh();
    const GuildManager* guilds = GuildManager::Instance();
    // The manager is asked rather than a flag of the row, so a row refreshed while its answer is
    // still on the way shows the loading sign and not the buttons.
    const bool isSending = guilds && guildApplication && guilds->IsSendingGuildApplication(*guildApplication);
    MenuUtils::SetActive(loadingContainer, isSending);
    MenuUtils::SetActive(buttonsContainer, !isSending);
    RefreshTime(true);
}

void ChatGuildRequestEntry::OnAccept() {
    Answer(true);
}

void ChatGuildRequestEntry::OnDecline() {
    Answer(false);
}

void ChatGuildRequestEntry::Answer(bool accept) {
    GuildManager* guilds = GuildManager::Instance();
    // The applicant's record is what the club's list of members will show.
    if (!guilds || !guildApplication || !FindCachedPlayer(guildApplication->userId)) {
        return;
    }
    if (accept) {
        guilds->AcceptApplication(guildApplication);
    } else {
        guilds->DeclineApplication(guildApplication);
    }
    // The buttons go away at once, so a second click cannot send another answer while the first is
    // pending. OnAnswered then refreshes the row or removes it.
    MenuUtils::SetActive(loadingContainer, true);
    MenuUtils::SetActive(buttonsContainer, false);
}

void ChatGuildRequestEntry::OnAnswered(ServerErrorNode* error, GuildApplication* application) {
    // The events report answers to any application, and every listening row hears them, so a row
    // skips those that are not its own.
    if (application != guildApplication.Get()) {
        return;
    }
    const GuildManager* guilds = GuildManager::Instance();
    // Used only after an error, to tell an application that can still be answered from one that
    // has left the manager's list.
    const bool isStillThere =
        guilds && std::ranges::find(guilds->GuildApplications(), guildApplication) != guilds->GuildApplications().end();
    if (error) {
        if (error->methodCode == CLUB_FULL_METHOD_CODE) {
            GuildManager::ShowGuildErrorDialog(error, nullptr);
        }
        // The answer failed but the application is still listed, so the row stays and Refresh
        // decides anew between buttons and loading sign. After a success, or an error on an
        // application no longer listed, the row is removed below.
        if (isStillThere) {
            Refresh();
            return;
        }
    }
    if (ChatActivePanel* panel = Panel()) {
        panel->RemoveEntry(this);
    }
}

// A disabled row hears no more answers; listening begins again only with the next
// SetGuildApplication.
void ChatGuildRequestEntry::OnDisabled() {
    StopListening();
}

void ChatGuildRequestEntry::StopListening() {
    if (GuildManager* guilds = GuildManager::Instance(); guilds && isListening) {
        guilds->acceptApplicationEvent.Unsubscribe(this, &ChatGuildRequestEntry::OnAnswered);
        guilds->declineApplicationEvent.Unsubscribe(this, &ChatGuildRequestEntry::OnAnswered);
    }
    // Cleared even when the manager is gone, so that a later SetGuildApplication can subscribe
    // again.
    isListening = false;
}
