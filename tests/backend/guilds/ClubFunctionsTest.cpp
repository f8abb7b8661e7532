/*
 * Three players are logged in to one server, send it club requests, and have the answers checked
 * by error code and by the JSON that comes back. A request goes out under a method name with a
 * parameter object; an answer without an error reads as code 0, so 0 stands for success
 * throughout. State builds up within a test: founding, joining, ranks and invitations change what
 * later calls may do, so the order of the lines matters. Mailbox contents are read straight from
 * the store, and one test moves the global clock to reach a deadline.
 */
#include <gmock/gmock.h>

#include "backend/Server.h"
#include "backend/store/ChatHistory.h"
#include "backend/store/Player.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "tests/backend/ServerCook.h"

namespace {

/// One game that asks for club operations.
struct Member : ServerCook {
    using ServerCook::ServerCook;

    // Reduces an answer to its error code. A successful answer carries no error, and reading the
    // absent value as an integer gives 0, so callers compare with 0 for success. The request is
    // really sent and its effects stay, so calling this a second time is a second attempt, not
    // another look at the same answer.
    int ErrorOf(const char* method, JsonValue parameters = JsonValue::Object()) {
        return Club(method, std::move(parameters))["error"]["errorCode"].AsInt();
    }

    // Founds a club and returns the club part of the answer, which is null when the server
    // refuses. The club travels as JSON text inside the parameter, not as a nested object, and its
    // leader is sent empty: the server fills in the founder.
    JsonValue Found(const char* type, const char* name = "Pancake Club", const char* description = "Flat and happy") {
        const JsonValue guild = JsonValue::Object({{"name", name},
                                                   {"description", description},
                                                   {"membershipType", type},
                                                   {"playstyle", "RELAXED"},
                                                   {"logo", 2},
                                                   {"logoBg", 3},
                                                   {"langId", "en"},
                                                   {"leader", ""}});
        return Club("CreateGuild", JsonValue::Object({{"guild", guild.ToString()}}))["guild"];
    }

    // Reads the player's messages from the store without sending a request, so looking at them
    // changes nothing. The player must already be in the store, since the result of the lookup is
    // dereferenced at once; the fixture's logins see to that.
    JsonValue Messages() {
        JsonValue record;
        server.WithStore([&](Backend::Store& store) { record = Backend::Player::Find(store, id)->Messages(); });
        return record;
    }
};

class ClubFunctions : public testing::Test {
protected:
    ClubFunctions() {
        // Comes before the logins, so that the players they bring in start at level 10.
        server.SetNewPlayer({"{}", JsonValue::Object({{"level", 10}})});
        for (Member* member : {&ada, &bob, &cy}) {
            member->LogIn();
        }
    }

    // Declared before the members because they are built from it: members are constructed in order
    // of declaration and destroyed in reverse, so the server outlives the games that talk to it.
    Backend::Server server{Files::DataFolder() / "backend.sqlite"};
    Member ada{server, "ada's phone"};
    Member bob{server, "bob's phone"};
    Member cy{server, "cy's phone"};
};

JsonValue With(const char* name, const std::string& value) {
    return JsonValue::Object({{name, value}});
}

}  // namespace

// Founding must fill in what the founder did not send: the leader, a chat channel and a league.
// The refused attempts that follow all end in code 5, the answer to a club description that cannot
// be used.
TEST_F(ClubFunctions, FoundingGivesALeaderAChannelAndAFirstLeague) {
    const JsonValue club = ada.Found("OPEN");
    EXPECT_EQ(club["leader"], ada.id);
    EXPECT_FALSE(club["channel"].AsString().empty());
    EXPECT_GT(club["leagueId"].AsInt(), 0);
    EXPECT_EQ(ada.Club("GetPlayerGuildInfo")["guild"]["id"], club["id"]);
    // Ada leads a club by now, yet the code is 5 and not one about her membership.
    EXPECT_EQ(ada.ErrorOf("CreateGuild", With("guild", "{}")), 5) << "a club without a name";
    EXPECT_EQ(bob.ErrorOf("CreateGuild", With("guild", "not json")), 5);
    const JsonValue fraction = JsonValue::Object(
        {{"name", "Crumbs"}, {"membershipType", "OPEN"}, {"playstyle", "RELAXED"}, {"logo", 2.9}, {"logoBg", 3}});
    EXPECT_EQ(bob.ErrorOf("CreateGuild", With("guild", fraction.ToString())), 5) << "no emblem 2.9 is taken as 2";

    // The lookup gets nothing but the channel's text, no store, so the club's id has to be
    // recoverable from the channel itself.
    EXPECT_EQ(Backend::ChatHistory::ClubOfChannel(club["channel"].AsString()), club["id"].AsString())
        << "the chat knows the club's channel";
}

