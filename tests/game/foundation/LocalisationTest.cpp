/*
 * Checks how texts are looked up, filled in and chosen by language, and how unwanted words are
 * masked. A text is found by its id, its placeholders are filled from lasting and one-time
 * replacements, and escapes are resolved in the text but not in names typed by players. One-time
 * values are used up by the lookup that fills them in, so tests set them again where they need
 * them. Languages and the word filter are described by short pieces of XML inside the tests.
 */
#include <array>
#include <tuple>

#include "engine/text/Font.h"
#include "engine/text/TextTable.h"
#include "engine/widgets/Sprite.h"
#include "game/foundation/localisation/LanguageDataDescription.h"
#include "game/foundation/localisation/LocalizationDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/localisation/WordFilterDescription.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "tests/support/FoundationTesting.h"
#include "tests/support/GameDataFixture.h"

namespace {

using namespace Utils::LocalizationUtils;

// The lookup gives null when nothing matches, which becomes "none" so that the cases can compare
// plain strings.
std::string LanguageFor(std::string_view code) {
    const auto* match = FindMatchingLocalizationDescriptionFromLangCode(LocalizationDescriptions(), code);
    return match ? match->langId : "none";
}

TEST(LocalisationTest, FillsPlaceholdersAndEscapes) {
    SetReplacementText("name", "Ada");
    // A placeholder without a value stays as written, and so does a percent sign that starts no
    // placeholder. A backslash before a percent sign gives the bare sign, and a backslash with n
    // gives a line break.
    const std::pair<const char*, const char*> cases[] = {{"%amount% for %name%", "3 for Ada"},
                                                         {"a %other% b %amount% c", "a %other% b 3 c"},
                                                         {R"(%amount%\% off\n%name%)", "3% off\nAda"},
                                                         {"100% sure", "100% sure"}};
    for (const auto& [text, shown] : cases) {
        TextTable::Set("Sample", text);
        // Set in each round, because a lookup that shows the amount uses it up.
        SetTempReplacementText("amount", 3);
        EXPECT_EQ(Get("Sample"), shown);
    }
}

TEST(LocalisationTest, AOneShotReplacementWinsOnce) {
    SetReplacementText("name", "Ada");
    // The one-time value hides the lasting one without overwriting it, so the second lookup finds
    // the lasting value again. An id that the table does not have serves as the text itself and is
    // filled in all the same.
    SetTempReplacementText("name", "Bo");
    EXPECT_EQ(Get(""), "");
    EXPECT_EQ(Get("Unknown %name%"), "Unknown Bo");
    EXPECT_EQ(Get("Unknown %name%"), "Unknown Ada");
}

TEST(LocalisationTest, AMessagesNamesStayAsTheyAreWhileItsRanksAndEventsAreLookedUp) {
    TextTable::Set("Promoted", "%name% is now %rank% for %event%.");
    TextTable::Set("Yes", "Sí");
    TextTable::Set("GuildMemberRankType_MANAGER", "Encargado");
    TextTable::Set("SpringFair", "la feria");
    // The name given is "Yes", which is also a text id with a translation. It has to stay as it
    // is, while rank and event are ids and are looked up.
    EXPECT_EQ(GetWithParameters("Promoted",
                                {{"name", "Yes"}, {"rank", "GuildMemberRankType_MANAGER"}, {"event", "SpringFair"}}),
              "Yes is now Encargado for la feria.")
        << "a member named like a text id is shown by his name";
    // Values that are not given leave their placeholders in the text.
    EXPECT_EQ(GetWithParameters("Promoted", {{"name", "Ann"}}), "Ann is now %rank% for %event%.");
    EXPECT_EQ(Get("Promoted"), "%name% is now %rank% for %event%.") << "the values were used up";
}

TEST(LocalisationTest, AFirstNameAloneIsFollowedByOneBlankInALine) {
    const Ptr<FriendNode> esme = Make<FriendNode>();
    esme->gameActor = Make<GameActorItemNode>();
    const Ptr<StaffActorComponentNode> names = Make<StaffActorComponentNode>();
    names->firstName = "Esme";
    // This last name does not reach the full name, which ends in the blank after the first name.
    names->SetLastName("Lastname");
    esme->gameActor->components.push_back(names);
    const std::string fullName = FriendNodeExtensions::GetFullName(*esme);
    ASSERT_EQ(fullName, "Esme ") << "the full name itself is kept as it is";

    TextTable::Set("Welcomed", "%name% was welcomed into the club.");
    // A value loses the blanks at its end before it is filled in, so "Esme " does not double the
    // blank of the text. The blank between two names stays, and a name of blanks alone leaves just
    // the text's own.
    const std::pair<std::string, const char*> cases[] = {{fullName, "Esme was welcomed into the club."},
                                                         {"Esme Baker", "Esme Baker was welcomed into the club."},
                                                         {"   ", " was welcomed into the club."}};
    for (const auto& [name, shown] : cases) {
        SetTempReplacementText("name", name);
        EXPECT_EQ(Get("Welcomed"), shown) << name;
    }
}

TEST(LocalisationTest, OneOfSomethingTakesItsOwnTextWhereThereIsOne) {
    TextTable::Set("Gems", "%amount% Gems");
    // The singular text has the id of the plural with One added, and the last argument names the
    // placeholder that holds the count.
    TextTable::Set("GemsOne", "%amount% Gem", "amount");
    TextTable::Set("Xp", "%amount% XP");
    TextTable::Set("Left", "%name% needs %points% more points");
    TextTable::Set("LeftOne", "%name% needs %points% more point", "points");
    // Only a count of exactly 1 takes the singular, so 0 reads as plural. Xp has no singular text
    // and keeps its usual one at 1.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"Gems", 1, "1 Gem"}, {"Gems", 2, "2 Gems"}, {"Gems", 0, "0 Gems"}, {"Xp", 1, "1 XP"}};
    for (const auto& [id, amount, shown] : cases) {
        EXPECT_EQ(GetWithAmount(id, amount), shown);
    }
    // The name is "1" as well, but the singular is tied to points, so 3 keeps the plural.
    SetTempReplacementText("name", "1");
    SetTempReplacementText("points", 3);
    EXPECT_EQ(Get("Left"), "1 needs 3 more points") << "only the count chooses";
    SetTempReplacementText("points", 1);
    // The name was used up by the lookup before, so its placeholder stays while the new count is
    // filled in.
    EXPECT_EQ(Get("Left"), "%name% needs 1 more point");
    EXPECT_EQ(Get("Left"), "%name% needs %points% more points") << "with no count, the text as it is written";
}

/// Texts of a count at 0, 1 and 2, as the tables of each language have them.
TEST(LocalisationTest, ACountOfOneReadsInTheSingularInEveryLanguage) {
    // The member count names the placeholder to fill, and shown is indexed by the number itself,
    // so its three texts must stand in the order 0, 1, 2.
    struct Case {
        const char* language;
        const char* id;
        const char* count;
        std::array<const char*, 3> shown;
    };
    // A singular may change several words, as in the invitations, or none, as in XP. The
    // invitations also join number and noun with a no-break space, which an ordinary blank would
    // not match.
    const Case cases[] = {
        {"English",
         "CommunityRewardNotEligible",
         "points",
         {"Give 0 more points to win the badge and share the town's rewards.",
          "Give 1 more point to win the badge and share the town's rewards.",
          "Give 2 more points to win the badge and share the town's rewards."}},
        {"Spanish",
         "CommunityRewardNotEligible",
         "points",
         {"Aporta 0 puntos más para ganar la insignia y compartir los premios del pueblo.",
          "Aporta 1 punto más para ganar la insignia y compartir los premios del pueblo.",
          "Aporta 2 puntos más para ganar la insignia y compartir los premios del pueblo."}},
        {"English", "QuestTaskServe", "count", {"Serve 0 orders", "Serve 1 order", "Serve 2 orders"}},
        {"Spanish", "QuestTaskServe", "count", {"Sirve 0 pedidos", "Sirve 1 pedido", "Sirve 2 pedidos"}},
        {"English", "AmountDays", "amount", {"0 days", "1 day", "2 days"}},
        {"Spanish", "AmountDays", "amount", {"0 días", "1 día", "2 días"}},
        {"English", "GoldAmount", "amount", {"0 Coins", "1 Coin", "2 Coins"}},
        {"Spanish", "GoldAmount", "amount", {"0 monedas", "1 moneda", "2 monedas"}},
        {"English",
         "InvitationsSent",
         "count",
         {"Your invitations are on their way to 0\u00a0friends.", "Your invitation is on its way to 1\u00a0friend.",
          "Your invitations are on their way to 2\u00a0friends."}},
        {"Spanish", "CountInInventory", "count", {"0 guardados", "1 guardado", "2 guardados"}},
        {"English", "XPAmount", "amount", {"0 XP", "1 XP", "2 XP"}},
    };
    for (const Case& text : cases) {
        // Lookups read the texts of this language until the reset after the loop, which keeps them
        // from reaching the tests that follow.
        TextTable::Borrow(text.language);
        for (int count = 0; count < 3; ++count) {
            SetTempReplacementText(text.count, count);
            EXPECT_EQ(Get(text.id), text.shown[count]) << text.language << " " << text.id << " at " << count;
        }
    }
    TextTable::Reset();
}

/// What a player typed, shown by the texts that fill it in, as typed: an escape or a mark-up in it is a name's own.
TEST(LocalisationTest, ANamesEscapesAndMarkUpShowAsTyped) {
    TextTable::Set("Promoted", R"(%name% is now %rank%.\nWell done!)");
    TextTable::Set("Chief", R"(Chief \%)");
    // Each name holds something that could mean more in a text, such as an escape, a colour or
    // bold mark, a placeholder or a lone percent sign. "%rank%" must not be filled with the rank
    // given beside it, so values already filled in are not searched again.
    const char* const names[] = {R"(Ann\nBob 50\%)", R"(C:\new)", "[FF0000]Ann[-]", "%rank%", "100%", R"(\)",
                                 "[b]Bo[/b] \\n"};
    for (const std::string name : names) {
        // The text's own escape still becomes a line break, and the one in the rank's text becomes
        // a percent sign.
        EXPECT_EQ(GetWithParameters("Promoted", {{"name", name}, {"rank", "Chief"}}),
                  name + " is now Chief %.\nWell done!")
            << name;
        SetTempReplacementText("name", name);
        EXPECT_EQ(Get("Welcome, %name%!"), "Welcome, " + name + "!") << name;
    }
}

TEST(LocalisationTest, AnExactTagWinsOverAnEarlierPrefix) {
    GameData::Load(R"(<localization id="5001" langId="English"><tag>en</tag></localization>
                      <localization id="5002" langId="American"><tag>en-US</tag></localization>)");
    // The tag en stands first and is a prefix of en-US, so taking the first match would give
    // English here. Case does not matter, and en-gb, with no tag of its own, falls back to en.
    EXPECT_EQ(LanguageFor("EN-us"), "American");
    EXPECT_EQ(LanguageFor("en-gb"), "English");
    EXPECT_EQ(LanguageFor("English"), "English");
    EXPECT_EQ(LanguageFor("fr"), "none");
}

TEST(LocalisationTest, ALanguageBringsItsFontsAndLogo) {
    GameData::LoadReal();
    // The font Gone is not among those given to the controller, and its entry has to be passed
    // over without an error.
    GameData::Load(R"(<localization id="5001" langId="English"/>
                      <localization id="5002" langId="Spanish" logoSprite="Star">
                        <fontReplace font="Bold" replacement="International"/>
                        <fontReplace font="Gone" replacement="Bold"/>
                      </localization>)");
    FoundationTesting::Build("<DynamicDescriptionManager/><MainController fonts='Bold, International'/>");
    const std::string logo = "<Sprite/><LocalizedGameLogo/>";

    SetCurrentLanguage("Spanish");
    EXPECT_EQ(Font::Find("Bold")->Replacement(), Font::Find("International"));
    EXPECT_EQ(FoundationTesting::Build(logo)->Get<Sprite>()->SpriteName(), "Star");

    // English replaces no font and names no logo. Going back to it must take the replacement off
    // again, and a logo without a sprite to show switches its object off.
    SetCurrentLanguage("English");
    EXPECT_EQ(Font::Find("Bold")->Replacement(), nullptr);
    EXPECT_FALSE(FoundationTesting::Build(logo)->IsActiveSelf());

    // Two replacements for one font would leave the choice open, so parsing refuses them.
    EXPECT_THROW(GameData::Parse<LocalizationDescription>("<l><fontReplace font='A'/><fontReplace font='A'/></l>"),
                 DataError);
}

TEST(LocalisationTest, LanguageDataFallBackToEnglish) {
    // The entry without a language is the fallback: French has none of its own and gets Hello.
    const auto title = GameData::Parse<MultiLanguageDataDescription<LocalizedTextDescription>>(
        "<title><langData lang='Spanish' text='Hola'/><langData text='Hello'/></title>");
    EXPECT_EQ(title->GetData("Spanish")->text, "Hola");
    EXPECT_EQ(title->GetData("French")->text, "Hello");
}

TEST(WordFilterTest, MasksWordsHoweverTheyAreSpacedOut) {
    // The empty entries between and after the commas must not become words, since an empty word
    // would match everywhere.
    const auto filter = GameData::Parse<WordFilterDescription>(
        "<wordFilter words='Bad,,badly,ñu,' isolatedWords=',rat' ignoreChars='. ' maskChar='*'/>");
    // Ignored characters inside a word are masked with it, so B.A.D turns into 5 marks, while one
    // after the word stays. Badly is masked whole, not as bad with ly left over. An isolated word
    // needs borders on both sides, which rate and brat lack. A letter of several bytes counts as
    // one mark, and İ, whose byte length can change in lower case, must not shift the mask behind
    // it.
    const std::pair<const char*, const char*> cases[] = {
        {"B.A.D!", "*****!"}, {"b a d.", "*****."}, {"baad", "baad"}, {"Badly", "*****"}, {"a rat.", "a ***."},
        {"rate", "rate"},     {"brat", "brat"},     {"İ ÑU", "İ **"}, {"ba", "ba"},       {"", ""}};
    for (const auto& [input, masked] : cases) {
        EXPECT_EQ(filter->Filter(input), masked);
        // The yes-or-no answer must agree with the masking: true exactly where the masked text
        // differs from the input.
        EXPECT_EQ(filter->ContainsFilterWords(input), std::string_view(input) != masked) << input;
    }
}

}  // namespace
