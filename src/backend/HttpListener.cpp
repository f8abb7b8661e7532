/*
 * Serves HTTP over TCP with one keeper thread that owns the sockets and a pool that makes the
 * answers. The keeper waits in epoll, accepts, reads and parses; a whole request goes as a job
 * through a locked queue to a worker, which calls the answerer with a reply function. The reply
 * puts the finished bytes in a second locked queue and wakes the keeper, which sends them. While
 * the keeper runs, it alone touches the connections, so they need no lock; other threads name them
 * by id. A connection has one request in work at a time, which keeps its answers in order.
 */
#include "backend/HttpListener.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "backend/HttpMessages.h"
#include "engine/base/Log.h"
#include "engine/net/HttpStatus.h"

namespace Backend {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t kReadBytes = std::size_t{64} << 10;
/// A game's connection stays open between its requests for this long.
constexpr auto kQuietLimit = std::chrono::seconds(60);
// Both the longest wait in epoll and the least time between two sweeps, so that time limits are
// checked even when no socket stirs.
constexpr int kSweepMilliseconds = 1000;
constexpr int kBusy = HttpStatus::kUnavailable;
// When more sockets than this are ready, the rest stay ready and come with the next wait.
constexpr int kEventsAtOnce = 256;
// These two ids share the epoll event's data field with the ids of connections, which therefore
// start at 2 and cannot be mistaken for them.
constexpr std::uint64_t kListeningId = 0;
constexpr std::uint64_t kWakingId = 1;
constexpr std::uint64_t kFirstConnectionId = 2;
/// The pool's threads read requests and checkpoints, and hand them on: none is held while its request waits for the
/// disk or for a checkpoint of its game that is still on its way. A few for each core keep the cores busy while some
/// wait for a lock.
constexpr int kThreadsPerCore = 4;
constexpr int kFewestThreads = 8;
constexpr int kMostThreads = 64;

// A positive number asked for is taken as it is, beyond the bounds too. Otherwise 2 cores give 8
// threads, 4 give 16, and 32 give 64 instead of 128. An unknown core count is reported as 0 and
// gives 8.
int PoolSizeFor(int asked) {
    if (asked > 0) {
        return asked;
    }
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores * kThreadsPerCore, kFewestThreads, kMostThreads);
}

void CloseQuietly(int handle) {
    if (handle >= 0) {
        close(handle);
    }
}

/// Listening there, not blocking, with the longest queue of new connections that the system allows.
int ListenOn(const std::string& host, int port) {
    addrinfo hints = {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        return -1;
    }
    int listening = -1;
    for (const addrinfo* address = found; address && listening < 0; address = address->ai_next) {
        listening =
            socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address->ai_protocol);
        if (listening < 0) {
            continue;
        }
        // Lets a server that was stopped listen again at once, on a port that its last connections still hold, and
        // never lets two listen on one.
        const int yes = 1;
        setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        if (bind(listening, address->ai_addr, address->ai_addrlen) != 0 || listen(listening, SOMAXCONN) != 0) {
            // Back to -1, so that the loop goes on to the next address, and so that a closed
            // handle is not returned after the last one.
            CloseQuietly(std::exchange(listening, -1));
        }
    }
    freeaddrinfo(found);
    return listening;
}

/// The caller's address without its port, as "127.0.0.1" or "::1".
std::string AddressOf(const sockaddr_storage& caller) {
    char text[INET6_ADDRSTRLEN] = {};
    const void* bytes = caller.ss_family == AF_INET6
                            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(caller).sin6_addr)
                            : static_cast<const void*>(&reinterpret_cast<const sockaddr_in&>(caller).sin_addr);
    return inet_ntop(caller.ss_family, bytes, text, sizeof(text)) ? text : "";
}