// Two rules are told apart here. Text made up of invisible characters is refused as a name, while
// an empty string is accepted in those fields that may be left out. Visible text keeps its inside
// and loses the invisible characters around it.
TEST_F(ClubFunctions, WhatAPlayerTypedShowsSomethingOrIsRefused) {
    // Spaces of other scripts, C1 controls, format characters and a byte order mark show nothing.
    for (const char* blank : {"\u00A0\u3000", "\u0085\u009F", "\u200B\u2060\uFEFF"}) {
        EXPECT_TRUE(ada.Found("OPEN", blank).IsNull()) << blank;
    }
    // Ada can still found a club because the three attempts above were refused and left her
    // without one. The name loses its byte order mark, space and ideographic space at the ends but
    // keeps the space between its words. A description of invisible characters becomes empty
    // instead of failing the request.
    const JsonValue club = ada.Found("OPEN", "\uFEFF Crumpet Crew\u3000", "\u200B\u00A0");
    EXPECT_EQ(club["name"], "Crumpet Crew");
    EXPECT_EQ(club["description"], "");
    EXPECT_EQ(bob.Club("SearchForGuilds", With("searchText", "\u00A0\u200B"))["guilds"],
              bob.Club("SearchForGuilds", With("searchText", ""))["guilds"])
        << "a search for nothing visible is a search for nothing in particular";

    // Sends a single command as a batch of one, as Bob, and returns the code of the whole batch.
    // With one command in it, a code other than 0 can only be about that command.
    const auto batch = [&](JsonValue command) {
        JsonValue list = JsonValue::Array();
        list.Add(std::move(command));
        return bob.Post("ProcessValidationBatch", JsonValue::Object({{"batch", list}}))["error"]["errorCode"].AsInt();
    };
    EXPECT_EQ(batch(JsonValue::Object({{"method", "ChangeName"}, {"uid", 1}, {"firstName", "\u2003\u0085"}})), 5);
    // An invisible layout name is refused although an empty one is accepted further down: the text
    // is not first trimmed to nothing and then taken as a reset.
    EXPECT_EQ(batch(JsonValue::Object({{"method", "SetLayoutName"}, {"id", 1}, {"name", "\u200E"}})), 5);
    EXPECT_EQ(batch(JsonValue::Object({{"method", "ChangePetName"}, {"uid", 2}, {"name", "\u3000"}})), 5);
    // Where the game asks for a name, an empty one is no name either.
    EXPECT_EQ(batch(JsonValue::Object({{"method", "ChangeName"}, {"uid", 1}, {"firstName", ""}})), 5);
    EXPECT_EQ(batch(JsonValue::Object({{"method", "ChangePetName"}, {"uid", 2}, {"name", ""}})), 5);
    EXPECT_EQ(batch(JsonValue::Object({{"method", "SetLayoutName"}, {"id", 1}, {"name", ""}})), 0)
        << "a layout may go back to its own name";
    EXPECT_EQ(batch(JsonValue::Object({{"method", "ChangeName"}, {"uid", 1}, {"firstName", "Bob"}, {"lastName", ""}})),
              0)
        << "a player may go without a last name";

    // The avatar's names ride inside the figure that the command creates or changes.
    const auto figure = [](const char* method, const char* firstName, const char* lastName) {
        // The names sit in the second component, behind one without names, so a check that looked
        // at the first component alone would let the blank ones through.
        JsonValue components = JsonValue::Array();
        components.Add(JsonValue::Object({{"id", 3}}));
        components.Add(
            JsonValue::Object({{"id", 7}, {"staffId", 1}, {"firstName", firstName}, {"lastName", lastName}}));
        return JsonValue::Object(
            {{"method", method}, {"uid", 1}, {"actor", JsonValue::Object({{"id", 1}, {"components", components}})}});
    };
    // Both commands carry a whole figure and must follow the same rules as a plain change of name:
    // a first name is required, a last name may be empty, and neither may consist of invisible
    // characters.
    for (const char* method : {"CreateGameActor", "ChangeGender"}) {
        EXPECT_EQ(batch(figure(method, "\u200B\u3000", "Baker")), 5) << method;
        EXPECT_EQ(batch(figure(method, "Bob", "\u0085\uFEFF")), 5) << method;
        EXPECT_EQ(batch(figure(method, "Bob", "")), 0) << method;
        EXPECT_EQ(batch(figure(method, "", "Baker")), 5) << method;
    }
}

