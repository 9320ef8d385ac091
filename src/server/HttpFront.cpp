/*
 * Serves HTTP, or HTTPS where tls_ is set, with one libevent thread that owns the connections and
 * a pool of workers that run the route. A connection goes from OnAccepted to OnAdopt, which ties
 * it to the library's object and its address group. OnRequest copies each request into a job, Work
 * runs the route on it, and OnAnswered sends the result from the event thread. The mutex guards
 * the jobs, the answers and the two worker flags; the connection maps need no lock, as the event
 * thread alone uses them. Stopping closes idle connections, joins the workers, sends what is left
 * and breaks the loop.
 */
#include "server/HttpFront.h"

#include <event2/buffer.h>
#include <event2/bufferevent.h>
#include <event2/bufferevent_ssl.h>
#include <event2/event.h>
#include <event2/http.h>
#include <event2/keyvalq_struct.h>
#include <event2/listener.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/net/BrokenPipes.h"
#include "server/Listening.h"

namespace gf {
namespace {

/// A login, the longest request, takes about a third of this.
constexpr size_t kMaxBodyBytes = 8192;
constexpr size_t kMaxHeaderBytes = 16384;
/// Descriptors kept back from connections for the database, the sheets and the bundles.
constexpr rlim_t kOtherFiles = 64;
/// One address, or one IPv6 /64, holds at most this share of the connections, so that a single machine that opens
/// and never asks takes no other's place; but never fewer than this many, for the players behind one router.
constexpr int kAddressShare = 16;
constexpr int kFewestPerAddress = 64;
constexpr auto kStopWithin = std::chrono::milliseconds(1500);
constexpr int kServerError = 500, kUnavailable = 503;

// Splits milliseconds into whole seconds and the rest in microseconds: 1500 ms gives 1 s and
// 500000 µs.
timeval TimeValue(std::chrono::milliseconds time) {
    return {.tv_sec = time.count() / 1000, .tv_usec = time.count() % 1000 * 1000};
}

const char* Reason(int status) {
    static const std::pair<int, const char*> reasons[] = {
        {200, "OK"},
        {400, "Bad Request"},
        {404, "Not Found"},
        {500, "Internal Server Error"},
        {503, "Service Unavailable"},
    };
    const auto found = std::ranges::find(reasons, status, &std::pair<int, const char*>::first);
    return found == std::end(reasons) ? "" : found->second;
}

// The 1 turns a plus sign into a space, and the returned size keeps a decoded %00 inside the text
// instead of ending it there. A failed decode becomes an empty string.
std::string Decoded(std::string_view text) {
    size_t size = 0;
    const std::unique_ptr<char, void (*)(void*)> decoded(evhttp_uridecode(std::string(text).c_str(), 1, &size),
                                                         std::free);
    return decoded ? std::string(decoded.get(), size) : "";
}

/// name=value&..., binary safe.
std::vector<std::pair<std::string, std::string>> ReadForm(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> form;
    for (const std::string& field : Split(text, '&')) {
        // Splitting comes before decoding, so an encoded separator stays part of its name or
        // value: a=b=c gives a the value b=c, and a%26b=1 gives the name a&b. A field without an
        // equals sign is skipped.
        const size_t equals = field.find('=');
        if (field.empty() || equals == std::string::npos) continue;
        form.emplace_back(Decoded(std::string_view(field).substr(0, equals)),
                          Decoded(std::string_view(field).substr(equals + 1)));
    }
    return form;
}

// Copies what a route needs out of the request, so that a worker never reads library objects that
// belong to the event thread. A POST's query is ignored, and the path stays percent-encoded.
HttpAsk ReadAsk(evhttp_request* request) {
    HttpAsk ask{.isPost = evhttp_request_get_command(request) == EVHTTP_REQ_POST};
    const evhttp_uri* uri = evhttp_request_get_evhttp_uri(request);
    ask.path = evhttp_uri_get_path(uri) ? evhttp_uri_get_path(uri) : "";
    if (ask.isPost) {
        evbuffer* body = evhttp_request_get_input_buffer(request);
        const size_t size = evbuffer_get_length(body);
        ask.form = ReadForm({reinterpret_cast<const char*>(evbuffer_pullup(body, -1)), size});
    } else if (const char* query = evhttp_uri_get_query(uri)) {
        ask.form = ReadForm(query);
    }
    return ask;
}

/// What the process may still open, less what the rest of the server needs.
int ConnectionsAllowed(int wanted, int workers) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur == RLIM_INFINITY) return wanted;
    // The comparison comes first because rlim_t is unsigned and a small limit would wrap round to
    // a huge one. With a limit of 1024 and 4 workers, 1024 - 64 - 8 leaves 952; with 72 or less, 1
    // remains.
    const rlim_t spare = files.rlim_cur > kOtherFiles + 2 * workers ? files.rlim_cur - kOtherFiles - 2 * workers : 1;
    return static_cast<int>(std::min<rlim_t>(wanted, spare));
}

}  // namespace

