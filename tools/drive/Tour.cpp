#include "tools/drive/Tour.h"

#include "app/LocalBackend.h"
#include "app/Services.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextImage.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/Pointers.h"
#include "game/actors/GameActor.h"
#include "game/actors/GameActorManager.h"
#include "game/events/bingo/BingoEventItem.h"
#include "game/events/bingo/BingoEventPendingPrize.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/ChefChallengePendingPrize.h"
#include "game/events/community/CommunityEventDescriptions.h"
#include "game/events/community/CommunityEventItem.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/guilds/events/GuildEventPendingPrize.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/market/trading/menus/SaleEntries.h"
#include "game/production/functional/menus/FunctionalBuildingActivationMenu.h"
#include "game/promotions/calendar/AdventCalendarGift.h"
#include "game/server/login/UserManager.h"
#include "game/server/login/VisitFriendSource.h"
#include "game/ui/buttons/DoubleConfirmButton.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/TabbedPanelMenu.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/buildings/menus/BuildableRepairMenu.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"
#include "sdk/video/VideoSitePlayer.h"
#include "tools/drive/AtRest.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Landmarks.h"
#include "tools/drive/SeasonedPlayer.h"
#include "tools/drive/Target.h"
#include "tools/drive/Unfinished.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace {

constexpr int kNewcomerLevel = 5;
constexpr std::uint64_t kSeed = 1;
constexpr const char* kTown = "Town";
constexpr const char* kEditingEnds = "ExitEditing/ExitButton";
/// The turns and tilts of the camera from its own, in degrees, that look at a thing of the town from each side, and
/// then from higher up, over what stands around it.
constexpr std::pair<float, float> kViewsRound[] = {{0, 0},  {90, 0},  {180, 0},  {270, 0},
                                                   {0, 30}, {90, 30}, {180, 30}, {270, 30}};
/// How far up from its middle towards its top a collider is tapped, as a share of its half height.
constexpr float kNearTheTop = 0.8f;

// The contact sheet: a row a state, a column a size.
constexpr int kThumbWidth = 420;
constexpr int kThumbHeight = 315;
constexpr int kCaptionHeight = 44;
constexpr int kRowsASheet = 16;
const Color kPaper = Color::FromBytes(245, 239, 226);
const Color kInk = Color::FromBytes(60, 48, 40);

/// A way into the menus from a stop: what it opens, and whether it leads into a friend's town.
struct Way {
    std::string name;
    std::function<bool(Driver&)> open;
    bool isVisit = false;
};

/// A moment of the week, from Monday 10:00, and the ways to take there.
struct Stop {
    const char* name;
    double secondsFromMonday;
    std::vector<std::string> ways;
    /// Whether the player comes to it from a week in which he took part in the town's events, rather than from the
    /// stops before it.
    bool isAfterTheWeek = false;
};

/// Taps it, and waits until what the tap began has come to rest.
void TapAndRest(Driver& game, const Target& target) {
    game.Tap(target);
    WaitUntilAtRest(game);
}

/// Taps it if it is there to tap. Whether it was.
bool TapIfThere(Driver& game, const Target& target) {
    if (!game.CanTap(target)) {
        return false;
    }
    TapAndRest(game, target);
    return true;
}

/// Through a speech that stands on the screen, to its end.
void HearOut(Driver& game) {
    for (int speech = 0; speech < kMostStepsBack; ++speech) {
        if (!TapIfThere(game, kSpeechGoesOn)) {
            return;
        }
    }
}

/// Lays out the window anew after its size changed. A box on its way open is held where it is, so that every size
/// shows the same moment of its opening rather than a later one, or the box already open.
void LayOutAnew(Driver& game, bool isAtRest) {
    constexpr int kFramesToLayOut = 2;
    if (isAtRest) {
        game.Step(kFramesToLayOut);
    } else {
        game.StepWithoutTime(kFramesToLayOut);
    }
}

Building* FindBuilding(const std::function<bool(const BuildingItemDescription&)>& isIt) {
    for (Building* building : BuildingManager::Instance()->Buildings()) {
        if (isIt(*building->GetBuildingItemDescription())) {
            return building;
        }
    }
    return nullptr;
}

/// Whether a tap at the screen point reaches the object first, rather than the interface or something of the town that
/// stands in front of it.
bool IsNearestInTown(const SceneObject& object, Vec3 screenPoint) {
    const Camera* camera = Camera::Main();
    const Vec2 pixels(screenPoint.x, screenPoint.y);
    if (!camera || screenPoint.z <= 0 || !Rect::FromMinMax({}, Screen::Size()).Contains(pixels) ||
        Pointers::HitTest(pixels)) {
        return false;
    }
    const Ray ray = camera->RayThroughScreen(pixels);
    const std::optional<RayHit> hit = Physics::NearestHit(ray, kNoLimit, camera->CullingMask());
    return hit && hit->object && hit->object->IsInside(&object);
}

/// The badge over the thing that a tap can reach, which hands the tap on to it, as the gifts' bubble over the mailbox.
SceneObject* BadgeOver(const SceneObject& object) {
    for (const Pointers::Sighting& sighting : Pointers::Survey()) {
        const auto* proxy = sighting.object->GetInParents<IngameBadgeIconOnClickProxy>();
        if (sighting.isTappable && proxy && proxy->Target() && proxy->Target()->IsInside(&object)) {
            return sighting.object;
        }
    }
    return nullptr;
}

/// Where a tap may reach the thing: the middle of each of its colliders, and near its top, which shows over a lower
/// building in front.
std::vector<Vec3> PlacesToTap(const SceneObject& object) {
    std::vector<Vec3> places = {CenterInWorld(object)};
    for (const BoxCollider* collider : object.GetAllInChildren<BoxCollider>()) {
        const Bounds bounds = collider->WorldBounds();
        places.push_back(bounds.Center());
        places.push_back(bounds.Center() + Vec3(0, bounds.Extents().y * kNearTheTop, 0));
    }
    return places;
}

void LookAt(Driver& game, Vec3 place, std::optional<float> angle, std::optional<float> tilt) {
    GameGround::Instance()->GetMoveCamera()->CenterZoomRotate(place.x, place.z, {}, angle, tilt, 0);
    for (GameActor* actor : GameActorManager::Instance()->GameActors()) {
        actor->SetActive(false);
    }
    game.Wait(0.2);
}

