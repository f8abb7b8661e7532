#include <gmock/gmock.h>

#include "backend/Handlers.h"
#include "backend/store/Accounts.h"
#include "backend/store/SocialNetwork.h"

using namespace Backend;

namespace {

constexpr std::int64_t kLater = 1LL << 50;

int CodeOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Refusal& refusal) {
        return refusal.Record()["errorCode"].AsInt();
    }
    return 0;
}

/// Two towns on one server: Ada's, at level 5 and linked to the social network's "fb-ada", and Bob's, new and unlinked.
class AccountRequests : public testing::Test {
protected:
    AccountRequests()
        : ada(Player::Create(store, "ada-phone",
                             {"{}", JsonValue::Object({{"firstName", "Ada"}, {"level", 5}, {"coins", 420}})})),
          bob(Player::Create(store, "bob-phone", {"{}", JsonValue::Object({{"level", 1}})})) {
        SocialNetwork::PutUser(store, {"fb-ada", JsonValue::Object({{"name", "Ada"}})});
        SocialNetwork::PutUser(store, {"fb-new", JsonValue::Object({{"name", "Cy"}})});
        adaToken = SocialNetwork::IssueToken(store, "fb-ada", kLater, 0);
        newToken = SocialNetwork::IssueToken(store, "fb-new", kLater, 0);
        PlatformLinks::Link(store, {"facebook", "fb-ada", ada.Id(), JsonValue::Object()});
    }

    /// As the game sends it without a session: only its installation tells who calls.
    JsonValue Send(const std::string& method, const std::string& installation, const std::string& facebookId,
                   const std::string& token) {
        parameters =
            JsonValue::Object({{"method", method}, {"facebookId", facebookId}, {"accessToken", token}, {"name", "x"}});
        Call call{.store = store, .parameters = parameters, .installationId = installation, .newPlayer = newPlayer};
        return FindFunction("ProcessAccountRequest", method)->handle(call);
    }

    Store store{""};
    Player ada;
    Player bob;
    std::string adaToken;
    std::string newToken;
    JsonValue parameters;
    std::optional<Snapshot> newPlayer = Snapshot{"{}", JsonValue::Object({{"level", 1}})};
};

}  // namespace

TEST_F(AccountRequests, FindShowsAnotherAccountOnlyToSomebodyElse) {
    const JsonValue found = Send("FindFacebookLinkedAccount", "bob-phone", "fb-ada", adaToken);
    EXPECT_TRUE(found["other"].AsBool());
    EXPECT_EQ(found["userId"], ada.Id());
    EXPECT_EQ(found["firstName"], "Ada");
    EXPECT_EQ(found["level"], 5);
    EXPECT_EQ(found["coins"], 420);

    EXPECT_FALSE(Send("FindFacebookLinkedAccount", "ada-phone", "fb-ada", adaToken)["other"].AsBool());
    const JsonValue unused = Send("FindFacebookLinkedAccount", "bob-phone", "fb-new", newToken);
    EXPECT_FALSE(unused["other"].AsBool());
    EXPECT_FALSE(unused.Has("userId"));
}

TEST_F(AccountRequests, LinkTiesAnUnusedIdentityToTheCallerAndNeverTakesAnothersOne) {
    Send("LinkAccountFacebook", "bob-phone", "fb-new", newToken);
    const std::optional<PlatformLink> link = PlatformLinks::Find(store, "facebook", "fb-new");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->userId, bob.Id());
    EXPECT_EQ(bob.Account()["facebookId"], "fb-new");
    EXPECT_FALSE(link->auth.Has("accessToken")) << "the server keeps no token";

    EXPECT_EQ(CodeOf([&] { Send("LinkAccountFacebook", "bob-phone", "fb-ada", adaToken); }), Errors::kNotAllowed);
    EXPECT_EQ(PlatformLinks::Find(store, "facebook", "fb-ada")->userId, ada.Id());
    EXPECT_EQ(CodeOf([&] { Send("LinkAccountFacebook", "nobody", "fb-new", newToken); }), Errors::kMissingUser);
}

TEST_F(AccountRequests, ATokenCountsOnlyForItsOwnUserOnItsOwnPlatform) {
    const std::pair<std::string, std::function<void()>> refused[] = {
        {"another user's token", [&] { Send("LinkAccountFacebook", "bob-phone", "fb-new", adaToken); }},
        {"a forged token", [&] { Send("FindFacebookLinkedAccount", "bob-phone", "fb-ada", "forged"); }},
        {"no token", [&] { Send("CreateFacebookUser", "bob-phone", "fb-ada", ""); }},
        {"a social network token for the game services",
         [&] {
             parameters = JsonValue::Object({{"googleId", "fb-ada"}, {"accessToken", adaToken}});
             Call call{.store = store, .parameters = parameters, .installationId = "bob-phone", .newPlayer = newPlayer};
             FindFunction("ProcessAccountRequest", "FindGoogleLinkedAccount")->handle(call);
         }},
        {"a platform that nobody here can vouch for",
         [&] {
             parameters = JsonValue::Object({{"gameCenterId", "g"}});
             Call call{.store = store, .parameters = parameters, .installationId = "bob-phone", .newPlayer = newPlayer};
             FindFunction("ProcessAccountRequest", "CreateGameCenterUser")->handle(call);
         }},
    };
    for (const auto& [what, call] : refused) {
        EXPECT_EQ(CodeOf(call), Errors::kNotAllowed) << what;
    }
    EXPECT_FALSE(PlatformLinks::Find(store, "facebook", "fb-new"));
}

