/*
 * Checks when a UserBadge draws its player's portrait while it sits in a scrolling list. The
 * fixture fills the list with badges, gives each one a random player and runs a single frame, so a
 * test starts with the first portrait drawn and the others still to come. From there the tests
 * scroll, change a player's look or set another picture, run some frames and compare texture
 * pointers. A change to a player reaches its badge through another call to SetFriendNode.
 */
#include <gmock/gmock.h>

#include "engine/render/Texture.h"
#include "engine/templates/Template.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollView.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/debug/fakes/FakeFriendGenerator.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/JsonNode.h"
#include "game/social/portraits/UserBadge.h"
#include "tests/support/MenuFixture.h"

namespace {

// At 110 units a row, twelve badges make 1320 units of content in a window of 330, so the last
// badges start well out of view.
constexpr int BADGES = 12;
/// Enough for each badge in view to draw its portrait.
constexpr float kFewFrames = 0.1f;

/// A list that shows three badges of twelve players at a time.
class UserBadges : public MenuFixture {
protected:
    // The closing Run() draws one frame, which is enough for the first badge's portrait only. The
    // tests below count their frames from that state.
    UserBadges() {
        SceneObject& list = Build(R"(<object from="UI/Kit/List" size="200 330" cell="110 110" perLine="1"/>)");
        view = list.GetInChildren<ScrollView>();
        players = FakeFriendGenerator::GetRandomFriends(BADGES);
        for (int i = 0; i < BADGES; ++i) {
            SceneObject* badge =
                Instantiate(Template("UI/Social/UserBadge"), list.GetInChildren<LayoutGrid>()->Object());
            badges.emplace_back(badge->GetInChildren<UserBadge>());
            // Read before SetFriendNode, while the badge still shows the picture it was
            // instantiated with. HasPortrait compares against this one texture for each badge, so
            // it relies on them all starting with the same one.
            defaultPicture = badges.back()->GetTexture();
            badges.back()->SetFriendNode(players.at(i));
        }
        Run();
    }

    // True for whatever texture differs from the starting one, so a character's badge or a profile
    // picture counts as well as a drawn portrait.
    bool HasPortrait(int badge) const { return badges.at(badge)->GetTexture() != defaultPicture; }

    ScrollView* view = nullptr;
    std::vector<Ptr<FriendNode>> players;
    std::vector<Ref<UserBadge>> badges;
    Texture* defaultPicture = nullptr;
};

}  // namespace

TEST_F(UserBadges, APortraitIsDrawnOnceItsBadgeComesIntoViewAndKeptForTheSameLook) {
    EXPECT_TRUE(HasPortrait(0));
    EXPECT_FALSE(HasPortrait(BADGES - 1)) << "out of view, nothing is drawn yet";

    // Moving by the whole content height overshoots the end, and KeepWithinBounds then brings the
    // list back until its last rows fill the window.
    view->MoveBy(Vec2(0, view->ContentBounds().height));
    view->KeepWithinBounds(true);
    Run(kFewFrames);
    EXPECT_TRUE(HasPortrait(BADGES - 1));

    // Another player who looks just like the first.
    players.back()->gameActor = players.front()->gameActor;
    // Assigning gameActor alone does not tell the badge; setting the node again makes it look up
    // the portrait for the new look.
    badges.back()->SetFriendNode(players.back());
    Run();
    EXPECT_EQ(badges.back()->GetTexture(), badges.front()->GetTexture()) << "the same look is drawn once";
}

TEST_F(UserBadges, TheBadgesInViewDrawOnePortraitAFrame) {
    EXPECT_TRUE(HasPortrait(0));
    EXPECT_FALSE(HasPortrait(1) || HasPortrait(2)) << "the first frame drew one";
    Run();
    EXPECT_TRUE(HasPortrait(1));
    EXPECT_FALSE(HasPortrait(2));
    Run();
    EXPECT_TRUE(HasPortrait(2));
}