/// Brings the thing of the town into view with the townsfolk out of the way, as a player who looks for it, and taps
/// it. When other buildings stand in front of it, the camera goes round it, as a player's would, and then the tap goes
/// to its badge.
bool TapInTown(Driver& game, SceneObject* object, SceneObject* tapped) {
    if (!object || !tapped) {
        return false;
    }
    // A friend's buildings have nothing for a visitor's tap but their own, and let the rest through to what is behind.
    if (MainController::IsVisitingFriend()) {
        const Vec3 own = object->Position();
        LookAt(game, own, std::nullopt, std::nullopt);
        if (!game.CanTap(tapped)) {
            return false;
        }
        TapAndRest(game, tapped);
        return true;
    }
    const Vec3 place = CenterInWorld(*object);
    for (const auto& [angle, tilt] : kViewsRound) {
        LookAt(game, place, angle, tilt);
        for (const Vec3& spot : PlacesToTap(*object)) {
            const Vec3 screenPoint = Camera::Main()->WorldToScreen(spot);
            if (IsNearestInTown(*object, screenPoint)) {
                TapAndRest(game, FlipVertically(Vec2(screenPoint.x, screenPoint.y)));
                return true;
            }
        }
    }
    if (SceneObject* badge = BadgeOver(*object)) {
        TapAndRest(game, badge);
        return true;
    }
    return false;
}

bool TapBuilding(Driver& game, Building* building) {
    return building && TapInTown(game, building->Object(), building->Content());
}

constexpr int kClubArch = 250304;
constexpr int kDressingRoom = 204010;
constexpr int kPupHouse = 20501;
constexpr const char* kOwnStall = "MarketMenu/Content/Friends/MyTradesButton";

// The week's events as the seasoned and the regular player take part in them.
constexpr const char* kLarder = "CommunityEventBuilding";
constexpr const char* kClubOrder = "GuildEventBoardMenu/Active/Orders/List/View/Grid/{:02}/Content/Serve";
constexpr int kMostClubCards = 6;
/// What a card says when its dishes are not in the fridge.
constexpr const char* kLacksDishes = "NotEnoughProductsMenu";
constexpr const char* kLarderGift = "CommunityEventActiveMenu/Orders/{:03}/Content/Unlocked/Contribute";
constexpr int kLarderOrders = 4;
/// Enough on Monday for the club's place in the standings and for the league's share of the prize, and one each time
/// he comes back.
constexpr int kClubOrdersOnMonday = 6;
constexpr int kClubOrdersAfter = 1;
/// How long he keeps his town open when he comes back in an event's last hours.
constexpr double kLastLookSeconds = 10;
constexpr int kMostLarderGifts = 12;
constexpr const char* kTripleBingo = "BingoEventMenu/Active/TripleBingo";
constexpr const char* kTripleBingoGoesOn = "BingoEventBoardCompleteInfoMenu/Continue";
constexpr int kMostTripleBingos = 3;
constexpr const char* kShowButton = "ChefChallengeButton";
constexpr const char* kShowsTaskSkip = "ChefChallengeMenu/Active/Tasks/Grid/{:03}/Content/Skip";
constexpr const char* kShowsTaskComplete = "ChefChallengeMenu/Active/Tasks/Grid/{:03}/Content/Complete";
constexpr int kShowsSlots = 3;
/// Each task takes a skip and its collection, and its slot's rest a skip.
constexpr int kMostShowSteps = 90;
/// How many screens the ends of the events and their prizes take at most, and how long each may take to come.
constexpr int kMostStepsThrough = 30;
constexpr int kSecondsForWhatComes = 4;
constexpr int kMostStepsWithoutAWay = 3;
/// How long he puts his game down, and how often, while the server's standings of an event that he took part in are
/// not final yet: they freeze a few minutes after his game has closed the event.
constexpr double kStandingsFreezeSeconds = 15 * 60;
constexpr int kMostComebacksForStandings = 2;
/// What a player taps to see a box, a prize or an end through, in this order: its prize collected, the league's
/// points added up, the box opened, what goes on, and the prize asked for where nothing else goes on.
constexpr const char* kWaysThrough[] = {"Collect", "Claim", "Update", "Box", "Ok", "Prize", "Continue", "Done"};

// The video site's films: its warning, the answer that leaves for the film, and the card that the film plays on.
constexpr const char* kVideoSitesWarning = "VideoBillboardWarningConfirmMenu";
constexpr const char* kOffToTheFilm = "VideoBillboardWarningConfirmMenu/Yes";
constexpr const char* kFilm = "VideoPlayerCard";
constexpr const char* kFilmsThanks = "PlayedVideoBillboardMenu";
/// How long after its end the film gives the game back, at most.
constexpr double kFilmsEndSeconds = 5;

bool TapBuilding(Driver& game, int itemId) {
    return TapBuilding(game, FindBuilding([itemId](const BuildingItemDescription& item) { return item.id == itemId; }));
}

/// A building of the town by its name in the game data, wherever it stands; or else a button of the HUD. A building is
/// never looked for by its name on the screen, which a menu's icon or another building's part may carry too.
bool TapButton(Driver& game, const char* button) {
    if (Building* building =
            FindBuilding([button](const BuildingItemDescription& item) { return item.Name() == button; })) {
        return TapBuilding(game, building);
    }
    return TapIfThere(game, button);
}

/// A part of the advent calendar, which stands in the town as no building does, while its days last.
bool TapAdventCalendar(Driver& game, const std::string& part) {
    const std::vector<SceneObject*> found = Target("AdventCalendar/" + part).Objects();
    return !found.empty() && TapInTown(game, found.front(), found.front());
}

/// The calendar's box of today's date moved on by the days: its boxes are named after the days of December.
bool TapAdventBox(Driver& game, int days) {
    return TapAdventCalendar(game, fmt::format("Boxes/Gift{}", Clock::UtcNow().Day() + days));
}