// An absent field and one sent empty look the same to the caller: for a=&a=2, the field a reads as
// empty.
std::string HttpAsk::Field(std::string_view name) const {
    const auto found = std::ranges::find(form, name, &std::pair<std::string, std::string>::first);
    return found == form.end() ? "" : found->second;
}

/// One client's connection, from its acceptance to its end.
struct HttpFront::Connection {
    HttpFront& front;
    // The library's connection owns this and frees it; here it serves as the key into
    // connections_.
    bufferevent* buffers;
    // Null from OnAccepted until OnAdopt. Close needs it set.
    evhttp_connection* http = nullptr;
    // Freeing the event also cancels it, so the timer cannot fire on a Connection that has been
    // erased.
    std::unique_ptr<event, void (*)(event*)> deadline{nullptr, event_free};
    /// Its request is with a worker, so that it must stay open for the answer.
    bool withWorker = false;
    /// Its answer is not all sent yet.
    bool writing = false;
    /// Its address's group, once it is known.
    std::string address;

    bool Busy() const { return withWorker || writing; }

    // Adding a timer that already runs moves its end, so each call grants a full requestTime from
    // now. Arriving bytes do not extend it, unlike the library's idle timeout, so a request that
    // trickles in still runs out of time.
    void StartDeadline() {
        const timeval time = TimeValue(front.options_.requestTime);
        evtimer_add(deadline.get(), &time);
    }
};

HttpFront::HttpFront(ServerOptions options, Route route)
    : options_(std::move(options)),
      route_(std::move(route)),
      tls_(MakeTls(options_.certificate, options_.privateKey), SSL_CTX_free),
      base_(MakeBase(), event_base_free),
      http_(evhttp_new(base_.get()), evhttp_free),
      adopt_(event_new(base_.get(), -1, 0, OnAdopt, this), event_free),
      answered_(event_new(base_.get(), -1, 0, OnAnswered, this), event_free),
      stopTimer_(evtimer_new(base_.get(), OnStop, this), event_free) {
    if (!base_ || !http_ || !adopt_ || !answered_ || !stopTimer_) throw std::bad_alloc();
    // A client that closes before it has read its answer must cost only its own connection.
    IgnoreBrokenPipes();
    options_.connections = ConnectionsAllowed(options_.connections, options_.threads);
    // With 2000 connections the share is 2000 / 16 = 125; with 952 it would be 59, so the floor of
    // 64 applies.
    perAddress_ = std::max(kFewestPerAddress, options_.connections / kAddressShare);

    evhttp* http = http_.get();
    evhttp_set_allowed_methods(http, EVHTTP_REQ_GET | EVHTTP_REQ_POST);
    evhttp_set_max_body_size(http, kMaxBodyBytes);
    evhttp_set_max_headers_size(http, kMaxHeaderBytes);
    // Keeps the library from adding a content type of its own; Send adds one where the answer
    // names it.
    evhttp_set_default_content_type(http, nullptr);
    const timeval idle = TimeValue(options_.requestTime);
    evhttp_set_timeout_tv(http, &idle);
    evhttp_set_bevcb(http, OnAccepted, this);
    evhttp_set_gencb(http, OnRequest, this);

    const int socket = ListenOn(options_.host, options_.port);
    if (socket < 0)
        throw std::runtime_error(fmt::format("Could not listen on {} port {}", options_.host, options_.port));
    options_.port = PortOf(socket);
    listener_ = evhttp_accept_socket_with_handle(http, socket);
    if (!listener_) {
        close(socket);
        throw std::bad_alloc();
    }

    // The threads start last, since they use the members set above without further
    // synchronisation.
    for (int i = 0; i < options_.threads; ++i) workers_.emplace_back([this] { Work(); });
    loop_ = std::jthread([this] {
        // The flag keeps the loop alive when no event is pending, as may happen during a stop
        // while a worker still computes. Only a loop break ends it.
        event_base_loop(base_.get(), EVLOOP_NO_EXIT_ON_EMPTY);
        // What is still open is closed with the server, on this thread.
        http_.reset();
        connections_.clear();
    });
}

