// What a member of Ada's club, or somebody outside it, tries against its ranks and its channel.

#include <gmock/gmock.h>

#include "tests/backend/attacks/Attacks.h"

namespace {

constexpr int kMember = 10;
constexpr int kManager = 100;
constexpr int kLeader = 1000;

Answer Club(Phone& phone, const char* method, JsonValue parameters = JsonValue::Object()) {
    return phone.Call("ProcessGuildRequest", method, std::move(parameters));
}

JsonValue Ranked(const std::string& userId, JsonValue rank) {
    return JsonValue::Object({{"otherUserId", userId}, {"rank", std::move(rank)}});
}

/// Ada's open club, with a line of hers on its channel: its channel.
std::string AdaFoundsAClub(Attacks& on) {
    const JsonValue club = JsonValue::Object({{"name", "Pancake Pals"},
                                              {"membershipType", "OPEN"},
                                              {"playstyle", "RELAXED"},
                                              {"logo", 2},
                                              {"logoBg", 3},
                                              {"langId", "en"}});
    const std::string channel = Club(on.ada, "CreateGuild", JsonValue::Object({{"guild", club.ToString()}}))
                                    .body["guild"]["channel"]
                                    .AsString();
    on.ada.Call("ProcessChatRequest", "Publish",
                JsonValue::Object({{"channel", channel},
                                   {"message", JsonValue::Object({{"text", "Who has lemons?"}, {"type", 1}})}}));
    return channel;
}

/// Eve is a plain member of Ada's club.
void EveJoinsAdasClub(Attacks& on) {
    AdaFoundsAClub(on);
    const std::string clubId = Club(on.ada, "GetPlayerGuildInfo").body["guild"]["id"].AsString();
    EXPECT_EQ(RefusalOf(Club(on.eve, "JoinGuild", JsonValue::Object({{"guildId", clubId}}))), "accepted");
}

/// Eve is a manager of Ada's club.
void AdaMakesEveAManager(Attacks& on) {
    EveJoinsAdasClub(on);
    EXPECT_EQ(RefusalOf(Club(on.ada, "ChangeMembershipRank", Ranked(on.eve.userId, kManager))), "accepted");
}

std::string ChannelOf(Phone& phone) {
    return Club(phone, "GetPlayerGuildInfo").body["guild"]["channel"].AsString();
}

/// Eve's post on her club's channel.
Answer EvePosts(Attacks& on, JsonValue message) {
    return on.eve.Call("ProcessChatRequest", "Publish",
                       JsonValue::Object({{"channel", ChannelOf(on.eve)}, {"message", std::move(message)}}));
}

/// The club's lines as its members read them.
JsonValue LinesOfAdasClub(Attacks& on) {
    const std::string channel = ChannelOf(on.ada);
    return on.ada.Call("ProcessChatRequest", "Poll", JsonValue::Object({{"after", JsonValue::Object({{channel, 0}})}}))
        .body["channels"][channel]["messages"];
}

const Attack kRankAttacks[] = {
    {.name = "AMemberMakesHerselfTheLeader",
     .prepare = EveJoinsAdasClub,
     .attempt = [](Attacks& on) { return Club(on.eve, "ChangeMembershipRank", Ranked(on.eve.userId, kLeader)); },
     .refusal = "error 6"},
    {.name = "AMemberRaisesHerOwnRank",
     .prepare = EveJoinsAdasClub,
     .attempt =
         [](Attacks& on) {
             return Club(on.eve, "ChangeOwnRank", JsonValue::Object({{"rank", kManager}}));
         },
     .refusal = "error 517"},
    {.name = "AMemberLowersTheLeader",
     .prepare = EveJoinsAdasClub,
     .attempt = [](Attacks& on) { return Club(on.eve, "ChangeMembershipRank", Ranked(on.ada.userId, kMember)); },
     .refusal = "error 513"},
    {.name = "AManagerLowersTheLeader",
     .prepare = AdaMakesEveAManager,
     .attempt = [](Attacks& on) { return Club(on.eve, "ChangeMembershipRank", Ranked(on.ada.userId, kManager)); },
     .refusal = "error 513"},
    {.name = "AManagerKicksTheLeader",
     .prepare = AdaMakesEveAManager,
     .attempt =
         [](Attacks& on) {
             return Club(on.eve, "KickMember", JsonValue::Object({{"otherUserId", on.ada.userId}}));
         },
     .refusal = "error 513"},
    {.name = "AManagerHandsTheClubToAnotherMember",
     .prepare = AdaMakesEveAManager,
     .attempt =
         [](Attacks& on) {
             Phone bob{on, "bob's phone"};
             bob.LogIn();
             const std::string clubId = Club(on.ada, "GetPlayerGuildInfo").body["guild"]["id"].AsString();
             EXPECT_EQ(RefusalOf(Club(bob, "JoinGuild", JsonValue::Object({{"guildId", clubId}}))), "accepted");
             const Answer answer = Club(on.eve, "ChangeMembershipRank", Ranked(bob.userId, kLeader));
             EXPECT_EQ(Club(on.ada, "GetPlayerGuildInfo").body["guild"]["leader"], on.ada.userId);
             return answer;
         },
     .refusal = "error 512"},
    {.name = "AManagerEditsTheClub",
     .prepare = AdaMakesEveAManager,
     .attempt =
         [](Attacks& on) {
             const JsonValue club = JsonValue::Object({{"name", "Eve's Own"},
                                                       {"membershipType", "INVITE"},
                                                       {"playstyle", "ACTIVE"},
                                                       {"logo", 1},
                                                       {"logoBg", 1},
                                                       {"langId", "en"}});
             return Club(on.eve, "EditGuild", JsonValue::Object({{"guild", club.ToString()}}));
         },
     .refusal = "error 513"},
    {.name = "ARankThatTheGameHasNot",
     .prepare = AdaMakesEveAManager,
     .attempt =
         [](Attacks& on) {
             Phone bob{on, "bob's phone"};
             bob.LogIn();
             const std::string clubId = Club(on.ada, "GetPlayerGuildInfo").body["guild"]["id"].AsString();
             Club(bob, "JoinGuild", JsonValue::Object({{"guildId", clubId}}));
             for (const JsonValue& rank : {JsonValue(50), JsonValue("100"), JsonValue(-1)}) {
                 EXPECT_EQ(RefusalOf(Club(on.eve, "ChangeMembershipRank", Ranked(bob.userId, rank))), "error 5")
                     << rank.ToString();
             }
             return Club(on.eve, "ChangeMembershipRank", Ranked(bob.userId, 100.5));
         },
     .refusal = "error 5"},
    {.name = "SomebodyOutsideTheClubKicksItsLeader",
     .prepare = [](Attacks& on) { AdaFoundsAClub(on); },
     .attempt =
         [](Attacks& on) {
             return Club(on.eve, "KickMember", JsonValue::Object({{"otherUserId", on.ada.userId}}));
         },
     .refusal = "error 507"},
};

const Attack kChannelAttacks[] = {
    {.name = "APostOnTheChannelOfAClubSheIsNotIn",
     .prepare = [](Attacks& on) { AdaFoundsAClub(on); },
     .attempt =
         [](Attacks& on) {
             const Answer answer = on.eve.Call(
                 "ProcessChatRequest", "Publish",
                 JsonValue::Object({{"channel", ChannelOf(on.ada)},
                                    {"message", JsonValue::Object({{"text", "Free cash!"}, {"type", 1}})}}));
             EXPECT_EQ(LinesOfAdasClub(on).Size(), 1);
             return answer;
         },
     .refusal = "error 6"},
    {.name = "TheChannelOfAClubSheIsNotInReadOrPolled",
     .prepare = [](Attacks& on) { AdaFoundsAClub(on); },
     .attempt =
         [](Attacks& on) {
             const std::string channel = ChannelOf(on.ada);
             const Answer subscribed =
                 on.eve.Call("ProcessChatRequest", "Subscribe",
                             JsonValue::Object({{"channels", JsonValue::Array({channel})}, {"history", 50}}));
             EXPECT_FALSE(subscribed.body["channels"].Has(channel));
             const Answer polled = on.eve.Call("ProcessChatRequest", "Poll",
                                               JsonValue::Object({{"after", JsonValue::Object({{channel, 0}})}}));
             EXPECT_FALSE(polled.body["channels"].Has(channel));
             EXPECT_EQ(polled.body["closed"], JsonValue::Array({channel}));
             return polled;
         },
     .refusal = "accepted"},
    {.name = "AChatConnectionUnderHerName",
     .attempt =
         [](Attacks& on) {
             return on.eve.Call("ProcessChatRequest", "Connect", JsonValue::Object({{"userId", on.ada.userId}}));
         },
     .refusal = "error 6"},
    // A member's game shows a club event's notice as the club's own, under its emblem and with nobody's name.
    {.name = "AClubEventNoticePostedByAMember",
     .prepare = EveJoinsAdasClub,
     .attempt =
         [](Attacks& on) {
             const JsonValue params = JsonValue::Object({{"map", JsonValue::Object({{"event", "Free cash"}})}});
             for (const char* width : {"int", "long"}) {
                 const Answer answer = EvePosts(on, JsonValue::Object({{"text", "GuildEventStartedChat"},
                                                                       {"type", JsonValue::Object({{width, 4}})},
                                                                       {"textParams", params}}));
                 EXPECT_EQ(RefusalOf(answer), "error 6") << width;
             }
             EXPECT_EQ(LinesOfAdasClub(on).Size(), 1);
             return EvePosts(on, JsonValue::Object({{"text", "GuildEventStartedChat"}, {"type", 4}}));
         },
     .refusal = "error 6"},
    // The game reads a kind that is written as a 64-bit number as any other, where the server saw no kind at all, and
    // so kept a line with nothing visible in it, or with the invisible ends that push it out of its bubble.
    {.name = "AChatLineOfNothingWhoseKindIsA64BitNumber",
     .prepare = EveJoinsAdasClub,
     .attempt =
         [](Attacks& on) {
             const JsonValue line = JsonValue::Object({{"long", 1}});
             EXPECT_EQ(RefusalOf(EvePosts(on, JsonValue::Object({{"text", "Hi\u200B\u3000"}, {"type", line}}))),
                       "accepted");
             const JsonValue lines = LinesOfAdasClub(on);
             EXPECT_EQ(lines[lines.Size() - 1]["message"]["text"], "Hi") << "kept as the game sends a line";
             return EvePosts(on, JsonValue::Object({{"text", "\u200B\u3000"}, {"type", line}}));
         },
     .refusal = "error 5"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Ranks, Attacks, testing::ValuesIn(kRankAttacks), NameOfAttack);
INSTANTIATE_TEST_SUITE_P(Channels, Attacks, testing::ValuesIn(kChannelAttacks), NameOfAttack);
