// The tallest menus, each opened in the windows that players use most: a menu, its cross and its texts lie inside.

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "game/events/community/CommunityEventManager.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/ui/menus/MenuBase.h"
#include "tests/support/MenuFixture.h"

namespace {

/// A rounding's worth of interface units.
constexpr float kTolerance = 1;
/// Long enough for a menu to have popped up.
constexpr float kSettleSeconds = 0.6f;
/// A Monday noon, inside the weekly community event, for a player of a level that takes part.
const DateTime kDuringTheEvent(2025, 6, 9, 12, 0);
constexpr int kLevelTwelve = 12008;

constexpr const char* kTallMenus[] = {
    "UI/Resident/MarketMenu",           "UI/Resident/GuildEventBoardMenu", "UI/Menu/GuildEventResultLeaderboardMenu",
    "UI/Menu/CommunityEventActiveMenu", "UI/Bingo/BingoEventMenu",         "UI/Resident/ChefChallengeMenu",
    "UI/Resident/FoodBuildingMenu",     "UI/Resident/FoodTruckMenu",
};

/// Hears the questions for the town's scores, and answers none: the board shows that it waits.
class SilentService : public CommunityEventServiceInterface {
public:
    void GetCommunityEventScores(int /*eventId*/, std::int64_t /*startTime*/, ScoresCallback /*onScores*/) override {}
};

struct WindowSize {
    int width;
    int height;
};

constexpr WindowSize kWindows[] = {{1280, 720}, {1024, 768}, {2560, 1080}};

bool Inside(const Rect& rect, const Rect& screen) {
    return rect.x >= screen.x - kTolerance && rect.y >= screen.y - kTolerance &&
           rect.Max().x <= screen.Max().x + kTolerance && rect.Max().y <= screen.Max().y + kTolerance;
}

class TallMenusTest : public MenuFixture {
protected:
    /// The community event's board closes itself when no event runs.
    TallMenusTest() {
        Clock::Freeze(kDuringTheEvent);
        DateTimeManager::Instance()->Invalidate();
        player.SetLevel(GameData::Find<LevelDescription>(kLevelTwelve));
        SceneObject::Create("Community")->Add<CommunityEventManager>()->SetService(Make<SilentService>());
        Run();
    }
    ~TallMenusTest() override { Clock::Reset(); }

    /// A resident menu is shown; any other is made.
    SceneObject* Open(const std::string& path) {
        const std::string name = path.substr(path.rfind('/') + 1);
        if (SceneObject* resident = Scenes::Find(name)) {
            resident->Get<MenuBase>()->Activate();
            return resident;
        }
        MenuBase* menu = ui.CreateMenu(path);
        return menu ? menu->Object() : nullptr;
    }

    /// The paths of the menu's window, cross and texts that reach past the screen's edges, but for what scrolls.
    static std::vector<std::string> CutByTheEdges(const SceneObject& menu) {
        const Rect screen = InterfaceRoot::ScreenRect();
        std::vector<std::string> cut;
        const auto check = [&](const SceneObject& object, const Rect& rect) {
            if (!Inside(rect, screen)) {
                cut.push_back(fmt::format("{} reaches from {}, {} to {}, {}", object.Path(), rect.x, rect.y,
                                          rect.Max().x, rect.Max().y));
            }
        };
        check(menu, menu.Get<Widget>()->WorldRect());
        if (const SceneObject* cross = menu.FindChild("Close"); cross && cross->IsActiveInScene()) {
            check(*cross, cross->Get<Widget>()->WorldRect());
        }
        for (const Label* label : menu.GetAllInChildren<Label>()) {
            const SceneObject& object = *label->Object();
            if (!label->VisibleText().empty() && !object.GetInParents<ScrollView>()) {
                check(object, TransformRect(object.WorldMatrix(), label->PrintedRect()));
            }
        }
        return cut;
    }
};

TEST_F(TallMenusTest, EachLiesWhollyInsideTheWindowWithItsCrossAndTexts) {
    for (const char* path : kTallMenus) {
        for (const auto [width, height] : kWindows) {
            Screen::SetSize(width, height);
            const Ref<SceneObject> menu = Open(path);
            ASSERT_TRUE(menu) << path;
            Run(kSettleSeconds);
            ASSERT_TRUE(menu && menu->IsActiveInScene()) << path << " closed itself";
            EXPECT_THAT(CutByTheEdges(*menu), testing::IsEmpty()) << path << " at " << width << "x" << height;
            menu->Get<MenuBase>()->Deactivate();
            Run();
        }
    }
}

}  // namespace
