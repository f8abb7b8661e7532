/*
 * Drives the club form by taps and keys, once in English and once in Spanish, to see that names
 * and slogans are held to their limits, kept whole and laid out without faults. Each test opens
 * the form for founding or editing, brings it into a state, and hands that state to
 * ExpectFinished, which repeats its checks at each window size and puts the old size back. What
 * was saved is then read from GuildManager or the reopened form, in the last test after a restart.
 */
#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/render/Screen.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Widget.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/menus/GuildMenu.h"
#include "tests/support/Covering.h"
#include "tests/support/Journey.h"
#include "tools/drive/SeasonedPlayer.h"
#include "tools/drive/Unfinished.h"
#include "tools/drive/WindowSizes.h"

namespace {

/// The longest name and slogan that a club may have, of wide letters.
const std::string kLongName = "Wandering Wombats Whisks";
// 120 characters with its spaces, a number that the test of flags and accents leans on too.
const std::string kFullSlogan =
    "We bake bread at dawn, share our lemons, serve every order on time and still find a minute for a cup of tea with "
    "friends";

/// The form that founds a club or changes the player's own, in each of its states, at each size of window.
class ClubFormJourney : public Journey, public testing::WithParamInterface<std::string> {
protected:
    ClubFormJourney() : Journey(LaunchOptions{.language = GetParam()}) {}

    // Needs a player without a club, since the Create button stands under NoGuild.
    void OpenFoundingForm() {
        Menus::guildMenu->ShowMyGuildPanel();
        WaitUntilAtRest();
        game.Tap("MyGuild/NoGuild/Create");
        game.WaitFor("CreateGuildMenu/Name/Input");
        WaitUntilAtRest();
    }

    void OpenEditingForm() {
        Menus::guildMenu->ShowMyGuildPanel();
        game.WaitFor("MyGuild/Current/Buttons/Edit");
        WaitUntilAtRest();
        game.Tap("MyGuild/Current/Buttons/Edit");
        game.WaitFor("CreateGuildMenu/Save");
        WaitUntilAtRest();
    }

    // Adds to what the field holds and clears nothing, so a test that replaces a text presses
    // Backspace first.
    void TypeInto(const char* field, const std::string& text) {
        game.Tap(field);
        game.Type(text);
        game.Wait(0.5);
    }

    static const TextInput& Input(Driver& game, const char* field) { return *game.Object(field).Get<TextInput>(); }

    /// Each of the three sizes: a picture, and what the player should never see on or under the form.
    void ExpectFinished(const std::string& state, const char* menu = "CreateGuildMenu") {
        // Kept to be put back at the end, so that the test's next taps meet the window they began
        // with.
        const Vec2 window = Screen::Size();
        for (const auto& [width, height] : kWindowSizes) {
            Screen::SetSize(width, height);
            game.Wait(0.5);
            const std::string where = fmt::format("{} at {}x{}", state, width, height);
            KeepShot(fmt::format("club-form-{}-{}-{}x{}", GetParam(), state, width, height));
            ExpectNothingAmissOn(menu, where);
            ExpectTheCrossClearOfTheHud(menu, where);
            // Only this menu has the name and slogan fields. The string_view makes the comparison
            // one of letters, where two plain pointers would compare addresses.
            if (std::string_view(menu) == "CreateGuildMenu") {
                ExpectWholeTexts(where);
            }
        }
        Screen::SetSize(static_cast<int>(window.x), static_cast<int>(window.y));
        game.Wait(0.5);
    }

    static void ExpectNothingAmissOn(const char* menu, const std::string& where) {
        // The finders are given no menu, so their finds are sifted by path. A layout fault names
        // two widgets, and either one on the form is enough: that catches the form clashing with
        // something beneath it.
        const auto onTheForm = [menu](const std::string& path) { return path.find(menu) != std::string::npos; };
        for (const Unfinished& found : FindLayoutFaults()) {
            if (onTheForm(found.path) || onTheForm(found.other)) {
                ADD_FAILURE() << where << ": " << found.Describe();
            }
        }
        for (const Unfinished& found : FindUnfinished()) {
            if (onTheForm(found.path)) {
                ADD_FAILURE() << where << ": " << found.Describe();
            }
        }
    }

