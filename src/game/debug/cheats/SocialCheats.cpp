#include "game/debug/cheats/SocialCheats.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/InterfaceRoot.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/guilds/GuildManager.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"

namespace {

constexpr const char* kGiftTitle = "Pellbrook";
constexpr const char* kGiftMessage = "Have a gift!";

}  // namespace

void CheckGiftsDebugDescription::Start() {
    UIController* ui = UIController::Instance();
    SceneObject* root = ui && ui->UIRoot() ? ui->UIRoot()->Object() : nullptr;
    if (!root) {
        return;
    }
    for (SceneObject* child : root->Children()) {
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
    return fmt::format("{} {}", eventId, rank);
}

void CreatePostmanDebugDescription::SetText(const std::string& text) {
    const std::vector<std::string> parts = Split(text, ' ');
    if (parts.size() < 2) {
        return;
    }
    // Each value is kept as soon as it reads, and a part that does not read ends the cheat quietly.
    const std::optional<int> typedEvent = ParseInt(parts[0]);
    if (!typedEvent) {
        return;
    }
    eventId = *typedEvent;
    const std::optional<int> typedRank = ParseInt(parts[1]);
    if (!typedRank) {
        return;
    }
    rank = std::clamp(*typedRank, HIGHEST_RANK, LOWEST_RANK);
    Grant();
}

void CreatePostmanDebugDescription::Grant() {
    // TODO(guilds): find the club event of `eventId`, take the start of its last run before now (or the
    // running event's start), and once that run has ended by pollGuildGroupDuration and SETTLING_SECONDS, put
    // the rank into FakeGuildService::guildGroupSnapshotRank and give the player a pending prize made from
    // PENDING_PRIZE_ID for that event and start. Until there are club events, no id names one.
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
    if (guilds && guilds->IsPlayerInGuild()) {
        level = ParseInt(text).value_or(0);
    }
}
