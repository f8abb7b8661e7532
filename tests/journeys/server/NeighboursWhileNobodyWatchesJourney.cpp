// Three days of the server's clock on which nobody calls but one player, who looks in for half an hour each morning:
// the neighbours of her club live the hours between all the same. Each morning she finds their new lines in the
// club's chat, new gift requests of theirs, and their club event points for every hour of the window, also for those
// that closed while she was away; while she looks, they help her arcade; and the day after she asks, her request has
// had their gifts.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "backend/functions/guilds/ClubEvents.h"
#include "backend/neighbours/NeighbourClubs.h"
#include "backend/neighbours/NeighbourTowns.h"
#include "backend/store/ChatHistory.h"
#include "backend/store/Clubs.h"
#include "backend/store/Store.h"
#include "engine/base/Clock.h"
#include "game/items/LocalPlayer.h"
#include "game/server/records/MessageNodes.h"
#include "tests/support/TownRoads.h"
#include "tests/support/TwoGames.h"
#include "tools/drive/PreparedPlayer.h"

namespace {

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kVisit = 30 * kMinute;
/// From the end of one morning's visit to the start of the next.
constexpr double kToTheNextMorning = 24 * kHour - kVisit;
constexpr int kArcade = 20001;
constexpr int kFun = 41001;
constexpr int kClubOrderPoints = 60;
/// The club event's window: Monday 12:00 UTC for 45 hours, so it closes on Wednesday at 09:00.
constexpr std::int64_t kWindowOpens = 1'748'865'600'000;
constexpr int kWindowHours = 45;

bool IsANeighbour(const std::string& userId) {
    return std::ranges::any_of(Backend::ListNeighbours(),
                               [&](const Backend::Neighbour& neighbour) { return neighbour.userId == userId; });
}

/// The club cook, with an arcade of her own beside her club hut and the fun that stocks it.
PreparedPlayer CookWithAnArcade() {
    PreparedPlayer cook = TownRoads::ClubCook();
    cook.items.emplace_back(kFun, 60);
    const auto opens = cook.prepare;
    cook.prepare = [opens](LocalPlayer& player) {
        opens(player);
        PlaceBuilt(player, kArcade, {4, 12});
    };
    return cook;
}

/// What the neighbours of her club did from one moment to another, as the server keeps it.
struct Day {
    int lines = 0;
    int requests = 0;
    std::int64_t eventOrders = 0;
    std::int64_t eventPoints = 0;
    /// Of the neighbours who have scored in the run, the fewest and the most orders.
    std::int64_t fewestOrders = 0;
    std::int64_t mostOrders = 0;
    int scorers = 0;
};

class NeighboursWhileNobodyWatchesJourney : public TwoGames {
protected:
    /// Through what the morning's events have to say as the town opens: the speeches, and each event's first window.
    void HearTheEventsOut() {
        for (int window = 0; window < 8; ++window) {
            TownRoads::HearSpeechesOut(Game());
            const auto shown =
                std::ranges::find_if(kEventButtons, [&](const char* button) { return Game().Shows(button); });
            if (shown != std::end(kEventButtons)) {
                Game().Tap(*shown);
            } else if (Game().Shows("BackgroundFade")) {
                // The event's own board, which its first window opens: she looks at it another time.
                Game().PressKey(Key::Escape);
            } else {
                return;
            }
            Game().Wait(2);
        }
    }

    static constexpr const char* kEventButtons[] = {"Let's play", "Let's cook", "Collect"};

    /// Half an hour of her morning: she collects and stocks her arcade, and watches her town, which asks the server
    /// what is new once a minute. The neighbours' help while she looks, in messages on her arcade.
    int Visit() {
        TownRoads::HearSpeechesOut(Game());
        TownRoads::TapBuilding(Game(), kArcade);
        Game().Wait(3);
        if (!Game().Shows("FunctionalBuildingActivationMenu")) {
            TownRoads::TapBuilding(Game(), kArcade);
        }
        Game().WaitFor("FunctionalBuildingActivationMenu", 1);
        Game().Tap("Stock it");
        Game().WaitUntilGone("FunctionalBuildingActivationMenu", 1);
        for (double watched = 0; watched < kVisit; watched += kMinute) {
            Game().Skip(kMinute - 2);
            Game().Wait(2);
        }
        FlushJournal();
        int help = 0;
        for (const FunctionalBuildingHelpMessageNode* message :
             Player().GetMessages<FunctionalBuildingHelpMessageNode>()) {
            help += IsANeighbour(message->helperId.value_or("")) ? 1 : 0;
        }
        return help;
    }

    /// Her game is put down, and nobody calls the server until the next morning.
    void Overnight() {
        LetTheServerRun(kToTheNextMorning, kToTheNextMorning, [](Backend::Server&) {});
    }

    /// What the club's neighbours did after `from` and up to `until`, in milliseconds; their event orders and points
    /// are their totals in the run.
    Day Between(std::int64_t from, std::int64_t until) {
        Day day;
        WithStore([&](Backend::Store& store) {
            for (const Backend::ChatPost& line :
                 Backend::ChatHistory::Last(store, Backend::ChatHistory::ClubChannel(harvestTable), 200)) {
                day.lines += IsANeighbour(line.sender) && line.time > from && line.time <= until ? 1 : 0;
            }
            for (const Backend::ClubMember& member : Backend::Clubs::Members(store, harvestTable)) {
                const std::int64_t asked = store.Get("club_gifts", member.userId)["startTime"].AsInt64();
                day.requests += IsANeighbour(member.userId) && asked > from && asked <= until ? 1 : 0;
            }
            const Backend::ClubEvents::Run run{.eventId = 490001, .startTime = kWindowOpens};
            const JsonValue scores = Backend::ClubEvents::MemberScores(store, harvestTable, run);
            for (const JsonValue& score : scores.Items()) {
                if (IsANeighbour(score["id"].AsString())) {
                    const std::int64_t orders = score["orders"].AsInt64();
                    day.fewestOrders = day.eventOrders == 0 ? orders : std::min(day.fewestOrders, orders);
                    day.mostOrders = std::max(day.mostOrders, orders);
                    day.eventOrders += orders;
                    day.eventPoints += score["points"].AsInt64();
                    ++day.scorers;
                }
            }
        });
        return day;
    }