// The club's type decides the way in: an open club is joined, one that takes applications is
// applied to, and the wrong way gives 504 in both directions. A club id that does not exist gives
// 521 instead.
TEST_F(ClubFunctions, OnlyOpenClubsTakeWhoeverComesAndAppliedOnesWaitForALeader) {
    const std::string open = ada.Found("OPEN")["id"].AsString();
    const std::string applied = cy.Found("APPLY", "Waffle House")["id"].AsString();

    EXPECT_EQ(bob.ErrorOf("JoinGuild", With("guildId", applied)), 504);
    EXPECT_EQ(bob.ErrorOf("ApplyToGuild", With("guildId", open)), 504);
    EXPECT_EQ(bob.ErrorOf("JoinGuild", With("guildId", "nowhere")), 521);
    EXPECT_EQ(bob.ErrorOf("ApplyToGuild", With("guildId", applied)), 0);
    // The same field serves both sides: Bob sees the application he made, and Cy, as leader, sees
    // the one that waits for him.
    EXPECT_EQ(bob.Club("GetPlayerGuildInfo")["guildApplications"].Size(), 1);
    EXPECT_EQ(cy.Club("GetPlayerGuildInfo")["guildApplications"][0]["userId"], bob.id);

    // Ada leads a club of her own, so her rank is not what stops her; the application is simply
    // not addressed to her club.
    EXPECT_EQ(ada.ErrorOf("AcceptApplication", With("otherUserId", bob.id)), 515) << "he applied to cy's club";
    const JsonValue accepted = cy.Club("AcceptApplication", With("otherUserId", bob.id));
    EXPECT_EQ(accepted["error"]["errorCode"].AsInt(), 0);
    EXPECT_THAT(accepted["guild"]["members"].ToString(), testing::HasSubstr(bob.id));
    EXPECT_EQ(bob.Messages()[0]["_t"], "GuildAcceptMessageNode");
    // The club is open and would take him, so 505 can only come from the membership he has just
    // gained.
    EXPECT_EQ(bob.ErrorOf("JoinGuild", With("guildId", open)), 505) << "he is in a club now";
}

