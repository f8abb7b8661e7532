/*
 * Tests the server's HTTP side in two layers. The first tests give raw bytes to the parser and the
 * response writer, with no socket; the rest start a real listener on a port of its own and talk to
 * it through a client library or through bare sockets, which can send half a request, several at
 * once or nonsense. Most listeners answer with an echo of the request, so a body shows which
 * request it belongs to.
 */
#include "backend/HttpListener.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/HttpMessages.h"
#include "tests/support/BareSocket.h"

using testing::HasSubstr;
using testing::Not;

namespace {

using Stopwatch = std::chrono::steady_clock;

// The method and target come back in the body, so an answer that went to the wrong request shows.
HttpResponse Echo(const HttpRequest& request) {
    return {.status = 200, .headers = {{"Content-Type", "text/plain"}}, .body = request.method + " " + request.url};
}

}  // namespace

TEST(HttpRequests, AreReadWholeAndRefusedWhenTheyCannotBe) {
    using State = Backend::ParsedRequest::State;
    struct Case {
        std::string input;
        State state;
        // The status to refuse with; it stays 0 for input that is complete or only unfinished.
        int refusal = 0;
    };
    // The start line and header name add 24 bytes to a value that fills the limit alone, and no
    // blank line follows. The head is thus refused for its size before its end is seen, while the
    // cut copy below, 10 bytes under the limit, may still go on.
    const std::string longHead = "GET / HTTP/1.1\r\nX-Long: " + std::string(Backend::kMaxHeadBytes, 'a');
    // Bodies may have up to 1000 bytes here. A POST must state a plain length: none at all, chunks
    // or a compressed body give 411. A length of 99999999 gives 413 before a byte of the body has
    // come, and two lengths that disagree give 400, since the end of the body would be in doubt.
    const Case cases[] = {
        {"GET /a?b=1 HTTP/1.1\r\nHost: x\r\n\r\n", State::Complete},
        {"GET /a HTTP/1.1\r\nHost: x\r\n", State::Incomplete},
        {"POST /a HTTP/1.1\r\nContent-Length: 5\r\n\r\nabc", State::Incomplete},
        {"POST /a HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc", State::Complete},
        {"POST /a HTTP/1.1\r\n\r\n", State::Refused, 411},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", State::Refused, 411},
        {"POST /a HTTP/1.1\r\nContent-Encoding: gzip\r\nContent-Length: 3\r\n\r\nabc", State::Refused, 411},
        {"POST /a HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n", State::Refused, 413},
        {"POST /a HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabcd", State::Refused, 400},
        {"POST /a HTTP/1.1\r\nContent-Length: -3\r\n\r\n", State::Refused, 400},
        {"GET a HTTP/1.1\r\n\r\n", State::Refused, 400},
        {"GET /a HTTP/2\r\n\r\n", State::Refused, 400},
        {"GET /a\r\n\r\n", State::Refused, 400},
        {"\r\n\r\n", State::Refused, 400},
        {"GET /a HTTP/1.1\r\nNo colon\r\n\r\n", State::Refused, 400},
        {"GET /a HTTP/1.1\r\nBad Name: 1\r\n\r\n", State::Refused, 400},
        {"GET /a HTTP/1.1\r\nX: \x01\r\n\r\n", State::Refused, 400},
        {longHead, State::Refused, 431},
        {longHead.substr(0, Backend::kMaxHeadBytes - 10), State::Incomplete},
    };
    for (const Case& tried : cases) {
        const Backend::ParsedRequest parsed = Backend::ParseRequest(tried.input, 1000);
        // Cut to 80 characters, or a failure on the long head would print all of it.
        EXPECT_EQ(parsed.state, tried.state) << tried.input.substr(0, 80);
        EXPECT_EQ(parsed.refusal, tried.refusal) << tried.input.substr(0, 80);
    }
}

