#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/Server.h"

struct bufferevent;
struct event;
struct event_base;
struct evhttp;
struct evhttp_bound_socket;
struct evhttp_connection;
struct evhttp_request;
struct ssl_ctx_st;

namespace gf {

/// A request as a route sees it: the form is a GET's query or a POST's body.
struct HttpAsk {
    bool isPost = false;
    std::string path;
    std::vector<std::pair<std::string, std::string>> form;

    /// The first field of that name, or empty.
    std::string Field(std::string_view name) const;
};

struct HttpAnswer {
    int status = 200;
    std::string type, body;
};

/// HTTP and HTTPS on one thread of events, which hands whole requests to a few workers. So no number of slow or idle
/// clients takes a worker from anyone, and one address holds only its share of the connections.
class HttpFront {
public:
    using Route = std::function<HttpAnswer(const HttpAsk&)>;

    /// Listens by the time it returns. Throws std::runtime_error with a message for the operator.
    HttpFront(ServerOptions options, Route route);
    /// Finishes the requests under way and sends their answers, within about a second and a half.
    ~HttpFront();

    int port() const { return options_.port; }

private:
    struct Connection;
    struct Job {
        evhttp_request* request;
        HttpAsk ask;
    };
    struct Done {
        evhttp_request* request;
        HttpAnswer answer;
    };

    static bufferevent* OnAccepted(event_base* base, void* self);
    static void OnAdopt(int, short, void* self);
    static void OnRequest(evhttp_request* request, void* self);
    static void OnAnswered(int, short, void* self);
    static void OnDeadline(int, short, void* connection);
    static void OnClosed(evhttp_connection* connection, void* self);
    static void OnStop(int, short, void* self);

    void Work();
    void Send(Done& done);
    /// Whether a new connection from that address may stay.
    bool MakeRoomFrom(const std::string& address);
    void Close(Connection& connection);
    void PauseAccepting(bool pause);
    void FinishStopping();

    ServerOptions options_;
    const Route route_;
    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> tls_;
    std::unique_ptr<event_base, void (*)(event_base*)> base_;
    std::unique_ptr<evhttp, void (*)(evhttp*)> http_;
    std::unique_ptr<event, void (*)(event*)> adopt_, answered_, stopTimer_;
    evhttp_bound_socket* listener_ = nullptr;
    bool paused_ = false, stopping_ = false;

    // Only the thread of events touches these.
    std::unordered_map<bufferevent*, std::unique_ptr<Connection>> connections_;
    std::vector<Connection*> unadopted_;
    /// By address, each in the order of its arrival, and how many one may hold.
    std::unordered_map<std::string, std::deque<Connection*>> byAddress_;
    int perAddress_ = 0;

    std::mutex mutex_;
    std::condition_variable hasWork_;
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    bool workersStop_ = false, workersGone_ = false;

    std::vector<std::jthread> workers_;
    std::jthread loop_;
};

}  // namespace gf
