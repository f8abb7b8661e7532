/*
 * Sends real requests to a small server on the loopback interface, and checks which addresses the
 * client and the browser opener accept. The fixture binds a port, listens on a thread of its own
 * and stops it at the end. Fetch drives a call through sending, waiting and pumping, and the tests
 * then read the outcome from the call itself. The last two tests need no server, as opened
 * addresses are read back from a list.
 */
#include "engine/net/Http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "engine/net/Browser.h"

using testing::StartsWith;

namespace {

// The call has to be pending right after Send, even for an address that is refused, since results
// are handed over by Pump. The one second pumped here counts towards the delays and time limits of
// all calls still open.
Ptr<HttpCall> Fetch(HttpRequest request) {
    const Ptr<HttpCall> call = Http::Send(std::move(request));
    EXPECT_FALSE(call->IsDone());
    EXPECT_TRUE(Http::WaitForNetwork(60));
    Http::Pump(1);
    return call;
}

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        server.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            ++received;
            response.set_header("X-Seen", request.get_header_value("X-Key"));
            // The reply strings the raw body, the parsed field and the file's content together, so
            // one comparison shows how a form travelled.
            response.body = request.body + request.get_param_value("dish") + request.get_file_value("photo").content;
        });
        server.Get("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.body = "why";
        });
        // The port is taken before the thread starts, so the address is known by the time a test
        // asks for it.
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        // A stop that comes before the server runs could have no effect, and the join in
        // StopServer would then wait forever.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~HttpTest() override { StopServer(); }

    // A test may call this early and the destructor calls it again; after the join the thread is
    // no longer joinable, so the second call does nothing.
    void StopServer() {
        if (thread.joinable()) {
            server.stop();
            thread.join();
        }
    }

    HttpRequest Echo(std::string body = "soup") const { return HttpRequest::Post(address + "/echo", std::move(body)); }

    httplib::Server server;
    std::thread thread;
    std::string address;
    // Raised on the server's threads and read on the test's. It counts what reached the echo
    // handler, so 0 proves that a request was not delivered there.
    std::atomic<int> received = 0;
};

}  // namespace

TEST_F(HttpTest, PostsBodiesHeadersAndForms) {
    // The length is given because a string made from the literal alone would end at the zero byte.
    const std::string bytes("a\0b", 3);
    HttpRequest request = Echo(bytes);
    request.SetHeader("X-Key", "open");
    const Ptr<HttpCall> call = Fetch(request);
    EXPECT_TRUE(call->Succeeded());
    EXPECT_EQ(call->Body(), bytes);
    EXPECT_EQ(FindHeader(call->Response().headers, "x-seen"), "open");

    HttpForm form;
    form.AddField("dish", "fish & chips");
    // First comes the body as sent, with the space as %20 and the ampersand as %26, then the same
    // field as the server decoded it.
    EXPECT_EQ(Fetch(HttpRequest::Post(address + "/echo", form))->Body(), "dish=fish%20%26%20chipsfish & chips");
    form.AddFile("photo", bytes);
    // With a file the form goes out in parts, which the server takes out of the body, so the
    // photo's bytes alone come back.
    EXPECT_EQ(Fetch(HttpRequest::Post(address + "/echo", form))->Body(), bytes);
}

TEST_F(HttpTest, AnErrorStatusKeepsItsBodyAndPumpingAloneGetsIt) {
    const Ptr<HttpCall> call = Http::Send(HttpRequest::Get(address + "/broken"));
    while (!call->IsDone()) {
        // Passing 0 adds no seconds to the calls' clock, however often the loop turns.
        Http::Pump(0);
    }
    EXPECT_EQ(call->Error(), "500 Internal Server Error");
    EXPECT_EQ(call->Body(), "why");
}

