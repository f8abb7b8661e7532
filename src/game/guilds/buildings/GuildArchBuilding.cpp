/*
 * Gives the arch its behaviour and shows a club on it, either the player's own or that of the
 * visited player. CreateGameObjectComponent picks the local or the visiting behaviour by the
 * building's owner. Both subscribe to GuildManager events in OnStarted, ask for the club there,
 * and unsubscribe in OnDestroyed. Their answers end in RefreshGuild, which sets the building's
 * look first and then fills the logo panels found beneath it. A null club is valid along that
 * whole path and gives the plain arch.
 */
#include "game/guilds/buildings/GuildArchBuilding.h"

#include "engine/render/Sign.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/text/Lettering.h"
#include "game/foundation/shell/MainController.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/leagues/LeagueDescription.h"
#include "game/guilds/menus/GuildMenu.h"
#include "game/guilds/menus/GuildVisuals.h"
#include "game/guilds/menus/SearchGuildPanel.h"
#include "game/items/LocalPlayer.h"
#include "game/server/ServerSettings.h"
#include "game/world/buildings/Building.h"

Ptr<Item::ItemComponent> GuildArchBuildingDescription::CreateComponent() {
    return Make<Item::GuildArchBuildingComponent>(this);
}

Component* Item::GuildArchBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    GuildArchBuilding* behaviour = nullptr;
    // A building without an owner counts as the player's own.
    if (!Owner() || Owner()->IsLocal()) {
        behaviour = object->Add<GuildArchBuildingLocal>();
    } else {
        behaviour = object->Add<GuildArchBuildingVisit>();
    }
    behaviour->guildArchBuildingComponent = this;
    return behaviour;
}

void FoodClubBuildingLogoPanel::DeclareFields(Fields& fields) {
    fields.Add("logoTopSprite", logoTopSprite);
    fields.Add("logoBackSprite", logoBackSprite);
    fields.Add("nameLabel", nameLabel);
    fields.Add("namePlank", namePlank);
    fields.Add("nameBoard", nameBoard);
}

// Remembers where the board stands before a name has moved it. The fields must be filled by then,
// since nameBoard is read here.
void FoodClubBuildingLogoPanel::OnCreated() {
    if (nameBoard) {
        boardsPlace = nameBoard->LocalPosition();
    }
}

// Can be called again for another club: scale and position are worked out anew from the
// lettering's own size and boardsPlace, so they don't add up. With an own width of 200 and a name
// that needs 260, the plank's x scale becomes 1.3 and the board moves 30 to the left.
void FoodClubBuildingLogoPanel::SetGuildLogo(const GuildSummary* guild) {
    const std::pair<Sign*, GuildLogoPrefix> layers[] = {{logoTopSprite.Get(), GuildLogoPrefix::Emblem_Top_},
                                                        {logoBackSprite.Get(), GuildLogoPrefix::Emblem_Back_}};
    for (const auto& [sign, layer] : layers) {
        // Signs, label, plank and board are each optional.
        if (!sign) {
            continue;
        }
        sign->Object()->SetActive(guild != nullptr);
        if (guild) {
            const int index = layer == GuildLogoPrefix::Emblem_Top_ ? guild->logo : guild->logoBg;
            sign->SetEmoji(GuildLogoUtils::GetShownSpriteName(layer, index));
        }
    }
    if (!nameLabel) {
        return;
    }
    nameLabel->SetPlainText(guild ? guild->name : "");
    // Measured after the text is set, because the width depends on the name.
    const float ownWidth = nameLabel->OwnSize().x;
    const float width = nameLabel->Size().x;
    // An own width of zero would divide by zero below.
    if (namePlank && ownWidth > 0) {
        const Vec3 scale = namePlank->LocalScale();
        namePlank->SetLocalScale({width / ownWidth, scale.y, scale.z});
    }
    if (nameBoard) {
        nameBoard->SetLocalPosition(boardsPlace - Vec3((width - ownWidth) / 2, 0, 0));
    }
}

