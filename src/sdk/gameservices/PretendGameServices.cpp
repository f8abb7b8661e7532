/*
 * Plays the phone's game services by posting JSON to the game's own server and turning the replies
 * into the SDK's types. Requests go through Ask, which adds the session token and hands on either
 * a JSON object or nullopt, so that all failures look alike. A sign-in uses the remembered player
 * or, with nobody remembered, the sheet; both ways end in FinishSignIn, which fills the user,
 * token and code that the getters and later requests use. The held players and the remembered one
 * live in a file that the constructor reads and Save rewrites.
 */
#include "sdk/gameservices/PretendGameServices.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/PerRun.h"
#include "engine/base/Settings.h"
#include "engine/net/Http.h"
#include "sdk/device/PretendSheet.h"

namespace {

constexpr const char* kServiceName = "GameServicesName";
constexpr int kSheetLeaderboardRows = 25;

Files::Path RememberedFile() {
    return Files::DataFolder() / "game-services.json";
}

/// The services' address on the game's own server, so that a remote server serves them too.
std::string ServiceUrl(const std::string& operation) {
    return StandInServerOrigin() + "/games/" + operation;
}

GameServicesProfile ReadProfile(const JsonValue& record) {
    return {.id = record["id"].AsString(),
            .name = record["name"].AsString(),
            .pictureUrl = record["pictureUrl"].AsOptionalString()};
}

// Gives nullopt when the request failed or `key` holds no array. An empty array is a successful
// load of nobody, and records without a text id are skipped.
std::optional<std::vector<GameServicesProfile>> ReadProfiles(const std::optional<JsonValue>& body,
                                                             std::string_view key) {
    if (!body || !(*body)[key].IsArray()) {
        return std::nullopt;
    }
    std::vector<GameServicesProfile> profiles;
    for (const JsonValue& record : (*body)[key].Items()) {
        if (record["id"].IsString()) {
            profiles.push_back(ReadProfile(record));
        }
    }
    return profiles;
}

// The compiler deduces the types from the callback and from the values, and both must agree. For a
// callback that takes a const reference they would not, so such callers name the type: Tell<const
// std::string&>(done, "").
template <class... Arguments>
void Tell(const std::function<void(Arguments...)>& done, Arguments... arguments) {
    if (done) {
        done(arguments...);
    }
}

}  // namespace

// Goes through Instance(), so that a failure set there also meets the calls made through the
// interface.
GameServicesSdk& GameServicesSdk::Current() {
    return PretendGameServices::Instance();
}

PretendGameServices& PretendGameServices::Instance() {
    return PerRun<PretendGameServices>();
}

PretendGameServices::PretendGameServices() {
    // A missing file becomes empty text, and text that does not parse becomes a default JsonValue,
    // so neither needs a branch of its own.
    const JsonValue stored = JsonValue::TryParse(Files::Read(RememberedFile()).value_or("")).value_or(JsonValue());
    rememberedPlayer = stored["playerId"].AsOptionalString();
    for (const JsonValue& player : stored["players"].Items()) {
        if (player["id"].IsString() && player["secret"].IsString()) {
            held.push_back({.id = player["id"].AsString(),
                            .name = player["name"].AsString(),
                            .secret = player["secret"].AsString()});
        }
    }
    // One remembered from before the players had secrets cannot be signed in any more.
    if (rememberedPlayer && SecretOf(*rememberedPlayer).empty()) {
        // This has to follow the loop above, as SecretOf searches `held`. It changes the memory
        // only: the file keeps the old id until the next Save.
        rememberedPlayer.reset();
    }
    // Any other value leaves the picker asking.
    if (Settings::Get("gameservices.picker") == "cancel") {
        pickerMode = PickerMode::Cancel;
    }
}

void PretendGameServices::Initialize(bool /*requestServerAuthCode*/, bool /*forceRefreshToken*/) {
    // Every sign-in brings a code for the game's server; there is nothing else to set up.
}

// Answers from the pump, never within this call. `answer` is called unchecked, so it must not be
// empty; the game's own callbacks, which may be, are wrapped by the callers. The operation is
// noted in `sent` even when it is set to fail.
void PretendGameServices::Ask(const std::string& operation, JsonValue body, Answer answer) {
    sent.push_back(operation);
    // Decided at the moment of asking: taking the operation out of `failing` before the next frame
    // does not rescue this request.
    if (failing.contains(operation)) {
        Later([answer = std::move(answer)] { answer(std::nullopt); });
        return;
    }
    // Empty text before the first sign-in and after SignOut, and sent all the same. It is read
    // now, so a request made before a sign-in has finished carries the old token.
    body.Set("token", sessionToken);
    HttpRequest request = HttpRequest::Post(ServiceUrl(operation), body.ToString());
    request.SetHeader("X-API-Key", Settings::Get("SERVER_API_KEY"));
    calls.Await(Http::Send(std::move(request)), [answer = std::move(answer)](const HttpCall& call) {
        std::optional<JsonValue> body = JsonValue::TryParse(call.Body());
        // A reply can succeed as HTTP and still carry an "error" entry, which counts as a failure
        // too. What gets through is an object, so the callers test for nullopt and then look up
        // their keys.
        if (!call.Succeeded() || !body || !body->IsObject() || body->Find("error")) {
            body.reset();
        }
        answer(body);
    });
}

