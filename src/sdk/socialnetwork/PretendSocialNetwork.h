#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Handles.h"
#include "sdk/device/StandInCalls.h"
#include "sdk/socialnetwork/SocialNetworkSdk.h"

class PretendSheet;
struct PretendSheetAnswer;

/// The social network, played by the game's own server: its users, tokens, friends, pictures and app requests live
/// there, so that the games on one server can be friends. The phone keeps its session in the data folder, beside the
/// users that it may log in as: each comes with a secret that the network hands to the phone that made him, once, and
/// that only the phone keeps. A log-in without a session asks which of them, or a new one, on a sheet of its own; an
/// app request without recipients asks whom among the user's friends.
class PretendSocialNetwork : public SocialNetworkSdk {
public:
    /// A user whom this phone may log in as.
    struct Identity {
        std::string userId;
        std::string name;
        /// A credential: it goes to the network only.
        std::string secret;
    };

    /// What a sheet does that nobody answers: tests and the driver decide for the player.
    enum class SheetMode { Ask, Cancel };

    static PretendSocialNetwork& Instance();
    PretendSocialNetwork();

    void Init(const std::string& appId, std::function<void()> done) override;
    bool IsInitialized() const override { return initialized; }
    std::string AppId() const override { return appId; }
    bool IsLoggedIn() const override { return session.has_value(); }
    void ActivateApp() override { ++activations; }
    void LogAppEvent(const std::string& name, const JsonValue& parameters) override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialNetworkLoginResult&)> done) override;
    void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                     std::function<void(const SocialNetworkLoginResult&)> done) override;
    void LogOut() override;
    void Graph(const std::string& query, SocialNetworkHttpMethod method, const std::map<std::string, std::string>& form,
               std::function<void(const SocialNetworkResult&)> done) override;
    void Graph(const std::string& query, SocialNetworkHttpMethod method, const HttpForm& form,
               std::function<void(const SocialNetworkResult&)> done) override;
    void AppRequest(const std::string& message, std::optional<SocialNetworkRequestAction> action,
                    const std::string& objectId, const std::optional<std::vector<std::string>>& to,
                    const std::vector<std::string>& filters, const std::string& data, const std::string& title,
                    std::function<void(const SocialNetworkRequestDialogResult&)> done) override;

    /// The address of the network's graph, at the game's server.
    static std::string GraphUrl();

    /// Oldest first.
    const std::vector<Identity>& Identities() const { return identities; }
    /// As when the player brings the user's log-in to this phone: from now on the sheet offers him.
    void Hold(const Identity& identity);

    /// The operations that fail until they are taken out again: "Login", "Call", "AppRequest".
    std::set<std::string, std::less<>> failing;
    SheetMode sheetMode = SheetMode::Ask;
    /// What was asked of the graph, as "GET /me/friends?...", in order.
    std::vector<std::string> sent;
    int activations = 0;
    Ref<PretendSheet> openSheet;

private:
    using Answer = std::function<void(const SocialNetworkResult&)>;

    void LogIn(std::vector<std::string> permissions, std::function<void(const SocialNetworkLoginResult&)> done);
    void AskWhoLogsIn(std::vector<std::string> permissions, std::function<void(const SocialNetworkLoginResult&)> done);
    void FinishLogIn(const std::string& userId, std::vector<std::string> permissions,
                     std::function<void(const SocialNetworkLoginResult&)> done);
    void Ask(const std::string& operation, JsonValue body, Answer answer);
    void Later(std::function<void()> work) { calls.Later(std::move(work)); }
    void Save() const;
    const Identity* HeldIdentity(const std::string& userId) const;

    bool initialized = false;
    std::string appId;
    std::optional<SocialNetworkAccessToken> session;
    std::vector<Identity> identities;
    StandInCalls calls;
};