// Follows one club through its ranks. Code 513 means that the caller's rank does not allow the act
// on this member, 512 that he offers a higher rank than his own, and 517 that the change of rank
// cannot be made as asked.
TEST_F(ClubFunctions, RanksDecideWhoMayKickPromoteAndEdit) {
    const std::string club = ada.Found("OPEN")["id"].AsString();
    bob.Club("JoinGuild", With("guildId", club));
    cy.Club("JoinGuild", With("guildId", club));
    // Ranks are plain numbers where a higher one has more power: 10 for a member, 100 for a
    // manager and 1000 for the leader.
    const auto rank = [](const std::string& id, int value) {
        return JsonValue::Object({{"otherUserId", id}, {"rank", value}});
    };

    EXPECT_EQ(bob.ErrorOf("KickMember", With("otherUserId", cy.id)), 513) << "a member kicks nobody";
    EXPECT_EQ(bob.ErrorOf("ChangeMembershipRank", rank(cy.id, 100)), 513);
    // Bob is only a member here, but the empty club is what gets reported: 5, not 513.
    EXPECT_EQ(bob.ErrorOf("EditGuild", With("guild", "{}")), 5);
    EXPECT_EQ(ada.ErrorOf("ChangeMembershipRank", rank(bob.id, 100)), 0);
    EXPECT_EQ(bob.Messages()[0]["rank"], "MANAGER");
    // Bob holds 100 since the promotion above and offers 1000, so the code is 512. Cy is a plain
    // member whom he may otherwise rank, which keeps 513 out of the picture.
    EXPECT_EQ(bob.ErrorOf("ChangeMembershipRank", rank(cy.id, 1000)), 512) << "nobody gives more than he has";
    EXPECT_EQ(bob.ErrorOf("KickMember", With("otherUserId", ada.id)), 513) << "a manager cannot kick the leader";
    EXPECT_EQ(ada.ErrorOf("ChangeMembershipRank", rank(bob.id, 100)), 517) << "he is a manager already";
    EXPECT_EQ(bob.ErrorOf("KickMember", With("otherUserId", cy.id)), 0);
    EXPECT_EQ(cy.Messages()[0]["_t"], "GuildKickMessageNode");
    EXPECT_FALSE(cy.Club("GetPlayerGuildInfo").Has("guild"));
    EXPECT_EQ(ada.ErrorOf("ChangeOwnRank", JsonValue::Object({{"rank", 10}})), 517) << "a leader hands over first";
}

// A manager's power ends at his equals: he may act on those below his rank and may raise them up
// to his own, but not touch someone who has already reached it. The setup steps use ASSERT because
// the expectations after them mean nothing if a rank was not really changed.
TEST_F(ClubFunctions, AManagerKicksAndRanksMembersButNoOtherManager) {
    const std::string club = ada.Found("OPEN")["id"].AsString();
    bob.Club("JoinGuild", With("guildId", club));
    cy.Club("JoinGuild", With("guildId", club));
    const auto rank = [](const std::string& id, int value) {
        return JsonValue::Object({{"otherUserId", id}, {"rank", value}});
    };
    ASSERT_EQ(ada.ErrorOf("ChangeMembershipRank", rank(bob.id, 100)), 0);
    ASSERT_EQ(ada.ErrorOf("ChangeMembershipRank", rank(cy.id, 100)), 0);

    EXPECT_EQ(bob.ErrorOf("KickMember", With("otherUserId", cy.id)), 513);
    EXPECT_EQ(bob.ErrorOf("ChangeMembershipRank", rank(cy.id, 10)), 513);
    EXPECT_TRUE(cy.Club("GetPlayerGuildInfo").Has("guild")) << "still in the club";
    ASSERT_EQ(ada.ErrorOf("ChangeMembershipRank", rank(cy.id, 10)), 0);
    // Equal to his own rank is still allowed: 100 offered by a holder of 100 passes, where 1000
    // gives 512.
    EXPECT_EQ(bob.ErrorOf("ChangeMembershipRank", rank(cy.id, 100)), 0) << "a member made as high as himself";
    // Cy has just become a manager again, and as such Bob could not kick him; Ada has to lower him
    // first.
    ASSERT_EQ(ada.ErrorOf("ChangeMembershipRank", rank(cy.id, 10)), 0);
    EXPECT_EQ(bob.ErrorOf("KickMember", With("otherUserId", cy.id)), 0) << "a member, once more";

    // Giving 1000 to someone else moves the leadership instead of making a second leader. Ada
    // drops to manager by it, which is why Bob can kick her at the end.
    EXPECT_EQ(ada.ErrorOf("ChangeMembershipRank", rank(bob.id, 1000)), 0) << "the leader hands over";
    const JsonValue handed = bob.Club("GetPlayerGuildInfo")["guild"];
    EXPECT_EQ(handed["leader"], bob.id);
    EXPECT_EQ(bob.ErrorOf("KickMember", With("otherUserId", ada.id)), 0) << "who is a manager now";
}