    void ExpectTheCrossClearOfTheHud(const char* menu, const std::string& where) const {
        const std::string cross = std::string(menu) + "/Close";
        for (const char* hud :
             {"Hud/Content/Counters", "Hud/Content/Play/Buttons/Tools", "Hud/Content/Play/Buttons/Own/Right"}) {
            EXPECT_FALSE(Covering::Overlap(game, cross, hud)) << menu << " on " << hud << ", " << where;
        }
        // The badge does not always show, so it is checked only when it does.
        if (game.Shows("MarketButton/Sold")) {
            EXPECT_FALSE(Covering::Overlap(game, cross, "MarketButton/Sold"))
                << menu << " on the market's badge, " << where;
        }
    }

    void ExpectWholeTexts(const std::string& where) {
        for (const char* field : {"CreateGuildMenu/Name/Input", "CreateGuildMenu/Slogan/Input"}) {
            const TextInput& input = Input(game, field);
            const Label& label = *input.GetLabel();
            // An empty field's label need not be empty, so only a typed value is compared with it;
            // the check for cut text holds for both.
            if (!input.Value().empty()) {
                EXPECT_EQ(label.Text(), input.Value()) << field << " shows all of it, " << where;
            }
            EXPECT_FALSE(label.Layout().isCut) << field << ", " << where;
        }
    }
};

}  // namespace

TEST_P(ClubFormJourney, EveryStateOfTheFoundingFormIsFinishedAtEverySize) {
    EnterWorld({.level = 10, .coins = 5000});
    OpenFoundingForm();
    ExpectFinished("empty");

    // Both fields are filled with something the form refuses, so that both error lines stand in it
    // at once when it is measured.
    TypeInto("CreateGuildMenu/Name/Input", "Ab");
    game.Tap("CreateGuildMenu/Slogan/Input");
    game.Type("Damn good pancakes");
    game.Tap("CreateGuildMenu/Create");
    WaitUntilAtRest();
    ASSERT_TRUE(game.Shows("CreateGuildMenu/Name/Invalid"));
    ASSERT_TRUE(game.Shows("CreateGuildMenu/Slogan/Invalid"));
    ExpectFinished("errors");

    game.Tap("CreateGuildMenu/Name/Input");
    for (int i = 0; i < 2; ++i) {
        game.PressKey(Key::Backspace);
    }
    game.Type(kLongName);
    ExpectFinished("long-name-typing");

    game.Tap("CreateGuildMenu/Slogan/Input");
    // "Damn good pancakes" has 18 characters, so 20 presses empty the field with two to spare. A
    // letter left over would show in the comparison of the value below.
    for (int i = 0; i < 20; ++i) {
        game.PressKey(Key::Backspace);
    }
    game.Type(kFullSlogan);
    EXPECT_EQ(Input(game, "CreateGuildMenu/Slogan/Input").Value(), kFullSlogan);
    ExpectFinished("full-slogan-typing");

    game.Tap("CreateGuildMenu/Create");
    game.WaitFor("GuildCreatedMenu");
    WaitUntilAtRest();
    EXPECT_EQ(GuildManager::Instance()->PlayerGuild()->description, kFullSlogan);
}