// Asks the system for the port really bound, which is how a listener that asked for port 0 learns
// the one it was given. Gives -1 on failure.
int PortOf(int listening) {
    sockaddr_storage bound = {};
    socklen_t size = sizeof(bound);
    if (getsockname(listening, reinterpret_cast<sockaddr*>(&bound), &size) != 0) {
        return -1;
    }
    return bound.ss_family == AF_INET6 ? ntohs(reinterpret_cast<const sockaddr_in6&>(bound).sin6_port)
                                       : ntohs(reinterpret_cast<const sockaddr_in&>(bound).sin_port);
}

// The state of one open socket. It is either being read, being answered (isBusy) or being written,
// and output is empty whenever a new read begins.
struct Connection {
    int socket = -1;
    /// Whence it came.
    std::string peer;
    // Bytes received and not yet taken as a request. They may already hold the start of the next
    // one. Each change of its size must be matched in the loop's `coming`.
    std::string input;
    std::string output;
    // How much of the output has been sent. If 60000 of 100000 bytes went out, the next send
    // starts at 60000.
    std::size_t written = 0;
    /// One of its requests is being answered; it is not read meanwhile.
    bool isBusy = false;
    bool closesAfterWriting = false;
    // Keeps the interim "100 Continue" to one for each request; cleared when the request is
    // complete.
    bool hasSentContinue = false;
    SteadyClock::time_point lastMoved = SteadyClock::now();
    /// When the request that is coming, or the answer that is going, began.
    SteadyClock::time_point began = SteadyClock::now();
};

// A whole request on its way from the keeper to a worker.
struct Job {
    std::uint64_t connection = 0;
    ParsedRequest parsed;
};

// A finished answer on its way back. It carries an id, not a pointer, since the connection may be
// closed before the answer is ready.
struct Answered {
    std::uint64_t connection = 0;
    std::string bytes;
    bool closes = false;
};

}  // namespace

/// The thread that keeps the connections, and the pool that answers their requests.
class HttpListener::Loop {
public:
    // Takes over the listening socket, and closes it itself if it throws here, because the
    // destructor does not run for an object whose constructor failed. The threads start last, when
    // the members they use are all built.
    Loop(Answerer answer, int listening, const Options& options)
        : answer(std::move(answer)),
          slowLimit(options.slowLimit),
          mostComingBytes(options.mostComingBytes),
          listening(listening),
          events(epoll_create1(EPOLL_CLOEXEC)),
          waking(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
        if (events < 0 || waking < 0) {
            CloseQuietly(listening);
            CloseQuietly(events);
            CloseQuietly(waking);
            throw std::runtime_error("The server cannot wait for its connections");
        }
        Watch(listening, kListeningId, EPOLLIN, EPOLL_CTL_ADD);
        Watch(waking, kWakingId, EPOLLIN, EPOLL_CTL_ADD);
        for (int index = 0; index < PoolSizeFor(options.threads); ++index) {
            workers.emplace_back([this] { Work(); });
        }
        keeper = std::thread([this] { Keep(); });
    }

    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    // The order matters. The keeper ends first, so no new job can come and the connections are
    // left to this thread; then the workers end, so nothing more is handed to the answerer. The
    // handles are closed last, because a late reply still writes to `waking`.
    ~Loop() {
        isStopping = true;
        Wake();
        keeper.join();
        {
            // Set under the lock, so that a worker which has just checked the condition but does
            // not sleep yet cannot miss the notification.
            const std::lock_guard lock(jobsMutex);
            areJobsOver = true;
        }
        jobsCame.notify_all();
        for (std::thread& worker : workers) {
            worker.join();
        }
        {
            // What was handed on is answered before the loop goes, whose answers its replies write to.
            std::unique_lock lock(answersMutex);
            // A reply may come from a thread outside the pool after the workers have ended. An
            // answerer that keeps its reply and never calls it would hold the destructor here for
            // good.
            allReplied.wait(lock, [this] { return unanswered == 0; });
        }
        for (auto& [id, connection] : connections) {
            CloseQuietly(connection.socket);
        }
        CloseQuietly(listening);
        CloseQuietly(events);
        CloseQuietly(waking);
    }

