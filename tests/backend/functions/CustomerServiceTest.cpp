/*
 * Follows a VIP invitation from acceptance to confirmation through a real server, using journal
 * commands and the messages that a login returns. Accepting twice must leave a single confirmation
 * message, and once that is confirmed, accepting again must bring no new one.
 */
#include <gmock/gmock.h>

#include "backend/Server.h"
#include "engine/base/Files.h"
#include "tests/backend/ServerCook.h"

namespace {

constexpr const char* kConfirmation = "CustomerServiceConfirmVipMessageNode";

struct Vip : ServerCook {
    using ServerCook::ServerCook;

    void Journal(JsonValue command) {
        Post("ProcessValidationBatch", JsonValue::Object({{"batch", JsonValue::Array({std::move(command)})}}));
    }

    // Logs in afresh on every use, because the messages are read from the login's answer; earlier
    // results are not updated.
    std::vector<JsonValue> Confirmations() {
        std::vector<JsonValue> found;
        const JsonValue messages = LogIn();
        for (const JsonValue& message : messages.Items()) {
            if (message["_t"] == kConfirmation) {
                found.push_back(message);
            }
        }
        return found;
    }
};

}  // namespace

TEST(CustomerService, ConfirmsAVipOnceHoweverOftenHeAcceptsTheInvitation) {
    Backend::Server server{Files::DataFolder() / "backend.sqlite"};
    server.SetNewPlayer({"{}", JsonValue::Object()});
    Vip vip{server, "vip's phone"};
    vip.LogIn();
    const JsonValue accept = JsonValue::Object({{"method", "AcceptVipInvitation"}});

    vip.Journal(accept);
    vip.Journal(accept);
    const std::vector<JsonValue> confirmations = vip.Confirmations();
    ASSERT_THAT(confirmations, testing::SizeIs(1));

    // The csId has to come from the message just received, since it tells the server which
    // confirmation is meant.
    vip.Journal(JsonValue::Object({{"method", "ConfirmVip"}, {"csId", confirmations[0]["csId"]}}));
    EXPECT_THAT(vip.Confirmations(), testing::IsEmpty());
    vip.Journal(accept);
    EXPECT_THAT(vip.Confirmations(), testing::IsEmpty()) << "he was confirmed already";
}