std::vector<Way> AllWays() {
    const auto building = [](std::string name, int id) {
        return Way{std::move(name), [id](Driver& game) { return TapBuilding(game, id); }};
    };
    const auto named = [](std::string name, const char* object) {
        return Way{std::move(name), [object](Driver& game) { return TapButton(game, object); }};
    };
    return {
        {kTown, [](Driver&) { return true; }},
        // Once the hut is opened, its arch leads to the clubs; before, the hut says what it waits for.
        {"ClubHut", [](Driver& game) { return TapBuilding(game, kClubArch) || TapBuilding(game, kClubHut); }},
        building("ClubEventBoard", kClubEventBoard),
        // Its first tap tells of the event and starts it; the second opens the event's orders, its standings and its
        // storage.
        building("ClubEventOrders", kClubEventBoard),
        building("LarderBoard", ZarvoConstants::COMMUNITY_EVENT_BUILDING_ID),
        building("BingoHall", ZarvoConstants::BINGO_EVENT_BUILDING_ID),
        building("TvCrew", ZarvoConstants::CHEF_CHALLENGE_BUILDING_ID),
        // The market opens on a neighbour's goods; the player's own slots, where an empty one leads to the picker of
        // goods and the sale's editor, are a tap further, and the crawl starts there.
        {"TradingStall",
         [](Driver& game) {
             if (!TapBuilding(game, kTradingStall)) {
                 return false;
             }
             TapIfThere(game, kOwnStall);
             return true;
         }},
        building("FoodTruck", ZarvoConstants::FOOD_TRUCK_BUILDING_ID),
        building("TrophyHall", ZarvoConstants::ACHIEVEMENT_BUILDING_ID),
        building("DressingRoom", kDressingRoom),
        building("PupHouse", kPupHouse),
        named("ChefChallenge", "ChefChallengeButton"),
        named("Chat", "ChatButton"),
        named("Griddle", "PancakeGriddle"),
        named("SupplyShed", "SupplyShed"),
        named("Fridge", "Fridge"),
        named("Mailbox", "Mailbox"),
        named("Newsstand", "NewsstandBuilding"),
        named("PrizeTent", "PrizeTentBuilding"),
        named("DailyWheel", "DailyRewardWheel"),
        named("Billboard", "VideoBillboard"),
        named("CommunityEvent", "CommunityEventBuilding"),
        // Its sign tells how it works; today's box opens, yesterday's has frozen and tomorrow's waits.
        {"AdventCalendar", [](Driver& game) { return TapAdventCalendar(game, "Info"); }},
        {"AdventBox", [](Driver& game) { return TapAdventBox(game, 0); }},
        {"AdventFrozenBox", [](Driver& game) { return TapAdventBox(game, -1); }},
        {"AdventComingBox", [](Driver& game) { return TapAdventBox(game, 1); }},
        {"FriendsTown", [](Driver&) { return true; }, true},
        {"FriendsArcade", [](Driver& game) { return TapBuilding(game, kArcade); }, true},
        {"FriendsTruck", [](Driver& game) { return TapBuilding(game, ZarvoConstants::FOOD_TRUCK_BUILDING_ID); }, true},
        {"FriendsStall", [](Driver& game) { return TapBuilding(game, kTradingStall); }, true},
    };
}

const std::vector<Stop>& Stops() {
    static const std::vector<std::string> kEvents = {"ClubHut",       "ClubEventBoard", "ClubEventOrders",
                                                     "LarderBoard",   "BingoHall",      "TvCrew",
                                                     "ChefChallenge", "CommunityEvent", "Chat"};
    static const std::vector<Stop> kStops = {
        // Monday 10:00: nothing runs yet, and the whole town is gone through.
        {"monday-morning", FromMonday(0, 10), {}},
        {"monday-afternoon", FromMonday(0, 12, 5), kEvents},
        // The last day of the club event and of the larder, which end on Wednesday morning.
        {"wednesday-early", FromMonday(2, 8), kEvents},
        {"wednesday-fair", FromMonday(2, 10, 5), kEvents},
        // The bingo fair's last day, to Saturday morning.
        {"friday-evening", FromMonday(4, 20), kEvents},
        {"saturday-show", FromMonday(5, 10, 5), kEvents},
        // The chef challenge's last day, to Monday 02:00.
        {"sunday-evening", FromMonday(6, 20), kEvents},
        {"next-monday", FromMonday(7, 9), kEvents, true},
        // From 2 June to 2 December: a box bygone, today's and one to come.
        {"december", kToDecember, {"AdventCalendar", "AdventBox", "AdventFrozenBox", "AdventComingBox"}},
        // Christmas, a Thursday of the fair: the calendar has no box of its own left, only the frozen ones to thaw.
        {"christmas", 206 * kDay, {"AdventCalendar", "AdventFrozenBox", "BingoHall"}},
    };
    return kStops;
}

/// What takes a box or a message that must be seen through away once it has been: its prize collected, its words read.
bool IsWayOn(const std::string& path) {
    constexpr const char* kEnds[] = {"Collect", "Claim", "Continue", "Ok", "Done"};
    return std::ranges::any_of(kEnds, [&](const char* end) { return path.ends_with(end); });
}

/// What would end the tour's play or spend what the next ways want: leaving the club, confirming a purchase or a
/// removal, quitting, and going to another town; and on the stall, putting goods on sale, collecting a sold sale's
/// coins and buying another slot, which no later stop could take back and which would leave the stall unlike the
/// player's.
bool IsOutOfBounds(const std::string& path) {
    constexpr const char* kEnds[] = {
        "Yes",         "Confirm", "Approve",    "Visit",        "Quit",
        "Leave",       "Logout",  "Disconnect", "GoHomeButton", "CreateSaleMenu/Editor/Sell",
        "Sold/Collect"};
    // Nor does it buy the stall another slot with gems, its button's price and icon included.
    if (path.find("/BuySlot/Buy") != path.npos) {
        return true;
    }
    // A button's own label or icon is the button too.
    const std::size_t last = path.rfind('/');
    const std::string_view button = last == path.npos ? std::string_view() : std::string_view(path).substr(0, last);
    return std::ranges::any_of(kEnds, [&](const char* end) { return path.ends_with(end) || button.ends_with(end); });
}

/// Whether the object is the button of that name in an entry or a menu of the kind, or a part of it.
template <class Owner>
bool IsButtonOf(const SceneObject& object, std::string_view button) {
    const Owner* owner = object.GetInParents<Owner>();
    return owner && object.Path().starts_with(owner->Object()->Path() + "/" + std::string(button));
}

/// What would spend the player's coins or gems: a button that spends them at its price (the second tap of one that
/// asks twice is the tour's next), the building of a building, which pays its price at once, a neighbour's goods
/// bought on the market (the default character's among them), a building stocked for coins and a bygone box of the
/// advent calendar bought with gems.
bool SpendsThePurse(const SceneObject& object) {
    if (object.GetInParents<BuildableRepairButton>() || IsButtonOf<SaleEntryOther>(object, "Buy") ||
        IsButtonOf<SaleEntryDefaultFriend>(object, "Buy") ||
        IsButtonOf<AdventCalendarGiftMenu>(object, "Expired/Buy")) {
        return true;
    }
    Ptr<CostGroupDescription> price;
    if (auto* button = object.GetInParents<SpendDoubleConfirmButton>()) {
        price = button->Price();
    } else if (auto* stocking = object.GetInParents<BaseFunctionalBuildingActivationMenu>();
               stocking && object.Path().find("/Stock") != std::string::npos) {
        // Its price stands in a well of its own beside the button.
        price = stocking->GetStockCost();
    }
    return price && (price->GetCoinCost() > 0 || price->GetCashCost() > 0);
}

/// The player's coins and gems.
std::pair<int, int> Purse() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? std::pair(player->Coins(), player->Cash()) : std::pair(0, 0);
}