TEST(HttpRequests, KeepTheirPartsAndTheConnection) {
    const std::string first = "POST /api/X?y=1 HTTP/1.1\r\nX-API-Key:  key \r\nContent-Length: 4\r\n\r\nbody";
    // Two requests in one buffer, as a client that does not wait for answers sends them; the size
    // tells the caller where the second begins.
    Backend::ParsedRequest parsed = Backend::ParseRequest(first + "GET / HTTP/1.1\r\n\r\n", 1000);
    ASSERT_EQ(parsed.state, Backend::ParsedRequest::State::Complete);
    EXPECT_EQ(parsed.size, first.size()) << "the next request is left for later";
    EXPECT_EQ(parsed.request.method, "POST");
    EXPECT_EQ(parsed.request.url, "/api/X?y=1");
    // Names match whatever their case, and the spaces around the value are gone.
    EXPECT_EQ(FindHeader(parsed.request.headers, "x-api-key"), "key");
    EXPECT_EQ(parsed.request.body, "body");
    EXPECT_TRUE(parsed.keepsAlive);

    // HTTP/1.1 keeps the connection unless told to close it, and 1.0 closes it unless told to keep
    // it. A body limit of 0 does not hinder a GET, which has no body.
    EXPECT_FALSE(Backend::ParseRequest("GET / HTTP/1.1\r\nConnection: Close\r\n\r\n", 0).keepsAlive);
    EXPECT_FALSE(Backend::ParseRequest("GET / HTTP/1.0\r\n\r\n", 0).keepsAlive);
    EXPECT_TRUE(Backend::ParseRequest("GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", 0).keepsAlive);
    // The flag must be known while the nine bytes of the body are still missing, since the client
    // holds them back until it is told to go on.
    EXPECT_TRUE(Backend::ParseRequest("POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 9\r\n\r\n", 100)
                    .expectsContinue);

    HttpForm form;
    form.AddField("kind", "crash");
    form.AddFile("log", "it\r\nbroke");
    const std::string body = form.Body();
    // The limit equals the body's size, so a body that just reaches it is taken.
    parsed =
        Backend::ParseRequest(fmt::format("POST /upload HTTP/1.1\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}",
                                          form.ContentType(), body.size(), body),
                              body.size());
    // A multipart form is turned into a line for each part, and the line break inside the log's
    // text is kept.
    EXPECT_EQ(parsed.request.body, "kind: crash\nlog: it\r\nbroke\n");

    // The header whose value holds a line break is left out whole; written as it is, the client
    // would read its second half as a header of its own.
    const std::string bytes = Backend::ResponseBytes(
        {.status = 404, .headers = {{"Content-Type", "text/plain"}, {"X-Split", "a\r\nSet-Cookie: b"}}, .body = "no"},
        false);
    EXPECT_EQ(bytes,
              "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\nContent-Length: 2\r\nConnection: close\r\n\r\nno");
}

TEST(HttpListener, AnswersManyClientsAtOnceOnConnectionsThatTheyKeep) {
    constexpr int kClients = 200;
    constexpr int kRequestsEach = 5;
    std::atomic<int> inFlight = 0;
    std::atomic<int> mostInFlight = 0;
    const Backend::HttpListener listener(
        [&](const HttpRequest& request) {
            const int now = ++inFlight;
            // Raises the peak without a lock. A failed exchange loads the current peak into most,
            // so the loop ends once this thread's count is stored or another thread has stored one
            // at least as high.
            for (int most = mostInFlight; now > most && !mostInFlight.compare_exchange_weak(most, now);) {
            }
            // Holds the thread long enough for the requests to overlap; without it the pool might
            // never be seen full.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            --inFlight;
            return Echo(request);
        },
        {.threads = 8});
    EXPECT_EQ(listener.Threads(), 8);

    std::atomic<int> answered = 0;
    std::atomic<long> slowestMilliseconds = 0;
    // The client library makes what it shares among its clients on first use: here, before they come together.
    httplib::Client(listener.Address()).Get("/first");
    std::vector<std::thread> clients;
    for (int index = 0; index < kClients; ++index) {
        clients.emplace_back([&, index] {
            httplib::Client client(listener.Address());
            client.set_keep_alive(true);
            for (int request = 0; request < kRequestsEach; ++request) {
                const auto start = Stopwatch::now();
                const std::string path = fmt::format("/c{}/r{}", index, request);
                const auto answer = client.Post(path, "{}", "application/json");
                const long took =
                    std::chrono::duration_cast<std::chrono::milliseconds>(Stopwatch::now() - start).count();
                for (long slowest = slowestMilliseconds;
                     took > slowest && !slowestMilliseconds.compare_exchange_weak(slowest, took);) {
                }
                // The path is unique to the client and request, so another client's answer is not
                // counted.
                if (answer && answer->status == 200 && answer->body == "POST " + path) {
                    ++answered;
                }
            }
        });
    }
    for (std::thread& client : clients) {
        client.join();
    }
    EXPECT_EQ(answered, kClients * kRequestsEach);
    EXPECT_EQ(mostInFlight, 8) << "the whole pool at work, and no more";
    // 1,000 answers of 20 ms on 8 threads take 2.5 s in all; a connection that was dropped and tried again would wait
    // a whole second or more before its first try.
    EXPECT_LT(slowestMilliseconds, 5000);
}

