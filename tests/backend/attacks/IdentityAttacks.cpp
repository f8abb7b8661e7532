// Signing in as somebody else: with another's session, his platforms' identities, or with what any game is told.

#include "tests/backend/attacks/Attacks.h"

#include "backend/store/Player.h"
#include "backend/store/Store.h"
#include "engine/base/Clock.h"

using Backend::Player;
using Backend::Store;

namespace {

HttpRequest Visit(Attacks& on, const char* token) {
    HttpRequest request = HttpRequest::Post(
        "/api/ProcessUserRequest",
        JsonValue::Object({{"method", "GetPlayerItems"}, {"otherUserId", on.ada.userId}, {"requestId", 1}}).ToString());
    request.SetHeader("X-API-Key", on.server.ApiKey());
    request.SetHeader("X-Installation-Id", on.eve.installation);
    if (token) {
        request.SetHeader("X-Session-Token", token);
    }
    return request;
}

JsonValue NetworkLogin(const std::string& networkId, const std::string& accessToken) {
    return JsonValue::Object(
        {{"accessToken", accessToken}, {"expirationDate", "2030-01-01T00:00:00.000Z"}, {"facebookId", networkId}});
}

/// With a code that the game services give the phone's player now.
JsonValue GamesLogin(Phone& phone, const std::string& playerId) {
    const std::string code = phone.Games("AuthCode").body["authCode"].AsString();
    return JsonValue::Object({{"accessToken", code}, {"googleId", playerId}, {"name", "Ada"}});
}

JsonValue HerSale(int sessionId) {
    return JsonValue::Object({{"sessionId", sessionId}, {"id", 41101}, {"count", 3}, {"price", 30}, {"slotId", 0}});
}

const Attack kIdentityAttacks[] = {
    {.name = "ANetworkLogInAsHerUserWithoutHerSecret",
     .attempt =
         [](Attacks& on) {
             return on.eve.Graph("Login", JsonValue::Object({{"userId", on.ada.networkId},
                                                             {"permissions", JsonValue::Array({"user_friends"})}}));
         },
     .refusal = "OAuthException"},
    {.name = "ANetworkLogInAsHerUserWithEvesSecret",
     .attempt =
         [](Attacks& on) {
             return on.eve.Graph("Login",
                                 JsonValue::Object({{"userId", on.ada.networkId}, {"secret", on.eve.networkSecret}}));
         },
     .refusal = "OAuthException"},
    {.name = "ANetworkLogInAsHerUserWithEvesTokenInPlaceOfTheSecret",
     .attempt =
         [](Attacks& on) {
             return on.eve.Graph("Login", JsonValue::Object({{"userId", on.ada.networkId}}));
         },
     .refusal = "OAuthException"},
    {.name = "TheNetworksUsersListedWithoutAToken",
     .attempt =
         [](Attacks& on) {
             return on.eve.Graph("Users", JsonValue::Object({{"token", ""}}));
         },
     .refusal = "status 404"},
    {.name = "TheGameServicesLoginsListed",
     .attempt = [](Attacks& on) { return on.eve.Games("Logins"); },
     .refusal = "status 404"},
    {.name = "AGameServicesSignInAsHerPlayerWithAnyKey",
     .attempt =
         [](Attacks& on) {
             HttpRequest request =
                 HttpRequest::Post("/games/SignIn", JsonValue::Object({{"playerId", on.ada.gamesId}}).ToString());
             request.SetHeader("X-API-Key", "any key");
             return on.eve.Send(std::move(request));
         },
     .refusal = "refused"},
    {.name = "AGameServicesSignInAsHerPlayerWithEvesSecret",
     .attempt =
         [](Attacks& on) {
             return on.eve.Games("SignIn",
                                 JsonValue::Object({{"playerId", on.ada.gamesId}, {"secret", on.eve.gamesSecret}}));
         },
     .refusal = "refused"},
    {.name = "HerOldPhonesTokenWithHerNewSessionsNumber",
     .attempt =
         [](Attacks& on) {
             return on.adasOldPhone.Call("ProcessMarketRequest", "CancelSale", HerSale(on.ada.sessionId));
         },
     .refusal = "error 13"},
    {.name = "HerOldPhonesTokenForAVisit",
     .attempt =
         [](Attacks& on) {
             return on.adasOldPhone.Call("ProcessUserRequest", "GetPlayerItems",
                                         JsonValue::Object({{"otherUserId", on.eve.userId}}));
         },
     .refusal = "error 13"},
    // Dropped as one of a session that has ended, and the phone is told so.
    {.name = "ACheckpointUnderHerOldPhonesToken",
     .attempt =
         [](Attacks& on) {
             HttpRequest request = HttpRequest::Post(
                 "/api/StandIn/Checkpoint", JsonValue::Object({{"run", "eve"},
                                                               {"sequence", 1},
                                                               {"sessionId", on.ada.sessionId},
                                                               {"batches", JsonValue::Array()},
                                                               {"record", R"({"items": [], "coins": 999999})"},
                                                               {"publicInfo", JsonValue::Object({{"level", 99}})}})
                                                .ToString());
             request.SetHeader("X-API-Key", on.server.ApiKey());
             request.SetHeader("X-Session-Token", on.adasOldPhone.token);
             return on.adasOldPhone.Send(std::move(request));
         },
     .refusal = "error 13"},

    // A phone whose session has ended, or idled, logs in again before it does anything else to the account.
    {.name = "HerOldPhonesTokenLinksAGameServicesPlayerToHerAccount",
     .attempt =
         [](Attacks& on) {
             on.adasOldPhone.JoinTheGameServices();
             return on.adasOldPhone.Call("ProcessAccountRequest", "LinkAccountGoogle",
                                         GamesLogin(on.adasOldPhone, on.adasOldPhone.gamesId));
         },
     .refusal = "error 13"},
    {.name = "HerOldPhonesTokenStoresANetworkLogInOfHers",
     .attempt =
         [](Attacks& on) {
             return on.adasOldPhone.Call("ProcessAccountRequest", "StoreAccountAuthFacebook",
                                         NetworkLogin(on.ada.networkId, on.ada.networkToken));
         },
     .refusal = "error 13"},
    {.name = "AnIdleTokenLinksAGameServicesPlayer",
     .prepare =
         [](Attacks& on) {
             on.server.WithStore([](Store& store) { Player::SetSessionIdleMinutes(store, 10); });
             Clock::Advance(TimeSpan::FromMinutes(11));
             on.ada.LogIn();
         },
     .attempt =
         [](Attacks& on) {
             return on.eve.Call("ProcessAccountRequest", "LinkAccountGoogle", GamesLogin(on.eve, on.eve.gamesId));
         },
     .refusal = "error 13"},

    {.name = "AForgedSessionToken",
     .attempt = [](Attacks& on) { return on.eve.Send(Visit(on, "0123456789abcdef0123456789abcdef0123456789abcdef")); },
     .refusal = "error 3003"},
    {.name = "TheApiKeyAlone",
     .attempt = [](Attacks& on) { return on.eve.Send(Visit(on, nullptr)); },
     .refusal = "error 3003"},
    {.name = "HerSessionIdWithEvesToken",
     .attempt =
         [](Attacks& on) {
             return on.eve.Call(
                 "ProcessMarketRequest", "CancelSale",
                 JsonValue::Object(
                     {{"sessionId", on.ada.sessionId}, {"id", 41101}, {"count", 3}, {"price", 30}, {"slotId", 0}}));
         },
     .refusal = "error 13"},
    {.name = "HerAccountByHerNetworkIdWithEvesAccessToken",
     .attempt =
         [](Attacks& on) {
             return on.eve.Call("ProcessAccountRequest", "CreateFacebookUser",
                                NetworkLogin(on.ada.networkId, on.eve.networkToken));
         },
     .refusal = "error 6"},
    {.name = "HerNetworkIdFoundWithEvesAccessToken",
     .attempt =
         [](Attacks& on) {
             return on.eve.Call("ProcessAccountRequest", "FindFacebookLinkedAccount",
                                NetworkLogin(on.ada.networkId, on.eve.networkToken));
         },
     .refusal = "error 6"},
    {.name = "HerNetworkIdLinkedToEvesAccount",
     .attempt =
         [](Attacks& on) {
             return on.eve.Call("ProcessAccountRequest", "LinkAccountFacebook",
                                NetworkLogin(on.ada.networkId, on.eve.networkToken));
         },
     .refusal = "error 6"},
    // Kept in her link as it came, however long, though nothing reads it but as a date.
    {.name = "ALinkWhoseLogInHoldsAMegabyteOfText",
     .attempt =
         [](Attacks& on) {
             const std::string megabyte(std::size_t{1} << 20, '7');
             JsonValue login = NetworkLogin(on.eve.networkId, on.eve.networkToken);
             for (const auto& [field, value] : {std::pair<const char*, std::string>{"expirationDate", megabyte},
                                                {"expirationDate", "next Tuesday"},
                                                {"name", megabyte}}) {
                 JsonValue odd = login;
                 odd.Set(field, value);
                 EXPECT_EQ(RefusalOf(on.eve.Call("ProcessAccountRequest", "LinkAccountFacebook", odd)), "error 5")
                     << field;
             }
             EXPECT_FALSE(on.eve.LogIn().Has("facebookId")) << "no link is made";
             login.Set("name", megabyte);
             return on.eve.Call("ProcessAccountRequest", "StoreAccountAuthFacebook", login);
         },
     .refusal = "error 5"},
    {.name = "HerGameServicesPlayerWithEvesCode",
     .attempt =
         [](Attacks& on) {
             const std::string code = on.eve.Games("AuthCode").body["authCode"].AsString();
             return on.eve.Call(
                 "ProcessAccountRequest", "CreateGoogleUser",
                 JsonValue::Object({{"accessToken", code}, {"googleId", on.ada.gamesId}, {"name", "Ada"}}));
         },
     .refusal = "error 6"},
    {.name = "AGameCenterPlayerThatNothingVouchesFor",
     .attempt =
         [](Attacks& on) {
             return on.eve.Call("ProcessAccountRequest", "CreateGameCenterUser",
                                JsonValue::Object({{"gameCenterId", "G:1"},
                                                   {"name", "Ada"},
                                                   {"publicKeyUrl", "https://example.com/key"},
                                                   {"salt", "c2FsdA=="},
                                                   {"signature", "c2lnbg=="},
                                                   {"timestamp", 1}}));
         },
     .refusal = "error 6"},
    {.name = "AnAppleIdThatNothingVouchesFor",
     .attempt =
         [](Attacks& on) {
             return on.eve.Call("ProcessAccountRequest", "CreateAppleSignInUser",
                                JsonValue::Object({{"appleSignInId", "apple-ada"}, {"idToken", "forged"}}));
         },
     .refusal = "error 6"},
    {.name = "TheNetworkWithAForgedAccessToken",
     .attempt =
         [](Attacks& on) {
             return on.eve.Graph("Call", JsonValue::Object({{"token", "forged"}, {"query", "/me/friends"}}));
         },
     .refusal = "OAuthException"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Identity, Attacks, testing::ValuesIn(kIdentityAttacks), NameOfAttack);

/// What Eve is shown of Ada where the game lets her look: her town, her info among the friends, her user among the
/// network's friends. None of it carries a credential, and her town none of her platforms' ids.
TEST_F(AdaAndEve, SeesNoSecretOfAdasAndHerTownShowsNoneOfHerPlatformsIds) {
    const std::vector<std::string> secrets = {ada.token,         adasOldPhone.token, ada.networkToken,
                                              ada.networkSecret, ada.gamesToken,     ada.gamesSecret};
    const auto carriesNoSecret = [&](const Answer& answer) {
        const std::string text = answer.body.ToString();
        for (const std::string& secret : secrets) {
            EXPECT_EQ(text.find(secret), std::string::npos) << text.substr(0, 300);
        }
        return text;
    };
    std::string adasSecretCode;
    server.WithStore(
        [&](Store& store) { adasSecretCode = Player::Find(store, ada.userId)->Account()["secret"].AsString(); });

    const Answer visit =
        eve.Call("ProcessUserRequest", "GetPlayerItems", JsonValue::Object({{"otherUserId", ada.userId}}));
    ASSERT_EQ(RefusalOf(visit), "accepted");
    EXPECT_EQ(visit.body["result"]["userId"], ada.userId);
    const std::string town = carriesNoSecret(visit);
    for (const std::string& hidden : {ada.networkId, ada.gamesId, adasSecretCode}) {
        EXPECT_EQ(town.find(hidden), std::string::npos) << hidden;
    }

    const Answer friends = eve.Call(
        "ProcessUserRequest", "GetFriendBarInfo",
        JsonValue::Object({{"refreshRandomFriends", false}, {"facebookIds", JsonValue::Array({ada.networkId})}}));
    ASSERT_EQ(friends.body["friends"].Items().size(), 1U);
    EXPECT_EQ(friends.body["friends"][0]["userId"], ada.userId);
    EXPECT_EQ(carriesNoSecret(friends).find(adasSecretCode), std::string::npos);

    const Answer networkFriends = eve.Graph("Call", JsonValue::Object({{"query", "/me/friends"}}));
    ASSERT_EQ(RefusalOf(networkFriends), "accepted");
    carriesNoSecret(networkFriends);
    carriesNoSecret(eve.Games("Friends"));
}
