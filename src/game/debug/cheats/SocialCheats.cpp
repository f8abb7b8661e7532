/*
 * Opens the inbox, offers a gift and deletes a request on the social network, grants the prize of
 * a club event and keeps typed club values. The longest path is that of
 * CreatePostmanDebugDescription: SetText reads an event and a rank, then Grant finds the event's
 * start and adds a pending prize to the player. The rank does not travel in the prize but through
 * a value shared with FakeGuildService.
 */
#include "game/debug/cheats/SocialCheats.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/InterfaceRoot.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/debug/fakes/FakeGuildService.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventPendingPrize.h"
#include "game/items/LocalPlayer.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"

namespace {

constexpr const char* kGiftTitle = "Pellbrook";
constexpr const char* kGiftMessage = "Have a gift!";

}  // namespace

void CheckGiftsDebugDescription::Start() {
    UIController* ui = UIController::Instance();
    // One null test below covers a missing controller and a missing interface root alike.
    SceneObject* root = ui && ui->UIRoot() ? ui->UIRoot()->Object() : nullptr;
    if (!root) {
        return;
    }
    for (SceneObject* child : root->Children()) {
        // Only direct children of the root are looked at. The first one with the name ends the
        // search, even if it has no MenuBase to activate.
        if (child->Name() != INBOX_MENU_NAME) {
            continue;
        }
        if (MenuBase* menu = child->Get<MenuBase>()) {
            menu->Activate();
        }
        return;
    }
}

void DeleteGiftsDebugDescription::Start() {
    FacebookAccess::DeleteRequest(REQUEST_ID);
}

void SendGiftsDebugDescription::Start() {
    FacebookAccess::ShowRequestDialog(Utils::LocalizationUtils::Get(kGiftTitle), std::nullopt,
                                      Utils::LocalizationUtils::Get(kGiftMessage), {}, std::to_string(GIFT_ITEM_ID),
                                      nullptr, FacebookOGActionType::SEND, "");
}

void ShowNewsstandItemsDebugDescription::DeclareFields(XmlFields& fields) {
    UnavailableDebugAction::DeclareFields(fields);
    fields.Attribute("toggleMode", toggleMode, NewsToggleMode::None);
}

std::string CreatePostmanDebugDescription::GetText() const {
    // The same form that SetText reads, so the shown text can be edited and entered again; at
    // first it is "490001 1".
    return fmt::format("{} {}", eventId, rank);
}

void CreatePostmanDebugDescription::SetText(const std::string& text) {
    const std::vector<std::string> parts = Split(text, ' ');
    // Parts after the second are ignored: "490001 3 x" grants rank 3.
    if (parts.size() < 2) {
        return;
    }
    // Each value is kept as soon as it reads, and a part that does not read ends the cheat quietly.
    const std::optional<int> typedEvent = ParseInt(parts[0]);
    if (!typedEvent) {
        return;
    }
    eventId = *typedEvent;
    // By now the event is already kept: "490002 abc" changes eventId, leaves the rank alone and
    // grants nothing.
    const std::optional<int> typedRank = ParseInt(parts[1]);
    if (!typedRank) {
        return;
    }
    // The best rank is the smallest number, so HIGHEST_RANK (1) is the lower bound and LOWEST_RANK
    // (20) the upper one, as std::clamp needs. A typed 0 becomes 1, and 35 becomes 20.
    rank = std::clamp(*typedRank, HIGHEST_RANK, LOWEST_RANK);
    Grant();
}

bool CreatePostmanDebugDescription::IsAvailable() const {
    return !DescriptionDatabase::FindDescriptions<GuildEventDescription>().empty();
}

void CreatePostmanDebugDescription::Grant() {
    const GuildEventDescription* event = DescriptionDatabase::FindDescription<GuildEventDescription>(eventId);
    auto* prizes = DescriptionDatabase::FindDescription<GuildEventPendingPrizeItemDescription>(PENDING_PRIZE_ID);
    LocalPlayer* player = MainController::GetLocalPlayer();
    // All that the grant needs is checked before the shared rank or the player's items change.
    if (!event || !event->times || !prizes || !player) {
        return;
    }
    // The running event's start, else that of its last run before now.
    const GuildEventItem* running = player->FindItemWithType<GuildEventItem>();
    std::optional<DateTime> start = running && running->description->id == eventId
                                        ? std::optional(running->StartTime())
                                        : event->times->GetPrevStartDateTime(NowUtc());
    // Without a start time there is no run to give a prize for, so the shared rank also stays as
    // it was.
    if (!start) {
        return;
    }
    // Set before the prize is added, since the item itself receives only the event's id and start.
    // The value stays in place after the grant.
    FakeGuildService::guildGroupSnapshotRank() = rank;
    const Ptr<GuildEventPendingPrizeItem> prize = prizes->CreateGuildEventPrizeItem();
    prize->guildEventId = eventId;
    prize->startTime = *start;
    player->AddItem(prize);
}

bool SetGuildLeagueExpDebugDescription::IsAvailable() const {
    const GuildManager* guilds = GuildManager::Instance();
    return guilds && guilds->IsPlayerInGuild();
}

void SetGuildLeagueExpDebugDescription::SetText(const std::string& text) {
    points = ReadWholeNumber(text);
}

void SetGuildLeagueLevelDebugDescription::SetText(const std::string& text) {
    const GuildManager* guilds = GuildManager::Instance();
    // This class does not override IsAvailable, so the club is checked here. Outside a club the
    // typed text is dropped and the old level stays; inside one, "abc" gives 0.
    if (guilds && guilds->IsPlayerInGuild()) {
        level = ParseInt(text).value_or(0);
    }
}
