/*
 * Runs log-in, requests, stories, friend loading and analytics of the social network end to end,
 * with a pretend network and a backend server in the test process. A test calls FacebookAccess or
 * a manager, PretendSocialNetwork opens a sheet or sends a request, and the fixture's router hands
 * URLs with "/graph/" to the local server. Outcomes come back through events and callbacks. The
 * session sits behind static functions and the network is one instance, so a test changes what
 * happens next by setting fields on it. A sheet must be open before a pick, and an answer that
 * travels through the server needs a RunFor before it is checked.
 */
#include "game/accounts/socialnetwork/FacebookAccess.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "backend/Server.h"
#include "backend/store/SocialNetwork.h"
#include "engine/base/Files.h"
#include "engine/net/Http.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/Label.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/PlatformRemoteAchievements.h"
#include "game/accounts/socialnetwork/ConnectedToFacebookRequirement.h"
#include "game/accounts/socialnetwork/FacebookCache.h"
#include "game/accounts/socialnetwork/FacebookNodes.h"
#include "game/accounts/socialnetwork/FacebookOpenGraph.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/analytics/dimensions/CustomDimensions.h"
#include "game/analytics/providers/SocialNetworkAnalyticsProvider.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/gamedata/requirements/Requirement.h"
#include "game/server/login/LoginNodes.h"
#include "sdk/device/PretendSheet.h"
#include "sdk/socialnetwork/PretendSocialNetwork.h"
#include "tests/support/FoundationTesting.h"
#include "tests/support/PlayerFixture.h"

namespace {

using FoundationTesting::RunFor;
using testing::ElementsAre;
using testing::IsEmpty;

// What the log-ins for reading ask for. Tests of missing permissions use user_likes and
// publish_actions, so neither may be added here.
const std::vector<FacebookPermissionType> kReadPermissions = {FacebookPermissionType::public_profile,
                                                              FacebookPermissionType::user_friends};

/// What the sheet's list says of itself: nothing while it offers anyone.
std::string EmptyText(const PretendSheet& sheet) {
    // Goes by the label's active flag, so that a text left in a hidden label is not taken for
    // something the sheet says. The child must exist, because the pointer is used without a check.
    const SceneObject* empty = sheet.Object()->FindChild("Sheet/Empty");
    return empty->IsActiveSelf() ? empty->Get<Label>()->VisibleText() : "";
}

/// The game's server, in this process, for the network's requests alone.
class SocialNetwork : public PlayerFixture {
protected:
    // The router and the listener are in place before Initialize, so that whatever the start sends
    // or raises already finds them. The short run at the end lets the start finish before the
    // test's own body begins.
    SocialNetwork() {
        Http::AddRouter([this](const HttpRequest& request, HttpRoute& route) {
            const std::size_t path = request.url.find("/graph/");
            if (path != std::string::npos) {
                HttpRequest local = request;
                local.url = request.url.substr(path);
                route.answer = server.Answer(local);
            }
        });
        // Keeps the outcomes in order, so that a test checks their number as well as their values:
        // ElementsAre(true) also fails when the event comes twice.
        FacebookAccess::loginEvent().Subscribe(this, [this](bool loggedIn) { logins.push_back(loggedIn); });
        FacebookAccess::Initialize("100000000000001");
        RunFor(0.1f);
    }

    /// Another user of the network, who joins first so that the player becomes his friend.
    std::string Joins() {
        // The counter is raised before it is appended, so the first user's id ends in 1 and the
        // second's in 2. The id is filled inside the lambda and returned after it, which relies on
        // WithStore running the lambda before it returns.
        std::string id;
        server.WithStore([&](Backend::Store& store) {
            id = "2000000000000" + std::to_string(++joined);
            Backend::SocialNetwork::PutUser(store, {.id = id, .profile = JsonValue::Object({{"first_name", "Jo"}})});
        });
        return id;
    }

    /// Logs in as a new user on the network's own sheet.
    void LogInAsNewUser() {
        // The first run lets the sheet open, the second lets the log-in travel to the server and
        // back. A failed ASSERT_TRUE leaves this helper alone, so the calling test goes on without
        // a session.
        FacebookAccess::LoginWithReadPermissions(kReadPermissions);
        RunFor(0.1f);
        ASSERT_TRUE(network.openSheet);
        network.openSheet->Pick("");
        RunFor(0.1f);
    }