TEST_P(ClubFormJourney, TheLeaderChangesHisClubsSloganAndReadsAllOfItAtEverySize) {
    StartAsRegularPlayer(game);
    WaitUntilAtRest();
    // As when something of his stall has sold: the market's badge stands at the top of the HUD's right column.
    game.Object("MarketButton").FindChild("Sold")->SetActive(true);
    OpenEditingForm();
    ExpectFinished("edit");
    game.Tap("CreateGuildMenu/Emblem");
    game.WaitFor("CreateEmblemMenu/Ok");
    WaitUntilAtRest();
    ExpectFinished("emblem", "CreateEmblemMenu");
    game.Tap("CreateEmblemMenu/Cancel");
    WaitUntilAtRest();

    game.Tap("CreateGuildMenu/Slogan/Input");
    // Enough for a slogan of up to 60 characters; with a longer one the rest would stay, and the
    // wait for the new slogan would fail.
    for (int i = 0; i < 60; ++i) {
        game.PressKey(Key::Backspace);
    }
    ExpectFinished("edit-empty-slogan-typing");
    game.Type(kFullSlogan);
    game.Tap("CreateGuildMenu/Save");
    // The save is answered in its own time, so the club is watched until it has the new slogan;
    // the form is reopened only then.
    game.WaitUntil([] { return GuildManager::Instance()->PlayerGuild()->description == kFullSlogan; }, "the new slogan",
                   3);
    WaitUntilAtRest();

    OpenEditingForm();
    EXPECT_EQ(Input(game, "CreateGuildMenu/Slogan/Input").Value(), kFullSlogan);
    ExpectFinished("edit-full-slogan");
}

TEST_P(ClubFormJourney, ANameAndASloganOfAccentsFlagsAndFamiliesComeBackFromTheServerAsTyped) {
    // Accents typed apart from their letters, to the name's last unit.
    const std::string name = "Cre\u0300me Brule\u0301e Zoe\u0308 Caf\u00E9";
    const std::string slogan =
        "Scones \U0001F1EC\U0001F1E7 and pies \U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F "
        "for the whole \U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466, served \U0001F44D\U0001F3FD by team "
        "1\uFE0F\u20E3 with \u2764\uFE0F and cre\u0300me fresh";
    // A flag that would end past the slogan's limit stays out whole.
    const std::string tooLong = slogan + "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F";
    EnterWorld({.level = 10, .coins = 5000});
    OpenFoundingForm();
    // The name fills all 24 units, as long as kLongName, with each loose accent counted as one;
    // the "s" would be the 25th and must be dropped. Counted by visible letters the name has 21,
    // and the "s" would get in.
    TypeInto("CreateGuildMenu/Name/Input", name + "s");
    // In UTF-16 units the slogan takes 111 and the last flag 14, so 125 would pass the limit of
    // 120. Nine units are still free, so a cut by units alone would leave a piece of the flag
    // behind; the field must hold the slogan and nothing of the flag.
    TypeInto("CreateGuildMenu/Slogan/Input", tooLong);
    EXPECT_EQ(Input(game, "CreateGuildMenu/Name/Input").Value(), name);
    EXPECT_EQ(Input(game, "CreateGuildMenu/Slogan/Input").Value(), slogan);
    ExpectFinished("accents-and-emoji-typing");

    game.Tap("CreateGuildMenu/Create");
    game.WaitFor("GuildCreatedMenu");
    WaitUntilAtRest();
    // Read back as the server kept them.
    RestartIntoWorld();
    WaitUntilAtRest();
    OpenEditingForm();
    // The club and the form's fields are both compared, so a text changed on the server's side is
    // told apart from one changed on its way into the form.
    EXPECT_EQ(GuildManager::Instance()->PlayerGuild()->name, name);
    EXPECT_EQ(GuildManager::Instance()->PlayerGuild()->description, slogan);
    EXPECT_EQ(Input(game, "CreateGuildMenu/Name/Input").Value(), name);
    EXPECT_EQ(Input(game, "CreateGuildMenu/Slogan/Input").Value(), slogan);
    ExpectFinished("accents-and-emoji-edit");
}

// The language ends each test's name, which GoogleTest allows only for letters, digits and
// underscores; a language added here with a space in it would need another name.
INSTANTIATE_TEST_SUITE_P(InEachLanguage, ClubFormJourney, testing::Values("English", "Spanish"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });
