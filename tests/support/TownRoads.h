#pragma once

#include <string>
#include <vector>

#include "tools/drive/Driver.h"
#include "tools/drive/PreparedPlayer.h"

class Building;
class ChatMessage;
class PetHouseBuildingComponent;

/// Roads through the town that several journeys take by taps, each as a player takes it.
namespace TownRoads {

/// Brings the town's first building of that kind into view and taps it, with the townsfolk out of the way. It must
/// stand in the town shown.
void TapBuilding(Driver& game, int itemId);
/// The first building of that kind in the town shown, or null.
Building* FindBuilding(int itemId);
/// Until the building of that kind stands in the town shown.
void WaitForBuilding(Driver& game, int itemId);
/// The pet house of the town shown, also while the player visits it, or null.
Building* FindPetHouse();
/// Its pet. The town shown must have a pet house.
PetHouseBuildingComponent& PetOfTheTown();

/// Taps through what the townsfolk have to say as the town opens, five speeches at most.
void HearSpeechesOut(Driver& game);

/// A cook of level 10 whose club hut and trading stall stand open, with plenty of the dishes that the club's orders
/// ask for and the flour that a stall sells.
PreparedPlayer ClubCook();

// The market.

void OpenMarket(Driver& game);
void CloseMarket(Driver& game);
struct Sale {
    int price = 0;
    int count = 0;
};
/// From an open market: puts the first of the pantry on the first free slot of the player's stall, at the price and
/// count that the editor proposes.
Sale PutOnStall(Driver& game);

// Food clubs.

/// The player founds the club "Crumpet Crew", open to anyone unless another membership type is asked for
/// ("APPLY", "INVITE"), and the game hears of it. Its id.
std::string FoundAClub(Driver& game, const std::string& membershipType = "OPEN");
/// The player joins that club, and the game hears of it and comes onto its channel.
void JoinClub(Driver& game, const std::string& clubId);

// The club's chat.

/// Until the game is on its club's channel.
void WaitForChat(Driver& game);
/// What the game keeps of its club's channel, oldest first.
std::vector<ChatMessage> ClubChatLines();
/// From the town, by the HUD's button: the chat, on the tab it opens on.
void OpenChat(Driver& game);
/// In the chat's live tab: types the line and sends it.
void WriteInChat(Driver& game, const std::string& line);
/// In the chat's live tab: sends the first sticker of the picker, by the two taps a player makes.
void SendFirstSticker(Driver& game);

// The club event, whose window must be open.

/// Through the start speech and the start menu.
void StartClubEvent(Driver& game);
/// Serves the board's second order, which is never the express one, and takes any box it opens. Its points.
int ServeClubOrder(Driver& game);

}  // namespace TownRoads
