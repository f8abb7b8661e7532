#include "game/ui/hud/PlayerBanner.h"

#include <string>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/shell/MainController.h"
#include "game/guilds/menus/GuildInbox.h"
#include "game/items/LocalPlayer.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/portraits/UserBadge.h"

void PlayerBanner::DeclareFields(Fields& fields) {
    fields.Add("defaultNpcPortrait", defaultNpcPortrait);
    fields.Add("playerPortrait", playerPortrait);
    fields.Add("playerLevelLabel", playerLevelLabel);
    fields.Add("playerFirstNameLabel", playerFirstNameLabel);
    fields.Add("playerLastNameLabel", playerLastNameLabel);
    fields.Add("guildInviteButton", guildInviteButton);
}

void PlayerBanner::OnStarted() {
    ShowViewedPlayer();
}

void PlayerBanner::ShowViewedPlayer() {
    LocalPlayer* player = MainController::GetCurrentlyViewedPlayer();
    if (!player) {
        return;
    }
    playerLevelLabel->SetText(std::to_string(player->LevelNumber()));
    playerFirstNameLabel->SetText(player->GetFirstName().value_or(""));
    const std::string lastName = player->GetLastName().value_or("");
    playerLastNameLabel->SetText(lastName);
    // A neighbour may go by his first name alone, and the banner then shows no empty line under it.
    playerLastNameLabel->Object()->SetActive(!lastName.empty());

    const bool isNpc = player->IsNpc();
    playerPortrait->Object()->SetActive(!isNpc);
    defaultNpcPortrait->SetActive(isNpc);
    if (!isNpc) {
        playerPortrait->SetFriendNode(player->GetFriendNode());
    }
    if (guildInviteButton) {
        guildInviteButton->SetFriendNode(player->IsLocal() ? nullptr : player->GetFriendNode().Get());
    }
}
