#include "server/LifetimeNotes.h"

#include <event2/buffer.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "broker/LifetimeNote.h"
#include "broker/RecordBounds.h"

namespace gf {
namespace {

constexpr uint8_t kPublish = 0x30, kTypeBits = 0xf0, kRetainFlag = 0x01, kQosBits = 0x06;
constexpr size_t kLongestHeader = 5;

enum Property : uint8_t {
    kPayloadFormat = 0x01,
    kExpiry = 0x02,
    kContentType = 0x03,
    kResponseTopic = 0x08,
    kCorrelation = 0x09,
    kSubscription = 0x0b,
    kTopicAlias = 0x23,
    kUserProperty = 0x26,
};

/// MQTT's variable length at the start of `bytes`, and how many bytes it took. None while it is unfinished or wrong.
std::optional<std::pair<size_t, size_t>> ReadLength(std::string_view bytes) {
    size_t value = 0;
    for (size_t at = 0; at < 4 && at < bytes.size(); ++at) {
        value |= size_t(uint8_t(bytes[at]) & 0x7f) << (7 * at);
        if ((uint8_t(bytes[at]) & 0x80) == 0) return std::pair{value, at + 1};
    }
    return std::nullopt;
}

std::string Length(size_t value) {
    std::string bytes;
    do {
        const auto digit = uint8_t(value & 0x7f);
        value >>= 7;
        bytes += char(value > 0 ? digit | 0x80 : digit);
    } while (value > 0);
    return bytes;
}

std::string Text(std::string_view value) {
    return std::string{char(value.size() >> 8), char(value.size() & 0xff)} + std::string(value);
}

/// Reads big-endian numbers and MQTT's texts, and remembers whether one ran past the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    size_t at() const { return at_; }
    bool failed() const { return failed_; }

    uint32_t Number(size_t size) {
        uint32_t value = 0;
        if (!Skip(size)) return 0;
        for (size_t i = at_ - size; i < at_; ++i) value = value << 8 | uint8_t(bytes_[i]);
        return value;
    }
    void SkipText() { Skip(Number(2)); }
    bool Skip(size_t size) {
        if (failed_ || size > bytes_.size() - at_) return !(failed_ = true);
        at_ += size;
        return true;
    }
    std::optional<size_t> Length() {
        const auto length = failed_ ? std::nullopt : ReadLength(bytes_.substr(at_));
        if (!length) return failed_ = true, std::nullopt;
        at_ += length->second;
        return length->first;
    }

private:
    std::string_view bytes_;
    size_t at_ = 0;
    bool failed_ = false;
};

/// The lifetime among a PUBLISH's properties; none without one, or where they do not read as a client's.
std::optional<uint32_t> LifetimeAmong(std::string_view properties) {
    Reader reader(properties);
    std::optional<uint32_t> lifetime;
    while (!reader.failed() && reader.at() < properties.size()) {
        switch (reader.Number(1)) {
            case kPayloadFormat: reader.Skip(1); break;
            case kExpiry: lifetime = reader.Number(4); break;
            case kTopicAlias: reader.Skip(2); break;
            case kContentType:
            case kResponseTopic:
            case kCorrelation: reader.SkipText(); break;
            case kSubscription: reader.Length(); break;
            case kUserProperty:
                reader.SkipText();
                reader.SkipText();
                break;
            default: return std::nullopt;
        }
    }
    return reader.failed() ? std::nullopt : lifetime;
}

}  // namespace

std::string LifetimeNotes::Noted(std::string_view packet) {
    const auto first = uint8_t(packet.empty() ? 0 : packet[0]);
    if ((first & kTypeBits) != kPublish || (first & kRetainFlag) == 0) return std::string(packet);
    const auto rest = ReadLength(packet.substr(1));
    if (!rest || 1 + rest->second + rest->first != packet.size()) return std::string(packet);
    const std::string_view body = packet.substr(1 + rest->second);

    Reader reader(body);
    reader.SkipText();                     // The topic.
    if (first & kQosBits) reader.Skip(2);  // The packet's number.
    const size_t propertiesAt = reader.at();
    const std::optional<size_t> propertiesSize = reader.Length();
    const size_t propertiesStart = reader.at();
    if (!propertiesSize || !reader.Skip(*propertiesSize) || reader.at() == body.size()) return std::string(packet);
    const std::optional<uint32_t> lifetime = LifetimeAmong(body.substr(propertiesStart, *propertiesSize));
    if (!lifetime) return std::string(packet);

    const std::string note = char(kUserProperty) + Text(kLifetimeNote) + Text(std::to_string(*lifetime));
    const std::string noted = std::string(body.substr(0, propertiesAt)) + Length(*propertiesSize + note.size()) +
                              std::string(body.substr(propertiesStart, *propertiesSize)) + note +
                              std::string(body.substr(reader.at()));
    std::string whole = char(first) + Length(noted.size()) + noted;
    return whole.size() <= size_t{kLargestPacket} ? whole : std::string(packet);
}

void LifetimeNotes::Pass(evbuffer* from, evbuffer* to) {
    while (evbuffer_get_length(from) > 0) {
        if (passing_ > 0) {
            const size_t part = std::min(passing_, evbuffer_get_length(from));
            evbuffer_remove_buffer(from, to, part);
            passing_ -= part;
            continue;
        }
        const size_t seen = std::min(kLongestHeader, evbuffer_get_length(from));
        const std::string_view start(reinterpret_cast<const char*>(evbuffer_pullup(from, ssize_t(seen))), seen);
        const auto rest = ReadLength(start.substr(1));
        if (!rest && seen < kLongestHeader) return;
        // What is no packet goes on to the broker, which ends the connection.
        const size_t size = rest ? 1 + rest->second + rest->first : std::numeric_limits<size_t>::max();
        const auto first = uint8_t(start[0]);
        if ((first & kTypeBits) != kPublish || (first & kRetainFlag) == 0 || size > size_t{kLargestPacket}) {
            passing_ = size;
            continue;
        }
        if (evbuffer_get_length(from) < size) return;
        const std::string noted = Noted({reinterpret_cast<const char*>(evbuffer_pullup(from, ssize_t(size))), size});
        evbuffer_drain(from, size);
        evbuffer_add(to, noted.data(), noted.size());
    }
}

}  // namespace gf
