#pragma once

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/LoopbackListener.h"

namespace gf {

/// A broker of MQTT 5 for one client at a time, which lets everyone in and keeps what it is sent, but refuses a
/// subscription to a filter for as many times as it is told to. A subscriber hears the retained records of its filter,
/// and then whatever comes under it.
class RefusingBroker {
public:
    /// How the refusal is worded: "not authorized".
    static constexpr char kRefusal = '\x87';

    explicit RefusingBroker(std::map<std::string, int> refusals)
        : refusalsLeft_(std::move(refusals)), thread_([this](const std::stop_token& stop) { Serve(stop); }) {}

    std::string Address() const { return listener_.Address(); }
    /// How often the filter has been asked for.
    int subscriptions(const std::string& filter) {
        const std::lock_guard lock(mutex_);
        return asked_[filter];
    }

private:
    void Serve(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            const int client = listener_.Accept(kTurnMilliseconds);
            if (client < 0) continue;
            Converse(client, stop);
            close(client);
        }
    }

    void Converse(int client, const std::stop_token& stop) {
        std::string unread;
        std::set<std::string> granted;
        pollfd waiting{.fd = client, .events = POLLIN};
        std::array<char, 4096> bytes{};
        while (!stop.stop_requested()) {
            if (poll(&waiting, 1, kTurnMilliseconds) != 1) continue;
            const ssize_t count = read(client, bytes.data(), bytes.size());
            if (count <= 0) return;
            unread.append(bytes.data(), count);
            for (size_t length = 0, start = 0; Complete(unread, length, start);) {
                const std::string packet = unread.substr(start, length);
                const char kind = unread[0];
                unread.erase(0, start + length);
                if (!Answer(client, kind, packet, granted)) return;
            }
        }
    }

    /// Whether the buffer begins with a whole packet, whose body is `length` bytes from `start`.
    static bool Complete(const std::string& unread, size_t& length, size_t& start) {
        length = 0;
        for (size_t at = 1, shift = 0; at < unread.size() && at < 5; ++at, shift += 7) {
            length |= size_t(unread[at] & 0x7f) << shift;
            if ((unread[at] & 0x80) == 0) {
                start = at + 1;
                return unread.size() >= start + length;
            }
        }
        return false;
    }

    /// False once the client has said goodbye.
    bool Answer(int client, char kind, const std::string& packet, std::set<std::string>& granted) {
        switch (uint8_t(kind) >> 4) {
            case 1: Send(client, std::string("\x20\x03\x00\x00\x00", 5)); return true;
            case 3: Publish(client, kind, packet, granted); return true;
            case 8: Subscribe(client, packet, granted); return true;
            case 10: Unsubscribe(client, packet, granted); return true;
            case 12: Send(client, std::string("\xd0\x00", 2)); return true;
            default: return false;
        }
    }

    void Publish(int client, char kind, const std::string& packet, const std::set<std::string>& granted) {
        size_t at = 0;
        const std::string topic = TakeText(packet, at);
        const bool confirmed = (kind & 0x06) != 0;
        if (confirmed) {
            Send(client, "\x40\x02" + packet.substr(at, 2));
            at += 2;
        }
        SkipProperties(packet, at);
        const std::string payload = packet.substr(at);
        if ((kind & 0x01) != 0 && payload.empty()) retained_.erase(topic);
        if ((kind & 0x01) != 0 && !payload.empty()) retained_[topic] = payload;
        if (std::ranges::any_of(granted, [&](const auto& filter) { return Takes(filter, topic); }))
            Deliver(client, topic, payload);
    }

    void Subscribe(int client, const std::string& packet, std::set<std::string>& granted) {
        size_t at = 2;
        SkipProperties(packet, at);
        std::string codes;
        std::vector<std::string> filters;
        while (at < packet.size()) {
            filters.push_back(TakeText(packet, at));
            ++at;  // Its options.
            const std::lock_guard lock(mutex_);
            ++asked_[filters.back()];
            const bool refused = refusalsLeft_[filters.back()]-- > 0;
            codes += refused ? kRefusal : '\x01';
            if (!refused) granted.insert(filters.back());
        }
        Send(client, Header('\x90', 3 + codes.size()) + packet.substr(0, 2) + '\0' + codes);
        for (size_t i = 0; i < filters.size(); ++i) {
            for (const auto& [topic, payload] : retained_) {
                if (codes[i] != kRefusal && Takes(filters[i], topic)) Deliver(client, topic, payload);
            }
        }
    }

    static void Unsubscribe(int client, const std::string& packet, std::set<std::string>& granted) {
        size_t at = 2;
        SkipProperties(packet, at);
        std::string codes;
        while (at < packet.size()) {
            granted.erase(TakeText(packet, at));
            codes += '\0';
        }
        Send(client, Header('\xb0', 3 + codes.size()) + packet.substr(0, 2) + '\0' + codes);
    }

    static void Deliver(int client, const std::string& topic, const std::string& payload) {
        const std::string body = Text(topic) + '\0' + payload;
        Send(client, Header('\x30', body.size()) + body);
    }

    static bool Takes(const std::string& filter, const std::string& topic) {
        if (!filter.ends_with("/+")) return filter == topic;
        const std::string_view parent(filter.data(), filter.size() - 1);
        return topic.starts_with(parent) && topic.find('/', parent.size()) == topic.npos;
    }

    static std::string Header(char kind, size_t length) {
        std::string header(1, kind);
        do {
            header += char((length & 0x7f) | (length > 0x7f ? 0x80 : 0));
            length >>= 7;
        } while (length > 0);
        return header;
    }
    static std::string Text(const std::string& text) {
        return std::string{char(text.size() >> 8), char(text.size() & 0xff)} + text;
    }
    static std::string TakeText(const std::string& packet, size_t& at) {
        const size_t length = size_t(uint8_t(packet[at])) << 8 | uint8_t(packet[at + 1]);
        at += 2 + length;
        return packet.substr(at - length, length);
    }
    static void SkipProperties(const std::string& packet, size_t& at) {
        size_t length = 0;
        for (size_t shift = 0;; shift += 7) {
            const uint8_t byte = packet[at++];
            length |= size_t(byte & 0x7f) << shift;
            if ((byte & 0x80) == 0) break;
        }
        at += length;
    }
    static void Send(int client, const std::string& bytes) {
        static_cast<void>(write(client, bytes.data(), bytes.size()));
    }

    static constexpr int kTurnMilliseconds = 10;
    const LoopbackListener listener_;
    std::mutex mutex_;
    std::map<std::string, int> refusalsLeft_, asked_;
    std::map<std::string, std::string> retained_;
    /// Stopped and joined before the rest goes.
    std::jthread thread_;
};

}  // namespace gf