const MenuBase* ActiveMenu() {
    const UIController* interface = UIController::Instance();
    return interface ? interface->GetActiveMenu() : nullptr;
}

/// What fills the screen: the film over everything while one plays, else the menu in front.
std::string MenuName() {
    if (IsAFilmShowing()) {
        return kFilm;
    }
    const MenuBase* menu = ActiveMenu();
    return menu ? menu->Object()->Name() : kTown;
}

/// What the screen is made of, whatever its texts say: the menu and each object drawn.
std::size_t ScreenSignature() {
    std::set<std::string> drawn;
    for (const DrawOrder::Entry& entry : DrawOrder::Current()->Entries()) {
        if (entry.widget && entry.alpha > 0 && entry.panelAlpha > 0) {
            drawn.insert(entry.object->Path());
        }
    }
    std::string all = MenuName();
    for (const std::string& path : drawn) {
        all += '\n' + path;
    }
    return std::hash<std::string>()(all);
}

std::string FileName(std::string text) {
    for (char& letter : text) {
        if (!std::isalnum(static_cast<unsigned char>(letter)) && letter != '-') {
            letter = '_';
        }
    }
    return text;
}

/// One state of a menu, at each size.
struct Row {
    std::string caption;
    std::vector<std::filesystem::path> pictures;
};

class Tour {
public:
    Tour(Driver& game, std::filesystem::path folder, const TourPlan& plan)
        : game(game), folder(std::move(folder)), plan(plan), ways(AllWays()) {}

    TourResult Take() {
        std::filesystem::create_directories(folder);
        std::filesystem::remove(folder / "faults.txt");
        std::filesystem::remove(folder / "uneven.txt");
        std::filesystem::remove(folder / "shrunk.txt");
        const std::filesystem::path ownFolder = Files::DataFolder();
        const std::string ownLanguage = Utils::LocalizationUtils::GetCurrentLanguage();
        const TourPlan::Size ownSize{Screen::Width(), Screen::Height()};
        for (const std::string& player : plan.players) {
            for (const std::string& language : plan.languages) {
                // Each language plays the week from its start, in a town of its own.
                StartAs(player, language);
                for (const Stop& stop : Stops()) {
                    if (!IsPlanned(plan.stops, stop.name)) {
                        continue;
                    }
                    if (stop.isAfterTheWeek && TakesPartInTheWeek(player)) {
                        ComeBackFromTheWeek(stop);
                    }
                    Visit(stop);
                }
            }
        }
        Screen::SetSize(ownSize.width, ownSize.height);
        game.StartIn(ownFolder);
        game.WaitUntil(IsInTown, "the driver's own town");
        Speak(ownLanguage);
        DrawSheets();
        return std::move(result);
    }

private:
    static bool IsPlanned(const std::vector<std::string>& planned, const std::string& name) {
        return planned.empty() || std::ranges::find(planned, name) != planned.end();
    }

    std::filesystem::path PlayerFolder(const std::string& name) const { return folder / ".players" / name; }

    void StartAs(const std::string& player, const std::string& language) {
        currentPlayer = player;
        // A tour taken again into the same folder starts his week afresh, not in the December of the last one.
        const std::filesystem::path playerFolder = PlayerFolder(player + "-" + language);
        std::filesystem::remove_all(playerFolder);
        // And from the same chance, so that a part of the tour shows what the whole tour shows there.
        Random::Seed(kSeed);
        game.StartIn(playerFolder);
        Prepare(player);
        // His week's chance does not hang on how many frames his making took.
        Random::Seed(kSeed);
        Speak(language);
    }

    /// A new player each time: the seasoned one, the regular one of one of each, or a newcomer.
    void Prepare(const std::string& player) {
        if (player == "seasoned") {
            StartAsSeasonedPlayerOnTheNetwork(game);
        } else if (player == "regular") {
            StartAsRegularPlayer(game);
        } else {
            if (LocalBackend* backend = game.GetServices().GetLocalBackend()) {
                backend->prepareNewPlayer = [](LocalPlayer& newPlayer) {
                    ::Prepare(newPlayer, PreparedPlayer{.level = kNewcomerLevel});
                };
            }
            game.WaitUntil(IsInTown, "the newcomer's town");
        }
        WaitUntilAtRest(game);
        weekStart = Clock::UtcNow();
    }

    /// Who takes part in the week's events: the seasoned player in his club's event and the town's larder, and the
    /// regular one in the bingo fair and the chef challenge that follows it. Neither plays on once the prize of an
    /// event of his can come: it waits for the next Monday. The newcomer, whom the fair and the club do not let in
    /// yet, plays none.
    static bool TakesPartInTheWeek(const std::string& player) { return player == "seasoned" || player == "regular"; }

    /// The player comes to the stop from a week in which he took part in the town's events, and has not opened his
    /// game since: their ends and the prizes that the server's standings gave him wait for him there. The week is
    /// played once a player, from the same start as his tour, and each language takes up a copy of it.
    void ComeBackFromTheWeek(const Stop& stop) {
        // Named after the languages that take it up, so that parts of the tour in other languages, taken at once into
        // the same folder, each play a week of their own.
        std::string languages;
        for (const std::string& language : plan.languages) {
            languages += "-" + language;
        }
        const std::filesystem::path week = PlayerFolder(currentPlayer + "-week" + languages);
        if (weeksPlayed.insert(currentPlayer).second) {
            const DateTime tourWeek = weekStart;
            std::filesystem::remove_all(week);
            Random::Seed(kSeed);
            game.StartIn(week);
            Prepare(currentPlayer);
            Random::Seed(kSeed);
            PlayTheWeek();
            // He puts his game down, and only the clock moves until he comes back.
            game.Quit();
            game.SkipTo(*TourStopTime(stop.name, weekStart));
            game.QuitAndKeepClock();
            weekStart = tourWeek;
        }
        game.QuitAndKeepClock();
        const std::filesystem::path copy = PlayerFolder(currentPlayer + "-" + currentLanguage + "-week");
        std::filesystem::remove_all(copy);
        std::filesystem::copy(week, copy, std::filesystem::copy_options::recursive);
        Random::Seed(kSeed);
        game.StartIn(copy);
        game.WaitUntil(IsInTown, "the town after the week");
        Speak(currentLanguage);
        comesBack = true;
    }

    /// The week as the player takes part in it. The neighbours play theirs on the server meanwhile.
    void PlayTheWeek() {
        if (currentPlayer == "regular") {
            PlayTheFair();
        } else {
            PlayTheClubsEventAndTheLarder();
        }
    }

