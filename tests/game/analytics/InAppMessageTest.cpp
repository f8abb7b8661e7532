/*
 * Checks how in-app messages are fetched, kept as a local copy and shown. A fake feed serves a
 * hash and a message file, and each Poll builds new service objects, so whatever survives between
 * polls comes from what the local service has stored. The number of recorded urls tells whether
 * the file was fetched again or the copy was used.
 */
#include <gmock/gmock.h>

#include "engine/base/Digest.h"
#include "engine/net/Http.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/analytics/messages/InAppMessagingPlatform.h"

namespace {

using namespace Quillmarch::InAppMessaging;
using testing::ElementsAre;
using testing::SizeIs;

class InAppMessageTest : public testing::Test {
protected:
    void SetUp() override {
        Http::AddRouter([this](const HttpRequest& request, HttpRoute& route) {
            urls.push_back(request.url);
            route.answer = HttpResponse{.status = status, .body = request.url.ends_with(".hash") ? hash : file};
        });
    }

    // File and hash change together, so a message file refused after this call is refused for its
    // content and not for its digest.
    void Publish(const std::string& content) {
        file = content;
        hash = ToHex(Sha256(file));
    }

    /// The title that a fresh start shows.
    std::string Poll() {
        // Clearing here makes urls count the requests of one poll.
        urls.clear();
        const auto remote = Make<QuillmarchInAppMessagingRemoteService>(std::vector<std::string>{"https://feed"});
        const auto manager = Make<InAppMessageManager>(
            Make<QuillmarchInAppMessagingPlatform>(remote, Make<QuillmarchInAppMessagingLocalService>()));
        std::string title;
        manager->MessagePolledEvent.Subscribe(manager, [&](const InAppMessage& message) { title = message.title; });
        // The handle turns false once the poll has ended; until then each frame carries it on. The
        // title stays empty if no message is announced.
        for (const TaskHandle poll = host->StartTask(manager->PollMessages()); poll;) {
            FrameLoop::Step();
        }
        return title;
    }

    Component* host = SceneObject::Create("Host")->Add<Component>();
    std::string file;
    std::string hash;
    int status = 200;
    std::vector<std::string> urls;
};

TEST_F(InAppMessageTest, TheCopyServesWhileTheHashHoldsOrTheFeedIsDown) {
    Publish(R"({"messages":[{"title":"Fair"},{"title":"Later"}]})");
    EXPECT_EQ(Poll(), "Fair");
    // The first poll asks for the hash and then the file. The second finds the hash unchanged and
    // stops after one request.
    EXPECT_THAT(urls, SizeIs(2));
    EXPECT_EQ(Poll(), "Fair");
    EXPECT_THAT(urls, SizeIs(1));
    status = 500;
    EXPECT_EQ(Poll(), "Fair");
}

TEST_F(InAppMessageTest, BadFilesShowNothingAndAHashCannotLeaveItsPath) {
    // In turn: broken JSON, a list where an object belongs, a null as first message, and a number
    // in place of the list. The null is not skipped in favour of "Later".
    for (const char* content : {"{", "[]", R"({"messages":[null,{"title":"Later"}]})", R"({"messages":3})"}) {
        Publish(content);
        EXPECT_EQ(Poll(), "") << content;
    }
    // Set without Publish, so the hash is plain text from the feed. In the address the slash
    // becomes %2F, the question mark %3F, and the line break is dropped.
    hash = "../x?\n";
    Poll();
    EXPECT_THAT(urls, ElementsAre("https://feed/v1/messages.hash", "https://feed/v1/messages-..%2Fx%3F.json"));
}

}  // namespace