TEST(HttpListener, LetsQuietConnectionsWaitWithoutHoldingAThread) {
    // With 50 quiet connections and 2 threads, a listener that gave each connection a thread would
    // have none left for the client below.
    const Backend::HttpListener listener(Echo, {.threads = 2});
    std::vector<std::unique_ptr<BareSocket>> quiet;
    for (int index = 0; index < 50; ++index) {
        quiet.push_back(std::make_unique<BareSocket>(listener.Port()));
        ASSERT_TRUE(quiet.back()->IsConnected());
    }
    // One that has sent half a request, and one that asked once and keeps its connection.
    quiet.front()->Send("POST /half HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc");
    quiet.back()->Send("GET /once HTTP/1.1\r\n\r\n");
    EXPECT_THAT(quiet.back()->Receive("GET /once"), HasSubstr("HTTP/1.1 200"));

    httplib::Client client(listener.Address());
    // Makes a starved request fail after two seconds of silence.
    client.set_read_timeout(2);
    const auto answer = client.Get("/busy");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "GET /busy");

    // These 7 bytes and the 3 sent before make up the 10 announced, so the half request is kept
    // over the wait and then answered.
    quiet.front()->Send("defghij");
    EXPECT_THAT(quiet.front()->Receive("POST /half"), HasSubstr("POST /half"));
}

