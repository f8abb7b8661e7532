/*
 * Runs single HTTP exchanges on libcurl. The constructor checks the address and headers, and
 * either fails the transfer on the spot or configures it and adds it to the pool.
 * TransferPool::Advance then drives all transfers of the pool, during which OnHeader and OnBody
 * gather the response, and hands each one that ended to Complete. Libcurl holds a bare pointer to
 * the Transfer, so the object must stay where it is while it is in the pool, and must be destroyed
 * before the pool.
 */
#include "engine/net/Transfer.h"

#include "engine/base/Math.h"
#include "engine/base/Text.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>

namespace {

// 256 shifted by 20 bits is 268,435,456 bytes, or 256 MiB.
constexpr std::size_t kMaxBodySize = std::size_t{256} << 20;
constexpr long kMaxRedirects = 5;
constexpr long kConnectTimeoutSeconds = 30;
constexpr long kStalledTimeoutSeconds = 120;

/// Empty when the address is malformed.
std::string UrlPart(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) {
        return {};
    }
    // The result is copied out of libcurl's buffer before the temporary pointer frees it.
    return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
}

bool IsLoopback(const std::string& host) {
    if (in_addr address{}; inet_pton(AF_INET, host.c_str(), &address) == 1) {
        // Compares the top byte in host order, so the whole 127/8 block counts and not just
        // 127.0.0.1.
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "[::1]";
}

/// A home network's: 10/8, 172.16/12, 192.168/16, and IPv6's unique local (fc00::/7) and link-local (fe80::/10) ones.
bool IsPrivateNetwork(const std::string& host) {
    struct Network {
        std::uint32_t address;
        int prefixBits;
    };
    constexpr Network kPrivateNetworks[] = {{0x0a000000, 8}, {0xac100000, 12}, {0xc0a80000, 16}};
    constexpr int kAddressBits = 32;
    if (in_addr address{}; inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return std::ranges::any_of(kPrivateNetworks, [bits = ntohl(address.s_addr)](const Network& network) {
            return bits >> (kAddressBits - network.prefixBits) ==
                   network.address >> (kAddressBits - network.prefixBits);
        });
    }
    constexpr unsigned kUniqueLocalMask = 0xfe;
    constexpr unsigned kUniqueLocal = 0xfc;
    constexpr unsigned kLinkLocalFirst = 0xfe;
    constexpr unsigned kLinkLocalSecondMask = 0xc0;
    constexpr unsigned kLinkLocalSecond = 0x80;
    // A URL writes an IPv6 host in brackets, which inet_pton does not accept.
    const std::string bare = host.starts_with('[') && host.ends_with(']') ? host.substr(1, host.size() - 2) : host;
    in6_addr address{};
    if (inet_pton(AF_INET6, bare.c_str(), &address) != 1) {
        // Host names end here too. They are not resolved, so a name that stands for a private
        // address still needs HTTPS.
        return false;
    }
    const unsigned first = address.s6_addr[0];
    const unsigned second = address.s6_addr[1];
    // A first byte of 0xfd masks to 0xfc and matches. For link-local, second bytes from 0x80 to
    // 0xbf match, and 0xc0 does not.
    return (first & kUniqueLocalMask) == kUniqueLocal ||
           (first == kLinkLocalFirst && (second & kLinkLocalSecondMask) == kLinkLocalSecond);
}

// A line break would end the header's line early and turn the rest into a line of its own.
bool HasLineBreak(const HttpHeader& header) {
    return (header.name + header.value).find_first_of("\r\n") != std::string::npos;
}

/// The game tells a lost connection from a failing server by how these begin.
std::string DescribeFailure(CURLcode code, const std::string& host) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return "Could not resolve host " + host;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_ISSUER_ERROR:
            return "The certificate for this server is invalid";
        case CURLE_COULDNT_CONNECT:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_OPERATION_TIMEDOUT:
            return fmt::format("Failed to connect to {}: {}", host, curl_easy_strerror(code));
        // Also reached when OnHeader or OnBody stops a transfer for its size, since libcurl
        // reports that as a write error.
        default:
            return fmt::format("Invalid response from server: {}", curl_easy_strerror(code));
    }
}

}  // namespace

TransferPool::TransferPool() {
    // The static makes the library's global set-up run once per process, however many pools
    // follow.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    handle = curl_multi_init();
}

TransferPool::~TransferPool() {
    curl_multi_cleanup(handle);
}

void TransferPool::Advance(int waitMilliseconds) {
    // Enough rounds to connect, send and read a short answer within one frame.
    constexpr int kMaxRounds = 16;
    int count = 0;
    for (int round = 0; round < kMaxRounds; ++round) {
        // Only the first round may wait, so a wait of 0 never holds up a frame. `count` is reused:
        // here it is the number of ready sockets, below that of running transfers, and then that
        // of messages left.
        curl_multi_poll(handle, nullptr, 0, round == 0 ? waitMilliseconds : 0, &count);
        // The first round goes on even with nothing ready, because a transfer that was just added
        // has no socket to report until it is performed.
        if (count == 0 && round > 0) {
            break;
        }
        curl_multi_perform(handle, &count);
    }
    while (const CURLMsg* message = curl_multi_info_read(handle, &count)) {
        // Configure stored the Transfer's own address in the handle, which leads back from
        // libcurl's message to the object.
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->Complete(message->data.result);
    }
}

