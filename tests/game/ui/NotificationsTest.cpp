/*
 * Checks what appears over the game for a while: banners that slide in one after another, tooltips
 * opened by a tap, and badges that follow an object in the world. The tests send taps or queue
 * notifications, run the frames for a stretch of seconds and look at what is shown by then, so the
 * lengths passed to Run are part of what is tested. Two small components defined here make banners
 * findable by name and count taps.
 */
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Pointers.h"
#include "game/foundation/components/OnClickProxy.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/ui/notifications/SlidingNotification.h"
#include "game/ui/tooltips/RewardToolTips.h"
#include "tests/support/MenuFixture.h"

namespace {

using NotificationsTest = MenuFixture;

struct NamedBanner : SlidingNotification {
    // Names the banner after its reward's count, so a reward of 1 is found as "Banner1". The data
    // must be a LootReward.
    void SetNotificationData(Managed* data) override {
        Object()->SetName("Banner" + std::to_string(As<LootReward>(data)->GetCount()));
    }
};

struct TapCounter : Component {
    void DeclareFields(Fields& fields) override {
        fields.Operation("OnClick", &TapCounter::OnClick);
        fields.Operation("OnClickThrough", &TapCounter::OnClickThrough);
    }
    void OnClick() { ++taps; }
    // Reports the first tap as processed and later ones as not, which lets the later ones go
    // through to what lies behind.
    void OnClickThrough(OnClickResult* result) { result->processed = ++taps == 1; }

    int taps = 0;
};

TEST_F(NotificationsTest, BannersTakeTurnsAndOneThatCannotShowIsDropped) {
    // Registered once, so that running the test again in the same process does not register the
    // name twice.
    if (!ComponentRegistry::Find("NamedBanner")) {
        RegisterComponent<NamedBanner>("NamedBanner");
    }
    Templates::Define("Test/Banner", "<object from='UI/Kit/Banner'><NamedBanner/></object>");
    SlidingNotificationManager& banners = *SlidingNotificationManager::Instance();
    const auto first = Make<LootCoinReward>(1);

    SceneObject* container = Scenes::Find("Banners");
    // A banner added while the container is off is dropped rather than kept for later, so the
    // turns begin with Banner1.
    container->SetActive(false);
    banners.AddNotification("Test/Banner", Make<LootCoinReward>(9));
    container->SetActive(true);
    banners.AddNotification("Test/Banner", first);
    // The unknown template costs one logged failure and takes no turn: Banner2 follows Banner1.
    banners.AddNotification("Test/Nonsense", first);
    banners.AddNotification("Test/Banner", Make<LootCoinReward>(2));

    Run(2);
    EXPECT_EQ(Scenes::Find("Banner1")->LocalPosition().y, -60);
    EXPECT_TRUE(banners.HasNotificationType("Test/Banner", first));
    // Data are compared by identity, so a new reward with the same count is not found.
    EXPECT_FALSE(banners.HasNotificationType("Test/Banner", Make<LootCoinReward>(1)));
    Run(1.2f);
    EXPECT_TRUE(IsShown("Banner2") && !IsShown("Banner1"));
    EXPECT_EQ(Log::TakeFailures().size(), 1U);
}

TEST_F(NotificationsTest, OnlyOneToolTipShowsAndItFadesOnRealTime) {
    Build(R"(<object name='Left' from='UI/Kit/Icon' at='-600 0'><TextToolTipHook toolTipText='One'/></object>
             <object name='Right' from='UI/Kit/Icon'><TextToolTipHook toolTipText='Two'/></object>
             <object name='Mute' from='UI/Kit/Icon' at='200 0'><TextToolTipHook/></object>)");
    // Game time stands still from here on, so a tooltip that fades does so on real time.
    Frame::SetTimeScale(0);
    Tap("Built/Left");
    // The icon lies far to the left, and the tooltip's body is held with its position 140 units
    // inside the screen's edge.
    EXPECT_NEAR(Scenes::Find("TextToolTip/Body")->Position().x - 140, InterfaceRoot::ScreenRect().x, 0.1f);
    Tap("Built/Right");
    EXPECT_EQ(FindAllInScene<ToolTipBase>().size(), 1U);
    // The second tooltip is still there after 3.3 seconds and gone after 3.6.
    Run(3.3f);
    EXPECT_EQ(TextOf("TextToolTip"), "Two");
    Run(0.3f);
    EXPECT_FALSE(ToolTipHook::CurrentTooltip());

    Tap("Built/Right");
    // In tutorial mode it outlasts the usual time. A tap on an icon without a text still closes
    // it.
    ToolTipHook::CurrentTooltip()->SetTutorialMode(true);
    Run(4);
    EXPECT_TRUE(IsShown("TextToolTip"));
    Tap("Mute");
    EXPECT_FALSE(IsShown("TextToolTip"));
}

TEST_F(NotificationsTest, SmallChancesShowMoreDecimals) {
    SceneObject& prize = Build("<Widget/><PrizeTentRewardToolTipHook/>");
    // 0.31 percent keeps two decimals, 1.2 keeps one, and 25.4 is shown as 25.
    for (const auto& [chance, text] : {std::pair(0.0031f, "0.31"), {0.012f, "1.2"}, {0.254f, "25"}}) {
        PrizeTentRewardToolTipHook::SetLootReward(&prize, Make<LootCoinReward>(5), false, chance)->OnClick();
        EXPECT_EQ(TextOf("PrizeTentRewardToolTip"), std::string("5 Coins\nChance: ") + text + "%");
    }
}

TEST_F(NotificationsTest, AMagnifiedIconDoesNotGrowWithEveryTap) {
    SceneObject& entry = Build("<MagnifiedRewardToolTipHook/><object name='Icon' from='UI/Kit/Icon'/>");
    SceneObject* icon = entry.FindChild("Icon");
    MagnifiedRewardToolTipHook::SetLootReward(&entry, icon, Make<LootCoinReward>(5), true);
    Tap(&entry);
    Tap(&entry);
    // Magnifying the already magnified icon would give 1.4 * 1.4 = 1.96. It returns to 1 when the
    // tooltip's time is over.
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 1.4f);
    Run(3.6f);
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 1);
}

