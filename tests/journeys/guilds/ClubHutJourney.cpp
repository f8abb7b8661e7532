#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/LocalBackend.h"
#include "backend/store/Clubs.h"
#include "backend/store/Store.h"
#include "engine/render/Camera.h"
#include "engine/render/Sign.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Lettering.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/foundation/shell/MainController.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/GuildSettingsDescription.h"
#include "game/guilds/buildings/GuildArchBuilding.h"
#include "game/guilds/menus/GuildMembers.h"
#include "game/guilds/menus/GuildMenu.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/ui/widgets/UIFollow.h"
#include "game/world/buildings/Building.h"
#include "tests/support/InEachLanguage.h"
#include "tests/support/Journey.h"
#include "tests/support/TownRoads.h"
#include "tools/drive/SeasonedPlayer.h"

namespace {

constexpr int kHut = 250303;
constexpr int kArch = 250304;

class ClubHutJourney : public Journey {
protected:
    using Journey::Journey;

    static Building* Find(int kind) { return TownRoads::FindBuilding(kind); }
    void TapBuilding(int kind) { TownRoads::TapBuilding(game, kind); }

    /// What the club board on the arch says, and whether it stands in the town with the club's emblem; nothing when the
    /// arch has no place for a board.
    static std::optional<std::pair<std::string, bool>> ArchBoard() {
        const Building* arch = Find(kArch);
        const FoodClubBuildingLogoPanel* board =
            arch ? arch->Object()->GetInChildren<FoodClubBuildingLogoPanel>(Inactive::Include) : nullptr;
        const Lettering* name = board ? board->Object()->GetInChildren<Lettering>(Inactive::Include) : nullptr;
        if (!name) {
            return std::nullopt;
        }
        bool emblem = false;
        for (const Sign* sign : board->Object()->GetAllInChildren<Sign>()) {
            emblem = emblem || sign->Object()->IsActiveInScene();
        }
        return std::pair(name->Words(), emblem && name->Object()->IsActiveInScene());
    }
};

}  // namespace

class ClubHutLotJourney : public InEachLanguage<ClubHutJourney> {};

/// Before its level, the hut's lot says which level opens it, and that the hut is then built there.
TEST_P(ClubHutLotJourney, TheLotSaysWhenTheHutMayBeBuiltAndThatItIsThenBuiltThere) {
    EnterWorld({.level = 5});
    TapBuilding(kHut);
    game.WaitFor("BuildableLockedMenu", 3);
    WaitUntilAtRest();
    EXPECT_EQ(game.TextOf("BuildableLockedMenu/Level"), Said("Unlocks at level 8", "Se desbloquea en el nivel 8"));
    EXPECT_EQ(game.TextOf("BuildableLockedMenu/NextStep"),
              Said("Then tap it again to start building it.", "Entonces tócalo otra vez para empezar a construirlo."));
    ExpectWholeAtEverySize("the hut's lot");
}

/// Once its level is reached the lot still waits under its hammer, and a tap on it offers its works and their price.
TEST_P(ClubHutLotJourney, AtItsLevelTheLotStillWaitsAndItsTapOffersTheWorks) {
    EnterWorld({.level = 8, .coins = 3000});
    game.Wait(1);
    EXPECT_EQ(Find(kHut)->Content()->Name(), "Buildings/Guilds/FoodClubHutLot");
    TapBuilding(kHut);
    game.WaitFor("BuildableRepairMenu/Build", 3);
    WaitUntilAtRest();
    ExpectWholeAtEverySize("the hut's lot at its level");
}

PLAY_IN_EACH_LANGUAGE(ClubHutLotJourney);