    int Threads() const { return static_cast<int>(workers.size()); }

private:
    // Adds a handle or changes what is waited for. The events are level-triggered: a handle that
    // is still ready is reported again at each wait. With `wanted` 0 only errors and hang-ups are
    // reported.
    void Watch(int handle, std::uint64_t id, std::uint32_t wanted, int operation) const {
        epoll_event event = {};
        event.events = wanted;
        event.data.u64 = id;
        epoll_ctl(events, operation, handle, &event);
    }

    // Adds one to the eventfd's counter, which makes it readable and ends the keeper's wait.
    // Several calls before the next read melt into one wake-up, which is enough, since the keeper
    // then takes all the answers there are.
    void Wake() const {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(waking, &one, sizeof(one));
    }

    void Keep() {
        std::vector<epoll_event> ready(kEventsAtOnce);
        auto lastSwept = SteadyClock::now();
        while (!isStopping) {
            // Gives 0 after a quiet second and -1 when interrupted; in both cases the loop below
            // does nothing and the sweep still gets its turn.
            const int count = epoll_wait(events, ready.data(), kEventsAtOnce, kSweepMilliseconds);
            for (int index = 0; index < count; ++index) {
                const std::uint64_t id = ready[index].data.u64;
                if (id == kListeningId) {
                    Accept();
                } else if (id == kWakingId) {
                    std::uint64_t ignored = 0;
                    // Empties the counter before the answers are taken. The other way round, a
                    // wake-up that came between the two would be wiped out and its answer left
                    // lying until the next one.
                    [[maybe_unused]] const ssize_t read = ::read(waking, &ignored, sizeof(ignored));
                    TakeAnswers();
                } else {
                    Serve(id, ready[index].events);
                }
            }
            if (const auto now = SteadyClock::now(); now - lastSwept >= std::chrono::milliseconds(kSweepMilliseconds)) {
                Sweep(now);
                lastSwept = now;
            }
        }
    }

    // Accepts until the queue of new connections is empty or a call fails, so one event may bring
    // many connections.
    void Accept() {
        while (true) {
            sockaddr_storage caller = {};
            socklen_t callerSize = sizeof(caller);
            const int accepted =
                accept4(listening, reinterpret_cast<sockaddr*>(&caller), &callerSize, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (accepted < 0) {
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                    // The others wait in the queue until a connection has been closed.
                    Log::Warning("The server has as many connections as it can hold");
                    // With the listening socket still watched, epoll would report the waiting
                    // callers at once each time and the keeper would spin. Close and Sweep turn
                    // the watch on again.
                    Watch(listening, kListeningId, 0, EPOLL_CTL_MOD);
                    isAcceptingPaused = true;
                }
                return;
            }
            const int yes = 1;
            // Sends small answers at once instead of holding them back to join them with later
            // bytes.
            setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
            // Ids are counted up and not used again, unlike socket numbers, so a late answer
            // cannot reach a newer connection.
            const std::uint64_t id = nextId++;
            connections[id].socket = accepted;
            connections[id].peer = AddressOf(caller);
            Watch(accepted, id, EPOLLIN, EPOLL_CTL_ADD);
        }
    }

    void Serve(std::uint64_t id, std::uint32_t happened) {
        // An event earlier in the same batch may have closed this connection, so its id can
        // already be unknown.
        const auto found = connections.find(id);
        if (found == connections.end()) {
            return;
        }
        Connection& connection = found->second;
        // Reported even while nothing is asked for, so a connection can be closed here while its
        // request is being answered. TakeAnswers then drops the answer.
        if ((happened & (EPOLLERR | EPOLLHUP)) != 0) {
            return Close(id);
        }
        if ((happened & EPOLLOUT) != 0) {
            return Write(id, connection);
        }
        if ((happened & EPOLLIN) != 0) {
            Read(id, connection);
        }
    }