    /// On Wednesday morning the regular player opens the fair and buys a triple bingo with his gems, and once more
    /// until its points put him among the fair's standings; on its last morning he comes back to look at his board,
    /// and stays on into the TV crew's show.
    void PlayTheFair() {
        ComeBackAt(FromMonday(2, 10, 5), true);
        for (int bingo = 0; bingo < kMostTripleBingos && !IsInTheFairsStandings(); ++bingo) {
            if (!BuyATripleBingo()) {
                break;
            }
        }
        ComeBackAt(FromMonday(5, 9, 30), true);
        TapBuilding(game, ZarvoConstants::BINGO_EVENT_BUILDING_ID);
        game.Wait(kLastLookSeconds);
        // He stays on until the fair closes, and starts the TV crew's show that opens then.
        ComeBackAt(FromMonday(5, 10, 1), false);
        PlayTheShow();
    }

    /// The show's tasks done with gems, and their slots' rests skipped with gems too, until its heat puts him among
    /// its standings: quickly, before the fair's final standings, which he leaves for the next Monday, come.
    void PlayTheShow() {
        for (int step = 0; step < kMostShowSteps && !IsInTheShowsStandings(); ++step) {
            CloseEverything();
            if (!TapButton(game, kShowButton) || !DoAShowsTask()) {
                break;
            }
        }
        // The show's menu, open once more, puts him among the neighbours of its standings.
        CloseEverything();
        if (IsInTheShowsStandings() && TapButton(game, kShowButton)) {
            game.Wait(kLastLookSeconds);
        }
        CloseEverything();
    }

    static bool IsInTheShowsStandings() {
        const ChefChallengeItem* show = MainController::GetLocalPlayer()->GetChefChallengeItem();
        return show && show->IsEligibleForLeaderboard();
    }

    /// In the open show: the first slot's task that is done collected, or else the first task or rest skipped, whose
    /// price in gems may ask for a second tap. Whether there was one.
    bool DoAShowsTask() {
        for (int slot = 0; slot < kShowsSlots; ++slot) {
            if (TapIfThere(game, fmt::format(kShowsTaskComplete, slot))) {
                return true;
            }
        }
        for (int slot = 0; slot < kShowsSlots; ++slot) {
            if (const std::string skip = fmt::format(kShowsTaskSkip, slot); game.CanTap(skip)) {
                game.Tap(skip);
                if (game.CanTap(skip)) {
                    game.Tap(skip);
                }
                WaitUntilAtRest(game);
                return true;
            }
        }
        return false;
    }

    static bool IsInTheFairsStandings() {
        const BingoEventItem* fair = MainController::GetLocalPlayer()->FindItemWithType<BingoEventItem>();
        return fair && fair->IsEligibleForLeaderboard();
    }

    /// From the town: the hall's board, through the fair's opening the first time, and its triple bingo, whose price
    /// in gems asks for a second tap.
    bool BuyATripleBingo() {
        CloseEverything();
        if (!TapBuilding(game, ZarvoConstants::BINGO_EVENT_BUILDING_ID)) {
            return false;
        }
        for (int step = 0; step < kMostStepsBack && !game.CanTap(kTripleBingo); ++step) {
            if (game.CanTap(kSpeechGoesOn)) {
                game.Tap(kSpeechGoesOn);
            } else if (game.CanTap("BingoEventStartMenu/Play")) {
                game.Tap("BingoEventStartMenu/Play");
            } else {
                break;
            }
            WaitUntilAtRest(game);
        }
        if (!game.CanTap(kTripleBingo)) {
            return false;
        }
        game.Tap(kTripleBingo);
        TapAndRest(game, kTripleBingo);
        // The goods of his own that it takes are shown before it takes them.
        TapIfThere(game, kTripleBingoGoesOn);
        // Its boxes and the level it reaches are opened and collected on the way back to the town.
        CloseEverything();
        return true;
    }

    /// On Monday afternoon the seasoned player starts his club's event, serves its board and gives to the town's
    /// larder until he has its badge; on Tuesday evening and in the club event's last half hour he comes back to
    /// serve and give a little more.
    void PlayTheClubsEventAndTheLarder() {
        ComeBackAt(FromMonday(0, 12, 5), false);
        GiveToTheLarder();
        TakePartInTheClubEvent(kClubOrdersOnMonday);
        ComeBackAt(FromMonday(1, 20), true);
        TakePartInTheClubEvent(kClubOrdersAfter);
        GiveToTheLarder();
        // The last half hour of the club's event, when the neighbours give and serve their last too.
        ComeBackAt(FromMonday(2, 8, 30), true);
        TakePartInTheClubEvent(kClubOrdersAfter);
        GiveToTheLarder();
        game.Wait(kLastLookSeconds);
        CloseEverything();
    }

    /// At that time of the week, after his game lay put down since, or while it ran.
    void ComeBackAt(double secondsFromMonday, bool hasPutItDown) {
        CloseEverything();
        if (hasPutItDown) {
            game.Quit();
        }
        game.SkipTo(weekStart.AddSeconds(secondsFromMonday));
        if (hasPutItDown) {
            game.Start();
            game.WaitUntil(IsInTown, "the town");
        }
        WaitUntilAtRest(game);
    }

    /// Through the event's start, once, and then each order that he has the dishes for, first card first.
    void TakePartInTheClubEvent(int orders) {
        for (int order = 0; order < orders; ++order) {
            CloseEverything();
            if (!TapBuilding(game, kClubEventBoard)) {
                return;
            }
            // The first tap on the board opens the event with its host's speech and the start menu.
            HearOut(game);
            if (TapIfThere(game, "GuildEventStartMenu/Play")) {
                CloseEverything();
                TapBuilding(game, kClubEventBoard);
            }
            if (!ServeAClubOrder()) {
                return;
            }
        }
    }

    /// From the open board: the first card whose dishes he has, and whatever box its points open.
    bool ServeAClubOrder() {
        for (int card = 0; card < kMostClubCards; ++card) {
            const std::string serve = fmt::format(kClubOrder, card);
            if (!game.CanTap(serve)) {
                continue;
            }
            TapAndRest(game, serve);
            if (MenuName() != kLacksDishes) {
                return true;
            }
            game.PressKey(Key::Escape);
            WaitUntilAtRest(game);
        }
        return false;
    }

