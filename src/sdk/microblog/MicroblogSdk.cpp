/*
 * Plays the microblog with sheets and no server: the sheet's extra button logs in or posts, and
 * any other answer ends without either. ShowSheet closes the earlier sheet before it opens the
 * next. The log-in stays in `session` and the posts in `posts`, both in memory.
 */
#include "sdk/microblog/MicroblogSdk.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Text.h"
#include "sdk/device/PretendSheet.h"

namespace {

constexpr const char* kServiceName = "MicroblogName";
/// Whom the desktop's microblog knows.
constexpr const char* kDesktopUser = "pellbrook_fan";

}  // namespace

MicroblogSdk& MicroblogSdk::Current() {
    return PerRun<PretendMicroblog>();
}

void PretendMicroblog::ShowSheet(const std::string& titleTextId, const std::string& extraTextId,
                                 std::function<void(const PretendSheetAnswer&)> onAnswer) {
    if (openSheet) {
        openSheet->Close();
    }
    openSheet = PretendSheet::Show(
        {.serviceTextId = kServiceName, .titleTextId = titleTextId, .extraButtonTextId = extraTextId},
        std::move(onAnswer));
}

void PretendMicroblog::LogIn(std::function<void(const std::optional<MicroblogSession>&)> done) {
    // A set failure opens no sheet and leaves an earlier session alone.
    if (failing.contains("LogIn")) {
        calls.Later([done = std::move(done)] { done(std::nullopt); });
        return;
    }
    ShowSheet("MicroblogLogInTitle", "MicroblogLogIn",
              [this, done = std::move(done)](const PretendSheetAnswer& answer) {
                  if (answer.kind == PretendSheetAnswer::Kind::Extra) {
                      session = MicroblogSession{kDesktopUser};
                  }
                  // Any answer but the button tells nullopt, yet an earlier session stays, so
                  // Session() can still name a user after a cancelled log-in.
                  done(answer.kind == PretendSheetAnswer::Kind::Extra ? session : std::nullopt);
              });
    openSheet->AddRow(kDesktopUser, std::nullopt);
}

void PretendMicroblog::Compose(const MicroblogSession& author, const std::string& imageUri, const std::string& text,
                               const std::vector<std::string>& /*hashtags*/,
                               std::function<void(MicroblogComposerResult)> done) {
    if (failing.contains("Compose")) {
        calls.Later([done = std::move(done)] { done(MicroblogComposerResult::Failed); });
        return;
    }
    // Copied, because the sheet answers after Compose has returned, when the caller's texts may be
    // gone.
    Post post{author.userName, imageUri, text};
    ShowSheet("MicroblogComposerTitle", "MicroblogPost",
              [this, post, done = std::move(done)](const PretendSheetAnswer& answer) {
                  switch (answer.kind) {
                      case PretendSheetAnswer::Kind::Extra:
                          Log::Info("Posted as {}: {}", post.userName, post.text);
                          // Kept before `done` runs, so the callback already finds the post in the
                          // list.
                          posts.push_back(post);
                          done(MicroblogComposerResult::Posted);
                          break;
                      // The sheet went away without a choice by the player, which is told as a
                      // failure and not as a cancel.
                      case PretendSheetAnswer::Kind::Gone:
                          done(MicroblogComposerResult::Failed);
                          break;
                      default:
                          done(MicroblogComposerResult::Cancelled);
                          break;
                  }
              });
    // The service's own composer shows no line for a post without words.
    if (!IsBlank(text)) {
        openSheet->AddRow(text, std::nullopt);
    }
    openSheet->AddRow(imageUri.substr(imageUri.find_last_of('/') + 1), std::nullopt);
}