    // Drains the socket into the input, then looks for a whole request. Close erases the
    // connection, so after it, or after Refuse, which may lead to it, the reference must not be
    // used: hence the returns.
    void Read(std::uint64_t id, Connection& connection) {
        char buffer[kReadBytes];
        while (true) {
            const ssize_t count = recv(connection.socket, buffer, sizeof(buffer), 0);
            if (count > 0) {
                // Checked before the bytes are kept, so the inputs together never pass the limit.
                // With a limit of 1000 and 900 held, a read of 200 is dropped and its sender
                // refused, while the other connections go on.
                if (coming + static_cast<std::size_t>(count) > mostComingBytes) {
                    Log::Warning("The server holds as many requests that are still coming as it can");
                    return Refuse(id, connection, kBusy);
                }
                if (connection.input.empty()) {
                    connection.began = SteadyClock::now();
                }
                connection.input.append(buffer, static_cast<std::size_t>(count));
                coming += static_cast<std::size_t>(count);
                connection.lastMoved = SteadyClock::now();
                // Beyond that, the request is refused anyway.
                if (connection.input.size() > kMaxRequestBytes + kMaxHeadBytes) {
                    break;
                }
                continue;
            }
            if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                return Close(id);
            }
            // The socket is empty for now, so what has come is parsed. After a mere interruption
            // the loop reads again.
            if (errno != EINTR) {
                break;
            }
        }
        TakeRequest(id, connection);
    }

    /// The next request that has come whole, if there is one.
    void TakeRequest(std::uint64_t id, Connection& connection) {
        ParsedRequest parsed = ParseRequest(connection.input, kMaxRequestBytes);
        switch (parsed.state) {
            case ParsedRequest::State::Incomplete:
                if (parsed.expectsContinue && !connection.hasSentContinue) {
                    connection.hasSentContinue = true;
                    static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
                    // These 25 bytes go straight to the socket, past `output`, so a send that
                    // takes only part of them has nothing to resume from and closes the
                    // connection.
                    if (send(connection.socket, kContinue.data(), kContinue.size(), MSG_NOSIGNAL) !=
                        static_cast<ssize_t>(kContinue.size())) {
                        return Close(id);
                    }
                }
                // Also needed after an answer has gone: until here the socket was watched for
                // writing or for nothing.
                return Watch(connection.socket, id, EPOLLIN, EPOLL_CTL_MOD);
            case ParsedRequest::State::Refused:
                return Refuse(id, connection, parsed.refusal);
            case ParsedRequest::State::Complete:
                // If 300 bytes hold a request of 200, the 100 left stay in the input and `coming`
                // falls by 200.
                connection.input.erase(0, parsed.size);
                parsed.request.peer = connection.peer;
                coming -= parsed.size;
                // What is left of the input is the next request's, which has only now begun to be read.
                connection.began = SteadyClock::now();
                connection.hasSentContinue = false;
                connection.isBusy = true;
                // Further bytes wait in the system's buffer until this request is answered, which
                // keeps a fast sender from filling the input meanwhile.
                Watch(connection.socket, id, 0, EPOLL_CTL_MOD);
                {
                    const std::lock_guard lock(jobsMutex);
                    jobs.push_back({id, std::move(parsed)});
                }
                jobsCame.notify_one();
                return;
        }
    }

    /// Answers with that status, and closes the connection once it has gone.
    void Refuse(std::uint64_t id, Connection& connection, int status) {
        // The input is given up, so its bytes leave the shared count here; Close then finds an
        // empty input and does not take them off twice.
        coming -= connection.input.size();
        connection.input.clear();
        connection.output = ResponseBytes(StatusAnswer(status), false);
        connection.began = SteadyClock::now();
        connection.closesAfterWriting = true;
        Write(id, connection);
    }

    // Sends until all is gone or the socket is full, in which case epoll calls it again once there
    // is room. EINTR simply repeats the send.
    void Write(std::uint64_t id, Connection& connection) {
        while (connection.written < connection.output.size()) {
            const ssize_t count = send(connection.socket, connection.output.data() + connection.written,
                                       connection.output.size() - connection.written, MSG_NOSIGNAL);
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                return Watch(connection.socket, id, EPOLLOUT, EPOLL_CTL_MOD);
            }
            if (count < 0 && errno != EINTR) {
                return Close(id);
            }
            if (count > 0) {
                connection.written += static_cast<std::size_t>(count);
                connection.lastMoved = SteadyClock::now();
            }
        }
        connection.output.clear();
        connection.written = 0;
        if (connection.closesAfterWriting) {
            return Close(id);
        }
        // The next request may already lie whole in the input. No event would announce it, since
        // its bytes have left the socket.
        TakeRequest(id, connection);
    }

    // The one way a connection ends while the keeper runs. An unknown id is ignored, and the
    // input's bytes are taken off the count before the record goes.
    void Close(std::uint64_t id) {
        const auto found = connections.find(id);
        if (found == connections.end()) {
            return;
        }
        coming -= found->second.input.size();
        epoll_ctl(events, EPOLL_CTL_DEL, found->second.socket, nullptr);
        CloseQuietly(found->second.socket);
        connections.erase(found);
        // A handle has just become free, so the callers waiting in the queue can be tried again.
        if (std::exchange(isAcceptingPaused, false)) {
            Watch(listening, kListeningId, EPOLLIN, EPOLL_CTL_MOD);
        }
    }

    void TakeAnswers() {
        std::deque<Answered> taken;
        {
            const std::lock_guard lock(answersMutex);
            // Takes the whole queue in one step, so that replying threads do not wait for the lock
            // while the keeper sends.
            taken.swap(answers);
        }
        for (Answered& answered : taken) {
            const auto found = connections.find(answered.connection);
            if (found == connections.end()) {
                continue;
            }
            Connection& connection = found->second;
            connection.isBusy = false;
            connection.output = std::move(answered.bytes);
            connection.closesAfterWriting = answered.closes;
            connection.lastMoved = SteadyClock::now();
            // The time spent on making the answer does not count against the caller; slowLimit
            // starts anew for the sending.
            connection.began = connection.lastMoved;
            Write(answered.connection, connection);
        }
    }

    /// Closes the connections that have been quiet, or slow, for too long.
    void Sweep(SteadyClock::time_point now) {
        // Gathered first, because Close erases from the map that the loop walks through.
        std::vector<std::uint64_t> ended;
        for (const auto& [id, connection] : connections) {
            const bool isMidway = !connection.input.empty() || !connection.output.empty();
            // Measured from the start of the request or answer, not from its last byte: a caller
            // that sends one byte a second keeps lastMoved fresh and still runs into slowLimit.
            const bool isTooSlow = isMidway && now - connection.began > slowLimit;
            const bool isTooQuiet = !isMidway && now - connection.lastMoved > kQuietLimit;
            if (!connection.isBusy && (isTooSlow || isTooQuiet)) {
                ended.push_back(id);
            }
        }
        for (const std::uint64_t id : ended) {
            Close(id);
        }
        // Handles may also have been freed elsewhere in the process, so accepting is tried again
        // even when no connection was closed.
        if (std::exchange(isAcceptingPaused, false)) {
            Watch(listening, kListeningId, EPOLLIN, EPOLL_CTL_MOD);
        }
    }

    void Work() {
        while (true) {
            Job job;
            {
                std::unique_lock lock(jobsMutex);
                jobsCame.wait(lock, [this] { return areJobsOver || !jobs.empty(); });
                // Checked before the queue is looked at, so on stopping the jobs still queued are
                // left, and their connections close without an answer.
                if (areJobsOver) {
                    return;
                }
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            {
                const std::lock_guard lock(answersMutex);
                // Counted before the answerer runs, since the reply, which counts down, may come
                // before the call returns.
                ++unanswered;
            }
            const Reply reply = ReplyTo(job.connection, job.parsed.keepsAlive);
            // Copied for the log, because the request itself is moved away in the next call.
            const std::string url = job.parsed.request.url;
            try {
                answer(std::move(job.parsed.request), reply);
            } catch (const std::exception& error) {
                Log::Failure("The server failed to answer {}: {}", url, error.what());
                // Does nothing if the answerer had already replied before it threw.
                reply(StatusAnswer(500));
            }
        }
    }

    /// Once only, so that an answerer that fails after it has replied does not answer the next request with it.
    Reply ReplyTo(std::uint64_t connection, bool keepsAlive) {
        auto hasReplied = std::make_shared<std::atomic<bool>>(false);
        return [this, connection, keepsAlive, hasReplied](HttpResponse response) {
            if (hasReplied->exchange(true)) {
                return;
            }
            // The bytes are built before the lock is taken, so a large answer does not hold up the
            // other threads.
            Answered answered{connection, ResponseBytes(std::move(response), keepsAlive), !keepsAlive};
            // Woken while the lock is held, since the loop may go as soon as it is let go.
            const std::lock_guard lock(answersMutex);
            answers.push_back(std::move(answered));
            Wake();
            --unanswered;
            allReplied.notify_all();
        };
    }

    const Answerer answer;
    const std::chrono::milliseconds slowLimit;
    const std::size_t mostComingBytes;
    const int listening;
    const int events;
    const int waking;
    // Atomic, since the destroying thread sets it while the keeper reads it without a lock.
    std::atomic<bool> isStopping = false;

    // The keeper's own.
    std::unordered_map<std::uint64_t, Connection> connections;
    std::uint64_t nextId = kFirstConnectionId;
    bool isAcceptingPaused = false;
    /// The bytes of the inputs of all the connections.
    std::size_t coming = 0;

    // Guards the jobs and areJobsOver.
    std::mutex jobsMutex;
    std::condition_variable jobsCame;
    std::deque<Job> jobs;
    bool areJobsOver = false;

    // Guards the answers and the count of unanswered requests, which change together when a reply
    // comes.
    std::mutex answersMutex;
    std::condition_variable allReplied;
    std::deque<Answered> answers;
    /// Handed to the answerer, and not yet replied to.
    int unanswered = 0;

    // Filled in the constructor and not resized afterwards, so Threads can read its size without a
    // lock.
    std::vector<std::thread> workers;
    std::thread keeper;
};