struct Transfer::Handles {
    ~Handles() {
        // The easy handle goes first: it refers to the header list without owning a copy.
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void AddHeaderLine(const std::string& line) { headers = curl_slist_append(headers, line.c_str()); }

    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
};

Transfer::Transfer(TransferPool& pool, const HttpRequest& request, const std::string& url)
    : pool(pool), handles(std::make_unique<Handles>()), host(UrlPart(url, CURLUPART_HOST)) {
    const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
    // The first check that fails ends the transfer with its error, before libcurl gets anything to
    // send. The later checks rely on a host that is not empty.
    if (host.empty()) {
        Fail("Could not resolve host: the address is malformed");
    } else if (scheme != "https" && !(scheme == "http" && (IsLoopback(host) || IsPrivateNetwork(host)))) {
        Fail(fmt::format("Failed to connect to {}: only HTTPS may leave this machine and its home network", host));
    } else if (std::ranges::any_of(request.headers, HasLineBreak)) {
        Fail(fmt::format("Failed to connect to {}: a header holds a line break", host));
    } else if (keepsToThisMachine && !IsLoopback(host)) {
        Fail(fmt::format("Failed to connect to {}: this run keeps to this machine", host));
    } else {
        Configure(request, url, IsLoopback(host));
        curl_multi_add_handle(pool.handle, handles->easy);
    }
}

Transfer::~Transfer() {
    // Runs before the members are destroyed, so the handle has left the pool by the time Handles
    // frees it. For a transfer that was refused and never added, this does nothing.
    curl_multi_remove_handle(pool.handle, handles->easy);
}

bool Transfer::StaysOnThisMachine(const std::string& url) {
    return IsLoopback(UrlPart(url, CURLUPART_HOST));
}

void Transfer::Configure(const HttpRequest& request, const std::string& url, bool isLoopback) {
    CURL* easy = handles->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // Ends a transfer that stays below one byte a second for 120 seconds. There is no limit on the
    // total time here, so a slow but steady download may go on.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStalledTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (isLoopback) {
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        // Connecting costs nothing here, and a connection left open would keep a local server from stopping.
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    }

    // Headers may hold keys and tokens, which a redirect would hand to another host.
    if (request.method == "GET" && request.headers.empty()) {
        // At most five redirects, and only to HTTPS. Other requests get the redirect itself as
        // their answer, which HttpCall::Finish then turns into an error.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }
    if (request.method != "GET") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // Has to be set before the body: libcurl copies that many bytes, and without a size it
        // would stop at the first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
    }

    // The library drops "Name:", and sends "Name;" as an empty header.
    handles->AddHeaderLine("Expect:");
    for (const HttpHeader& header : request.headers) {
        handles->AddHeaderLine(header.value.empty() ? header.name + ";" : header.name + ": " + header.value);
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, handles->headers);
}

float Transfer::Progress() const {
    curl_off_t expected = 0;
    curl_easy_getinfo(handles->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // Libcurl gives -1 for an unknown length, which shows as 0 to the end. With 50 of 200 bytes it
    // is 0.25.
    return expected > 0 ? Clamp01(static_cast<float>(response.body.size()) / static_cast<float>(expected)) : 0;
}

void Transfer::Complete(int resultCode) {
    if (resultCode != CURLE_OK) {
        Fail(DescribeFailure(static_cast<CURLcode>(resultCode), host));
        return;
    }
    // An answer with status 500 also comes this way, with no error set: here only the exchange
    // itself can fail, and the status is judged later.
    long status = 0;
    curl_easy_getinfo(handles->easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    isDone = true;
}

void Transfer::Fail(std::string error) {
    // Drops a partial body and its headers, and puts the status back to 0, so that a broken answer
    // cannot pass for a whole one.
    response = {};
    response.error = std::move(error);
    isDone = true;
}

std::size_t Transfer::OnHeader(char* data, std::size_t, std::size_t size, void* transfer) {
    constexpr std::size_t kMaxHeaders = 1000;
    std::vector<HttpHeader>& headers = static_cast<Transfer*>(transfer)->response.headers;
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {
        // After a redirect, only the last answer's headers count.
        headers.clear();
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        // Splits at the first colon, so a value may hold more of them. The empty line that ends
        // the headers has none and is skipped.
        headers.push_back({Trim(line.substr(0, colon)), Trim(line.substr(colon + 1))});
    }
    // Returning anything but the given size makes libcurl abort the transfer; 1000 headers pass,
    // and the next one stops it.
    return headers.size() <= kMaxHeaders ? size : 0;
}

std::size_t Transfer::OnBody(char* data, std::size_t, std::size_t size, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->response.body;
    body.append(data, size);
    // Tested after appending, so the body can exceed the limit by one chunk before the transfer is
    // aborted and Fail discards it.
    return body.size() <= kMaxBodySize ? size : 0;
}