// A remembered player is signed in without a sheet, even by an interactive call. With nobody
// remembered, a silent call or the Cancel mode fails on the next frame, and anything else waits
// for the picker.
void PretendGameServices::SignIn(bool silent, std::function<void(bool)> done) {
    // A set failure takes this branch even with nobody remembered. The empty id is not sent then,
    // because Ask returns before it builds a request.
    if (rememberedPlayer || failing.contains("SignIn")) {
        const std::string playerId = rememberedPlayer.value_or("");
        Ask("SignIn", JsonValue::Object({{"playerId", playerId}, {"secret", SecretOf(playerId)}}),
            [this, done](const std::optional<JsonValue>& body) {
                FinishSignIn(body);
                Tell(done, IsAuthenticated());
            });
    } else if (silent || pickerMode == PickerMode::Cancel) {
        Later([done] { Tell(done, false); });
    } else {
        pickerAnswers.push_back(std::move(done));
        // The callback is already in the list, so a size of 1 means that nobody was waiting before
        // and no question is open yet.
        if (pickerAnswers.size() == 1) {
            ShowPicker();
        }
    }
}

// A failed reply leaves the earlier user, token and code as they are, so a player who was signed
// in before stays so, and IsAuthenticated still says true.
void PretendGameServices::FinishSignIn(const std::optional<JsonValue>& body) {
    if (!body || !(*body)["player"]["id"].IsString()) {
        return;
    }
    localUser = ReadProfile((*body)["player"]);
    sessionToken = (*body)["token"].AsString();
    signInCode = (*body)["authCode"].AsString();
    // The list belonged to the earlier session; Friends() gives null until LoadFriends succeeds
    // again.
    friends.reset();
    // A new player's secret comes this once.
    if ((*body)["secret"].IsString()) {
        Hold({.id = localUser->id, .name = localUser->name, .secret = (*body)["secret"].AsString()});
    }
    // Comes after Hold, because a remembered id needs a held secret: without one the constructor
    // forgets it at the next start.
    RememberPlayer(localUser->id);
}

void PretendGameServices::ShowPicker() {
    openSheet = PretendSheet::Show({.serviceTextId = kServiceName,
                                    .titleTextId = "GameServicesPickerTitle",
                                    .pickTextId = "GameServicesPick",
                                    .extraButtonTextId = "GameServicesNewPlayer",
                                    .emptyTextId = "GameServicesNoPlayers"},
                                   [this](const PretendSheetAnswer& answer) { OnPickerAnswer(answer); });
    // Only the players that this phone holds the secrets of: the services name nobody else.
    for (const HeldPlayer& player : held) {
        openSheet->AddRow(player.name, player.id);
    }
    openSheet->RowsAreIn();
}

void PretendGameServices::OnPickerAnswer(const PretendSheetAnswer& answer) {
    switch (answer.kind) {
        case PretendSheetAnswer::Kind::Cancelled:
            AnswerPicker(std::nullopt, std::nullopt);
            break;
        case PretendSheetAnswer::Kind::Extra:
            // A name that is present but empty means a new player to AnswerPicker; nullopt in its
            // place would read as a cancel.
            AnswerPicker(std::nullopt, std::string());
            break;
        case PretendSheetAnswer::Kind::Picked:
            // ShowPicker gave each row the player's id along with his name, and that id comes back
            // here.
            AnswerPicker(answer.picked.front(), std::nullopt);
            break;
        case PretendSheetAnswer::Kind::Gone:
            // A new scene took the sheet with the old one: the question is asked again on the new one.
            Later([this] {
                // AnswerPicker may have settled the question by the next frame without a sheet, so
                // this looks again before it opens one.
                if (IsAsking()) {
                    ShowPicker();
                }
            });
            break;
    }
}

void PretendGameServices::ShowList(const std::string& titleTextId) {
    if (openSheet) {
        openSheet->Close();
    }
    // No callback: the list is for reading, and nobody waits for its answer.
    openSheet = PretendSheet::Show({.serviceTextId = kServiceName, .titleTextId = titleTextId}, nullptr);
}

