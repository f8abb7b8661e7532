/*
 * Plants a damaged record in the local backend's store between two runs of the game and checks
 * that the next start ends in an error dialog, with the stored record left as it was. The damage
 * is laid as a new checkpoint from a start handler, after the earlier session has quit. The
 * record's text is then taken twice, once right after the start and once after the dialog has
 * stood for a while, and the two must match.
 */
#include "app/CheckpointKeeper.h"
#include "app/LocalBackend.h"
#include "backend/store/Player.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "tests/support/Journey.h"

namespace {

class DamagedRecordJourney : public Journey, public testing::WithParamInterface<const char*> {
protected:
    /// The record that the backend would hand out at the next log-in.
    JsonValue Stored() const {
        JsonValue record;
        GetBackend().server.WithStore(
            [&](Backend::Store& store) { record = Backend::Player::All(store).back().Record(); });
        return record;
    }

    /// Lays a record with one more item over the player's own, as if a faulty version of the game had written it.
    void StoreWithItem(std::string_view item) const {
        JsonValue record = Stored();
        JsonValue items = record["items"];
        items.Add(JsonValue::Parse(item));
        record.Set("items", std::move(items));
        GetBackend().server.WithStore([&](Backend::Store& store) {
            Backend::Player::All(store).back().AddCheckpoint(
                {}, {.record = record.ToString(), .publicInfo = JsonValue::Object()});
        });
    }
};

TEST_P(DamagedRecordJourney, EndsInTheDialogAndIsNeverSavedOver) {
    EnterWorld({.coins = 777});
    game.Quit();
    bool damage = true;
    // The exchange yields true on the first start and leaves false behind, so a later start would
    // not add the item a second time and change the text under comparison.
    game.OnEveryStart([&] {
        if (std::exchange(damage, false)) {
            StoreWithItem(GetParam());
        }
    });
    game.Start();
    const std::string damaged = Stored().ToString();

    game.WaitFor("We cannot open your saved town. Please write to us, and we will put it right.", 20);
    EXPECT_TRUE(game.CanTap("Write to us"));
    EXPECT_EQ(MainController::GetLocalPlayer(), nullptr);
    EXPECT_FALSE(IsInWorld());
    // Five more seconds give a save that should not happen time to reach the store before the
    // texts are compared.
    game.Wait(5);
    EXPECT_EQ(Stored().ToString(), damaged);
}

INSTANTIATE_TEST_SUITE_P(
    UnknownAndOutOfRange, DamagedRecordJourney,
    testing::Values(R"({"id":424242})",
                    R"({"id":11001,"components":[{"_t":"StackableComponentNode","id":1,"count":99999999999}]})",
                    R"({"_t":"StashItemNode","id":144201,"statefulItems":[{"id":424242}]})"));

}  // namespace
