/*
 * Drives the game through common errands in the town, mostly by tapping objects by path and
 * waiting for what should appear. Buildings are looked up in the managers of the running game and
 * then tapped on screen. Clubs are founded and joined through GuildManager directly, without the
 * menus, while market, chat and event steps go through the interface. Those steps build on each
 * other: the market must be open before something is put on the stall, and the chat before a line
 * is written. A missing building ends in a DriverError.
 */
#include "tests/support/TownRoads.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/actors/GameActor.h"
#include "game/actors/GameActorManager.h"
#include "game/avatars/pets/PetHouseBuildingComponent.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/buildings/FoodClubBuilding.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/records/GuildNodes.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/items/LocalPlayer.h"
#include "game/market/trading/TradingStallBuildingDescription.h"
#include "game/social/chat/ChatManager.h"
#include "game/social/chat/ChatMessage.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"

namespace TownRoads {

namespace {

constexpr int kClubBoard = 250310;
constexpr int kFlour = 41101;
// Bounds the loop in HearSpeechesOut, so that speeches which keep coming cannot hold up a test for
// ever.
constexpr int kMostSpeeches = 5;

// A fixed pause for the steps of the club event, where the next tap or reading follows a change on
// screen.
void AtRest(Driver& game) {
    game.Wait(1.5);
}

}  // namespace

void TapBuilding(Driver& game, int itemId) {
    Building* building = FindBuilding(itemId);
    if (!building) {
        throw DriverError("No building " + std::to_string(itemId) + " stands in this town");
    }
    // The camera is centred on the building's ground position, x and z, as a tap needs its target
    // on screen.
    const Vec3 place = building->Object()->Position();
    GameGround::Instance()->GetMoveCamera()->CenterZoomRotate(place.x, place.z, {}, {}, {}, 0);
    // An actor standing before the building could take the tap. Nothing here makes the actors
    // active again.
    for (GameActor* actor : GameActorManager::Instance()->GameActors()) {
        actor->SetActive(false);
    }
    // Lets some frames pass, so that the tap meets the new view and no longer the actors.
    game.Wait(0.2);
    game.Tap(building->Content());
}

Building* FindBuilding(int itemId) {
    for (Building* building : BuildingManager::Instance()->Buildings()) {
        if (building->GetBuildingItemDescription()->id == itemId) {
            return building;
        }
    }
    return nullptr;
}

void WaitForBuilding(Driver& game, int itemId) {
    game.WaitUntil([itemId] { return FindBuilding(itemId) != nullptr; }, "the building " + std::to_string(itemId));
}

void HearSpeechesOut(Driver& game) {
    game.Wait(1);
    // Looks again after each tap, so it ends at the first moment without a speech. With two
    // speeches it taps twice and waits three seconds in all, counting the one before the loop.
    for (int i = 0; i < kMostSpeeches && game.Shows("SpeechMenu/Front/Continue"); ++i) {
        game.Tap("SpeechMenu/Front/Continue");
        game.Wait(1);
    }
}

Building* FindPetHouse() {
    // Recognised by its component and not by an item id, so any kind of pet house is found.
    return BuildingManager::Instance()->FindBuilding([](Building& building) {
        return building.GetBuildingItem()->FindComponent<PetHouseBuildingComponent>() != nullptr;
    });
}

PetHouseBuildingComponent& PetOfTheTown() {
    Building* house = FindPetHouse();
    if (!house) {
        throw DriverError("No pet house stands in this town");
    }
    return *house->GetBuildingItem()->FindComponent<PetHouseBuildingComponent>();
}

PreparedPlayer ClubCook() {
    PreparedPlayer cook{.level = 10, .coins = 5000, .cash = 200, .items = {{kFlour, 10}}};
    // Twelve kinds of dish, 15 of each, make 180 dishes beside the 10 flour.
    for (const int dish : {42001, 42002, 42011, 42012, 42021, 42022, 42031, 42003, 42013, 42023, 42041, 42051}) {
        cook.items.emplace_back(dish, 15);
    }
    // Runs later, on the player once he exists. Only an item that is a club hut or a trading
    // stall, and also has a construction to finish, is set built; any other construction stays as
    // it was.
    cook.prepare = [](LocalPlayer& player) {
        for (Item::BaseItem* item : player.GetOwnedItems()) {
            const bool opens = item->FindComponent<Item::FoodClubBuildingComponent>() ||
                               item->FindComponent<Item::TradingStallBuildingComponent>();
            if (auto* construction = item->FindComponent<Item::BuildableBuildingComponent>(); opens && construction) {
                construction->SetBuilt();
            }
        }
    };
    return cook;
}

void OpenMarket(Driver& game) {
    game.Tap("MarketButton");
    game.WaitFor("MarketMenu/Content");
    game.Wait(1);
}

void CloseMarket(Driver& game) {
    game.Tap("MarketMenu/Close");
    game.WaitUntilGone("MarketMenu/Content");
}

Sale PutOnStall(Driver& game) {
    game.Tap("My stall");
    game.Wait(0.5);
    game.Tap("Sales/View/Grid/00/Empty/Sell");
    game.Wait(1);
    game.Tap("Pantry/List/View/Grid/000");
    game.Wait(0.5);
    // Read before the sale is confirmed, while the editor still shows its figures. A field that
    // does not begin with a number makes std::stoi throw.
    const Sale sale{.price = std::stoi(game.TextOf("Editor/Price/Value")),
                    .count = std::stoi(game.TextOf("Editor/Amount/Value"))};
    game.Tap("Editor/Sell");
    game.Wait(1);
    return sale;
}

std::string FoundAClub(Driver& game, const std::string& membershipType) {
    GuildManager& clubs = *GuildManager::Instance();
    const auto club = Make<GuildNode>();
    club->name = "Crumpet Crew";
    club->description = "We flip pancakes";
    club->membershipType = membershipType;
    club->playstyle = "RELAXED";
    club->langId = "en";
    // Leader, managers and members are sent empty; the wait below shows that the player has become
    // a member all the same.
    club->leader = "";
    club->managers = {};
    club->members = {};
    clubs.CreateGuild(*club);
    game.WaitUntil([&clubs] { return clubs.IsPlayerInGuild(); }, "the player's new club");
    // Read only after the wait, since PlayerGuild is there to be asked once the player is in a
    // guild.
    return clubs.PlayerGuild()->guildId;
}

void JoinClub(Driver& game, const std::string& clubId) {
    GuildManager& clubs = *GuildManager::Instance();
    clubs.JoinGuild(clubId);
    game.WaitUntil([&clubs] { return clubs.IsPlayerInGuild(); }, "the player in the club");
    // Membership and the chat's channel arrive separately, so a test that writes at once needs
    // both waits.
    WaitForChat(game);
}

void WaitForChat(Driver& game) {
    game.WaitUntil([] { return ChatManager::Instance()->IsSubscribed(); }, "the club's chat", 2);
}

std::vector<ChatMessage> ClubChatLines() {
    // Needs a player who is in a club, because the channel is taken from his guild.
    return ChatManager::Instance()->GetMessages(GuildManager::Instance()->PlayerGuild()->channel);
}

void OpenChat(Driver& game) {
    game.Tap("ChatButton");
    game.WaitFor("ChatMenu/Content");
}

void WriteInChat(Driver& game, const std::string& line) {
    game.Tap("Live/Write/Input");
    game.Type(line);
    game.Tap("Live/Write/Send");
}

void SendFirstSticker(Driver& game) {
    game.Tap("Live/Write/Sticker");
    game.Tap("ChatStickerMenu/List/View/Grid/ChatStickerEntry");
    game.Tap("ChatStickerMenu/List/View/Grid/ChatStickerEntry");
}

void StartClubEvent(Driver& game) {
    WaitForBuilding(game, kClubBoard);
    AtRest(game);
    // The start speech may already have come up by itself. The board is tapped only when it has
    // not, as the speech would be in the way.
    if (!game.Shows("SpeechMenu/Front/Continue")) {
        TapBuilding(game, kClubBoard);
    }
    game.WaitFor("SpeechMenu/Front/Continue");
    game.Tap("SpeechMenu/Front/Continue");
    game.WaitFor("GuildEventStartMenu/Play");
    game.Tap("GuildEventStartMenu/Play");
    AtRest(game);
}

int ServeClubOrder(Driver& game) {
    TapBuilding(game, kClubBoard);
    game.WaitFor("GuildEventBoardMenu/Active/Orders/List/View/Grid/00");
    AtRest(game);
    // Taken before serving, because the points are a running total. With 40 before and 65 after,
    // the result is 25. An event must be active, or there is no item to ask.
    const int before = GuildEventManager::Instance()->activeGuildEventItem()->Points();
    // The grid counts from 00, so 01 is the second order.
    game.Tap("Grid/01/Content/Serve");
    AtRest(game);
    // A box does not follow every order. When one shows, it is opened, collected and waited out,
    // so that it no longer covers the board.
    if (game.Shows("GuildEventMysteryBoxMenu")) {
        game.Tap("GuildEventMysteryBoxMenu");
        game.Tap("GuildEventMysteryBoxMenu/Collect");
        game.WaitUntilGone("GuildEventMysteryBoxMenu", 10);
        AtRest(game);
    }
    // Leaves the town free for the next tap on the board, with which another call of this method
    // begins.
    if (game.Shows("GuildEventBoardMenu")) {
        game.PressKey(Key::Escape);
        AtRest(game);
    }
    return GuildEventManager::Instance()->activeGuildEventItem()->Points() - before;
}

}  // namespace TownRoads
