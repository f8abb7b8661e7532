/*
 * Checks how club data are read from JSON and game data, and what rules are derived from them.
 * Server nodes are parsed and turned into a GuildSummary, which then answers questions about rank,
 * size and entry; unknown or absent values must fall back to fixed defaults. The later tests cover
 * applications, the texts for error codes, and the settings for languages and message lifetimes.
 * Size checks depend on the settings loaded as game data, so those are loaded before a club is
 * questioned.
 */
#include <gmock/gmock.h>

#include "game/guilds/GuildSettingsDescription.h"
#include "game/guilds/records/GuildErrorMappings.h"
#include "game/guilds/records/GuildNodes.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/server/records/MessageNodes.h"
#include "tests/support/GameDataFixture.h"

namespace {

constexpr GuildMembershipRankType kManager = GuildMembershipRankType::MANAGER;

/// A leader, two managers and three members.
Ptr<GuildSummary> Club(const std::string& extra = "") {
    GameData::Load(R"(<guildSettings id="1000001" maxGuildSize="6"/>)");
    // The extra text goes in right after the last field, so it must begin with a comma unless it
    // is empty.
    return GuildSummary::CreateGuildFromGuildNode(Utils::JsonNode::Create<GuildSummaryNode>(
        R"({"id": "c1", "name": "Crumpets", "membershipType": "APPLY", "playstyle": "ACTIVE", "leader": "lea",
            "managers": ["max", "mia"], "members": ["sam", "sue", "max"])" +
        extra + "}"));
}

}  // namespace

TEST(GuildRecords, RightsFollowRanks) {
    const Ptr<GuildSummary> club = Club();
    // One leader, two managers and three members make 6: "max" stands in two lists and is counted
    // twice, in the size as well as in the list of ids.
    EXPECT_EQ(club->size(), 6);
    EXPECT_EQ(club->GetPlayerRankType("max"), kManager) << "a manager who is also listed as member";
    // A stranger has no rank at all, which is different from the lowest rank.
    EXPECT_EQ(club->GetPlayerRankType("nobody"), std::nullopt);
    EXPECT_EQ(club->GetAllPlayerIds(), (std::vector<std::string>{"lea", "max", "mia", "sam", "sue", "max"}));

    struct Case {
        const char* actor;
        const char* target;
        bool kick;
        bool changeRank;
    };
    // Both rights need a rank above the target's: a manager may act on a member but not on another
    // manager. Nobody outranks themselves, and a target outside the club has no rank to compare,
    // so even the leader is refused.
    for (const Case& test :
         {Case{"lea", "max", true, true}, Case{"lea", "sam", true, true}, Case{"max", "mia", false, false},
          Case{"max", "lea", false, false}, Case{"max", "sam", true, true}, Case{"sam", "sue", false, false},
          Case{"lea", "lea", false, false}, Case{"lea", "nobody", false, false}}) {
        SCOPED_TRACE(std::string(test.actor) + " on " + test.target);
        EXPECT_EQ(club->CanPlayerKickMember(test.actor, test.target), test.kick);
        EXPECT_EQ(club->CanPlayerChangeOtherMembershipRank(test.actor, test.target), test.changeRank);
    }
    EXPECT_TRUE(club->CanPlayerEditGuild("lea"));
    EXPECT_FALSE(club->CanPlayerEditGuild("max"));
    EXPECT_TRUE(club->CanPlayerInvite("mia"));
    EXPECT_FALSE(club->CanPlayerInvite("sue"));
}

TEST(GuildRecords, SizeDecidesWhetherAClubIsFullAndTypeHowOneComesIn) {
    GameData::Load(R"(<guildSettings id="1000001" maxGuildSize="8"/>)");
    const auto club = Make<GuildSummary>();
    club->type = GuildType::APPLY;
    club->leader = "lea";
    club->managers = {"m1", "m2"};
    // One leader, two managers and four members make 7, one below the limit. The member added
    // further down makes 8, and reaching the limit already counts as full.
    club->members = {"a", "b", "c", "d"};
    EXPECT_FALSE(club->HasReachedMaxSize());
    EXPECT_TRUE(club->CanPlayerApply("new"));
    EXPECT_FALSE(club->CanPlayerJoin("new")) << "one applies to a club that takes applications";
    club->members.push_back("e");
    EXPECT_EQ(club->size(), 8);
    EXPECT_TRUE(club->HasReachedMaxSize());
    EXPECT_FALSE(club->CanPlayerApply("new"));
}