HttpListener::HttpListener(std::function<HttpResponse(const HttpRequest&)> answer)
    : HttpListener(std::move(answer), Options()) {}

// Wraps an answerer that returns its response. It holds its worker until it is done, and what it
// throws reaches Work, which answers with 500.
HttpListener::HttpListener(std::function<HttpResponse(const HttpRequest&)> answer, const Options& options)
    : HttpListener([answer = std::move(answer)](HttpRequest request, Reply reply) { reply(answer(request)); },
                   options) {}

HttpListener::HttpListener(Answerer answer, const Options& options) {
    const int listening = ListenOn(options.host, options.port);
    // The real port, also when 0 was asked for; -1 when listening or asking for it failed.
    port = listening < 0 ? -1 : PortOf(listening);
    if (port <= 0) {
        CloseQuietly(listening);
        throw std::runtime_error(options.port == 0 ? fmt::format("There is no free port on {}", options.host)
                                                   : fmt::format("Cannot listen on {}:{}: it is taken, or not this "
                                                                 "machine's",
                                                                 options.host, options.port));
    }
    const bool isIpv6 = options.host.find(':') != std::string::npos;
    address =
        isIpv6 ? fmt::format("http://[{}]:{}", options.host, port) : fmt::format("http://{}:{}", options.host, port);
    // From here on the loop owns the listening socket, and requests can be answered before this
    // constructor returns.
    loop = std::make_unique<Loop>(std::move(answer), listening, options);
}

// Defined here, where Loop is a complete type, since destroying the loop needs its destructor.
HttpListener::~HttpListener() = default;

int HttpListener::Threads() const {
    return loop->Threads();
}

}  // namespace Backend
