#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "tools/drive/Driver.h"
#include "tools/drive/PreparedPlayer.h"

class LocalBackend;
class LocalPlayer;

namespace Backend {
class Server;
class Store;
}  // namespace Backend

/// The fixture of a journey of two players on one server. Each game has a data folder, an installation and a player
/// of its own, and both keep their towns in one backend file, as two phones on one server do. One of them plays at a
/// time, on one clock, as if the other had put his phone down; what one does, the other sees at his next start:
///
///     using HelpJourney = TwoGames;
///
///     TEST_F(HelpJourney, ...) {
///         PlayAs(kAda, {.level = 6});
///         ... Ada helps Ben's arcade
///         PlayAs(kBen);
///         EXPECT_THAT(Player().GetMessages<FunctionalBuildingHelpMessageNode>(), testing::SizeIs(1));
///     }
///
/// A tap that cannot be made, a wait that runs out and a logged failure each fail the test.
class TwoGames : public testing::Test {
protected:
    enum Side { kAda, kBen };

    /// Both games are played in that language, or as the phone has it when it is empty.
    explicit TwoGames(std::string language = "");
    ~TwoGames() override;

    /// Closes the other game, as a player would, and starts this one where it stood, or anew as `prepared` the first
    /// time, and waits for his town. The clock goes on from where the other left it.
    void PlayAs(Side side, PreparedPlayer prepared = {});
    /// Before the first start: both games find these records in their game data, each in place of any that has its
    /// id, as Journey::ChangeGameData does for one.
    void ChangeGameData(std::string_view records);
    /// Closes the playing game as a player would. The clock stays where it was.
    void PutDown();
    /// With both games put down, the server alone lives on for `seconds` of its clock, as other players keep it busy:
    /// every `stepSeconds` the clock moves on and `call` is made on it, as a request of its own. The next game starts
    /// where the server's clock stopped.
    void LetTheServerRun(double seconds, double stepSeconds, const std::function<void(Backend::Server&)>& call);
    /// The game that plays now.
    Driver& Game();
    Side Playing() const { return playing; }

    /// Until a start or a reload has ended in the scene "main", and its components have started.
    void WaitForWorld();
    /// Of the playing game. Every load makes a new one, so do not keep it.
    static LocalPlayer& Player();
    /// The playing game's backend.
    LocalBackend& GetBackend();
    /// Sends the playing game's open batches and waits until the server has answered them.
    void FlushJournal();
    /// The user id of that side's player, once he has logged in.
    std::string UserId(Side side) const;
    /// Works on the shared store in a transaction, through the playing game's backend.
    void WithStore(const std::function<void(Backend::Store&)>& work);
    /// The code by which others find that side's player.
    std::string FriendCodeOf(Side side);
    /// Finds the other side's player by his friend code from the friend bar and bookmarks him; he stands fourth on
    /// the bar then, after the two fixed entries and the neighbour.
    void BookmarkByCode(Side side);
    /// Bookmarks him so, and visits his town from the bar.
    void VisitByCode(Side side);
    /// A screenshot of the playing game named NAME.png in the folder that PELLBROOK_SHOTS names, if it names one.
    void KeepShot(std::string_view name);

private:
    std::filesystem::path FolderOf(Side side) const;

    std::filesystem::path root;
    std::unique_ptr<Driver> game;
    Side playing = kAda;
    std::array<std::string, 2> userIds;
    std::string language;
};