void GuildArchBuilding::RefreshGuild(const GuildSummary* guild) {
    const LeagueDescription* league = guild ? guild->leagueDescription() : nullptr;
    if (league && !league->archBuildingPrefab.empty()) {
        GetBuilding()->SetBuildingPrefab(league->archBuildingPrefab);
    } else {
        // Also undoes a league's look when the club has left that league or is gone.
        GetBuilding()->RefreshBuildingPrefab();
    }
    RefreshLogo(guild);
}

void GuildArchBuilding::RefreshLogo(const GuildSummary* guild) {
    // Inactive panels are filled too, so they show the right club once they are switched on.
    for (FoodClubBuildingLogoPanel* panel : Object()->GetAllInChildren<FoodClubBuildingLogoPanel>(Inactive::Include)) {
        panel->SetGuildLogo(guild);
    }
}

void GuildArchBuilding::ShowGuildDisabledDialog() {
    GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType::GUILD_DISABLED);
}

// The player's own arch.

void GuildArchBuildingLocal::OnStarted() {
    GuildManager* guilds = GuildManager::Instance();
    if (!LoadOnStart() || !guilds) {
        return;
    }
    // Shows what is known already; the events bring the rest.
    Refresh();
    for (Event<ServerErrorNode*>* event :
         {&guilds->createGuildEvent, &guilds->editGuildEvent, &guilds->getPlayerGuildInfoEvent, &guilds->joinGuildEvent,
          &guilds->leaveGuildEvent}) {
        event->Subscribe(this, &GuildArchBuildingLocal::OnGuildChanged);
    }
    // Asked after subscribing, so that the answer can't be missed. A request already under way is
    // not repeated, as its event reaches this arch as well.
    if (!guilds->IsGettingPlayerGuildInfo()) {
        guilds->GetPlayerGuildInfo();
    }
}

void GuildArchBuildingLocal::OnDestroyed() {
    if (GuildManager* guilds = GuildManager::Instance()) {
        // The same five events as in OnStarted; one added there must be added here, or it would
        // keep calling a destroyed arch.
        for (Event<ServerErrorNode*>* event :
             {&guilds->createGuildEvent, &guilds->editGuildEvent, &guilds->getPlayerGuildInfoEvent,
              &guilds->joinGuildEvent, &guilds->leaveGuildEvent}) {
            event->UnsubscribeAll(this);
        }
    }
}

void GuildArchBuildingLocal::Refresh() {
    const GuildManager* guilds = GuildManager::Instance();
    // Until the player's club info has arrived he counts as clubless.
    const bool known = guilds && guilds->HasGotPlayerGuildInfo() && guilds->IsPlayerInGuild();
    RefreshGuild(known ? guilds->PlayerGuild() : nullptr);
}

// A failed request leaves the arch as it is.
void GuildArchBuildingLocal::OnGuildChanged(ServerErrorNode* error) {
    if (!error) {
        Refresh();
    }
}

bool GuildArchBuildingLocal::ProcessClick() {
    if (ServerSettings().isGuildEnabled) {
        Menus::guildMenu->ShowMyGuildPanel();
    } else {
        ShowGuildDisabledDialog();
    }
    return true;
}

// A visited player's arch.

void GuildArchBuildingVisit::OnStarted() {
    GuildManager* guilds = GuildManager::Instance();
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    if (!LoadOnStart() || !guilds || !viewed) {
        return;
    }
    // Plain until the visited player's club arrives.
    RefreshGuild(nullptr);
    guilds->getStrangerGuildInfoEvent.Subscribe(this, &GuildArchBuildingVisit::OnStrangerGuild);
    guilds->GetStrangerGuildInfo(viewed->userId);
}

void GuildArchBuildingVisit::OnDestroyed() {
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getStrangerGuildInfoEvent.UnsubscribeAll(this);
    }
}

void GuildArchBuildingVisit::OnStrangerGuild(ServerErrorNode* /*error*/, GuildSummary* guild) {
    RefreshGuild(guild);
}

bool GuildArchBuildingVisit::ProcessClick() {
    // Without a club the tap is not taken.
    GuildSummary* guild = GuildManager::Instance()->StrangerGuild();
    if (!guild) {
        return false;
    }
    Menus::guildMenu->ShowSearchGuildPanel();
    Menus::guildMenu->GetSearchGuildPanel()->ShowGuildDetail(guild);
    return true;
}
