#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Handles.h"
#include "sdk/device/StandInCalls.h"

class PretendSheet;
struct PretendSheetAnswer;

/// Who is logged in to the microblog.
struct MicroblogSession {
    std::string userName;
};

enum class MicroblogComposerResult { Posted, Failed, Cancelled };

/// The outside microblog's SDK: its start, its session and log-in, and its composer of a post with a picture. Every
/// answer comes on the main thread, never within the call that asks.
class MicroblogSdk {
public:
    static MicroblogSdk& Current();

    virtual ~MicroblogSdk() = default;

    /// The early start, before the main one.
    virtual void PreInitialize() = 0;
    virtual void Initialize() = 0;
    /// None until a log-in.
    virtual std::optional<MicroblogSession> Session() const = 0;
    /// None when it failed or was cancelled.
    virtual void LogIn(std::function<void(const std::optional<MicroblogSession>&)> done) = 0;
    /// The picture is a "file://" address.
    virtual void Compose(const MicroblogSession& session, const std::string& imageUri, const std::string& text,
                         const std::vector<std::string>& hashtags,
                         std::function<void(MicroblogComposerResult)> done) = 0;
};

/// The microblog on a desktop: its log-in and its composer are sheets of its own, and what is posted stays here.
class PretendMicroblog : public MicroblogSdk {
public:
    struct Post {
        std::string userName;
        std::string imageUri;
        std::string text;
    };

    void PreInitialize() override { ++preInitializations; }
    void Initialize() override { ++initializations; }
    std::optional<MicroblogSession> Session() const override { return session; }
    void LogIn(std::function<void(const std::optional<MicroblogSession>&)> done) override;
    void Compose(const MicroblogSession& session, const std::string& imageUri, const std::string& text,
                 const std::vector<std::string>& hashtags, std::function<void(MicroblogComposerResult)> done) override;

    /// The operations that fail until they are taken out again: "LogIn", "Compose".
    std::set<std::string, std::less<>> failing;
    std::vector<Post> posts;
    int preInitializations = 0;
    int initializations = 0;

private:
    void ShowSheet(const std::string& titleTextId, const std::string& extraTextId,
                   std::function<void(const PretendSheetAnswer&)> onAnswer);

    std::optional<MicroblogSession> session;
    Ref<PretendSheet> openSheet;
    StandInCalls calls;
};