HttpFront::~HttpFront() {
    const timeval now{};
    // A timeout of zero runs this on the event thread, where the connections may be touched.
    event_base_once(
        base_.get(), -1, EV_TIMEOUT,
        [](int, short, void* self) {
            auto& front = *static_cast<HttpFront*>(self);
            front.stopping_ = true;
            evhttp_del_accept_socket(front.http_.get(), front.listener_);
            front.listener_ = nullptr;
            // Nobody waits for an answer on these.
            std::vector<Connection*> waiting;
            // Collected first, because Close leads to OnClosed, which erases from connections_ and
            // would invalidate this iteration. Connections without http are left to OnAdopt, which
            // closes them once stopping_ is set.
            for (const auto& [buffers, connection] : front.connections_) {
                if (!connection->withWorker && !connection->writing && connection->http)
                    waiting.push_back(connection.get());
            }
            for (Connection* connection : waiting) front.Close(*connection);
            const timeval within = TimeValue(kStopWithin);
            evtimer_add(front.stopTimer_.get(), &within);
        },
        this, &now);

    {
        // The flag and the queue change under one lock, so OnRequest cannot add a job that no
        // worker would take. Jobs that no worker has begun are answered with 503.
        const std::lock_guard lock(mutex_);
        workersStop_ = true;
        for (Job& job : jobs_) done_.push_back({job.request, {.status = kUnavailable}});
        jobs_.clear();
    }
    hasWork_.notify_all();
    // Joins the workers. Only after this can no further answer join done_, which is what
    // workersGone_ tells FinishStopping.
    workers_.clear();
    {
        const std::lock_guard lock(mutex_);
        workersGone_ = true;
    }
    event_active(answered_.get(), 0, 0);
    loop_.join();
}

bufferevent* HttpFront::OnAccepted(event_base* base, void* self) {
    auto& front = *static_cast<HttpFront*>(self);
    bufferevent* buffers = nullptr;
    if (front.tls_) {
        buffers = bufferevent_openssl_socket_new(base, -1, SSL_new(front.tls_.get()), BUFFEREVENT_SSL_ACCEPTING,
                                                 BEV_OPT_CLOSE_ON_FREE);
        // Many clients drop the connection without the closing TLS message; this treats that as an
        // ordinary end, not an error.
        if (buffers) bufferevent_openssl_set_allow_dirty_shutdown(buffers, 1);
    } else {
        buffers = bufferevent_socket_new(base, -1, BEV_OPT_CLOSE_ON_FREE);
    }
    if (!buffers) return nullptr;
    auto connection = std::make_unique<Connection>(Connection{.front = front, .buffers = buffers});
    connection->deadline.reset(evtimer_new(base, OnDeadline, connection.get()));
    front.unadopted_.push_back(connection.get());
    front.connections_.emplace(buffers, std::move(connection));
    // The new connection already counts: with 952 allowed, accepting pauses at the 952nd, and
    // OnClosed resumes it once 951 are left.
    if (std::ssize(front.connections_) >= front.options_.connections) front.PauseAccepting(true);
    event_active(front.adopt_.get(), 0, 0);
    return buffers;
}

