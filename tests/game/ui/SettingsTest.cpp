/*
 * Builds single setting controls from small templates, taps them and checks both what they show
 * and what they change: a stored preference, the language, an opened address or a reported answer.
 * The support mail is tested by its text alone, first with a player and then without one. Whether
 * a button takes taps is read from its collider.
 */
#include <gmock/gmock.h>

#include "engine/net/Browser.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scenes.h"
#include "engine/text/TextTable.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/quests/speech/SpeechAnimationTrigger.h"
#include "game/ui/settings/RatingMenus.h"
#include "game/ui/settings/SettingSwitches.h"
#include "game/ui/settings/SupportMail.h"
#include "tests/support/MenuFixture.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class SettingControls : public MenuFixture {
protected:
    // The named object must exist and carry a collider.
    static bool TakesTaps(std::string_view name) { return Scenes::Find(name)->Get<BoxCollider>()->IsEnabled(); }
};

TEST_F(SettingControls, ASwitchShowsItsDefaultUntilItIsTappedAndNeedsAKey) {
    auto* toggle = Build(R"(<object from="UI/Settings/SwitchRow">
        <object name="Switch"><PrefToggleSwitch defaultOn="true" bgOn="@On" bgOff="@Off"/></object>
      </object>)")
                       .GetInChildren<PrefToggleSwitch>();
    // No key has been set yet, and after the tap the switch shows off.
    Tap("Switch");
    EXPECT_TRUE(IsShown("Switch/Off"));

    // Gives the switch its key and a default of on, which shows as long as nothing is stored under
    // that key.
    toggle->SetPref("Bells", true);
    EXPECT_TRUE(IsShown("Switch/On"));
    Tap("Switch");
    EXPECT_TRUE(IsShown("Switch/Off"));
    // Read with a default of true, so the false can only come from a stored value.
    EXPECT_FALSE(Prefs::GetBool("Bells", true));
}

TEST_F(SettingControls, OfAPairOnlyTheButtonThatIsOffTakesTaps) {
    Build(R"(
        <object name="Yes" from="UI/Kit/Button" at="-200 0">
          <SettingGroupButton pairedButton="@No" bgSprite="@." bgSpriteNameOn="green_button" bgSpriteNameOff="grey_button"/>
        </object>
        <object name="No" from="UI/Kit/Button" at="200 0">
          <SettingGroupButton pairedButton="@Yes" bgSprite="@." bgSpriteNameOn="green_button" bgSpriteNameOff="grey_button"/>
        </object>)");
    // The third round goes back to Yes, so a button that was switched off by its partner is seen
    // to work again.
    for (const auto& [tapped, other] : {std::pair{"Yes", "No"}, {"No", "Yes"}, {"Yes", "No"}}) {
        Tap(tapped);
        EXPECT_FALSE(TakesTaps(tapped));
        EXPECT_TRUE(TakesTaps(other));
    }
}

TEST_F(SettingControls, ALanguageButtonIsHiddenSelectedOrTappable) {
    std::string buttons;
    int x = -200;
    for (const char* language : {"English", "Spanish", "Elvish"}) {
        buttons += fmt::format(R"(<object name="{0}" from="UI/Kit/Button" at="{1} 0">
            <LanguageButton langKey="{0}" selectedSprite="green_button" unselectedSprite="grey_button"/></object>)",
                               language, x += 200);
    }
    Build(buttons);
    // Elvish is not a language of the game, so its button is hidden. English is the current one
    // and its button takes no taps until another is chosen.
    EXPECT_FALSE(IsShown("Elvish"));
    EXPECT_FALSE(TakesTaps("English"));
    Tap("Spanish");
    EXPECT_EQ(TextTable::Language(), "Spanish");
    EXPECT_TRUE(TakesTaps("English"));
    EXPECT_FALSE(TakesTaps("Spanish"));
}

TEST_F(SettingControls, SupportMailMakesDoWithWhatIsKnown) {
    using namespace Utils::EmailContentUtils;
    player.secret = "R2D4";
    EXPECT_EQ(CreateEmailSupportSubjectText("Feedback"), "Pellbrook support: Feedback (Ref:R2D4) (EN)");
    EXPECT_THAT(CreateEmailSupportFooterText(), HasSubstr("\nLevel: 1\nDevice: "));
    // A player without a club gets no club line, whereas without a player the line is there and
    // says n/a.
    EXPECT_THAT(CreateEmailSupportFooterText(), Not(HasSubstr("Food club")));

    MainController::Instance()->SetLocalPlayer(nullptr);
    // A language without a code gives n/a in the subject, while the footer still prints its name
    // as it was set.
    TextTable::SetLanguage("Elvish");
    EXPECT_THAT(CreateEmailSupportSubjectText("Feedback"), EndsWith(" (Ref:n/a) (n/a)"));
    EXPECT_THAT(CreateEmailSupportFooterText(), HasSubstr("\nName: n/a\nFood club: n/a\nLevel: n/a\n"));
    EXPECT_THAT(CreateEmailSupportFooterText(), EndsWith("\nLanguage: Elvish"));

    // Out of the world the club is what the analytics last stored; its name is not a fact the game data keep.
    EXPECT_FALSE(GetGuildId());
    Prefs::SetValue("DimensionFoodClubId", "club-7");
    EXPECT_EQ(GetGuildId(), "club-7");
    EXPECT_FALSE(GetGuildName());
}

TEST_F(SettingControls, LinksWithoutAnAddressDoNothing) {
    Build(R"(<object name="Link" from="UI/Kit/Button"><GotoURLButton/><GoToLocalizedURLButton/></object>
             <object name="OtherApp" from="UI/Kit/Button"><GotoAppButton/></object>)");
    // Without an app to open, this button is hidden. The link stays visible and can be tapped, but
    // opens nothing.
    EXPECT_FALSE(IsShown("OtherApp"));
    Tap("Link");
    EXPECT_THAT(Browser::OpenedAddresses(), IsEmpty());
}

TEST_F(SettingControls, TheRatingPromptReportsOneAnswerAndCloses) {
    std::vector<bool> answers;
    for (const char* button : {"Yes", "No", "Never"}) {
        const Ref<RateOurAppMenu> menu = ui.CreateMenu<RateOurAppMenu>("UI/Menu/RateAppLastTriggerMenu");
        // The list outlives the three menus and collects their answers.
        menu->ButtonClickedEvent.Subscribe(this, [&](RateOurAppMenu*, bool positive) { answers.push_back(positive); });
        menu->Show(SpeechAnimationTrigger::Happy);
        EXPECT_TRUE(IsShown("Presenter"));
        Tap(button);
        EXPECT_FALSE(menu);
    }
    // Three buttons but two answers: Never closes the menu without reporting one.
    EXPECT_THAT(answers, ElementsAre(true, false));
}

}  // namespace
