// Signing in as somebody else: with another's session, his platforms' identities, or with what any game is told.

#include "tests/backend/attacks/Attacks.h"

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

const Attack kIdentityAttacks[] = {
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
                     {{"sessionId", on.ada.sessionId}, {"id", 110001}, {"count", 3}, {"price", 30}, {"slotId", 0}}));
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