TEST_F(AccountRequests, CreateLogsInToTheLinkedAccountOnAFreshInstallation) {
    const JsonValue login = Send("CreateFacebookUser", "bob-phone", "fb-ada", adaToken);
    EXPECT_EQ(login["userId"], ada.Id());
    const std::string installation = login["installationId"].AsString();
    EXPECT_THAT(installation, testing::Not(testing::AnyOf("", "bob-phone", "ada-phone")));
    EXPECT_EQ(Player::FindByToken(store, login["sessionToken"].AsString())->Id(), ada.Id());
    EXPECT_EQ(Player::FindByInstallation(store, installation)->Id(), ada.Id());
    EXPECT_FALSE(login["analyticsId"].AsString().empty());
    EXPECT_EQ(Player::FindByInstallation(store, "bob-phone")->Id(), bob.Id()) << "Bob's town is untouched";

    const JsonValue fresh = Send("CreateFacebookUser", "bob-phone", "fb-new", newToken);
    EXPECT_THAT(fresh["userId"].AsString(), testing::Not(testing::AnyOf(ada.Id(), bob.Id())));
    EXPECT_EQ(PlatformLinks::Find(store, "facebook", "fb-new")->userId, fresh["userId"]);
}

TEST_F(AccountRequests, DisableRetiresOnlyTheCallersUnlinkedAccount) {
    EXPECT_EQ(CodeOf([&] { Send("DisableAccountFacebook", "ada-phone", "fb-ada", adaToken); }), Errors::kNotAllowed)
        << "never the log-in's target";
    PlatformLinks::Link(store, {"facebook", "fb-new", bob.Id(), JsonValue::Object()});
    EXPECT_EQ(CodeOf([&] { Send("DisableAccountFacebook", "bob-phone", "fb-ada", adaToken); }), Errors::kNotAllowed)
        << "a linked account can still be reached";
    PlatformLinks::Unlink(store, bob.Id(), "facebook");

    const std::string bobsToken = bob.IssueToken();
    Send("DisableAccountFacebook", "bob-phone", "fb-ada", adaToken);
    EXPECT_FALSE(Player::FindByInstallation(store, "bob-phone"));
    EXPECT_FALSE(Player::FindByToken(store, bobsToken));
    EXPECT_TRUE(Player::Find(store, bob.Id())) << "his record stays";
    EXPECT_TRUE(Player::FindByInstallation(store, "ada-phone"));
}

TEST_F(AccountRequests, StoreAuthAcknowledgesAndKeepsTheLinkWithoutItsToken) {
    EXPECT_EQ(Send("StoreAccountAuthFacebook", "bob-phone", "fb-ada", adaToken), JsonValue::Object());
    const std::optional<PlatformLink> link = PlatformLinks::Find(store, "facebook", "fb-ada");
    EXPECT_EQ(link->userId, ada.Id());
    EXPECT_EQ(link->auth["name"], "x");
    EXPECT_THAT(link->auth.ToString(), testing::Not(testing::HasSubstr(adaToken)));
}

TEST_F(AccountRequests, FindNamesTheFigureAndCountsTheResourcesOfTheGamesOwnRecord) {
    // As a game writes them: the figure's names in its public record, the coins and gems among the items.
    const JsonValue figure = JsonValue::Object(
        {{"components", JsonValue::Array({JsonValue::Object({{"firstName", "Lucia"}, {"lastName", "Fern"}})})}});
    const auto resource = [](int id, int count) {
        return JsonValue::Object(
            {{"id", id}, {"components", JsonValue::Array({JsonValue::Object({{"count", count}})})}});
    };
    const JsonValue items = JsonValue::Object(
        {{"items", JsonValue::Array({resource(11001, 777), resource(11003, 20), resource(11004, 5)})}});
    Player cy =
        Player::Create(store, "cy-phone", {items.ToString(), JsonValue::Object({{"level", 4}, {"gameActor", figure}})});
    PlatformLinks::Link(store, {"facebook", "fb-new", cy.Id(), JsonValue::Object()});

    const JsonValue found = Send("FindFacebookLinkedAccount", "bob-phone", "fb-new", newToken);
    EXPECT_EQ(found["firstName"], "Lucia");
    EXPECT_EQ(found["lastName"], "Fern");
    EXPECT_EQ(found["level"], 4);
    EXPECT_EQ(found["coins"], 777);
    EXPECT_EQ(found["cash"], 25);
}
