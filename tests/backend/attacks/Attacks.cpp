#include "tests/backend/attacks/Attacks.h"

#include <fmt/core.h>

#include <utility>

#include "backend/Handlers.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/net/Http.h"
#include "tests/backend/GameCall.h"

using Backend::Player;
using Backend::Store;

namespace {

constexpr std::int64_t kNow = 1'800'000'000'000;
constexpr double kNetworkPatience = 20;

Backend::Snapshot NewTown() {
    return {JsonValue::Object({{"items", JsonValue::Array()}, {"coins", 100}}).ToString(),
            JsonValue::Object({{"level", 5}})};
}

}  // namespace

std::string RefusalOf(const Answer& answer) {
    const JsonValue& body = answer.body;
    const JsonValue& error = body["error"];
    if (error["errorCode"].IsInteger()) {
        return fmt::format("error {}", error["errorCode"].AsInt());
    }
    if (body["errorCode"].IsInteger()) {
        return fmt::format("error {}", body["errorCode"].AsInt());
    }
    if (const JsonValue& first = body["errors"][0]; first["errorCode"].IsInteger()) {
        return fmt::format("error {}", first["errorCode"].AsInt());
    }
    if (error["type"].IsString()) {
        return error["type"].AsString();
    }
    if (error.IsString()) {
        return "refused";
    }
    if (answer.status != 200) {
        return fmt::format("status {}", answer.status);
    }
    return "accepted";
}

std::vector<std::string> AddressesOfOneNetwork(int count) {
    std::vector<std::string> addresses;
    for (int index = 0; index < count; ++index) {
        addresses.push_back(
            fmt::format("2001:db8:5:7:{:x}:{:x}:{:x}:{:x}", index * 4099 % 65536, index, index * 31, 65535 - index));
    }
    return addresses;
}

std::string NameOfAttack(const testing::TestParamInfo<Attack>& info) {
    return info.param.name;
}

Phone::Phone(AdaAndEve& server, std::string installation) : on(server), installation(std::move(installation)) {}

Answer Phone::Send(HttpRequest request) {
    request.url = on.listener.Address() + request.url;
    const Ptr<HttpCall> call = Http::Send(std::move(request));
    Http::WaitForNetwork(kNetworkPatience);
    Http::Pump(0);
    return {.status = call->Status(), .body = JsonValue::TryParse(call->Body()).value_or(JsonValue())};
}

Answer Phone::Function(const std::string& function, JsonValue parameters) {
    for (const auto& [name, value] : {std::pair<const char*, int>{"sessionId", sessionId}, {"requestId", requestId}}) {
        if (!parameters.Has(name)) {
            parameters.Set(name, value);
        }
    }
    ++requestId;
    parameters.Set("start", kNow);
    if (!parameters.Has("clientVersion")) {
        parameters.Set("clientVersion", "1.2.3");
    }
    return Send(GameCall(function, parameters.ToString(), on.server.ApiKey(), installation, token));
}

Answer Phone::Call(const std::string& function, const std::string& method, JsonValue parameters) {
    parameters.Set("method", method);
    return Function(function, std::move(parameters));
}

Answer Phone::Graph(const std::string& operation, JsonValue body) {
    if (!body.Has("token")) {
        body.Set("token", networkToken);
    }
    HttpRequest request = HttpRequest::Post("/graph/" + operation, body.ToString());
    request.SetHeader("X-API-Key", on.server.ApiKey());
    return Send(std::move(request));
}

Answer Phone::Games(const std::string& operation, JsonValue body) {
    if (!body.Has("token")) {
        body.Set("token", gamesToken);
    }
    HttpRequest request = HttpRequest::Post("/games/" + operation, body.ToString());
    request.SetHeader("X-API-Key", on.server.ApiKey());
    return Send(std::move(request));
}

JsonValue Phone::LogIn() {
    const Answer answer = Call("ProcessUserRequest", "GetOrCreateItems");
    token = answer.body["sessionToken"].AsString(token);
    sessionId = answer.body["result"]["sessionId"].AsInt();
    userId = answer.body["result"]["userId"].AsString();
    requestId = 0;
    return answer.body["result"];
}