    Backend::Server server{""};
    // The instance that FacebookAccess works with: a change to sheetMode or failing made here
    // decides how its next log-in goes, and sent shows what it asked of the network.
    PretendSocialNetwork& network = PretendSocialNetwork::Instance();
    std::vector<bool> logins;
    int joined = 0;
};

TEST_F(SocialNetwork, ALogInThroughTheSheetKeepsItsTokenAndGrantedPermissionsAcrossARestart) {
    FacebookAccess::LoginWithReadPermissions(kReadPermissions);
    RunFor(0.1f);
    ASSERT_TRUE(network.openSheet);
    // Closing the sheet raises no log-in outcome of its own: after both attempts the list below
    // holds a single true.
    network.openSheet->Close();
    // The sheet's own new-user button.
    FacebookAccess::LoginWithReadPermissions(kReadPermissions);
    RunFor(0.1f);
    network.openSheet->Pick("");
    RunFor(0.2f);

    EXPECT_THAT(logins, ElementsAre(true));
    EXPECT_TRUE(FacebookAccess::IsSessionValid());
    EXPECT_TRUE(FacebookAccess::HasPermission(FacebookPermissionType::user_friends));
    // It was not asked for, so it must not count as granted merely because there is a session.
    EXPECT_FALSE(FacebookAccess::HasPermission(FacebookPermissionType::user_likes));

    // A new cache object has nothing in memory from the log-in above, so the user and token it
    // holds must have come from storage, as they would after a restart.
    const FacebookCache afterARestart;
    ASSERT_TRUE(afterARestart.HasLogin());
    EXPECT_EQ(afterARestart.GetLogin()->user_id, FacebookAccess::GetLogin()->user_id);
    EXPECT_EQ(afterARestart.GetLogin()->access_token, FacebookAccess::GetLogin()->access_token);
}

TEST_F(SocialNetwork, TheSheetOffersTheUsersWhoseSecretsThisPhoneHoldsAndANewOneAndNobodyElse) {
    const auto offered = [] {
        std::vector<std::string> ids;
        // A row without an id still adds an entry, so that an unexpected row makes the comparison
        // fail instead of being passed over.
        for (const PretendSheetRow* row : FindAllInScene<PretendSheetRow>()) {
            ids.push_back(row->id.value_or(""));
        }
        return ids;
    };
    Joins();  // another phone's
    FacebookAccess::LoginWithReadPermissions(kReadPermissions);
    RunFor(0.1f);
    ASSERT_TRUE(network.openSheet);
    // The user joined above is known to the server and yet is not offered: the rows come from the
    // secrets held on this phone, not from the server's list of users.
    EXPECT_THAT(offered(), IsEmpty());
    EXPECT_EQ(EmptyText(*network.openSheet), "Nobody has logged in on this phone yet.");
    network.openSheet->Pick("");
    RunFor(0.2f);
    // Copied out, because the log-out below forgets the log-in while the id is still needed to
    // find the user again.
    const std::string mine = *FacebookAccess::GetLogin()->user_id;
    ASSERT_THAT(network.Identities(), testing::SizeIs(1));
    const std::string secret = network.Identities()[0].secret;
    EXPECT_EQ(network.Identities()[0].userId, mine);

    // The phone keeps the secret to itself; the network, only its digest.
    const Files::Path file = Files::DataFolder() / "social-network.json";
    EXPECT_NE(Files::Read(file)->find(secret), std::string::npos);
    // The comparison is with the exact set of bits, so a right for the group or for others fails
    // it just as a missing one does.
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    server.WithStore([&](Backend::Store& store) {
        // The whole record is searched as text, so the secret would be found under whatever key it
        // had been stored.
        EXPECT_EQ(store.Get("socialNetworkSecrets", mine).ToString().find(secret), std::string::npos);
    });

    FacebookAccess::Logout();
    RunFor(0.1f);
    // A second object shares no memory with the one in use, so the identity it lists was read back
    // from storage. It shows that a log-out ends the session but keeps the means to log in again.
    PretendSocialNetwork afterARestart;
    EXPECT_FALSE(afterARestart.IsLoggedIn());
    EXPECT_THAT(afterARestart.Identities(), testing::SizeIs(1)) << "a log-out keeps the users the phone may be";
    FacebookAccess::LoginWithReadPermissions(kReadPermissions);
    RunFor(0.1f);
    ASSERT_TRUE(network.openSheet);
    EXPECT_THAT(offered(), ElementsAre(mine));
    EXPECT_EQ(EmptyText(*network.openSheet), "");
    // Picking by id must bring back the same user, not make another, which is what the comparison
    // with the earlier id settles.
    network.openSheet->Pick(mine);
    RunFor(0.2f);
    EXPECT_EQ(FacebookAccess::GetLogin()->user_id, mine);
}

TEST_F(SocialNetwork, ADelayedStartWaitsASecondAndLeavesTheStartFlagAlone) {
    int started = 0;
    // Subscribed after the fixture's own start, so the count is of the delayed one alone.
    FacebookAccess::initEvent().Subscribe(this, [&] { ++started; });
    // The task needs a component to run on; RunFor then carries it forward.
    Component* runner = SceneObject::Create("Runner")->Add<Component>();
    runner->StartTask(FacebookAccess::DelayedInit("100000000000002"));
    // Looks on both sides of the second: at 0.5 nothing has happened and the earlier app id still
    // holds, and at 0.5 + 0.7 = 1.2 the start is done.
    RunFor(0.5f);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(network.AppId(), "100000000000001");
    // The flag is false during the wait as well as after it, so it cannot tell a caller that a
    // delayed start is pending.
    EXPECT_FALSE(FacebookAccess::isInitializing());
    RunFor(0.7f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(network.AppId(), "100000000000002");
    EXPECT_FALSE(FacebookAccess::isInitializing());
}

TEST_F(SocialNetwork, EnsuringPermissionsThatAreGrantedAsksNothing) {
    const auto connected =
        GameData::Parse<Requirements::ConnectedToFacebookRequirement>("<connectedToFacebookRequirement/>");
    // The same object is asked again after the log-in, so it has to look at the session on each
    // call and may not keep its first answer.
    EXPECT_FALSE(connected->IsSatisfied());
    LogInAsNewUser();
    EXPECT_TRUE(connected->IsSatisfied());
    // Drops what the log-in itself sent, so that the list checked below belongs to the two calls
    // that follow.
    network.sent.clear();
    // An empty list counts as granted. Both calls raise the log-in event with true before they
    // return, with no RunFor between, which together with the real log-in makes three.
    FacebookAccess::EnsureReadPermissions({});
    FacebookAccess::EnsureReadPermissions(kReadPermissions);
    EXPECT_THAT(logins, ElementsAre(true, true, true));
    EXPECT_TRUE(FacebookAccess::IsSessionValid());
    EXPECT_THAT(network.sent, IsEmpty());
}

TEST_F(SocialNetwork, ALogInThatBringsNoTokenLeavesTheEarlierOne) {
    FacebookAccess::LoginWithReadPermissions(kReadPermissions);
    RunFor(0.1f);
    network.openSheet->Close();
    // Under Cancel the attempt is turned down without a pick, so the outcome arrives within the
    // short run.
    network.sheetMode = PretendSocialNetwork::SheetMode::Cancel;
    FacebookAccess::LoginWithReadPermissions(kReadPermissions);
    RunFor(0.1f);
    EXPECT_THAT(logins, ElementsAre(false)) << "cancelled, with no session";
    EXPECT_FALSE(FacebookAccess::GetLogin());

    // Has to be set back before the helper, which expects a sheet to open.
    network.sheetMode = PretendSocialNetwork::SheetMode::Ask;
    LogInAsNewUser();
    // A copy, so that the later comparison is with the token from before the failed attempt.
    const std::optional<std::string> token = FacebookAccess::GetLogin()->access_token;
    // The event tells whether there is a session after the attempt, not whether the attempt
    // worked: this failure gives true because the earlier session stands, while the cancelled one
    // above gave false because there was none. The failed attempt must also leave the granted
    // permissions as they were.
    network.failing.insert("Login");
    FacebookAccess::LoginWithPublishPermissions({FacebookPermissionType::publish_actions});
    RunFor(0.1f);
    EXPECT_EQ(logins.back(), true) << "the session is still there";
    EXPECT_EQ(FacebookAccess::GetLogin()->access_token, token);
    EXPECT_TRUE(FacebookAccess::HasPermission(FacebookPermissionType::user_friends));
    EXPECT_FALSE(FacebookAccess::HasPermission(FacebookPermissionType::publish_actions));
}

TEST_F(SocialNetwork, TheManagerLoadsThePlayerFriendsAndTheGiftsThatNameAnItem) {
    const std::string friendId = Joins();
    LogInAsNewUser();
    const auto manager = SocialPlatformManager::Create<FacebookSocialPlatformManager>();
    // The manager takes up the session of the log-in above, so no sheet has to be answered here;
    // the run lets the player and his friends arrive.
    manager->Authenticate();
    RunFor(0.3f);
    ASSERT_TRUE(manager->ready());
    EXPECT_EQ(*Utils::SocialPlatformNameUtils::GetPlatformName(manager), "the social network");
    EXPECT_THAT(manager->GetFriendIds(), ElementsAre(friendId));
    EXPECT_FALSE(manager->localGameUser->friends.front()->profileImageUrl) << "a silhouette is no picture";
    EXPECT_FALSE(manager->localGameUser->profileImageUrl) << "nor is it of the player himself";

    const std::string me = manager->localGameUser->uid;
    server.WithStore([&](Backend::Store& store) {
        // Two of the five requests become gifts. "123" and "-7" read as whole numbers, "abc" does
        // not, and 99999999999 is beyond 2147483647, the largest 32-bit int. A request that cannot
        // be read is left out without spoiling the rest.
        for (const char* data : {"123", "abc", "99999999999", "", "-7"}) {
            Backend::SocialNetwork::AddAppRequest(
                store, {.sender = friendId, .recipient = me, .body = JsonValue::Object({{"data", data}})});
        }
    });
    manager->LoadInbox();
    RunFor(0.2f);
    ASSERT_TRUE(manager->IsInboxReady());
    ASSERT_EQ(manager->localGameUser->gifts->size(), 2U);
    EXPECT_EQ(manager->localGameUser->gifts->front()->itemId, 123);
    EXPECT_EQ(manager->localGameUser->gifts->front()->sender->uid, friendId);

    network.sent.clear();
    // The list is empty as soon as the call returns, without waiting for the server. The ids have
    // to be gathered before that, since the argument is the very list that is emptied. Both gifts
    // go in one request, which carries their ids in the address.
    manager->DeleteGifts(*manager->localGameUser->gifts);
    EXPECT_THAT(manager->localGameUser->gifts.value(), IsEmpty());
    ASSERT_EQ(network.sent.size(), 1U);
    EXPECT_TRUE(network.sent[0].starts_with("DELETE /?ids=")) << network.sent[0];
}

TEST_F(SocialNetwork, AnInvitationOffersOnlyTheFriendsWhoDoNotUseTheGameYet) {
    const std::string player = Joins();
    const std::string newcomer = Joins();
    // The two friends differ in this record alone: somebody with an entry in socialNetworkGrants
    // counts as a user of the game, so the app_non_users filter must leave the other one.
    server.WithStore([&](Backend::Store& store) {
        // He has logged in to the game through the network.
        store.Put("socialNetworkGrants", player, JsonValue::Array({"public_profile"}));
    });
    LogInAsNewUser();
    FacebookAccess::ShowRequestDialog("Pellbrook", std::nullopt, "Come and play", {"app_non_users"}, "", nullptr);
    RunFor(0.3f);
    ASSERT_TRUE(network.openSheet);
    std::vector<std::string> offered;
    for (const PretendSheetRow* row : FindAllInScene<PretendSheetRow>()) {
        offered.push_back(row->id.value_or(""));
    }
    EXPECT_THAT(offered, ElementsAre(newcomer));
    EXPECT_EQ(EmptyText(*network.openSheet), "");
    const auto* send = network.openSheet->Object()->FindChild("Sheet/Extra")->Get<Button>();
    EXPECT_FALSE(send->IsInteractable()) << "it sends once somebody is picked";
    // Drawn as the blue button that waits, not greyed into another grey button beside the grey Close.
    const auto sendEntry = std::ranges::find_if(
        DrawOrder::Current()->Entries(), [&](const DrawOrder::Entry& entry) { return entry.object == send->Object(); });
    // The entry is dereferenced next, so a button that is not drawn must end the test here.
    ASSERT_NE(sendEntry, DrawOrder::Current()->Entries().end());
    EXPECT_TRUE(sendEntry->waiting);
    EXPECT_FALSE(sendEntry->greyed);
    // A pick on this sheet enables the button and leaves the sheet open, so the test closes it
    // without having sent anything.
    network.openSheet->Pick(newcomer);
    EXPECT_TRUE(send->IsInteractable());
    network.openSheet->Close();

    // Now both friends have a grant and the same filter leaves nobody. The second dialog must look
    // at the grants afresh, since the first one's answer would still offer the newcomer.
    server.WithStore([&](Backend::Store& store) {
        store.Put("socialNetworkGrants", newcomer, JsonValue::Array({"public_profile"}));
    });
    FacebookAccess::ShowRequestDialog("Pellbrook", std::nullopt, "Come and play", {"app_non_users"}, "", nullptr);
    RunFor(0.3f);
    ASSERT_TRUE(network.openSheet);
    EXPECT_EQ(EmptyText(*network.openSheet), "None of your friends on the network can be sent this.")
        << "all of them play already";
    network.openSheet->Close();
}

/// Before anybody has logged in, the network's picker has nobody to offer and says what to do, rather than that none
/// of his friends there can have it.
TEST_F(SocialNetwork, ARequestBeforeALogInSaysThatTheFriendsComeWithIt) {
    // Somebody is on the network, so an empty list below is owed to the missing log-in and not to
    // a network without users.
    Joins();
    FacebookAccess::ShowRequestDialog("Pellbrook", std::nullopt, "Come and play", {"app_non_users"}, "", nullptr);
    RunFor(0.3f);
    ASSERT_TRUE(network.openSheet);
    EXPECT_EQ(EmptyText(*network.openSheet), "Log in to the social network first: your friends there show here.");
    EXPECT_TRUE(FindAllInScene<PretendSheetRow>().empty());
    // Searches the whole text of what was sent, so a request for friends is noticed whatever its
    // method or the user it names.
    EXPECT_TRUE(std::ranges::none_of(network.sent, [](const std::string& sent) {
        return sent.find("friends") != std::string::npos;
    })) << "nobody's friends are asked for";
    network.openSheet->Close();
}

TEST_F(SocialNetwork, LoggingOutForgetsEverythingBeforeItSaysSo) {
    LogInAsNewUser();
    // The user must be known first, or the false expected after the log-out would prove nothing.
    FacebookAccess::QueryBasicInfo(nullptr);
    RunFor(0.1f);
    ASSERT_TRUE(FacebookAccess::HasBasicInfo());
    std::vector<bool> knewTheUser;
    // Looks at the state from inside the event. A false there means that the user was forgotten
    // before the listeners were told, so a listener that redraws itself cannot show the old one.
    FacebookAccess::logoutEvent().Subscribe(this, [&] { knewTheUser.push_back(FacebookAccess::HasBasicInfo()); });
    FacebookAccess::Logout();
    EXPECT_THAT(knewTheUser, ElementsAre(false));
    EXPECT_FALSE(FacebookAccess::IsSessionValid());
    // A new cache reads what is stored, so the log-in is gone from there too and would not come
    // back with a restart.
    EXPECT_FALSE(FacebookCache().HasLogin());
}

TEST_F(SocialNetwork, AnAuthorisationFailureIsToldApartFromOtherErrors) {
    // The error's type makes the difference, not the status: this answer and the next both carry
    // "400", yet one calls for a new log-in and the other is an ordinary failure. Text that is not
    // JSON must also end as an ordinary failure.
    const SocialResult oauth{.Text = R"({"error": {"type": "OAuthException", "code": 190}})", .Error = "400"};
    const SocialResult other{.Text = R"({"error": {"type": "GraphMethodException"}})", .Error = "400"};
    const SocialResult unreadable{.Text = "<html>", .Error = "500"};
    EXPECT_EQ(FacebookAccess::GetResponseType(oauth), FacebookResponseType::OAUTH_ERROR);
    EXPECT_EQ(FacebookAccess::GetResponseType(other), FacebookResponseType::ERROR);
    EXPECT_EQ(FacebookAccess::GetResponseType(unreadable), FacebookResponseType::ERROR);
    // The telling word is there, but as plain text in the place of the error object. The type has
    // to be read from inside that object; a search through the text would give the wrong answer.
    const SocialResult misshapen{.Text = R"({"error": "OAuthException"})", .Error = "400"};
    EXPECT_EQ(FacebookAccess::GetResponseType(misshapen), FacebookResponseType::ERROR);
    EXPECT_EQ(FacebookAccess::GetResponseType({.Text = "true", .Error = ""}), FacebookResponseType::SUCCESS);

    std::optional<FacebookResponseType> answered;
    // A query without a session still answers its callback, so a caller that waits for it is not
    // left hanging.
    FacebookAccess::QueryBasicInfo([&](FacebookResponseType type) { answered = type; });
    RunFor(0.1f);
    EXPECT_EQ(answered, FacebookResponseType::OAUTH_ERROR) << "without a log-in";
}

TEST_F(SocialNetwork, AnAnswerWithAFieldOfAnotherKindIsAnErrorWithoutARecord) {
    LogInAsNewUser();
    // Added after the log-in, which still needs the real server. From here on this answer is the
    // one that counts for "/graph/" URLs, although the fixture's router is still registered.
    Http::AddRouter([](const HttpRequest& request, HttpRoute& route) {
        if (request.url.find("/graph/") != std::string::npos) {
            // The status is good and the JSON can be read, so the error has to come from turning
            // it into a record: "from" is a text where the record expects another kind.
            route.answer = HttpResponse{.status = 200, .body = R"({"data": [{"id": "1", "from": "123"}]})"};
        }
    });
    std::optional<FacebookResponseType> answered;
    // Starts as true, so that a callback that never comes fails the check below instead of passing
    // it.
    bool hasRecord = true;
    FacebookAccess::GetRequests([&](FacebookResponseType type, Ptr<FacebookRequestsNode> requests) {
        answered = type;
        hasRecord = requests != nullptr;
    });
    RunFor(0.1f);
    EXPECT_EQ(answered, FacebookResponseType::ERROR);
    EXPECT_FALSE(hasRecord);
}

TEST_F(SocialNetwork, UsersWithoutAPictureRecordHaveNoPicture) {
    // The record has no "picture" at all, so the conversion must cope with its absence before it
    // looks for an address or the silhouette mark.
    const auto node = Utils::JsonNode::Create<FacebookUserNode>(R"({"id": "7", "first_name": "Kit"})");
    EXPECT_FALSE(FacebookSocialPlatformManager::CreateGameUserFromUserNode(*node)->profileImageUrl);
    const auto pictured = Utils::JsonNode::Create<FacebookUserNode>(
        R"({"id": "8", "picture": {"data": {"url": "https://example.org/8.png", "is_silhouette": false}}})");
    EXPECT_EQ(FacebookSocialPlatformManager::CreateGameUserFromUserNode(*pictured)->profileImageUrl,
              "https://example.org/8.png");
}

TEST_F(SocialNetwork, AStoryIsPostedOnlyWithLeaveToPublishAndLogsInOnlyWhenItIsSharedOnPurpose) {
    // Two stories share the action "cook", and just the first is marked as explicit. The order
    // matters, because a post by action takes the first match.
    const auto stories = GameData::Parse<FacebookOpenGraphDescription>(R"(
        <facebookOpenGraph id="1" name="Stories">
          <story id="2" action="cook" objectType="dish" objectId="pancakes" explicitAction="true"/>
          <story id="3" action="cook" objectType="dish" objectId="soup"/>
          <story id="4" action="serve" objectType="order" objectId="first"/>
        </facebookOpenGraph>)");
    std::vector<FacebookResponseType> told;
    const auto handler = [&](FacebookResponseType type) { told.push_back(type); };

    // There is no session yet. "serve" has a story that may not be posted, which gives ERROR;
    // "dance" has none, which gives DIDNT_SEND. Both answers come before Post returns.
    stories->Post("serve", handler, nullptr);
    stories->Post("dance", handler, nullptr);
    EXPECT_THAT(told, ElementsAre(FacebookResponseType::ERROR, FacebookResponseType::DIDNT_SEND));
    EXPECT_FALSE(network.openSheet) << "no log-in for a story that is not shared on purpose";
    // The handler may be null, even where there is a result to report.
    stories->Post("dance", nullptr, nullptr);

    LogInAsNewUser();
    // Leave to publish is a separate request on top of the log-in for reading. With a session in
    // place it is granted without a pick on a sheet.
    FacebookAccess::LoginWithPublishPermissions({FacebookPermissionType::publish_actions});
    RunFor(0.1f);
    network.sent.clear();
    // Post writes its values into the object it is given, so the test keeps hold of it to read
    // them afterwards.
    const auto parameters = Make<FacebookStoryParameters>();
    stories->Post("cook", handler, parameters);
    RunFor(0.1f);
    EXPECT_EQ(told.back(), FacebookResponseType::SUCCESS);
    // One request, although two stories have the action: "pancakes" stands before "soup", so
    // "soup" is not sent.
    EXPECT_THAT(network.sent, ElementsAre("POST /me/zarvo:cook"));
    EXPECT_EQ(parameters->values.at("dish"), "pancakes") << "the first story of the action";
    EXPECT_EQ(parameters->values.at("fb:explicitly_shared"), "true");
}

TEST_F(SocialNetwork, APostWhoseTokenWasRevokedLogsOutAndTriesOnceToLogInAgain) {
    LogInAsNewUser();
    FacebookAccess::LoginWithPublishPermissions({FacebookPermissionType::publish_actions});
    RunFor(0.1f);
    server.WithStore([&](Backend::Store& store) {
        // Revoked on the server alone. The phone still holds the token and takes its session for
        // valid until the post is refused.
        Backend::SocialNetwork::RevokeTokens(store, *FacebookAccess::GetLogin()->user_id);
    });
    // Turns down the log-in that the refused post sets off, so that the attempt comes to an end
    // instead of waiting on a sheet.
    network.sheetMode = PretendSocialNetwork::SheetMode::Cancel;
    std::vector<FacebookResponseType> told;
    FacebookPoster::PostFeed("Yes", "Yes", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                             [&](FacebookResponseType type) { told.push_back(type); });
    RunFor(0.3f);
    // The handler hears one result for the whole course of post, log-out and new log-in; the
    // refusal of the first post is not reported apart.
    EXPECT_THAT(told, ElementsAre(FacebookResponseType::ERROR)) << "the second log-in was turned down";
    EXPECT_FALSE(FacebookAccess::GetLogin());
}

TEST(FacebookRemoteAchievementsTest, FindAnIdInAnyLetterCaseInsideACompletedAddress) {
    Achievements::FacebookRemoteAchievements service;
    // The address has "orders_1" in small letters in the middle of a longer text, so finding
    // "Orders_1" takes a search that looks inside the address and ignores case.
    service.completedAchievementUrls = {"https://cdn.pellbrook.example/achievements/orders_1.html"};
    EXPECT_TRUE(service.IsAchievementCompleted("Orders_1"));
    EXPECT_FALSE(service.IsAchievementCompleted("dishes_1"));
}

TEST_F(SocialNetwork, TheSocialFactsAreKeptFromWhatTheNetworkLastTold) {
    const CustomDimensionDatabase& dimensions = CustomDimensionDatabase::Instance();
    // Gives a key that was not written a text of its own, so that a fact never stored can be told
    // from a stored one.
    const auto stored = [](const char* key) { return Prefs::GetString(key).value_or("(none)"); };
    const auto holds = [](std::string_view xml) {
        return XmlToTypeMappings::ParseXmlElement<Requirements::Requirement>(XmlElement::Parse(xml))->IsSatisfied();
    };
    dimensions.SaveCustomDimensions();
    // The log-in is a fact that can be told either way, so "No" is written even without a session.
    // Gender and friends are unknown at this point, and their keys stay unwritten.
    EXPECT_EQ(stored("DimensionFacebookLogin"), "No");
    EXPECT_EQ(stored("DimensionGender"), "(none)");
    EXPECT_EQ(stored("DimensionFacebookFriends"), "(none)") << "no friends loaded yet";

    Joins();  // before her, so that she is his friend
    LogInAsNewUser();
    server.WithStore([&](Backend::Store& store) {
        const std::string bea = *FacebookAccess::GetLogin()->user_id;
        // Replaces the profile under the same id, which the log-in created without these facts. It
        // has to come before the query below, which fetches them.
        Backend::SocialNetwork::PutUser(
            store,
            {.id = bea,
             .profile = JsonValue::Parse(R"({"first_name": "Bea", "gender": "female", "age_range": {"min": 21}})")});
    });
    FacebookAccess::QueryBasicInfo(nullptr);
    const auto manager = SocialPlatformManager::Create<FacebookSocialPlatformManager>();
    // SaveCustomDimensions takes no argument, so the manager has to be registered here for its
    // friends to be counted.
    MainController::Instance()->SetFacebookSocialPlatformManager(manager);
    manager->Authenticate();
    RunFor(0.3f);
    ASSERT_TRUE(manager->isFriendsLoaded);

    dimensions.SaveCustomDimensions();
    EXPECT_EQ(stored("DimensionFacebookLogin"), "Yes");
    EXPECT_EQ(stored("DimensionGender"), "female");
    // A range with a minimum of 21 and no maximum is written as "21+".
    EXPECT_EQ(stored("DimensionAgeRange"), "21+");
    EXPECT_EQ(stored("DimensionFacebookFriends"), "1");
    // Friends are counted for each platform apart: the one on the network leaves this key
    // unwritten.
    EXPECT_EQ(stored("DimensionGameCenterFriends"), "(none)");

    // Logged out, the network tells nothing of its user: only the log-in changes.
    FacebookAccess::Logout();
    dimensions.SaveCustomDimensions();
    EXPECT_EQ(stored("DimensionFacebookLogin"), "No");
    EXPECT_EQ(stored("DimensionGender"), "female");
    EXPECT_FALSE(holds("<connectedToFacebookCustomDimensionRequirement/>"));

    // Deliberately contradicts the session, which has ended, so that the result shows which of the
    // two the requirement goes by. With the player it went by the session; without one it takes
    // the stored text.
    Prefs::SetValue("DimensionFacebookLogin", "Yes");
    MainController::Instance()->SetLocalPlayer(nullptr);
    EXPECT_TRUE(holds("<connectedToFacebookCustomDimensionRequirement/>")) << "before the player, the stored answer";
    // The controller is reached through Instance(), so the manager set above is taken out again at
    // the end.
    MainController::Instance()->SetFacebookSocialPlatformManager(nullptr);
}

TEST_F(SocialNetwork, TheAnalyticsTellTheNetworkOnlyOfItsOwnEventsAndOfEachResume) {
    SocialNetworkAnalyticsProvider provider;
    provider.StartSession({}, {});
    // Read after the session has started, so that an activation by the start itself is not counted
    // and the resume must add exactly one.
    const int activations = network.activations;
    provider.LogEvent("LevelUp", JsonValue::Object({{"level", 5}}), std::nullopt);
    // An event the network is not told of. It also passes null for its values, which the provider
    // must accept.
    provider.LogEvent("uiInteraction", nullptr, std::nullopt);
    provider.ResumeSession();
    RunFor(0.1f);
    EXPECT_THAT(network.sent, ElementsAre("EVENT LevelUp"));
    EXPECT_EQ(network.activations, activations + 1);
}

}  // namespace
