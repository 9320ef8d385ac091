#include "support/RawClient.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/BrokenPipes.h"

namespace gf {
namespace {

SSL_CTX* ClientContext() {
    static const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    return context.get();
}

std::string MqttString(std::string_view text) {
    return std::string{static_cast<char>(text.size() >> 8), static_cast<char>(text.size() & 0xFF)} + std::string(text);
}

}  // namespace

RawClient::RawClient(int port, bool tls, std::chrono::milliseconds patience) : tls_(nullptr, SSL_free) {
    IgnoreBrokenPipes();  // TLS writes to a server that has closed on it.
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const timeval time{.tv_sec = patience.count() / 1000, .tv_usec = patience.count() % 1000 * 1000};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &time, sizeof time);
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &time, sizeof time);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (!connected_ || !tls) return;
    tls_.reset(SSL_new(ClientContext()));
    SSL_set_fd(tls_.get(), socket_);
    connected_ = SSL_connect(tls_.get()) == 1;
}

RawClient::~RawClient() { close(socket_); }

bool RawClient::Send(std::string_view bytes) {
    while (connected_ && !bytes.empty()) {
        const long count = tls_ ? SSL_write(tls_.get(), bytes.data(), static_cast<int>(bytes.size()))
                                : send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return connected_;
}

std::string RawClient::Receive(size_t enough) {
    std::string received;
    char buffer[16384];
    while (connected_ && received.size() < enough) {
        const size_t wanted = std::min(sizeof buffer, enough - received.size());
        const long count =
            tls_ ? SSL_read(tls_.get(), buffer, static_cast<int>(wanted)) : read(socket_, buffer, wanted);
        if (count <= 0) break;
        received.append(buffer, static_cast<size_t>(count));
    }
    return received;
}

std::string AskOnce(int port, bool tls, std::string_view path) {
    RawClient client(port, tls);
    client.Send(fmt::format("GET {} HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n", path));
    return client.Receive();
}

std::string MqttConnect(std::string_view clientId, std::string_view user, std::string_view password) {
    constexpr char kUserPasswordCleanStart = '\xC2';
    const std::string rest = MqttString("MQTT") + std::string{5, kUserPasswordCleanStart, 0, 60, 0} +
                             MqttString(clientId) + MqttString(user) + MqttString(password);
    std::string packet{'\x10'};
    for (size_t left = rest.size();; left >>= 7) {
        packet += static_cast<char>((left & 0x7F) | (left > 0x7F ? 0x80 : 0));
        if (left <= 0x7F) break;
    }
    return packet + rest;
}

int ConnackReason(int port, bool tls, std::string_view user, std::string_view password) {
    RawClient client(port, tls);
    client.Send(MqttConnect("probe-" + std::string(user), user, password));
    // Its type, its length, the session flag and then the reason.
    const std::string answer = client.Receive(4);
    return answer.size() == 4 && answer[0] == '\x20' ? static_cast<unsigned char>(answer[3]) : -1;
}

}  // namespace gf