TEST(HttpListener, GivesItsThreadBackToAnAnswererThatRepliesLaterAndWaitsForItBeforeItGoes) {
    constexpr std::size_t kClients = 6;
    std::mutex mutex;
    std::condition_variable came;
    std::vector<std::pair<HttpRequest, Backend::HttpListener::Reply>> waiting;
    auto listener = std::make_unique<Backend::HttpListener>(
        [&](HttpRequest request, Backend::HttpListener::Reply reply) {
            // Only stores the request and its reply and returns, which frees the single thread for
            // the next request; the lock is needed because the test's thread reads the same list.
            const std::lock_guard lock(mutex);
            waiting.emplace_back(std::move(request), std::move(reply));
            came.notify_all();
        },
        Backend::HttpListener::Options{.threads = 1});
    // Waits for an exact count, and gives up after five seconds so that a lost request fails the
    // test.
    const auto awaitWaiting = [&](std::size_t count) {
        std::unique_lock lock(mutex);
        return came.wait_for(lock, std::chrono::seconds(5), [&] { return waiting.size() == count; });
    };
    std::vector<std::unique_ptr<BareSocket>> sockets;
    for (std::size_t index = 0; index < kClients; ++index) {
        sockets.push_back(std::make_unique<BareSocket>(listener->Port()));
        sockets.back()->Send(fmt::format("GET /{} HTTP/1.1\r\n\r\n", index));
    }
    ASSERT_TRUE(awaitWaiting(kClients)) << "one thread took them all";

    // The other way round, each on its own connection; a second reply to one is dropped.
    for (std::size_t index = kClients; index-- > 0;) {
        // Read without the lock: all six requests are in, and the test sends no more until these
        // replies are given, so nothing is added meanwhile.
        waiting[index].second(Echo(waiting[index].first));
        EXPECT_THAT(sockets[index]->Receive(fmt::format("GET /{}", index)), HasSubstr("200"));
    }
    waiting.front().second(Echo(HttpRequest::Get("/twice")));
    // Had the second reply been sent, its bytes would come ahead of this request's answer on the
    // same connection.
    sockets.front()->Send("GET /next HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(awaitWaiting(kClients + 1));
    waiting.back().second(Echo(waiting.back().first));
    EXPECT_THAT(sockets.front()->Receive("GET /next"), Not(HasSubstr("/twice")));

    sockets.back()->Send("GET /last HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(awaitWaiting(kClients + 2));
    std::atomic<bool> isGone = false;
    // Runs on a thread of its own because the listener's end blocks until the last reply, which
    // this test's thread has yet to give.
    std::thread going([&] {
        listener.reset();
        isGone = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(isGone) << "a request that it handed on is still to be answered";
    // The reply still works while the listener is going, and it is what lets the join below
    // return.
    waiting.back().second(Echo(waiting.back().first));
    going.join();
    EXPECT_TRUE(isGone);
}

TEST(HttpListener, AnswersPipelinedRequestsInOrderAndClosesWhenAsked) {
    const Backend::HttpListener listener(Echo);
    const BareSocket socket(listener.Port());
    // All four requests go out in one send, so the listener finds later ones already waiting when
    // it has answered the first.
    socket.Send(
        "GET /1 HTTP/1.1\r\n\r\nGET /2 HTTP/1.1\r\n\r\nGET /3 HTTP/1.1\r\nConnection: close\r\n\r\nGET /4 "
        "HTTP/1.1\r\n\r\n");
    const std::string received = socket.Receive();
    const std::size_t one = received.find("GET /1");
    const std::size_t two = received.find("GET /2");
    const std::size_t three = received.find("GET /3");
    EXPECT_TRUE(one < two && two < three) << received;
    EXPECT_THAT(received, Not(HasSubstr("GET /4"))) << "the connection was closed after the third";
    EXPECT_THAT(received, HasSubstr("Connection: close"));
}

TEST(HttpListener, RefusesWhatItCannotReadAndClosesTheConnection) {
    const Backend::HttpListener listener(Echo);
    {
        const BareSocket socket(listener.Port());
        socket.Send("NOT HTTP AT ALL\r\n\r\n");
        EXPECT_THAT(socket.Receive(), HasSubstr("HTTP/1.1 400 Bad Request"));
    }
    {
        const BareSocket socket(listener.Port());
        // Only the head is sent: the announced length is enough for the refusal.
        socket.Send("POST /big HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n");
        EXPECT_THAT(socket.Receive(), HasSubstr("HTTP/1.1 413"));
    }
    {
        // A large body that the client first asks leave to send.
        const BareSocket socket(listener.Port());
        socket.Send("POST /asked HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n");
        EXPECT_THAT(socket.Receive("\r\n\r\n"), HasSubstr("HTTP/1.1 100 Continue"));
        socket.Send("abc");
        EXPECT_THAT(socket.Receive("POST /asked"), HasSubstr("POST /asked"));
    }
}

TEST(HttpListener, ClosesARequestThatTricklesInAndRefusesOneThatTheRequestsStillComingHaveNoRoomFor) {
    // Two seconds for a whole request, and 64 KiB, or 65,536 bytes, for all the requests still
    // coming in together.
    const Backend::HttpListener listener(Echo, {.slowLimit = std::chrono::seconds(2), .mostComingBytes = 64 << 10});
    {
        // A byte at a time, each in good time, but the whole never within the limit.
        const BareSocket socket(listener.Port());
        const auto started = Stopwatch::now();
        socket.Send("POST /trickle HTTP/1.1\r\nContent-Length: 100\r\n\r\n");
        std::string answer;
        // At most 40 of the 100 bytes are sent, over some 6 seconds, so the request cannot
        // complete and only the limit can end the loop early.
        for (int byte = 0; byte < 40 && answer.empty(); ++byte) {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            // Without MSG_NOSIGNAL, sending on a connection that the listener has closed could end
            // the whole test process with SIGPIPE.
            send(socket.Handle(), "x", 1, MSG_NOSIGNAL);
            char buffer[64];
            // A result of 0 means that the other side closed; with nothing to read yet, the call
            // gives -1 at once and the trickle goes on.
            answer = recv(socket.Handle(), buffer, sizeof(buffer), MSG_DONTWAIT) == 0 ? "closed" : "";
        }
        EXPECT_EQ(answer, "closed");
        EXPECT_LT(Stopwatch::now() - started, std::chrono::seconds(5));
    }
    const BareSocket first(listener.Port());
    first.Send("POST /first HTTP/1.1\r\nContent-Length: 60000\r\n\r\n" + std::string(40'000, 'a'));
    const BareSocket second(listener.Port());
    // Either request fits alone, but 40,000 bytes of each make 80,000, over the 65,536 allowed, so
    // the later one is turned away.
    second.Send("POST /second HTTP/1.1\r\nContent-Length: 60000\r\n\r\n" + std::string(40'000, 'b'));
    EXPECT_THAT(second.Receive(), HasSubstr("HTTP/1.1 503"));
    // Completes the 60,000 bytes announced, which shows that refusing the second cost the first
    // nothing.
    first.Send(std::string(20'000, 'a'));
    EXPECT_THAT(first.Receive("POST /first"), HasSubstr("HTTP/1.1 200")) << "the first goes on";
}

TEST(HttpListener, NamesAnAddressThatItCannotListenOn) {
    const Backend::HttpListener taken(Echo);
    // The port is already held by the listener above.
    EXPECT_THROW(Backend::HttpListener(Echo, {.port = taken.Port()}), std::runtime_error);
    // An address reserved for documentation, which the machine is not expected to have, so it
    // cannot be bound.
    EXPECT_THROW(Backend::HttpListener(Echo, {.host = "192.0.2.1", .port = 1}), std::runtime_error);
}
