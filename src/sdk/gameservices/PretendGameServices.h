#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Handles.h"
#include "engine/base/Json.h"
#include "sdk/device/StandInCalls.h"
#include "sdk/gameservices/GameServicesSdk.h"

class PretendSheet;
struct PretendSheetAnswer;

/// The phone's game services, played by the game's own server: its players, codes, scores and achievements live
/// there, so that the games on one server see each other. The phone keeps, in the data folder, the players that it
/// may sign in, each with the secret that the services handed it once when it made him, and whom it signed in last;
/// with nobody remembered, an interactive sign-in asks which of them, or a new one, on a sheet of its own.
class PretendGameServices : public GameServicesSdk {
public:
    /// A player whom this phone may sign in.
    struct HeldPlayer {
        std::string id;
        std::string name;
        /// A credential: it goes to the services only.
        std::string secret;
    };

    /// What the sheet does when nobody answers it: tests and the driver pick for the player.
    enum class PickerMode { Ask, Cancel };

    static PretendGameServices& Instance();
    PretendGameServices();

    void Initialize(bool requestServerAuthCode, bool forceRefreshToken) override;
    void SignIn(bool silent, std::function<void(bool)> done) override;
    void SignOut() override;
    bool IsAuthenticated() const override { return localUser.has_value(); }
    const GameServicesProfile* LocalUser() const override { return localUser ? &*localUser : nullptr; }
    std::string GetServerAuthCode() const override { return signInCode; }
    void GetAnotherServerAuthCode(bool reAuthenticate, std::function<void(const std::string&)> done) override;
    void LoadFriends(std::function<void(bool)> done) override;
    const std::vector<GameServicesProfile>* Friends() const override { return friends ? &*friends : nullptr; }
    void LoadUsers(std::vector<std::string> ids,
                   std::function<void(const std::optional<std::vector<GameServicesProfile>>&)> done) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> done) override;
    void LoadScores(const std::string& leaderboardId, int start, int amount, GameServicesCollection collection,
                    GameServicesTimeSpan timeSpan, std::function<void(const GameServicesScorePage&)> done) override;
    void LoadAchievements(
        std::function<void(const std::optional<std::vector<GameServicesAchievement>>&)> done) override;
    void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI(const std::optional<std::string>& leaderboardId) override;

    /// Signs the phone in as that player from the next sign-in on. It must be one that the phone holds.
    void RememberPlayer(const std::string& playerId);
    void ForgetPlayer();
    const std::optional<std::string>& RememberedPlayer() const { return rememberedPlayer; }
    /// Oldest first.
    const std::vector<HeldPlayer>& Held() const { return held; }
    /// As when the player brings the player's sign-in to this phone: from now on the sheet offers him.
    void Hold(const HeldPlayer& player);

    /// The sheet's answer: a player's id, a new player (whom the server names when the name is empty), or neither for a
    /// cancel. Only the players that the phone holds can be signed in.
    void AnswerPicker(std::optional<std::string> playerId, std::optional<std::string> newName);
    bool IsAsking() const { return !pickerAnswers.empty(); }

    /// The operations that fail until they are taken out again: "SignIn", "AuthCode", "Friends", "Players",
    /// "SubmitScore", "Scores", "Achievements", "ReportAchievement".
    std::set<std::string, std::less<>> failing;
    PickerMode pickerMode = PickerMode::Ask;
    /// What was asked of the server, by operation.
    std::vector<std::string> sent;
    /// The one sheet on screen, if any.
    Ref<PretendSheet> openSheet;

private:
    using Answer = std::function<void(const std::optional<JsonValue>& body)>;

    void Ask(const std::string& operation, JsonValue body, Answer answer);
    void Later(std::function<void()> work) { calls.Later(std::move(work)); }
    void FinishSignIn(const std::optional<JsonValue>& body);
    void ShowPicker();
    void OnPickerAnswer(const PretendSheetAnswer& answer);
    void ShowList(const std::string& titleTextId);
    void Save() const;
    std::string SecretOf(const std::string& playerId) const;

    std::optional<std::string> rememberedPlayer;
    std::vector<HeldPlayer> held;
    std::optional<GameServicesProfile> localUser;
    std::string sessionToken;
    std::string signInCode;
    std::optional<std::vector<GameServicesProfile>> friends;
    StandInCalls calls;
    /// A sign-in asked for while the sheet is up waits for the same answer.
    std::vector<std::function<void(bool)>> pickerAnswers;
};