TEST(GuildRecords, ReadsWhatTheServerSendsAndNothingUnknownOpensAClub) {
    GameData::Load(R"(<guildSettings id="1000001"><languages defaultLangId="es"/></guildSettings>)");
    // Neither the membership type nor the playstyle is a known value. The type falls back to
    // INVITE, so that a value the client cannot read never lets players walk in.
    const Ptr<GuildSummary> club = GuildSummary::CreateGuildFromGuildNode(Utils::JsonNode::Create<GuildSummaryNode>(
        R"({"membershipType": "SECRET", "playstyle": "WILD", "guildMedals": [{"gold": 2, "bronze": 1}]})"));
    EXPECT_EQ(club->type, GuildType::INVITE);
    EXPECT_EQ(club->playstyle, GuildPlayStyle::RELAXED);
    EXPECT_EQ(club->langId, "es") << "the default language";
    // Two gold and one bronze; what the JSON leaves out adds nothing.
    EXPECT_EQ(club->TotalTrophies(), 3);
    EXPECT_EQ(club->leagueDescription(), nullptr) << "a league id of 0 is none";
    EXPECT_EQ(GuildSummary::CreateGuildFromGuildNode(nullptr), nullptr);

    GuildNode sent;
    sent.name = "Crumpets";
    sent.leader = "";
    // A list that is set but empty must still be sent as [] and not be left out.
    sent.managers = {};
    EXPECT_THAT(sent.ToJSONString(), testing::HasSubstr(R"("_t":"GuildNode")"));
    EXPECT_THAT(sent.ToJSONString(), testing::HasSubstr(R"("managers":[])"));
    // The type tag "_t" is written for a GuildNode but not for a GuildSummaryNode.
    EXPECT_THAT(GuildSummaryNode().ToJSONString(), testing::Not(testing::HasSubstr("_t")));
    // Text that is not JSON still gives a node, with its fields at their defaults, so the caller
    // can read guild without checking the node first.
    EXPECT_EQ(Utils::JsonNode::Create<GuildResponseNode>("not json")->guild, nullptr);
}

TEST(GuildRecords, ApplicationsCompareAllThreeFields) {
    const auto node =
        Utils::JsonNode::Create<GuildApplicationNode>(R"({"guildId": "c1", "userId": "sam", "createdAtTime": 1000})");
    const GuildApplication application(*node);
    EXPECT_TRUE(application.IsEqualToNode(*node));
    // The application keeps the values it was built from, so a change of one millisecond in the
    // node is enough to make the two differ.
    node->createdAtTime = 1001;
    EXPECT_FALSE(application.IsEqualToNode(*node));
}

TEST(GuildRecords, ErrorMappingsNameATextForEveryCode) {
    struct Case {
        int code;
        const char* text;
    };
    // The code goes to an error type and the type to a text id. The unknown code 99999 ends at the
    // same generic text as 523.
    for (const Case& test :
         {Case{504, "GuildInviteOnly"}, Case{114, "PlayerFoodClubNotBuild"}, Case{523, "GuildGenericError"},
          Case{99999, "GuildGenericError"}, Case{537, "UserRecentlyDeclinedPleaseWait"},
          Case{527, "CannotJoinAlreadyInAnotherGuild"}}) {
        EXPECT_EQ(GuildErrorMappings::GetMessageId(GuildErrorMappings::GetErrorType(test.code)), test.text)
            << test.code;
    }
    // The second step has a fallback of its own, with another text than the one for unknown codes.
    EXPECT_EQ(GuildErrorMappings::GetMessageId(static_cast<GuildDisplayedErrorType>(40)), "GuildUnknownError");
}

TEST(GuildSettings, EmptySettingsTakeTheDefaults) {
    const auto settings = GameData::Parse<GuildSettingsDescription>(R"(<guildSettings id="1000001"/>)");
    EXPECT_EQ(settings->maxGuildSize, 20);
    EXPECT_EQ(settings->minGuildNameSize, 3);
    EXPECT_EQ(settings->chatMaxTextSize, 140);
    EXPECT_EQ(settings->createCost, nullptr);
    EXPECT_EQ(settings->guildApplicationsRefreshDuration, 0);
    EXPECT_EQ(settings->defaultLangId, "en");
    // The default language is in the table even when none are listed, with its id serving as its
    // name.
    EXPECT_EQ(settings->languages, (GuildSettingsDescription::Languages{{"en", "en"}}));
    // An empty or absent id is not valid and is not replaced by the default here.
    EXPECT_FALSE(settings->IsValidGuildLanguageId(""));
    EXPECT_FALSE(settings->IsValidGuildLanguageId(std::nullopt));
}

TEST(GuildSettings, LanguagesAlwaysHoldTheDefaultAndMessagesExpireOnTime) {
    const auto settings = GameData::Parse<GuildSettingsDescription>(
        R"(<guildSettings id="1000001" kickMessageDuration="PT1H">
             <languages defaultLangId="fr"><language langId="en" langName="English"/>
               <language langId="es" langName="Old"/><language langId="es" langName="Spanish"/></languages>
           </guildSettings>)");
    // Of two entries with the same id the later one wins, so "es" is "Spanish". The default "fr"
    // is not listed and is added under its own id.
    EXPECT_EQ(settings->languages,
              (GuildSettingsDescription::Languages{{"en", "English"}, {"es", "Spanish"}, {"fr", "fr"}}));
    EXPECT_EQ(settings->GetGuildLangId("Spanish"), "es");
    // Names are compared with regard to case.
    EXPECT_EQ(settings->GetGuildLangId("spanish"), std::nullopt);

    GuildKickMessageNode kick;
    kick.time = 1'000'000;
    const DateTime sent = DateTime::FromEpochMilliseconds(kick.time);
    // PT1H is an ISO 8601 duration of one hour, or 3600 seconds. Without a message the default of
    // 86400 seconds applies, which is one day.
    EXPECT_EQ(settings->GetMessageExpirationDuration(&kick), 3600);
    EXPECT_EQ(settings->GetMessageExpirationDuration(nullptr), 86400);
    // The message lasts up to but not including its full duration: it is kept at 3599 seconds and
    // expired at exactly 3600.
    EXPECT_FALSE(settings->IsMessageExpired(kick, sent.AddSeconds(3599)));
    EXPECT_TRUE(settings->IsMessageExpired(kick, sent.AddSeconds(3600)));
}