TEST_F(NotificationsTest, ABadgeFollowsItsTargetAndPassesTapsOn) {
    auto* badges = SceneObject::Create("Ground")->Add<IngameBadgeIconManager>();
    auto* ground = badges->Object()->Add<TapCounter>();
    // The ground receives the taps that nothing in front of it processes.
    Pointers::SetFallThrough(ground->Object());
    SceneObject::Create("Camera")->Add<Camera>()->SetOrthographic(true);
    auto* oven = SceneObject::Create("Oven")->Add<TapCounter>();
    SceneObject::Create("Chimney", oven->Object())->SetLocalPosition({0, 1, 10});

    const Ref badge = IngameBadgeIconManager::CreateIngameBadgeIcon("UI/Kit/WorldBadge", oven->Object(), "Chimney");
    EXPECT_NEAR(badge->Position().y, 72, 0.1f);
    // The badge hands the tap to the oven, which processes the first and declines the second, so
    // just the second reaches the ground.
    Tap(badge);
    EXPECT_EQ(ground->taps, 0);
    Tap(badge);
    EXPECT_EQ(ground->taps, 1);

    // The chimney is one unit above the oven, so the badge's target lies at 7.5 and then at 6. Out
    // of view the badge's collider is off and takes no taps.
    for (const auto& [height, isInView] : {std::pair(6.5f, false), {5.0f, true}}) {
        oven->Object()->SetPosition({0, height, 0});
        Run();
        EXPECT_EQ(badge->Get<BoxCollider>()->IsEnabled(), isInView) << height;
    }
    badges->SetVisible(false);
    EXPECT_FALSE(badge->IsActiveSelf());
    badges->SetVisible(true);
    // The badge outlives its target by a frame at most.
    DestroyNow(oven->Object());
    Run();
    EXPECT_FALSE(badge);
}

}  // namespace