TEST_F(HttpTest, RefusesWhatIsUnsafeAndNamesNetworkFailures) {
    // A home network's addresses may take plain HTTP; these are none.
    for (const char* url : {"http://example.org/", "http://127.0.0.1.example.org/", "http://127.0.0.1@example.org/",
                            "ftp://127.0.0.1/", "http://172.32.0.1/", "http://192.169.0.1/", "http://11.0.0.1/",
                            "http://10.0.0.1.example.org/", "http://[2001:db8::1]/"}) {
        EXPECT_THAT(Fetch(HttpRequest::Get(url))->Error(), testing::HasSubstr("only HTTPS")) << url;
    }
    EXPECT_THAT(Fetch(HttpRequest::Get("file:///etc/passwd"))->Error(), StartsWith("Could not resolve host"));
    HttpRequest smuggler = Echo();
    // The line break would end this header and begin another one, so the call must fail before
    // anything is sent.
    smuggler.SetHeader("X-Key", "a\r\nX-Other: b");
    EXPECT_FALSE(Fetch(smuggler)->Succeeded());
    EXPECT_EQ(received, 0);

    StopServer();
    EXPECT_THAT(Fetch(Echo())->Error(), StartsWith("Failed to connect to"));
}

TEST_F(HttpTest, TheTestsNeverLeaveThisMachine) {
    // The in-app messages' address among them: with no backend of its own, a test finds the network down.
    for (const char* url : {"https://messages.pellbrook.example/zarvo/prod/v1/messages.hash", "https://1.1.1.1/",
                            "http://192.168.1.1/"}) {
        EXPECT_THAT(Fetch(HttpRequest::Get(url))->Error(), testing::HasSubstr("this run keeps to this machine")) << url;
    }
    EXPECT_TRUE(Fetch(Echo())->Succeeded());
}

TEST_F(HttpTest, RoutesLoseAndDelayOnTheFramesClock) {
    HttpRoute next;
    // The router holds next by reference, so each assignment below steers the Fetch that follows
    // it.
    Http::AddRouter([&next](const HttpRequest&, HttpRoute& route) { route = next; });

    next = {.fault = HttpRoute::Fault::LoseRequest};
    const Ptr<HttpCall> neverArrives = Fetch(Echo());
    EXPECT_EQ(received, 0);

    // Here the server does handle the request, so the count rises to 1 although the caller hears
    // nothing.
    next = {.fault = HttpRoute::Fault::LoseResponse};
    HttpRequest impatient = Echo();
    impatient.timeoutSeconds = 15;
    const Ptr<HttpCall> neverAnswered = Fetch(impatient);
    EXPECT_EQ(received, 1);

    next = {.delaySeconds = 5};
    const Ptr<HttpCall> late = Fetch(Echo());
    EXPECT_FALSE(late->IsDone());
    // Fetch has already pumped 1 second, so these 4 complete the delay of 5.
    Http::Pump(4);
    EXPECT_EQ(late->Body(), "soup");
    EXPECT_FALSE(neverAnswered->IsDone());

    // The impatient call has now seen 1 + 1 + 4 + 10 = 16 seconds, past its limit of 15. The lost
    // request has seen 17 and is still open under the default limit.
    Http::Pump(10);
    EXPECT_EQ(neverAnswered->Error(), "Request timed out");
    EXPECT_FALSE(neverArrives->IsDone());
    neverArrives->Abandon();
    EXPECT_TRUE(neverArrives->IsDone() && !neverArrives->Succeeded());
}

TEST(Browser, OpensOnlyWebAndMailAddresses) {
    for (const char* address :
         {"https://example.org/?a=$(b)", "file:///etc/passwd", "--help", "mailto:a@example.org"}) {
        Browser::Open(address);
    }
    EXPECT_THAT(Browser::OpenedAddresses(), testing::ElementsAre(StartsWith("https:"), StartsWith("mailto:")));
}

TEST(Browser, OpensWhatItsRoutersMakeOfAnAddress) {
    Browser::AddRouter([](std::string& address) {
        if (address.starts_with("https://site.test/")) {
            address.replace(0, 17, "http://127.0.0.1:8000");
        }
    });
    // Routers run in the order they were added, each on the result of the one before, so this
    // ending lands on the rewritten address.
    Browser::AddRouter([](std::string& address) { address += "?seen"; });
    EXPECT_TRUE(Browser::Open("https://site.test/help.html"));
    EXPECT_FALSE(Browser::Open("javascript:alert(1)")) << "a router's address is checked as well";
    EXPECT_THAT(Browser::OpenedAddresses(), testing::ElementsAre("http://127.0.0.1:8000/help.html?seen"));
}