TEST_F(ClubHutJourney, TheBuiltHutPutsUpItsArchWhichLeadsToTheClubs) {
    EnterWorld({.level = 8, .coins = 3000});
    game.Wait(1);
    ASSERT_NE(Find(kHut), nullptr);
    EXPECT_EQ(Find(kArch), nullptr) << "the arch waits for the hut";
    EXPECT_FALSE(Player().HasBuiltTheFoodClub());
    EXPECT_FALSE(game.Shows("ChatButton")) << "no chat before the hut";
    TapBuilding(kHut);
    game.Tap("BuildableRepairMenu/Build");
    game.WaitFor("BuildableBuildingIndicator");
    game.Skip(900);
    game.WaitUntilGone("BuildableBuildingIndicator");
    TapBuilding(kHut);
    for (int frame = 0; !Find(kHut)->IsBuildingCompleted() && frame < 200; ++frame) {
        Find(kHut)->Object()->Send("OnClick");
        game.Step();
    }
    game.Wait(1);
    EXPECT_TRUE(Player().HasBuiltTheFoodClub());
    EXPECT_TRUE(game.Shows("ChatButton"));
    ASSERT_NE(Find(kArch), nullptr) << "the opened hut puts up its arch";
    EXPECT_EQ(ArchBoard(), std::pair(std::string(), false)) << "a cook without a club has no board";
    EXPECT_THAT(game.Wire("GetPlayerGuildInfo"), testing::Not(testing::IsEmpty()));

    TapBuilding(kArch);
    game.WaitFor("GuildMenu/MyGuild/NoGuild");
    EXPECT_TRUE(game.Shows("Found a club"));
    WaitUntilAtRest();
    KeepShot("club-without-a-club");
    ExpectWholeAtEverySize("a cook without a club", [&](const std::string& size) {
        const Rect window = game.Object("GuildMenu").Get<Widget>()->WorldRect();
        const Rect join = game.Object("GuildMenu/MyGuild/NoGuild/Join").Get<Widget>()->WorldRect();
        EXPECT_GT(join.y - window.y, 0.04f * window.height)
            << "\"Find a club\" keeps off the window's edge at " << size;
    });

    RestartIntoWorld();
    game.Wait(1);
    EXPECT_NE(Find(kArch), nullptr) << "the arch stands again after a restart";
}

TEST_F(ClubHutJourney, AMembersArchCarriesHisClubsEmblemAndName) {
    StartAsSeasonedPlayer(game);
    game.Wait(1);
    const GuildManager* guilds = GuildManager::Instance();
    ASSERT_TRUE(guilds->HasGotPlayerGuildInfo() && guilds->IsPlayerInGuild());
    EXPECT_EQ(ArchBoard(), std::pair(guilds->PlayerGuild()->name, true));
}

namespace {

/// How large a long name's letters stand at least, beside a short one's. Three lines of a long name on the board of a
/// short one stand at half.
constexpr float kLeastShareOfAShortName = 0.65f;

/// How the club's name stands on the arch's board, as the town's camera shows it.
struct NameOnTheBoard {
    int lineCount = 0;
    bool isCut = false;
    /// The letters' size on the screen, in pixels.
    float letterPixels = 0;
    /// How much wider than its own the board's plank is.
    float widening = 0;
};

NameOnTheBoard ShownName() {
    const Building* arch = TownRoads::FindBuilding(kArch);
    const Lettering* name = arch ? arch->Object()->GetInChildren<Lettering>() : nullptr;
    if (!name) {
        return {};
    }
    const Lettering::Fit fit = name->Fitted();
    const SceneObject& object = *name->Object();
    const Vec3 middle = object.Position();
    const Vec3 top = middle + Vec3(0, fit.letterSize * object.WorldScale().y, 0);
    const Camera& camera = *Camera::Main();
    const Vec3 from = camera.WorldToScreen(middle);
    const Vec3 to = camera.WorldToScreen(top);
    return {.lineCount = fit.lineCount,
            .isCut = fit.isCut,
            .letterPixels = glm::length(Vec2(to.x - from.x, to.y - from.y)),
            .widening = name->Size().x / name->OwnSize().x};
}

/// Where the club's name stands on the interface, as the town's camera shows it: the rectangle round its lines.
Rect NameOnTheInterface() {
    const Building* arch = TownRoads::FindBuilding(kArch);
    const Lettering* name = arch ? arch->Object()->GetInChildren<Lettering>() : nullptr;
    if (!name) {
        return {};
    }
    const Rect screen = InterfaceRoot::ScreenRect();
    std::optional<Rect> taken;
    for (const Vec3& corner : name->WordsCorners()) {
        const Vec2 at = screen.Min() + screen.Size() * Vec2(Camera::Main()->WorldToViewport(corner));
        const Rect point{at.x, at.y, 0, 0};
        taken = taken ? taken->Union(point) : point;
    }
    return *taken;
}

/// What the badge's widgets paint while it is drawn, in interface units; nothing while it hides.
std::vector<Rect> PaintedBy(const SceneObject& badge) {
    std::vector<Rect> painted;
    for (const Widget* widget : badge.GetAllInChildren<Widget>()) {
        const bool paints =
            dynamic_cast<const Sprite*>(widget) && !static_cast<const Sprite*>(widget)->SpriteName().empty();
        if (paints && widget->IsEnabled()) {
            painted.push_back(widget->WorldRect());
        }
    }
    return painted;
}

}  // namespace