// Going back to an earlier look must give the very same texture, so portraits have to be kept by
// look and not only for the badge that shows them now.
TEST_F(UserBadges, APlayerWhoseLookChangesIsDrawnAnewAndHisOldLookIsKept) {
    Run(kFewFrames);
    Texture* const first = badges.front()->GetTexture();
    const Ptr<GameActorItemNode> look = players.front()->gameActor;

    // The copy goes through JSON so that the change of bodySize leaves the first look untouched.
    // Changing it in place would leave no old look to return to.
    const Ptr<GameActorItemNode> other =
        Utils::JsonNode::Create<GameActorItemNode>(Utils::JsonNode::SerializeNode(*look));
    other->bodySize = look->bodySize + 1;
    players.front()->gameActor = other;
    badges.front()->SetFriendNode(players.front());
    Run();
    EXPECT_NE(badges.front()->GetTexture(), first);
    EXPECT_TRUE(HasPortrait(0));

    players.front()->gameActor = look;
    badges.front()->SetFriendNode(players.front());
    Run();
    EXPECT_EQ(badges.front()->GetTexture(), first) << "his old look is still drawn";
}

TEST_F(UserBadges, APictureSetWhileAPortraitWaitsIsNotDrawnOver) {
    // The last two badges, out of view, still wait to draw their players' portraits.
    ASSERT_FALSE(HasPortrait(BADGES - 1) || HasPortrait(BADGES - 2));
    // Both pictures are set while the portraits are still pending. Scrolling the badges into view
    // afterwards is the moment at which a request that was not dropped would draw over them.
    ASSERT_TRUE(badges.back()->TrySetNpcBadge("3101"));
    const auto user = Make<GameUser>();
    user->profileImage = Texture::Load("Neighbours/Otto");
    badges.at(BADGES - 2)->SetGameUser(user.Get());
    Texture* const neighbour = badges.back()->GetTexture();

    view->MoveBy(Vec2(0, view->ContentBounds().height));
    view->KeepWithinBounds(true);
    Run(kFewFrames);
    EXPECT_EQ(badges.back()->GetTexture(), neighbour) << "a character's badge";
    EXPECT_EQ(badges.at(BADGES - 2)->GetTexture(), user->profileImage.Get()) << "a profile picture";
}

TEST_F(UserBadges, APortraitStillToBeDrawnLeavesItsFrameEmptyAndFadesIn) {
    // A reference to the live widget, so the later checks of its alpha see the fade as it
    // proceeds.
    const Picture& waiting = *badges.back()->Object()->Get<Picture>();
    ASSERT_FALSE(HasPortrait(BADGES - 1));
    EXPECT_EQ(waiting.Alpha(), 0) << "no grey figure while the portrait waits";
    EXPECT_GT(badges.front()->Object()->Get<Picture>()->Alpha(), 0) << "a portrait drawn as the list came up";

    view->MoveBy(Vec2(0, view->ContentBounds().height));
    view->KeepWithinBounds(true);
    Run(kFewFrames);
    ASSERT_TRUE(HasPortrait(BADGES - 1));
    EXPECT_GT(waiting.Alpha(), 0);
    // The fade has already begun during the few frames above, so a further full fade time takes it
    // past its end, where alpha must rest at exactly 1.
    Run(UserBadge::kPortraitFadeInSeconds);
    EXPECT_EQ(waiting.Alpha(), 1) << "faded in";
}

TEST_F(UserBadges, APortraitIsAwaitedWhereItCanBeSeenUntilItIsDrawn) {
    EXPECT_FALSE(badges.front()->IsAwaitingPortrait()) << "drawn as the list came up";
    EXPECT_TRUE(badges.at(1)->IsAwaitingPortrait()) << "in view, its frame still empty";
    EXPECT_FALSE(badges.back()->IsAwaitingPortrait()) << "out of view, nothing is drawn nor awaited";
    Run(kFewFrames);
    // Nothing is awaited now, for two reasons: the three badges in view have been drawn, and the
    // rest are out of view.
    for (int badge = 0; badge < BADGES; ++badge) {
        EXPECT_FALSE(badges.at(badge)->IsAwaitingPortrait()) << badge;
    }
}