void PretendGameServices::AnswerPicker(std::optional<std::string> playerId, std::optional<std::string> newName) {
    // The sheet and a direct caller can both answer the same question; the second finds the list
    // empty and is ignored.
    if (pickerAnswers.empty()) {
        return;
    }
    // Emptying the list now ends the question before the server replies: IsAsking() turns false,
    // and the callbacks taken out here all get the same result.
    const auto done = [waiting = std::exchange(pickerAnswers, {})](bool success) {
        for (const std::function<void(bool)>& answer : waiting) {
            Tell(answer, success);
        }
    };
    if (!playerId && !newName) {
        Later([done] { done(false); });
        return;
    }
    JsonValue question = JsonValue::Object();
    // An id wins over a name when both are given. An id that is not held goes out with an empty
    // secret.
    if (playerId) {
        question.Set("playerId", *playerId);
        question.Set("secret", SecretOf(*playerId));
    } else {
        question.Set("name", *newName);
    }
    Ask("SignIn", std::move(question), [this, done](const std::optional<JsonValue>& body) {
        FinishSignIn(body);
        done(IsAuthenticated());
    });
}

// Works on the phone alone and sends nothing to the server. Forgetting the player is part of it,
// since the next SignIn would otherwise bring him back without asking.
void PretendGameServices::SignOut() {
    localUser.reset();
    sessionToken.clear();
    signInCode.clear();
    friends.reset();
    ForgetPlayer();
}

void PretendGameServices::RememberPlayer(const std::string& playerId) {
    // The id is not checked against `held`, and nobody is signed in here; SignIn reads it the next
    // time it is called.
    rememberedPlayer = playerId;
    Save();
}

void PretendGameServices::ForgetPlayer() {
    // The phone still holds the players it may sign in.
    rememberedPlayer.reset();
    Save();
}

// Replaces by id and appends, so a player is listed once, with his newest secret: holding A again
// turns [A, B] into [B, A].
void PretendGameServices::Hold(const HeldPlayer& player) {
    std::erase_if(held, [&](const HeldPlayer& earlier) { return earlier.id == player.id; });
    held.push_back(player);
    Save();
}

// Empty text for a player who is not held, which the constructor uses to spot a remembered one
// that it cannot sign in.
std::string PretendGameServices::SecretOf(const std::string& playerId) const {
    const auto found = std::ranges::find(held, playerId, &HeldPlayer::id);
    return found == held.end() ? "" : found->secret;
}

void PretendGameServices::Save() const {
    // Kept as the phone keeps it, in a file that only its owner can read.
    JsonValue stored = JsonValue::Object();
    if (rememberedPlayer) {
        stored.Set("playerId", *rememberedPlayer);
    }
    JsonValue players = JsonValue::Array();
    for (const HeldPlayer& player : held) {
        players.Add(JsonValue::Object({{"id", player.id}, {"name", player.name}, {"secret", player.secret}}));
    }
    stored.Set("players", std::move(players));
    // The file is built anew from memory, so stored entries that the constructor skipped are gone
    // after the first Save.
    Files::Write(RememberedFile(), stored.ToString());
}

void PretendGameServices::GetAnotherServerAuthCode(bool /*reAuthenticate*/,
                                                   std::function<void(const std::string&)> done) {
    // Without a session there is nothing to ask the server for, so `sent` gets no entry.
    if (!IsAuthenticated()) {
        Later([done] { Tell<const std::string&>(done, ""); });
        return;
    }
    // The new code goes to the callback alone: GetServerAuthCode() keeps returning the one from
    // the sign-in.
    Ask("AuthCode", JsonValue::Object(), [done](const std::optional<JsonValue>& body) {
        // The text is a temporary that ends with this statement, so a callback that needs it
        // longer has to copy it.
        Tell<const std::string&>(done, body ? (*body)["authCode"].AsString() : "");
    });
}

void PretendGameServices::LoadFriends(std::function<void(bool)> done) {
    Ask("Friends", JsonValue::Object(), [this, done](const std::optional<JsonValue>& body) {
        // Stored before `done` runs, so the callback can read Friends() right away. A failed
        // reload also drops the list loaded earlier.
        friends = ReadProfiles(body, "friends");
        Tell(done, friends.has_value());
    });
}

