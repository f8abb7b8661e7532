/*
 * Plays the settings and quit menus by taps and key presses, then checks what is on the screen,
 * what goes over the wire and which addresses reach the browser. The fixture enters the world
 * before each of its tests and empties the record of methods, so a later TakeMethods holds just
 * what the test itself caused. The quit menu's layout test uses the bare Journey instead, because
 * it enters the world with items of its own.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/net/Browser.h"
#include "engine/net/Http.h"
#include "engine/render/Screen.h"
#include "engine/text/TextTable.h"
#include "game/foundation/audio/AudioUtils.h"
#include "game/foundation/settings/Prefs.h"
#include "game/items/LocalPlayer.h"
#include "game/ui/menus/KeyboardShortcutSettings.h"
#include "game/ui/menus/UIController.h"
#include "game/world/cameras/GameCamera.h"
#include "tests/support/Covering.h"
#include "tests/support/Journey.h"
#include "tools/drive/WindowSizes.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class SettingsJourney : public Journey {
protected:
    void SetUp() override {
        EnterWorld();
        TakeMethods();
    }

    // Gives an empty string when no menu is active, so a test can expect "" for the bare town.
    static std::string TopMenu() {
        const MenuBase* menu = UIController::Instance()->GetActiveMenu();
        return menu ? menu->Object()->Name() : "";
    }
};

TEST_F(SettingsJourney, TheBackKeyClosesOneMenuAtATimeAndThenOffersToQuit) {
    game.Tap("SettingsButton");
    game.Tap("LanguageButton");
    EXPECT_EQ(TopMenu(), "LanguageMenu");

    // The presses in turn close the languages, close the settings, open the quit menu over the
    // bare town, and close that again.
    for (const char* expected : {"SettingsMenu", "", "QuitMenu", ""}) {
        game.PressKey(Key::Escape);
        game.Wait(0.1);
        EXPECT_EQ(TopMenu(), expected);
    }
    EXPECT_THAT(TakeMethods(), IsEmpty());

    // This is set through a static call, not on a menu, so it has to be set back before the next
    // press, which must bring up the quit menu.
    KeyboardShortcutSettings::SetDisableKeyboardShortcuts(true);
    game.PressKey(Key::Escape);
    EXPECT_EQ(TopMenu(), "");
    KeyboardShortcutSettings::SetDisableKeyboardShortcuts(false);

    game.PressKey(Key::Escape);
    game.Tap("Keep playing");
    EXPECT_EQ(TopMenu(), "");
    game.PressKey(Key::Escape);
    game.Tap("QuitMenu/Quit");
    EXPECT_FALSE(game.IsRunning());
}

/// With a voucher the HUD shows its row of vouchers and tools at the top, beside the menus; the quit menu's cross and
/// title keep below it at every size of the window.
using QuitMenuJourney = Journey;

TEST_F(QuitMenuJourney, KeepsItsCrossAndTitleBelowTheHudsVouchers) {
    EnterWorld({.items = {{145001, 1}}});
    game.PressKey(Key::Escape);
    game.WaitFor("QuitMenu/Close");
    // Kept to put the window back at the end. The checks in the loop are EXPECTs, which don't
    // leave the test, so a failed size still reaches that last line.
    const Vec2 window = Screen::Size();
    for (const auto& [width, height] : kWindowSizes) {
        Screen::SetSize(width, height);
        game.Wait(1);
        for (const char* own : {"QuitMenu/Close", "QuitMenu/TitleBar/Title"}) {
            for (const char* hud : {"Vouchers/Bubble/Rainbow/Count", "Vouchers/Bubble"}) {
                EXPECT_FALSE(Covering::Overlap(game, own, hud))
                    << own << " on " << hud << " at " << width << "x" << height;
            }
        }
    }
    Screen::SetSize(static_cast<int>(window.x), static_cast<int>(window.y));
}

TEST_F(SettingsJourney, SwitchesAreReportedAndOutlastARestart) {
    // The tap flips whatever was stored, so the old value is read first and the last check expects
    // its opposite: if it was true, the switch must no longer show On.
    const bool confirmedCash = Prefs::GetBool(PrefName::ConfirmCashSpend);
    game.Tap("SettingsButton");
    game.Tap("Music/Switch");
    game.Tap("ConfirmCash/Switch");
    EXPECT_TRUE(Utils::AudioUtils::GetMute(AudioChannelType::Music));
    EXPECT_FALSE(Utils::AudioUtils::GetMute(AudioChannelType::UI_Menu));
    game.Tap("SettingsMenu/Close");
    // The report arrives some time after the menu closes, so the wire is read only once the
    // music's entry is there. The sound's entry must still say ON, as only the music was switched.
    game.WaitUntil([&] { return !game.Wire("setMusic").empty(); }, "the report");
    EXPECT_THAT(game.Wire(R"("setMusic":"OFF")"), testing::Not(IsEmpty()));
    EXPECT_THAT(game.Wire(R"("setSound":"ON")"), testing::Not(IsEmpty()));

    RestartIntoWorld();
    game.Tap("SettingsButton");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("Music/Switch/Off"));
    EXPECT_TRUE(Utils::AudioUtils::GetMute(AudioChannelType::Music));
    EXPECT_EQ(game.Shows("ConfirmCash/Switch/On"), !confirmedCash);
}

TEST_F(SettingsJourney, ThePortraitSwitchWaitsForALinkedAccount) {
    game.Tap("SettingsButton");
    const SceneObject* row = game.Object("SettingsMenu").FindDescendant("Portrait");
    EXPECT_FALSE(row->IsActiveSelf());
    game.Tap("SettingsMenu/Close");

    // The account is linked while the menu is closed; the row is expected at the next opening.
    Player().facebookId = "42";
    game.Tap("SettingsButton");
    game.Wait(0.5);
    game.Drag("LanguageButton", "Music/Switch");
    game.Wait(1);
    game.Tap("Portrait/Switch");
    EXPECT_THAT(TakeMethods(), ElementsAre("SetUseAvatarPortrait"));
}

TEST_F(SettingsJourney, ALanguageIsChosenAndSupportIsWrittenToInIt) {
    game.Tap("SettingsButton");
    game.Tap("LanguageButton");
    game.Tap("Español");
    game.PressKey(Key::Escape);
    game.WaitFor("Ajustes");
    EXPECT_EQ(game.TextOf("LanguageButton"), "Español");
    EXPECT_THAT(game.TextOf("SettingsMenu/Version"), HasSubstr("Versión"));

    game.Tap("Ayuda");
    game.Tap("Contacto");
    game.Tap("Un problema");
    EXPECT_EQ(TopMenu(), "SettingsMenu");
    // In order of opening: the help page from "Ayuda", then the letter from "Un problema".
    EXPECT_THAT(Browser::OpenedAddresses(),
                ElementsAre(HasSubstr("/es/"), AllOf(HasSubstr("mailto:soporte"), HasSubstr("Problem"))));
}

TEST_F(SettingsJourney, ContactUsOpensALetterToTheGamesSupportThatSaysWhoIsWriting) {
    game.Tap("SettingsButton");
    game.Tap("Help");
    game.Tap("Contact us");
    game.Tap("EmailSupportMenu/Progress");
    const std::string reference = Player().secret.value_or("n/a");
    // An ASSERT, since the next check reads the second address: Help opened the first, the letter
    // is the second.
    ASSERT_EQ(Browser::OpenedAddresses().size(), 2);
    // The address is percent-encoded: %20 is a space, %3A a colon, %28 and %29 the brackets. For
    // level 5 the last part reads "Level: 5".
    EXPECT_THAT(Browser::OpenedAddresses()[1],
                AllOf(testing::StartsWith("mailto:support@pellbrook.example?subject=Pellbrook%20support%3A%20Lost"),
                      HasSubstr("%28Ref%3A" + reference + "%29"), HasSubstr("&body=Tell%20us"),
                      HasSubstr("Level%3A%20" + std::to_string(Player().LevelNumber()))));
}

TEST_F(SettingsJourney, ItsLinksOpenTheGamesOwnPagesFromTheLocalBackend) {
    game.Tap("SettingsButton");
    for (const char* link : {"Help", "Website", "Community", "Privacy", "Terms"}) {
        game.Tap(std::string("SettingsMenu/") + link);
    }
    // Without this count the loop below would pass on an empty list.
    ASSERT_EQ(Browser::OpenedAddresses().size(), 5);
    for (const std::string& address : Browser::OpenedAddresses()) {
        EXPECT_TRUE(Http::IsLocal(address)) << address;
        const Ptr<HttpCall> page = Http::Send(HttpRequest::Get(address));
        game.WaitUntil([&] { return page->IsDone(); }, "the page");
        EXPECT_EQ(page->Status(), 200) << address;
        EXPECT_THAT(page->Body(), HasSubstr("<main>")) << address;
    }
}

TEST_F(SettingsJourney, TheViewTurnsOnlyWhileItsButtonIsHeld) {
    const auto heading = [] { return GameCamera::Transform()->Euler().y; };
    game.Press("RotateButton");
    const float start = heading();
    game.Step(6);
    // DeltaAngle takes care of the wrap at 360: from 350 to 20 is 30 degrees, not 330. Six steps
    // make 30 degrees, 5 a step, and either direction will do.
    EXPECT_NEAR(std::abs(DeltaAngle(start, heading())), 30, 0.1);
    game.Release();
    const float end = heading();
    game.Step(6);
    EXPECT_NEAR(heading(), end, 0.01);
}

}  // namespace
