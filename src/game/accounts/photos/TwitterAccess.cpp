/*
 * Forwards to the current microblog SDK, and keeps a per-run flag so that repeated starts do
 * nothing. Session, log-in and posting neither check that flag nor start the SDK, so Initialize
 * has to come first.
 */
#include "game/accounts/photos/TwitterAccess.h"

#include <utility>

#include "engine/base/PerRun.h"
#include "sdk/microblog/MicroblogSdk.h"

namespace {

struct Started {
    bool isInitialized = false;
};

}  // namespace

bool TwitterAccess::IsInitialized() {
    return PerRun<Started>().isInitialized;
}

void TwitterAccess::Initialize() {
    if (IsInitialized()) {
        return;
    }
    MicroblogSdk::Current().PreInitialize();
    MicroblogSdk::Current().Initialize();
    PerRun<Started>().isInitialized = true;
}

std::optional<MicroblogSession> TwitterAccess::CurrentSession() {
    return MicroblogSdk::Current().Session();
}

void TwitterAccess::LogIn(std::function<void(const std::optional<MicroblogSession>&)> done) {
    MicroblogSdk::Current().LogIn(std::move(done));
}

void TwitterAccess::Compose(const MicroblogSession& session, const std::string& imageUri, const std::string& text,
                            std::function<void(bool posted)> done) {
    // Narrows the composer's result to a bool: anything other than Posted arrives as false.
    MicroblogSdk::Current().Compose(
        session, imageUri, text, {},
        [done = std::move(done)](MicroblogComposerResult result) { done(result == MicroblogComposerResult::Posted); });
}