/// A club's name is read from the town's view however long it is: the longest that its founder may type, and one as
/// long as clubs' names go by default, stand whole in two lines at most, in letters not much smaller than a short
/// name's, on a board that widens for them. A short name keeps the board as it is.
TEST_F(ClubHutJourney, TheLongestClubNameReadsOnTheArchAtEverySize) {
    StartAsSeasonedPlayer(game);
    game.Wait(1);
    const std::string clubId = GuildManager::Instance()->PlayerGuild()->guildId;
    std::map<std::string, float> harvestTable;
    AtEverySize([&](const std::string& size) {
        const NameOnTheBoard shown = ShownName();
        EXPECT_EQ(shown.lineCount, 2) << size;
        EXPECT_FLOAT_EQ(shown.widening, 1) << "a short name keeps the board as it is, at " << size;
        harvestTable[size] = shown.letterPixels;
    });
    const int longest = GuildManager::guildSettingsDescription().maxGuildNameSize;
    // The longest that a founder may type, in words that a player would give; and as long as clubs' names go by
    // default, as a new balance may allow and as the server takes.
    const std::string names[] = {
        std::string("The Sunday Pancake Squad Crew").substr(0, longest),
        "The Friendly Neighbourhood Pancake and Waffle Club",
    };
    for (const std::string& longName : names) {
        GetBackend().server.WithStore(
            [&](Backend::Store& store) { ASSERT_TRUE(Backend::Clubs::Rename(store, clubId, longName)); });
        RestartIntoWorld();
        game.Wait(1);
        ASSERT_EQ(ArchBoard(), std::pair(longName, true));
        // A badge over the town whose spot is on the name, as a neighbour's portrait when he stops in front of it.
        SceneObject* badge = IngameBadgeIconManager::CreateIngameBadgeIcon(
            Template("UI/Kit/WorldBadge"), Find(kArch)->Object()->GetInChildren<Lettering>()->Object(),
            UIFollow::NO_ANCHOR);
        ASSERT_NE(badge, nullptr);
        AtEverySize([&](const std::string& size) {
            const NameOnTheBoard shown = ShownName();
            EXPECT_LE(shown.lineCount, 2) << longName << " at " << size;
            EXPECT_FALSE(shown.isCut) << longName << " at " << size;
            EXPECT_GE(shown.letterPixels, kLeastShareOfAShortName * harvestTable[size]) << longName << " at " << size;
            const Rect name = NameOnTheInterface();
            EXPECT_GT(name.height, shown.lineCount * shown.letterPixels / InterfaceRoot::PixelsPerUnit()) << size;
            const std::vector<Rect> painted = PaintedBy(*badge);
            EXPECT_FALSE(painted.empty()) << "the badge steps aside, in sight, at " << size;
            for (const Rect& piece : painted) {
                EXPECT_FALSE(piece.Overlaps(name)) << "the badge lies on " << longName << " at " << size;
            }
            KeepShot(fmt::format("club-arch-{}-{}", longName.size(), size));
        });
        Destroy(badge);
        // The club's own card names it whole too, in two lines where one would not do.
        TapBuilding(kArch);
        game.WaitFor("MyGuild/Current/Detail/Card/Lines/Name");
        AtEverySize([&](const std::string& size) {
            const Label& name = *game.Object("MyGuild/Current/Detail/Card/Lines/Name").Get<Label>();
            EXPECT_FALSE(name.Layout().isCut) << name.VisibleText() << " at " << size;
            KeepShot(fmt::format("club-card-{}-{}", longName.size(), size));
        });
        game.PressKey(Key::Escape);
    }
}