void PretendGameServices::LoadUsers(std::vector<std::string> ids,
                                    std::function<void(const std::optional<std::vector<GameServicesProfile>>&)> done) {
    JsonValue list = JsonValue::Array();
    for (const std::string& id : ids) {
        list.Add(id);
    }
    // Nothing here ties the reply's order or length to `ids`, so a caller has to match the
    // profiles by their id.
    Ask("Players", JsonValue::Object({{"ids", std::move(list)}}), [done](const std::optional<JsonValue>& body) {
        Tell<const std::optional<std::vector<GameServicesProfile>>&>(done, ReadProfiles(body, "players"));
    });
}

void PretendGameServices::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                      std::function<void(bool)> done) {
    // The content of the reply is not read: any JSON object without an "error" entry counts as
    // success.
    Ask("SubmitScore", JsonValue::Object({{"leaderboardId", leaderboardId}, {"score", score}}),
        [done](const std::optional<JsonValue>& body) { Tell(done, body.has_value()); });
}

void PretendGameServices::LoadScores(const std::string& leaderboardId, int start, int amount,
                                     GameServicesCollection collection, GameServicesTimeSpan /*timeSpan*/,
                                     std::function<void(const GameServicesScorePage&)> done) {
    // Only the collection narrows the question. The time span is not sent, so Daily and AllTime
    // get the same request.
    const bool social = collection == GameServicesCollection::Social;
    Ask("Scores",
        JsonValue::Object(
            {{"leaderboardId", leaderboardId}, {"start", start}, {"amount", amount}, {"friendsOnly", social}}),
        [done](const std::optional<JsonValue>& body) {
            GameServicesScorePage page;
            // Tells a failed load from an empty page: {"scores": []} is valid with no entries. It
            // is set before the loop because it guards the access to `body` there.
            page.valid = body && (*body)["scores"].IsArray();
            for (const JsonValue& score : page.valid ? (*body)["scores"].Items() : std::vector<JsonValue>()) {
                page.scores.push_back({.playerId = score["playerId"].AsString(), .value = score["value"].AsDouble()});
            }
            Tell<const GameServicesScorePage&>(done, page);
        });
}

void PretendGameServices::LoadAchievements(
    std::function<void(const std::optional<std::vector<GameServicesAchievement>>&)> done) {
    Ask("Achievements", JsonValue::Object(), [done](const std::optional<JsonValue>& body) {
        std::optional<std::vector<GameServicesAchievement>> achievements;
        if (body && (*body)["achievements"].IsArray()) {
            // Made before the loop, so a player without achievements gets an empty list and not
            // the nullopt of a failed load.
            achievements.emplace();
            for (const JsonValue& entry : (*body)["achievements"].Items()) {
                achievements->push_back({.id = entry["id"].AsString(),
                                         .percentCompleted = static_cast<float>(entry["percent"].AsDouble())});
            }
        }
        Tell<const std::optional<std::vector<GameServicesAchievement>>&>(done, achievements);
    });
}

void PretendGameServices::ReportProgress(const std::string& achievementId, double percent,
                                         std::function<void(bool)> done) {
    // The percentage goes out as given, without a check of its range.
    Ask("ReportAchievement", JsonValue::Object({{"id", achievementId}, {"percent", percent}}),
        [done](const std::optional<JsonValue>& body) { Tell(done, body.has_value()); });
}

void PretendGameServices::ShowAchievementsUI() {
    // The sheet opens before the request, so the title is there at once and the rows follow with
    // the reply.
    ShowList("GameServicesAchievementsTitle");
    Ask("Achievements", JsonValue::Object(), [this](const std::optional<JsonValue>& body) {
        // A failed reply walks an empty vector and leaves the sheet without rows.
        for (const JsonValue& entry : body ? (*body)["achievements"].Items() : std::vector<JsonValue>()) {
            // The sheet may have gone while the request was under way.
            if (openSheet) {
                // Rounded to a whole number for display: 66.7 is shown as "67%".
                openSheet->AddRow(fmt::format("{}  {:.0f}%", entry["id"].AsString(), entry["percent"].AsDouble()), {});
            }
        }
    });
}

void PretendGameServices::ShowLeaderboardUI(const std::optional<std::string>& leaderboardId) {
    ShowList("GameServicesLeaderboardTitle");
    const JsonValue question = JsonValue::Object(
        {{"leaderboardId", leaderboardId.value_or("")}, {"start", 0}, {"amount", kSheetLeaderboardRows}});
    Ask("Scores", question, [this](const std::optional<JsonValue>& body) {
        int rank = 0;
        for (const JsonValue& score : body ? (*body)["scores"].Items() : std::vector<JsonValue>()) {
            if (openSheet) {
                // The rank counts the rows of the reply from 1, so two equal scores still get
                // different ranks.
                openSheet->AddRow(fmt::format("{}. {}  {}", ++rank, score["name"].AsString(), score["value"].AsInt64()),
                                  {});
            }
        }
    });
}
