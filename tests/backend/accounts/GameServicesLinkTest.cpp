// A town linked to the game services, as its owner and his visitors see it over the wire.

#include <gmock/gmock.h>

#include "backend/store/Store.h"
#include "tests/backend/attacks/Attacks.h"

namespace {

/// A login record of the phone's player, with a code that the services give it now and the name that the game read
/// from them.
JsonValue GamesLogin(Phone& phone, const std::string& name) {
    const std::string code = phone.Games("AuthCode").body["authCode"].AsString();
    return JsonValue::Object({{"accessToken", code}, {"googleId", phone.gamesId}, {"name", name}});
}

void RenameOnTheServices(AdaAndEve& on, const std::string& playerId, const std::string& name) {
    on.server.WithStore([&](Backend::Store& store) {
        JsonValue player = store.Get("gameServicesPlayers", playerId);
        player.Set("name", name);
        store.Put("gameServicesPlayers", playerId, player);
    });
}

}  // namespace

/// The backup menu names the player as the services know him, whatever his game says, and a visitor sees neither that
/// name nor the id.
TEST_F(AdaAndEve, TheGameServicesNameOfALinkedTownComesWithItsRecordAndToNoVisitor) {
    ASSERT_EQ(RefusalOf(eve.Call("ProcessAccountRequest", "LinkAccountGoogle", GamesLogin(eve, "Queen of Pellbrook"))),
              "accepted");
    JsonValue record = eve.LogIn();
    EXPECT_EQ(record["googleId"], eve.gamesId);
    EXPECT_EQ(record["googleName"], "eve's phone") << "the services' own name";

    const JsonValue visited =
        ada.Call("ProcessUserRequest", "GetPlayerItems", JsonValue::Object({{"otherUserId", eve.userId}})).body;
    ASSERT_EQ(visited["result"]["userId"], eve.userId);
    EXPECT_FALSE(visited["result"].Has("googleName"));
    EXPECT_FALSE(visited["result"].Has("googleId"));

    // Her next sign-in finds her renamed there, and her game stores it as it signs out.
    RenameOnTheServices(*this, eve.gamesId, "Evelyn");
    ASSERT_EQ(RefusalOf(eve.Call("ProcessAccountRequest", "StoreAccountAuthGoogle", GamesLogin(eve, "Evelyn"))),
              "accepted");
    EXPECT_EQ(eve.LogIn()["googleName"], "Evelyn");

    // Her tablet switches to her town by the services, and finds the name there too.
    Phone tablet{*this, "eve's tablet"};
    tablet.gamesToken = eve.gamesToken;
    tablet.gamesId = eve.gamesId;
    const JsonValue login = tablet.Call("ProcessAccountRequest", "CreateGoogleUser", GamesLogin(tablet, "Evelyn")).body;
    ASSERT_EQ(login["userId"], eve.userId);
    tablet.token = login["sessionToken"].AsString();
    tablet.installation = login["installationId"].AsString();
    EXPECT_EQ(tablet.LogIn()["googleName"], "Evelyn");

    // Another player of the services, linked in place of the first, brings his own name, and none that is left out.
    Phone second{*this, "eve's second"};
    second.JoinTheGameServices();
    tablet.gamesToken = second.gamesToken;
    tablet.gamesId = second.gamesId;
    ASSERT_EQ(RefusalOf(tablet.Call("ProcessAccountRequest", "LinkAccountGoogle", GamesLogin(tablet, ""))), "accepted");
    record = tablet.LogIn();
    EXPECT_EQ(record["googleId"], second.gamesId);
    EXPECT_EQ(record["googleName"], "eve's second");
    RenameOnTheServices(*this, second.gamesId, "");
    tablet.Call("ProcessAccountRequest", "StoreAccountAuthGoogle", GamesLogin(tablet, ""));
    EXPECT_FALSE(tablet.LogIn().Has("googleName")) << "nobody's name";
}

/// A rename on the services reaches the town the next time its own login looks for the town it is linked to, as the
/// game does at each start; another player's look changes nothing of it.
TEST_F(AdaAndEve, TheTownsOwnLoginLookingForItsTownBringsItsNewName) {
    ASSERT_EQ(RefusalOf(eve.Call("ProcessAccountRequest", "LinkAccountGoogle", GamesLogin(eve, ""))), "accepted");
    RenameOnTheServices(*this, eve.gamesId, "Evelyn");
    EXPECT_EQ(eve.LogIn()["googleName"], "eve's phone") << "nothing has told the server yet";

    const Answer found = eve.Call("ProcessAccountRequest", "FindGoogleLinkedAccount", GamesLogin(eve, ""));
    ASSERT_EQ(RefusalOf(found), "accepted");
    EXPECT_FALSE(found.body["other"].AsBool()) << "her own town";
    EXPECT_EQ(eve.LogIn()["googleName"], "Evelyn");

    // Ada's phone, signed in as Eve on the services, is offered Eve's town and leaves its name as it is.
    RenameOnTheServices(*this, eve.gamesId, "Eve Again");
    ada.gamesToken = eve.gamesToken;
    ada.gamesId = eve.gamesId;
    const JsonValue offered = ada.Call("ProcessAccountRequest", "FindGoogleLinkedAccount", GamesLogin(ada, "")).body;
    ASSERT_TRUE(offered["other"].AsBool());
    EXPECT_EQ(eve.LogIn()["googleName"], "Evelyn");
}
