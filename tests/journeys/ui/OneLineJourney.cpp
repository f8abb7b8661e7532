#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Label.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/ui/menus/Menus.h"
#include "tests/support/InEachLanguage.h"
#include "tests/support/Journey.h"

namespace {

/// The words of a button or a card that a newcomer reads at once: on the line they are meant for.
class OneLineJourney : public InEachLanguage<Journey> {
protected:
    /// The letters of the text's last line, without its spaces.
    static std::u32string LastLine(const Label& label) {
        const TextLayout& layout = label.Layout();
        std::u32string letters;
        if (layout.glyphs.empty()) {
            return letters;
        }
        const float lastBaseline = layout.glyphs.back().pen.y;
        for (const PlacedGlyph& glyph : layout.glyphs) {
            if (glyph.pen.y == lastBaseline && glyph.letter != ' ') {
                letters.push_back(glyph.letter);
            }
        }
        return letters;
    }
};

TEST_P(OneLineJourney, EachWayToInviteFriendsReadsOnOneLineOfItsButton) {
    EnterWorld({.level = 5});
    game.Tap("FriendsButton");
    game.Tap("FriendVisitMenu/Bar/List/View/Grid/000");
    game.WaitFor("InviteFriendsMenu/Ways/Network", 3);
    WaitUntilAtRest();
    AtEverySize([&](const std::string& size) {
        for (const char* way : {"Network", "Mail", "Message"}) {
            const Label& label = *game.Object(std::string("InviteFriendsMenu/Ways/") + way + "/Label").Get<Label>();
            EXPECT_EQ(label.Layout().lineCount, 1) << label.VisibleText() << " at " << size;
        }
    });
    ExpectWholeAtEverySize("the ways to invite friends");
}

/// A card that a level opens, of a dish or of a box of the supply shed, says so, and the level's number never stands
/// alone on its last line.
TEST_P(OneLineJourney, ALockedCardsLevelKeepsItsNumberWithItsWords) {
    EnterWorld({.level = 1});
    const std::vector<std::pair<std::string, std::string>> cards = {{"UI/FoodBuilding/LockedProductEntry", "Reason"},
                                                                    {"UI/SupplyShed/LockedOrderEntry", "Level"}};
    for (const auto& [look, line] : cards) {
        for (const int level : {4, 14}) {
            SceneObject* card = Instantiate(Template(look), Menus::IngameUIPanel());
            Utils::LocalizationUtils::SetTempReplacementText("level", level);
            Label& reason = *card->FindChild(line)->Get<Label>();
            reason.SetText(Utils::LocalizationUtils::Get("LockedUntilLevel"));
            game.Step();
            const std::u32string last = LastLine(reason);
            EXPECT_FALSE(std::ranges::all_of(last, [](char32_t letter) { return letter >= '0' && letter <= '9'; }))
                << look << ": " << reason.VisibleText() << " on " << reason.Layout().lineCount << " lines";
            Destroy(card);
        }
    }
}

PLAY_IN_EACH_LANGUAGE(OneLineJourney);

}  // namespace