    int NeighboursInTheClub() {
        int count = 0;
        WithStore([&](Backend::Store& store) {
            for (const Backend::ClubMember& member : Backend::Clubs::Members(store, harvestTable)) {
                count += IsANeighbour(member.userId) ? 1 : 0;
            }
        });
        return count;
    }

    static std::int64_t Now() { return Clock::UtcNow().EpochMilliseconds(); }

    std::string harvestTable;
};

}  // namespace

TEST_F(NeighboursWhileNobodyWatchesJourney, HerClubsNeighboursLiveTheDaysBetweenHerVisits) {
    // Monday, 10:00: Ada joins the neighbours' club, two hours before its event opens.
    PlayAs(kAda, CookWithAnArcade());
    WithStore([&](Backend::Store& store) {
        harvestTable = Backend::Clubs::FindByName(store, Backend::NeighbourClubs::kClubName)->id;
    });
    TownRoads::JoinClub(Game(), harvestTable);
    const int neighbours = NeighboursInTheClub();
    ASSERT_GE(neighbours, 5);
    std::vector<int> help = {Visit()};
    std::vector<Day> days;
    std::int64_t left = Now();

    // Tuesday and Wednesday mornings.
    for (int morning = 0; morning < 2; ++morning) {
        Overnight();
        const std::int64_t came = Clock::UtcNow().EpochMilliseconds();
        PlayAs(kAda);
        TownRoads::HearSpeechesOut(Game());
        days.push_back(Between(left, came + static_cast<std::int64_t>(kVisit * 1000)));
        if (morning == 0) {
            // The club event has opened since: she plays it too.
            Game().WaitFor("GuildEventStartMenu/Play");
            HearTheEventsOut();
            // She asks her club for a gift: a new member may, two hours after joining.
            TownRoads::OpenChat(Game());
            Game().Tap("ChatMenu/Content/Tabs/GiftsTab");
            Game().Wait(1);
            KeepShot("neighbours-requests-in-the-morning");
            Game().Tap("Ask your club");
            Game().WaitFor("CreateGuildGiftRequestIngredientMenu/Ask/Ask");
            Game().Wait(1);
            Game().Tap("CreateGuildGiftRequestIngredientMenu/Ask/Ask");
            Game().WaitUntilGone("CreateGuildGiftRequestIngredientMenu");
            Game().PressKey(Key::Escape);
            Game().Wait(0.5);
        } else {
            // Its window closed at 09:00: her game ends it for her, with what she earned.
            Game().WaitFor("Collect");
            KeepShot("neighbours-club-event-over");
            HearTheEventsOut();
            int given = 0;
            for (const GuildGiftHelpMessageNode* gift : Player().GetMessages<GuildGiftHelpMessageNode>()) {
                given += IsANeighbour(gift->helperId.value_or("")) ? gift->count : 0;
            }
            EXPECT_GT(given, 0) << "the neighbours gave to her request while she was away";
            TownRoads::OpenChat(Game());
            Game().Wait(1);
            KeepShot("neighbours-lines-in-the-morning");
            Game().PressKey(Key::Escape);
            Game().Wait(0.5);
        }
        help.push_back(Visit());
        const Day run = Between(0, Now());
        days.back().eventOrders = run.eventOrders;
        days.back().eventPoints = run.eventPoints;
        days.back().fewestOrders = run.fewestOrders;
        days.back().mostOrders = run.mostOrders;
        days.back().scorers = run.scorers;
        left = Now();
    }

    for (std::size_t visit = 0; visit < help.size(); ++visit) {
        EXPECT_GT(help[visit], 0) << "the neighbours help her arcade while she looks, on visit " << visit + 1;
    }
    for (std::size_t day = 0; day < days.size(); ++day) {
        EXPECT_GT(days[day].lines, 0) << "their lines in the club's chat, day " << day + 1;
        EXPECT_GT(days[day].requests, 0) << "their gift requests, day " << day + 1;
        EXPECT_EQ(days[day].eventPoints, days[day].eventOrders * kClubOrderPoints) << "what they served, day " << day;
        std::printf(
            "Day %zu: %d neighbour lines, %d requests, %d neighbours with %lld club event orders so far (%lld to %lld "
            "each); %d help on the visit\n",
            day + 1, days[day].lines, days[day].requests, days[day].scorers,
            static_cast<long long>(days[day].eventOrders), static_cast<long long>(days[day].fewestOrders),
            static_cast<long long>(days[day].mostOrders), help[day + 1]);
    }
    // By Tuesday morning those whose towns have come up since have served the window's hours since it opened on
    // Monday at noon, an order of the club's an hour each; when her game ends it on Wednesday, every one of them has
    // served all of its hours, though it closed at 09:00 while nobody called.
    EXPECT_GT(days[0].scorers, 0);
    EXPECT_GE(days[0].fewestOrders, 20);
    EXPECT_LE(days[0].mostOrders, 23);
    EXPECT_EQ(days[1].scorers, neighbours);
    EXPECT_EQ(days[1].fewestOrders, kWindowHours) << "an hour of the window lost between two of their catch-ups";
    EXPECT_EQ(days[1].mostOrders, kWindowHours);
}