void Phone::JoinTheNetwork() {
    const JsonValue login =
        Graph("Login", JsonValue::Object({{"userId", ""}, {"permissions", JsonValue::Array({"user_friends"})}})).body;
    networkId = login["user_id"].AsString();
    networkToken = login["access_token"].AsString();
    networkSecret = login["secret"].AsString();
}

void Phone::JoinTheGameServices() {
    const JsonValue signedIn = Games("SignIn", JsonValue::Object({{"name", installation}})).body;
    gamesId = signedIn["player"]["id"].AsString();
    gamesToken = signedIn["token"].AsString();
    gamesSecret = signedIn["secret"].AsString();
}

void Phone::LinkToTheNetwork() {
    Call("ProcessAccountRequest", "LinkAccountFacebook",
         JsonValue::Object({{"accessToken", networkToken},
                            {"expirationDate", "2030-01-01T00:00:00.000Z"},
                            {"facebookId", networkId}}));
}

StoppedClock::StoppedClock() {
    Clock::Freeze(DateTime::FromEpochMilliseconds(kNow));
}

StoppedClock::~StoppedClock() {
    Clock::Reset();
}

AdaAndEve::AdaAndEve() {
    server.SetNewPlayer(NewTown());

    adasOldPhone.LogIn();
    adasOldPhone.JoinTheNetwork();
    adasOldPhone.LinkToTheNetwork();
    // Her network's log-in goes with her to the new phone, which takes her account over.
    ada.networkId = adasOldPhone.networkId;
    ada.networkToken = adasOldPhone.networkToken;
    ada.networkSecret = adasOldPhone.networkSecret;
    const JsonValue login = ada.Call("ProcessAccountRequest", "CreateFacebookUser",
                                     JsonValue::Object({{"accessToken", ada.networkToken},
                                                        {"expirationDate", "2030-01-01T00:00:00.000Z"},
                                                        {"facebookId", ada.networkId}}))
                                .body;
    ada.token = login["sessionToken"].AsString();
    ada.installation = login["installationId"].AsString();
    ada.LogIn();
    ada.JoinTheGameServices();
    ada.Call("ProcessMarketRequest", "CreateSale",
             JsonValue::Object({{"id", 41101}, {"count", 3}, {"price", 30}, {"slotId", 0}}));

    eve.LogIn();
    eve.JoinTheNetwork();
    eve.JoinTheGameServices();
}

AdaAndEve::Look AdaAndEve::LookAtAda() {
    Look look;
    server.WithStore([&](Store& store) {
        const Player player = *Player::Find(store, ada.userId);
        look.record = player.Record();
        look.messages = player.Messages();
        look.sessionId = player.SessionId();
    });
    const Answer market = ada.Call("ProcessMarketRequest", "GetOrCreatePlayerMarket");
    look.isHerSessionGood = RefusalOf(market) == "accepted";
    look.stall = market.body["market"];
    return look;
}

TEST_P(Attacks, AreRefusedAndLeaveAdasTownAsItWas) {
    const Attack& attack = GetParam();
    ASSERT_EQ(ada.userId, adasOldPhone.userId) << "her new phone plays her town";
    ASSERT_FALSE(ada.userId.empty() || eve.userId.empty() || ada.userId == eve.userId);
    if (attack.prepare) {
        attack.prepare(*this);
    }
    const Look before = LookAtAda();
    ASSERT_TRUE(before.isHerSessionGood);
    ASSERT_EQ(before.stall["active"].Items().size(), 1U) << "her flour is for sale";

    EXPECT_EQ(RefusalOf(attack.attempt(*this)), attack.refusal);

    const Look after = LookAtAda();
    EXPECT_TRUE(after.isHerSessionGood) << "her session goes on";
    EXPECT_EQ(after.sessionId, before.sessionId);
    EXPECT_EQ(after.record.ToString(), before.record.ToString());
    EXPECT_EQ(after.messages.ToString(), before.messages.ToString());
    EXPECT_EQ(after.stall.ToString(), before.stall.ToString());
}