// Leaving needs no hand-over beforehand, unlike a leader lowering his own rank, which is refused.
// With two in the club, the one who stays becomes leader; when he goes too, nobody is left and the
// club's id stops working.
TEST_F(ClubFunctions, ALeaderWhoLeavesHandsOverAndTheLastOneOutDisbands) {
    const std::string club = ada.Found("OPEN")["id"].AsString();
    bob.Club("JoinGuild", With("guildId", club));

    EXPECT_EQ(ada.ErrorOf("LeaveGuild"), 0);
    EXPECT_EQ(bob.Club("GetPlayerGuildInfo")["guild"]["leader"], bob.id);
    EXPECT_EQ(bob.ErrorOf("LeaveGuild"), 0);
    EXPECT_EQ(ada.ErrorOf("JoinGuild", With("guildId", club)), 521) << "the club is gone";
    // Her leaving succeeded above, so she is in no club and a second departure gives 507.
    EXPECT_EQ(ada.ErrorOf("LeaveGuild"), 507);
}

// An invitation has three ends here: it is still open (532 on a second one), it is used by
// joining, or it is declined. After a decline the player has nothing left to decline (533), and
// the club may not ask him again for now (537).
TEST_F(ClubFunctions, AnInvitationLetsOneInOnceAndADeclineKeepsTheClubAway) {
    const std::string club = ada.Found("INVITE")["id"].AsString();

    EXPECT_EQ(bob.ErrorOf("JoinGuild", With("guildId", club)), 504);
    EXPECT_EQ(ada.ErrorOf("InviteToGuild", With("otherUserId", bob.id)), 0);
    EXPECT_EQ(ada.ErrorOf("InviteToGuild", With("otherUserId", bob.id)), 532);
    EXPECT_EQ(bob.Messages()[0]["_t"], "GuildInviteMessageNode");
    // The very call that gave 504 above now succeeds; the invitation is the only thing that
    // changed.
    EXPECT_EQ(bob.ErrorOf("JoinGuild", With("guildId", club)), 0);
    EXPECT_EQ(bob.Messages().Size(), 0) << "the invitation is used up";

    EXPECT_EQ(ada.ErrorOf("InviteToGuild", With("otherUserId", cy.id)), 0);
    EXPECT_EQ(cy.ErrorOf("DeclineGuildInvite", With("guildId", club)), 0);
    EXPECT_EQ(cy.ErrorOf("DeclineGuildInvite", With("guildId", club)), 533);
    EXPECT_EQ(ada.ErrorOf("InviteToGuild", With("otherUserId", cy.id)), 537);
    // Cy's decline stands against this invitation as well, but the inviter's rank is what gets
    // reported.
    EXPECT_EQ(bob.ErrorOf("InviteToGuild", With("otherUserId", cy.id)), 513) << "a member invites nobody";
}

TEST_F(ClubFunctions, AClubThatWasDeclinedInvitesAgainADayLaterAndNotBefore) {
    // With the clock frozen, no time passes between the decline and the check, so the deadline can
    // be tested to the second.
    Clock::Freeze(Clock::UtcNow());
    // The clock is shared by the whole process. A failing ASSERT returns from the test early, and
    // the destructor puts the clock back even then, so that later tests do not run in frozen time.
    struct ClockBack {
        ~ClockBack() { Clock::Reset(); }
    } clockBack;
    const std::string club = ada.Found("INVITE")["id"].AsString();
    ASSERT_EQ(ada.ErrorOf("InviteToGuild", With("otherUserId", cy.id)), 0);
    ASSERT_EQ(cy.ErrorOf("DeclineGuildInvite", With("guildId", club)), 0);

    // One second short of a day, 23:59:59 after the decline, the club is still kept away. The next
    // second makes it exactly 24 hours, and that already counts as over.
    Clock::Advance(TimeSpan::FromDays(1) - TimeSpan::FromSeconds(1));
    EXPECT_EQ(ada.ErrorOf("InviteToGuild", With("otherUserId", cy.id)), 537);
    Clock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(ada.ErrorOf("InviteToGuild", With("otherUserId", cy.id)), 0);
}

