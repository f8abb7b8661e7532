// A club gift asked for sooner than the cooldown allows.

#include "tests/backend/attacks/Attacks.h"

namespace {

/// A thought that club members may ask each other for.
constexpr int kThought = 41001;

Answer Journal(Phone& phone, std::vector<JsonValue> commands) {
    return phone.Function("ProcessValidationBatch",
                          JsonValue::Object({{"batch", JsonValue::Array(std::move(commands))}}));
}

JsonValue AskForThoughts() {
    return JsonValue::Object({{"method", "RequestGuildGift"}, {"itemId", kThought}});
}

JsonValue ResetTheGift() {
    return JsonValue::Object({{"method", "ResetGuildGiftAfterApply"}});
}

/// Ada founds a club of that kind, and gives its id.
std::string AdaFoundsAClub(Attacks& on, const char* membership) {
    const JsonValue club = JsonValue::Object({{"name", "Pancake Pals"},
                                              {"membershipType", membership},
                                              {"playstyle", "RELAXED"},
                                              {"logo", 2},
                                              {"logoBg", 3},
                                              {"langId", "en"}});
    return on.ada.Call("ProcessGuildRequest", "CreateGuild", JsonValue::Object({{"guild", club.ToString()}}))
        .body["guild"]["id"]
        .AsString();
}

/// Eve is in Ada's open club, and has asked it for thoughts.
void EveAsksAdasClub(Attacks& on) {
    on.eve.Call("ProcessGuildRequest", "JoinGuild", JsonValue::Object({{"guildId", AdaFoundsAClub(on, "OPEN")}}));
    Journal(on.eve, {AskForThoughts()});
}

const Attack kClubAttacks[] = {
    {.name = "AClubGiftAskedForAgainBehindAResetThatNoJoinCameBefore",
     .prepare = EveAsksAdasClub,
     .attempt =
         [](Attacks& on) {
             return Journal(on.eve, {ResetTheGift(), AskForThoughts()});
         },
     .refusal = "error 2007"},
    {.name = "AClubGiftAskedForStraightAfterTheResetOfAJoinByApplication",
     .prepare =
         [](Attacks& on) {
             const std::string clubId = AdaFoundsAClub(on, "APPLY");
             on.eve.Call("ProcessGuildRequest", "ApplyToGuild", JsonValue::Object({{"guildId", clubId}}));
             on.ada.Call("ProcessGuildRequest", "AcceptApplication",
                         JsonValue::Object({{"otherUserId", on.eve.userId}}));
         },
     // Her game restarts the cooldown as it resets the gift, and asks no sooner than four hours later.
     .attempt =
         [](Attacks& on) {
             return Journal(on.eve, {ResetTheGift(), AskForThoughts()});
         },
     .refusal = "error 2007"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Club, Attacks, testing::ValuesIn(kClubAttacks), NameOfAttack);