    /// Gives the larder what one of its orders asks for, the first that he has the goods for, time after time, until
    /// the badge is his.
    void GiveToTheLarder() {
        const auto points = [] {
            const auto* larder = MainController::GetLocalPlayer()->FindItemWithType<CommunityEventItem>();
            return larder ? std::optional<int>(larder->Points()) : std::nullopt;
        };
        for (int gift = 0; gift < kMostLarderGifts; ++gift) {
            const auto* larder = MainController::GetLocalPlayer()->FindItemWithType<CommunityEventItem>();
            if (larder && larder->HasReachedBadgePoints()) {
                return;
            }
            bool hasGiven = false;
            for (int order = 0; order < kLarderOrders && !hasGiven; ++order) {
                CloseEverything();
                if (!TapButton(game, kLarder)) {
                    return;
                }
                HearOut(game);
                const std::string give = fmt::format(kLarderGift, order);
                if (!game.CanTap(give)) {
                    continue;
                }
                const std::optional<int> before = points();
                TapAndRest(game, give);
                // The points count once the gift's sack has flown to the board.
                CloseEverything();
                hasGiven = points() != before;
            }
            if (!hasGiven) {
                return;
            }
        }
    }

    /// What comes up by itself as the player comes back, the ends of the events he took part in and the prizes that
    /// waited for him: each screen is pictured as it comes and seen through as a player sees it through, its box
    /// opened and its prize collected, until the town is his again.
    void SeeThroughWhatComes() {
        opening = nullptr;
        std::string caption = "coming back";
        std::set<std::string> tapped;
        int waysNotFound = 0;
        for (int step = 0; step < kMostStepsThrough; ++step) {
            WaitForWhatComes();
            if (!game.CanTap(kSpeechGoesOn) && !ActiveMenu()) {
                return;
            }
            Look(caption);
            // Once the screen is still, which may have taken a box away on its own.
            const std::optional<std::string> through = WayThrough(tapped);
            if (!through) {
                // A menu on its way out offers nothing; one that stays is left to the way back to the town.
                if (++waysNotFound == kMostStepsWithoutAWay) {
                    return;
                }
                game.Wait(1);
                continue;
            }
            waysNotFound = 0;
            tapped.insert(*through);
            game.Tap(*through);
            if (!IsWayOn(*through) && HoldTheBoxOpening(game)) {
                Look(caption + " > " + Last(*through) + " (opening)", false);
            }
            WaitUntilAtRest(game);
            caption = "coming back, after " + Last(*through);
        }
    }

    /// The host's word of an event that opened as he came, a picture of each, and of the menu that it leads to, which
    /// the ways then close as the back key does.
    void HearWhatGreets() {
        opening = nullptr;
        std::string caption = "arriving";
        int heard = 0;
        for (; heard < kMostStepsThrough && game.CanTap(kSpeechGoesOn); ++heard) {
            Look(caption);
            game.Tap(kSpeechGoesOn);
            WaitUntilAtRest(game);
            caption = "arriving, after the host's word";
        }
        if (heard > 0 && ActiveMenu()) {
            Look(caption);
        }
    }

    /// Whether the player holds the prize of an event that ended, which its final standings will bring.
    static bool HasPrizeWaiting() {
        const LocalPlayer* player = MainController::GetLocalPlayer();
        return player && (player->FindItemWithType<GuildEventPendingPrizeItem>() ||
                          player->FindItemWithType<BingoEventPendingPrizeItem>() ||
                          player->FindItemWithType<ChefChallengePendingPrizeItem>());
    }

    /// Until something comes up: a moment, or, while a prize waits for standings that are not final yet, until he has
    /// put his game down for a while and taken it up again, when it asks for them at once.
    void WaitForWhatComes() {
        const auto hasCome = [&] { return game.CanTap(kSpeechGoesOn) || ActiveMenu(); };
        for (int comeback = 0; !hasCome(); ++comeback) {
            for (int second = 0; second < kSecondsForWhatComes && !hasCome(); ++second) {
                game.Wait(1);
            }
            if (hasCome() || !HasPrizeWaiting() || comeback == kMostComebacksForStandings) {
                return;
            }
            game.Quit();
            game.Skip(kStandingsFreezeSeconds);
            game.Start();
            game.WaitUntil(IsInTown, "the town");
        }
    }

    /// What goes on from the screen, never back: a speech's, or what a box, a prize or an end offers.
    /// A menu's button is tapped once: a prize's tip that it opens leaves the menu as it was.
    std::optional<std::string> WayThrough(const std::set<std::string>& tapped) const {
        if (game.CanTap(kSpeechGoesOn)) {
            return kSpeechGoesOn;
        }
        const MenuBase* menu = ActiveMenu();
        if (!menu) {
            return std::nullopt;
        }
        std::vector<std::string> offered = Targets();
        std::erase_if(offered, [&](const std::string& path) { return IsWayBack(path) || tapped.contains(path); });
        for (const char* end : kWaysThrough) {
            const auto found = std::ranges::find_if(
                offered, [&](const std::string& path) { return path.ends_with(std::string("/") + end); });
            if (found != offered.end()) {
                return *found;
            }
        }
        // A box that takes the tap anywhere on it.
        if (const std::string whole = menu->Object()->Path(); game.CanTap(whole)) {
            return whole;
        }
        return std::nullopt;
    }

    void Speak(const std::string& language) {
        currentLanguage = language;
        // As the settings' language menu does.
        Utils::LocalizationUtils::SetCurrentLanguage(language);
        WaitUntilAtRest(game);
    }

    void Visit(const Stop& stop) {
        game.SkipTo(*TourStopTime(stop.name, weekStart));
        currentStop = stop.name;
        WaitUntilAtRest(game);
        if (std::exchange(comesBack, false)) {
            SeeThroughWhatComes();
        } else {
            HearWhatGreets();
        }
        for (const Way& way : ways) {
            const bool isTaken = stop.ways.empty() || std::ranges::find(stop.ways, way.name) != stop.ways.end();
            if (isTaken && IsPlanned(plan.ways, way.name)) {
                Take(way);
            }
        }
        // The town as each day leaves the HUD.
        opening = nullptr;
        if (Follow({})) {
            Look("town");
        }
    }

    void Take(const Way& way) {
        opening = &way;
        searched.clear();
        films.clear();
        if (Follow({})) {
            Look(way.name);
            Crawl({}, way.name);
        } else {
            // A way that is not there at this stop (a building not built yet, a button hidden) is told, with what
            // stood in front of it.
            result.untaken.push_back(fmt::format("{} · {} · {}: {} (on {})", currentPlayer, currentLanguage,
                                                 currentStop, way.name, MenuName()));
        }
        opening = nullptr;
    }