TEST_F(ClubFunctions, SearchesOfferOnlyClubsThatTheCallerMayEnter) {
    ada.Found("OPEN", "Crumpet Crew");
    bob.Found("INVITE", "Crumpet Secret");
    // Turns the whole list of clubs into text, so a match may come from other fields too; the
    // words looked for, Crew and Secret, are therefore found in one club's name each.
    const auto names = [](const JsonValue& answer) { return answer["guilds"].ToString(); };

    // The search is in lower case and the name is not, so letter case must not matter. An
    // invitation-only club is found as well: the limit to clubs one may enter holds for
    // suggestions, not for names typed in.
    EXPECT_THAT(names(cy.Club("SearchForGuilds", With("searchText", "crumpet"))), testing::HasSubstr("Secret"))
        << "a search by name finds every club";
    const std::string relaxed = names(cy.Club("FindGuildsByPlaystyle", With("playstyle", "RELAXED")));
    EXPECT_THAT(relaxed, testing::HasSubstr("Crew"));
    EXPECT_THAT(relaxed, testing::Not(testing::HasSubstr("Secret")));
    EXPECT_THAT(names(ada.Club("GetRandomGuilds")), testing::Not(testing::HasSubstr("Crew"))) << "his own club";
    // Both clubs were founded with the language en, so asking for es must leave them out.
    EXPECT_EQ(cy.Club("GetRandomGuilds", With("langId", "es"))["guilds"].Size(), 0);
}

TEST_F(ClubFunctions, AChatLineSentStraightToTheServerIsKeptAsTheGameWouldSendIt) {
    const std::string channel = ada.Found("OPEN")["channel"].AsString();
    // Posts the line straight to the chat request, bypassing whatever a game does to the text
    // before sending. The trimming seen below is therefore the server's own.
    const auto publish = [&](const char* text) {
        return ada.Post("ProcessChatRequest",
                        JsonValue::Object({{"method", "Publish"},
                                           {"channel", channel},
                                           {"message", JsonValue::Object({{"text", text}, {"type", 1}})}}));
    };
    EXPECT_EQ(publish("\u200B\u3000")["error"]["errorCode"].AsInt(), 5);
    EXPECT_EQ(publish("\u200D\uFE0F")["error"]["errorCode"].AsInt(), 5) << "a joiner and a selector alone";
    // What belongs to the last letter or emoji stays with it.
    const std::pair<const char*, const char*> lines[] = {
        {"\uFEFF\u00A0Who has lemons?\u3000\u0085 ", "Who has lemons?"},
        {"I \u2764\uFE0F", "I \u2764\uFE0F"},
        {"\u3000Go England \U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F\u200B",
         "Go England \U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"},
        {"\u0915\u094D\u200D", "\u0915\u094D\u200D"},
        {"\U0001F9B9\U0001F3FF\u200D\u2642\uFE0F ", "\U0001F9B9\U0001F3FF\u200D\u2642\uFE0F"},
        {"Hi \u200D", "Hi"},
    };
    // A joiner or selector at the end is kept when it belongs to the character before it and
    // dropped when it stands apart: the heart keeps its U+FE0F, while in the last pair the joiner
    // follows a space, so both go and "Hi" remains. The flag keeps its closing tag character but
    // loses the zero width space after it.
    for (const auto& [typed, kept] : lines) {
        EXPECT_EQ(publish(typed)["error"]["errorCode"].AsInt(), 0) << typed;
    }
    // Polling after 0 asks for the channel from its beginning.
    const JsonValue read = ada.Post(
        "ProcessChatRequest", JsonValue::Object({{"method", "Poll"}, {"after", JsonValue::Object({{channel, 0}})}}));
    const JsonValue& messages = read["channels"][channel]["messages"];
    // The count also proves that the two refused lines were not stored. It has to be an ASSERT, as
    // the loop below indexes as many messages as there are pairs.
    ASSERT_EQ(messages.Size(), static_cast<int>(std::size(lines)));
    for (std::size_t line = 0; line < std::size(lines); ++line) {
        EXPECT_EQ(messages[static_cast<int>(line)]["message"]["text"].AsString(), lines[line].second)
            << lines[line].first;
    }
}
