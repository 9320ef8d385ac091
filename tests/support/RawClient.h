#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

struct ssl_st;

namespace gf {

/// A connection to a port of 127.0.0.1, plain or TLS, that sends whatever bytes a test likes, as any program might.
/// Its TLS checks no certificate. Going, it closes at once, whatever the other side has still to send.
class RawClient {
public:
    /// Each read and write gives up after `patience`.
    RawClient(int port, bool tls, std::chrono::milliseconds patience = std::chrono::seconds(2));
    RawClient(const RawClient&) = delete;
    ~RawClient();

    /// False when it could not connect, or its handshake failed.
    bool connected() const { return connected_; }
    /// Whether all of it went, before the other side closed.
    bool Send(std::string_view bytes);
    /// What comes until the other side closes, `enough` bytes have come, or a read runs out of patience.
    std::string Receive(size_t enough = std::string::npos);

private:
    int socket_ = -1;
    std::unique_ptr<ssl_st, void (*)(ssl_st*)> tls_;
    bool connected_ = false;
};

/// The whole answer to one GET over a new connection, which the request closes.
std::string AskOnce(int port, bool tls, std::string_view path);

/// An MQTT 5 CONNECT of a clean session.
std::string MqttConnect(std::string_view clientId, std::string_view user, std::string_view password);
/// The reason code of the CONNACK that answers a CONNECT over a new connection, or -1 without one.
int ConnackReason(int port, bool tls, std::string_view user, std::string_view password);

}  // namespace gf