    std::vector<std::string> Targets() const {
        std::vector<std::string> targets;
        std::set<std::string> tabs;
        for (const Pointers::Sighting& sighting : Pointers::Survey()) {
            if (sighting.isTappable && !SpendsThePurse(*sighting.object)) {
                targets.push_back(sighting.object->Path());
                if (sighting.object->GetInParents<TabbedPanelMenuTab>()) {
                    tabs.insert(targets.back());
                }
            }
        }
        if (const MenuBase* menu = ActiveMenu()) {
            const std::string inside = menu->Object()->Path() + "/";
            std::erase_if(targets, [&](const std::string& path) { return !path.starts_with(inside); });
        } else if (opening && opening->name != kTown && !opening->isVisit) {
            // A building that opens no menu has nothing of its own to tap.
            targets.clear();
        }
        std::erase_if(targets, IsOutOfBounds);
        std::ranges::stable_partition(targets, [](const std::string& path) { return !IsWayBack(path); });
        // A menu may open again on the tab that was chosen last, where the first tab's cells are not to be found: its
        // other tabs come after the rest of what it shows.
        std::ranges::stable_partition(
            targets, [&](const std::string& path) { return !tabs.contains(path) && !IsWayBack(path); });
        const auto last = std::unique(targets.begin(), targets.end());
        targets.erase(last, targets.end());
        return targets;
    }

    /// Taps each thing that the screen at the end of the way offers, and takes a picture of what is new; a menu that
    /// opens is gone through in turn, down to the plan's depth.
    void Crawl(const std::vector<std::string>& steps, const std::string& caption) {
        const std::vector<std::string> targets = Targets();
        for (std::size_t index = 0; index < targets.size(); ++index) {
            const std::string& target = targets[index];
            if ((index > 0 && !Follow(steps)) || !game.CanTap(target)) {
                continue;
            }
            const MenuBase* before = ActiveMenu();
            const std::pair<int, int> purse = Purse();
            game.Tap(target);
            // A box that opens is seen on its way too; one that the tap leaves as it was is not pictured twice.
            if (HoldTheBoxOpening(game)) {
                Look(caption + " > " + Last(target) + " (opening)", false);
            }
            WaitUntilAtRest(game);
            if (const std::pair<int, int> after = Purse(); after.first < purse.first || after.second < purse.second) {
                result.spent.push_back(fmt::format("{} · {} · {}: {} took {} coins and {} gems", currentPlayer,
                                                   currentLanguage, currentStop, target, purse.first - after.first,
                                                   purse.second - after.second));
            }
            Look(caption + " > " + Last(target));
            const MenuBase* after = ActiveMenu();
            std::vector<std::string> further = steps;
            further.push_back(target);
            // A film is watched once, from the first way to it, and then what its warning offers is gone through
            // from the warning again.
            if (after && after->Object()->Name() == kVideoSitesWarning && films.insert(target).second) {
                WatchTheFilm(further, caption + " > " + Last(target));
                if (!Follow(further)) {
                    continue;
                }
                after = ActiveMenu();
            }
            if (steps.size() + 1 < static_cast<std::size_t>(plan.depth) && after && after != before &&
                !IsWayBack(target) && searched.insert(after->Object()->Name()).second) {
                Crawl(further, caption + " > " + Last(target));
            }
        }
    }

    /// From the video site's warning, as a player who says yes: the film under its title, to its end, and what comes
    /// after it: a partner's film ends on a card that thanks him, whose links he taps, each of which leaves the card as
    /// it was. Whatever taps come next start from the town again.
    void WatchTheFilm(const std::vector<std::string>& toTheWarning, const std::string& caption) {
        if (!Follow(toTheWarning) || !game.CanTap(kOffToTheFilm)) {
            return;
        }
        game.Tap(kOffToTheFilm);
        WaitUntilAtRest(game);
        const std::string film = caption + " > " + Last(kOffToTheFilm);
        if (IsAFilmShowing()) {
            Look(film);
        }
        game.WaitUntil([] { return !IsAFilmShowing(); }, "the film's end",
                       PretendVideoSitePlayer::VIDEO_SECONDS + kFilmsEndSeconds);
        WaitUntilAtRest(game);
        const std::string thanks = film + " > the end";
        Look(thanks);
        if (MenuName() != kFilmsThanks) {
            return;
        }
        for (const std::string& link : Targets()) {
            if (!IsWayBack(link) && game.CanTap(link)) {
                TapAndRest(game, link);
                Look(thanks + " > " + Last(link));
            }
        }
    }

    /// The end of a path, with the object above it.
    static std::string Last(const std::string& path) {
        const std::size_t last = path.rfind('/');
        const std::size_t before = last == path.npos || last == 0 ? path.npos : path.rfind('/', last - 1);
        return before == path.npos ? path : path.substr(before + 1);
    }

    void CloseEverything() {
        for (int step = 0; step < kMostStepsBack; ++step) {
            if (game.CanTap(kSpeechGoesOn)) {
                game.Tap(kSpeechGoesOn);
            } else if (const MenuBase* menu = ActiveMenu()) {
                // A menu that the back key leaves in place has a close button of its own.
                const std::string close = menu->Object()->Path() + "/Close";
                game.PressKey(Key::Escape);
                WaitUntilAtRest(game);
                if (ActiveMenu() != menu) {
                    continue;
                }
                if (game.CanTap(close)) {
                    game.Tap(close);
                } else if (const std::vector<std::string> offered = Targets(); !offered.empty()) {
                    // A box that neither the back key nor a cross takes away is opened and collected, as a player
                    // must: left on the screen, it would stand in front of every way of the stop.
                    const auto goesOn = std::ranges::find_if(offered, IsWayOn);
                    game.Tap(goesOn != offered.end() ? *goesOn : offered.front());
                }
            } else if (game.CanTap(kOpenHelpBubble)) {
                game.Tap(kOpenHelpBubble);
            } else if (GameGround::Instance() && GameGround::Instance()->IsEditing() && game.CanTap(kEditingEnds)) {
                // An editing mode is no menu: the player leaves it by its own button.
                game.Tap(kEditingEnds);
            } else {
                return;
            }
            WaitUntilAtRest(game);
        }
    }

    void GoTo(bool intoFriendsTown) {
        if (MainController::IsVisitingFriend() == intoFriendsTown) {
            return;
        }
        if (intoFriendsTown) {
            UserManager::Instance()->ReloadGameForPlayer(kFriend, VisitFriendSource::Friend_Bar);
            game.WaitUntil([] { return MainController::IsVisitingFriend(); }, kFriend);
        } else {
            game.Tap("GoHomeButton");
            game.WaitUntil([] { return !MainController::IsVisitingFriend(); }, "home");
        }
        game.WaitUntil(IsInTown, "the town");
        WaitUntilAtRest(game);
    }

    /// Back to the town, or the friend's, then along the way.
    bool Follow(const std::vector<std::string>& steps) {
        CloseEverything();
        // The settings' language menu is gone through too; the tour goes on in its own language.
        if (Utils::LocalizationUtils::GetCurrentLanguage() != currentLanguage) {
            Speak(currentLanguage);
        }
        GoTo(opening && opening->isVisit);
        if (opening) {
            // A box or a level that the last tap earned comes a moment later.
            game.Wait(1);
            CloseEverything();
            if (!opening->open(game)) {
                return false;
            }
        }
        return std::ranges::all_of(steps, [&](const std::string& step) { return TapIfThere(game, step); });
    }