/// The library makes its connection only after it has asked for the buffers, and before it reads from them.
void HttpFront::OnAdopt(int, short, void* self) {
    auto& front = *static_cast<HttpFront*>(self);
    // Connections still to come in this list are not in byAddress_ yet, so MakeRoomFrom cannot
    // close one that the loop has yet to visit.
    for (Connection* connection : std::exchange(front.unadopted_, {})) {
        void* owner = nullptr;
        // The library passes its own connection object as the argument of the buffers' callbacks,
        // which is how it is found here.
        bufferevent_getcb(connection->buffers, nullptr, nullptr, nullptr, &owner);
        connection->http = static_cast<evhttp_connection*>(owner);
        evhttp_connection_set_closecb(connection->http, OnClosed, &front);
        const int socket = bufferevent_getfd(connection->buffers);
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) == 0)
            connection->address = AddressGroup(reinterpret_cast<const sockaddr&>(peer));
        if (front.stopping_ || !front.MakeRoomFrom(connection->address)) {
            front.Close(*connection);
        } else {
            front.byAddress_[connection->address].push_back(connection);
            connection->StartDeadline();
        }
    }
}

/// At its share, the address's oldest connection that no answer is owed on makes way for the new one. Those that
/// wait for their answers are never closed: then the new one is.
bool HttpFront::MakeRoomFrom(const std::string& address) {
    const auto same = byAddress_.find(address);
    if (same == byAddress_.end() || std::ssize(same->second) < perAddress_) return true;
    const auto idle = std::ranges::find_if(same->second, [](const Connection* open) { return !open->Busy(); });
    if (idle == same->second.end()) return false;
    // OnClosed runs inside this call and changes the deque, or drops it from the map, so neither
    // iterator may be used afterwards.
    Close(**idle);
    return true;
}

void HttpFront::OnRequest(evhttp_request* request, void* self) {
    auto& front = *static_cast<HttpFront*>(self);
    const auto found =
        front.connections_.find(evhttp_connection_get_bufferevent(evhttp_request_get_connection(request)));
    // Set before the job is queued, so that neither the deadline nor a newcomer from the same
    // address closes the connection meanwhile.
    if (found != front.connections_.end()) found->second->withWorker = true;
    HttpAsk ask = ReadAsk(request);
    {
        const std::lock_guard lock(front.mutex_);
        if (!front.workersStop_) {
            front.jobs_.push_back({request, std::move(ask)});
            front.hasWork_.notify_one();
            return;
        }
    }
    Done refused{request, {.status = kUnavailable}};
    front.Send(refused);
}