namespace {

/// The members of his club on the screen, each with what his portrait shows and what the cache drew of him.
struct ShownMember {
    std::string name;
    const Texture* shown = nullptr;
    const Texture* drawn = nullptr;
};

/// Inside the list's window, where a badge draws its portrait.
bool IsInView(const UserBadge& badge) {
    const Widget* picture = badge.Object()->Get<Widget>();
    if (!picture) {
        return false;
    }
    for (const SceneObject* object = badge.Object(); object; object = object->Parent()) {
        const Panel* panel = object->Get<Panel>();
        if (panel && panel->Clips() && !panel->WorldViewRect().Overlaps(picture->WorldRect())) {
            return false;
        }
    }
    return true;
}

std::vector<ShownMember> ShownMembers() {
    std::vector<ShownMember> members;
    const PlayerInfoCache& cache = *UserManager::Instance()->GetPlayerInfoCache();
    for (const GuildMemberEntry* entry : Menus::guildMenu->Object()->GetAllInChildren<GuildMemberEntry>()) {
        const FriendNode* member = entry->Member();
        const UserBadge* badge = entry->Object()->GetInChildren<UserBadge>();
        if (!member || !badge || member->userId == MainController::GetLocalPlayer()->userId || !IsInView(*badge)) {
            continue;
        }
        const PlayerInfoCacheElement* cached = cache.GetPlayerInfoCacheElement(member->userId.value_or(""));
        members.push_back({FriendNodeExtensions::GetFullName(*member), badge->GetTexture(),
                           cached ? cached->avatarImage.Get() : nullptr});
    }
    return members;
}

}  // namespace

TEST_F(ClubHutJourney, TheClubsMembersShowTheirPortraitsAgainAfterARestart) {
    StartAsSeasonedPlayer(game);
    const auto lookAtThoseInView = [this](const std::string& when) {
        const auto allDrawn = [] {
            const std::vector<ShownMember> members = ShownMembers();
            return !members.empty() && std::ranges::all_of(members, [](const ShownMember& member) {
                return member.drawn && member.shown == member.drawn;
            });
        };
        // One portrait is drawn a frame.
        for (int frame = 0; frame < 300 && !allDrawn(); ++frame) {
            game.Step();
        }
        KeepShot("club-members-" + when);
        const std::vector<ShownMember> members = ShownMembers();
        EXPECT_FALSE(members.empty()) << when;
        for (const ShownMember& member : members) {
            EXPECT_TRUE(member.drawn) << member.name << " " << when;
            EXPECT_EQ(member.shown, member.drawn) << member.name << " " << when;
        }
        return members;
    };
    const auto lookAtTheMembers = [&](const std::string& when) {
        TapBuilding(kArch);
        game.WaitFor("GuildMenu/MyGuild");
        const std::vector<ShownMember> first = lookAtThoseInView(when);
        if (first.size() > 1) {
            for (int drag = 0; drag < 3; ++drag) {
                game.Drag("Members/View", "Food Clubs");
            }
            WaitUntilAtRest();
            lookAtThoseInView(when + "-scrolled");
        }
        game.PressKey(Key::Escape);
        WaitUntilAtRest();
    };
    lookAtTheMembers("first");
    RestartIntoWorld();
    lookAtTheMembers("after-a-restart");
}