    /// A picture of the screen at each size, if it is new; and what it shows unfinished. Both wait until the screen is
    /// still, but for a box on its way open.
    void Look(const std::string& caption, bool isAtRest = true) {
        const std::string menu = MenuName();
        // A box as it opens is drawn with what it holds as it is once open, and that is seen at rest too.
        const std::string moment = isAtRest ? "" : " (moving)";
        if (!seen.insert({currentPlayer + currentLanguage + currentStop + moment, ScreenSignature()}).second) {
            return;
        }
        const TourPlan::Size own{Screen::Width(), Screen::Height()};
        Row row{fmt::format("{} · {} · {}\n{}", currentPlayer, currentLanguage, currentStop, caption), {}};
        const int number = static_cast<int>(rows[menu].size()) + 1;
        for (const TourPlan::Size& size : plan.sizes) {
            if (size.width != Screen::Width() || size.height != Screen::Height()) {
                Screen::SetSize(size.width, size.height);
                LayOutAnew(game, isAtRest);
            }
            if (isAtRest) {
                WaitUntilStill(game);
            }
            const std::filesystem::path file = folder / FileName(menu) /
                                               fmt::format("{:03}-{}-{}-{}-{}x{}.png", number, currentPlayer,
                                                           currentLanguage, currentStop, size.width, size.height);
            std::filesystem::create_directories(file.parent_path());
            game.SaveScreenshot(file);
            row.pictures.push_back(file);
            ++result.pictures;
            if (isAtRest) {
                std::vector<Unfinished> found = FindUnfinished();
                std::ranges::copy(FindLayoutFaults(), std::back_inserter(found));
                std::ofstream kept(folder / "faults.txt", std::ios::app);
                for (const Unfinished& one : found) {
                    result.faults.push_back(
                        fmt::format("{}: {}", std::filesystem::relative(file, folder).string(), one.Describe()));
                    // Kept as it is found, so that a tour cut short leaves what it saw.
                    kept << result.faults.back() << '\n';
                }
                std::ofstream uneven(folder / "uneven.txt", std::ios::app);
                for (const UnevenRow& row : FindUnevenRows()) {
                    uneven << std::filesystem::relative(file, folder).string() << ": " << row.Describe() << '\n';
                }
                std::ofstream shrunk(folder / "shrunk.txt", std::ios::app);
                for (const ShrunkLabel& label : ListShrunkLabels()) {
                    shrunk << std::filesystem::relative(file, folder).string() << ": " << label.Describe() << '\n';
                }
            }
        }
        if (own.width != Screen::Width() || own.height != Screen::Height()) {
            Screen::SetSize(own.width, own.height);
            LayOutAnew(game, isAtRest);
        }
        rows[menu].push_back(std::move(row));
    }

    void DrawSheets() {
        for (const auto& [menu, menuRows] : rows) {
            for (std::size_t first = 0; first < menuRows.size(); first += kRowsASheet) {
                const std::size_t count = std::min<std::size_t>(kRowsASheet, menuRows.size() - first);
                const int columns = static_cast<int>(plan.sizes.size());
                Image sheet(columns * kThumbWidth, static_cast<int>(count) * (kThumbHeight + kCaptionHeight),
                            Pixel::From(kPaper));
                for (std::size_t row = 0; row < count; ++row) {
                    const Row& state = menuRows[first + row];
                    const int y = static_cast<int>(row) * (kThumbHeight + kCaptionHeight);
                    for (std::size_t column = 0; column < state.pictures.size(); ++column) {
                        if (const std::optional<Image> picture = Image::Load(state.pictures[column])) {
                            const float scale = std::min(static_cast<float>(kThumbWidth) / picture->Width(),
                                                         static_cast<float>(kThumbHeight) / picture->Height());
                            const Image thumb = picture->Resized(std::max(1, RoundToInt(picture->Width() * scale)),
                                                                 std::max(1, RoundToInt(picture->Height() * scale)));
                            sheet.Paste(thumb, static_cast<int>(column) * kThumbWidth, y);
                        }
                    }
                    BlendOnto(sheet, DrawText(state.caption, columns * kThumbWidth, kCaptionHeight, kInk), 0,
                              y + kThumbHeight);
                }
                const std::string suffix =
                    menuRows.size() > kRowsASheet ? fmt::format("-{}", first / kRowsASheet + 1) : std::string();
                const std::filesystem::path file = folder / (FileName(menu) + suffix + ".png");
                if (!sheet.SavePng(file)) {
                    throw DriverError("Cannot write " + file.string());
                }
                result.sheets.push_back(file);
            }
        }
    }

    Driver& game;
    std::filesystem::path folder;
    const TourPlan& plan;
    std::vector<Way> ways;
    TourResult result;
    std::map<std::string, std::vector<Row>> rows;
    std::set<std::pair<std::string, std::size_t>> seen;
    std::set<std::string> searched;
    /// The taps that led to a film's warning, whose film has been watched.
    std::set<std::string> films;
    /// The players whose week is played already, whose copy each language takes up.
    std::set<std::string> weeksPlayed;
    /// Whether the player has just come back to his town from the week's events.
    bool comesBack = false;
    const Way* opening = nullptr;
    DateTime weekStart;
    std::string currentPlayer;
    std::string currentLanguage;
    std::string currentStop;
};

}  // namespace

bool IsWayBack(std::string_view path) {
    return path.ends_with("Close") || path.ends_with("Exit") || path.ends_with("Back") || path.ends_with("Background");
}

std::vector<std::string> TourWays() {
    std::vector<std::string> names;
    for (const Way& way : AllWays()) {
        names.push_back(way.name);
    }
    return names;
}

std::vector<std::string> TourStops() {
    std::vector<std::string> names;
    for (const Stop& stop : Stops()) {
        names.emplace_back(stop.name);
    }
    return names;
}

std::optional<DateTime> TourStopTime(const std::string& stop, const DateTime& weekStart) {
    for (const Stop& each : Stops()) {
        if (stop == each.name) {
            return weekStart.AddSeconds(each.secondsFromMonday);
        }
    }
    return std::nullopt;
}

TourResult TakeTour(Driver& game, const std::filesystem::path& folder, const TourPlan& plan) {
    if (!game.GetServices().GetLocalBackend()) {
        throw DriverError("A tour plays its own players on the local backend, not on a server");
    }
    return Tour(game, folder, plan).Take();
}