void HttpFront::Work() {
    for (;;) {
        std::unique_lock lock(mutex_);
        hasWork_.wait(lock, [this] { return workersStop_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // The route runs without the lock, so that workers run in parallel and the event thread
        // can go on queueing.
        lock.unlock();

        HttpAnswer answer;
        try {
            answer = route_(job.ask);
        } catch (const std::exception& failure) {
            LogError(fmt::format("{}: {}", job.ask.path, failure.what()));
            answer = {.status = kServerError};
        }
        lock.lock();
        done_.push_back({job.request, std::move(answer)});
        lock.unlock();
        event_active(answered_.get(), 0, 0);
    }
}

void HttpFront::OnAnswered(int, short, void* self) {
    auto& front = *static_cast<HttpFront*>(self);
    std::vector<Done> answers;
    {
        // Takes the whole batch, since several activations may merge into one call. The lock ends
        // before FinishStopping, which locks the same mutex.
        const std::lock_guard lock(front.mutex_);
        answers.swap(front.done_);
    }
    for (Done& done : answers) front.Send(done);
    front.FinishStopping();
}

void HttpFront::Send(Done& done) {
    // A client that left has no connection any more, and sending only frees the request.
    if (evhttp_connection* http = evhttp_request_get_connection(done.request)) {
        const auto found = connections_.find(evhttp_connection_get_bufferevent(http));
        if (found != connections_.end()) {
            Connection& connection = *found->second;
            // One flag takes over from the other, so Busy stays true until the last byte is out,
            // and the client gets a fresh deadline to read its answer.
            connection.withWorker = false;
            connection.writing = true;
            connection.StartDeadline();
            evhttp_request_set_on_complete_cb(
                done.request,
                [](evhttp_request*, void* sent) {
                    auto& connection = *static_cast<Connection*>(sent);
                    connection.writing = false;
                    connection.front.FinishStopping();
                },
                &connection);
        }
    }
    evkeyvalq* headers = evhttp_request_get_output_headers(done.request);
    if (!done.answer.type.empty()) evhttp_add_header(headers, "Content-Type", done.answer.type.c_str());
    if (stopping_) evhttp_add_header(headers, "Connection", "close");
    evbuffer* body = evbuffer_new();
    evbuffer_add(body, done.answer.body.data(), done.answer.body.size());
    evhttp_send_reply(done.request, done.answer.status, Reason(done.answer.status), body);
    evbuffer_free(body);
}

void HttpFront::OnDeadline(int, short, void* connection) {
    auto& open = *static_cast<Connection*>(connection);
    // Tests withWorker and not Busy: a slow route does not cost the client its connection, but a
    // client that does not read its answer in time loses it.
    if (!open.withWorker) open.front.Close(open);
}

// Freeing calls OnClosed, which destroys the Connection, so the reference is dead on return.
void HttpFront::Close(Connection& connection) { evhttp_connection_free(connection.http); }

void HttpFront::OnClosed(evhttp_connection* http, void* self) {
    auto& front = *static_cast<HttpFront*>(self);
    if (const auto found = front.connections_.find(evhttp_connection_get_bufferevent(http));
        found != front.connections_.end()) {
        // The raw pointer leaves its group before the Connection is destroyed below. Empty groups
        // go too, or the map would grow with each new address.
        if (const auto same = front.byAddress_.find(found->second->address); same != front.byAddress_.end()) {
            std::erase(same->second, found->second.get());
            if (same->second.empty()) front.byAddress_.erase(same);
        }
        front.connections_.erase(found);
    }
    if (std::ssize(front.connections_) < front.options_.connections) front.PauseAccepting(false);
    front.FinishStopping();
}

void HttpFront::PauseAccepting(bool pause) {
    // From the start of a stop listener_ is null, so connections that close then do not resume
    // accepting.
    if (pause == paused_ || !listener_) return;
    evconnlistener* listener = evhttp_bound_socket_get_listener(listener_);
    pause ? evconnlistener_disable(listener) : evconnlistener_enable(listener);
    paused_ = pause;
}

/// Once every answer is out, or at the stop's deadline.
void HttpFront::FinishStopping() {
    if (!stopping_) return;
    const std::lock_guard lock(mutex_);
    // An answer is in done_, then on a Busy connection, so both must be clear. Each step that can
    // clear the last of them calls this again.
    const bool answersOut = workersGone_ && done_.empty() &&
                            std::ranges::none_of(connections_, [](const auto& open) { return open.second->Busy(); });
    if (answersOut) event_base_loopbreak(base_.get());
}

void HttpFront::OnStop(int, short, void* self) { event_base_loopbreak(static_cast<HttpFront*>(self)->base_.get()); }

}  // namespace gf
