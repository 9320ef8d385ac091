/*
 * Adds to each retained MQTT 5 PUBLISH that carries an expiry a user property that repeats this
 * lifetime as text. Pass cuts the client's byte stream into packets and hands the candidates whole
 * to Noted, which rebuilds them or returns them unchanged. Other bytes stream through, with
 * passing_ remembering between calls how many are still due.
 */
#include "server/LifetimeNotes.h"

#include <event2/buffer.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "broker/LifetimeNote.h"
#include "broker/RecordBounds.h"
#include "server/MqttFields.h"

namespace gf {
namespace {

// The first byte 0x35, for example, is a PUBLISH (0x30) with the retain flag (0x01) and QoS 2
// (0x04 of the QoS bits).
constexpr uint8_t kPublish = 0x30, kTypeBits = 0xf0, kRetainFlag = 0x01, kQosBits = 0x06;
// One type byte and at most four bytes of remaining length.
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

/// The lifetime among a PUBLISH's properties; none without one, or where they do not read as a client's.
std::optional<uint32_t> LifetimeAmong(std::string_view properties) {
    Fields reader(properties);
    std::optional<uint32_t> lifetime;
    // Each identifier decides how many bytes follow, so an unknown one ends the reading: its value
    // could not be skipped. If the expiry comes twice, the last one counts.
    while (!reader.failed() && reader.at() < properties.size()) {
        switch (reader.Number(1)) {
            case kPayloadFormat: reader.Skip(1); break;
            case kExpiry: lifetime = reader.Number(4); break;
            case kTopicAlias: reader.Skip(2); break;
            case kContentType:
            case kResponseTopic:
            case kCorrelation: reader.Text(); break;
            case kSubscription: reader.Length(); break;
            case kUserProperty:
                reader.Text();
                reader.Text();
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
    // The length must cover exactly this packet: with a one-byte length of 10, the packet has 1 +
    // 1 + 10 = 12 bytes.
    if (!rest || 1 + rest->second + rest->first != packet.size()) return std::string(packet);
    const std::string_view body = packet.substr(1 + rest->second);

    Fields reader(body);
    reader.Text();                         // The topic.
    if (first & kQosBits) reader.Skip(2);  // The packet's number.
    const size_t propertiesAt = reader.at();
    const std::optional<size_t> propertiesSize = reader.Length();
    const size_t propertiesStart = reader.at();
    // A retained message without a payload deletes the stored one, so there is no lifetime to
    // note.
    if (!propertiesSize || !reader.Skip(*propertiesSize) || reader.at() == body.size()) return std::string(packet);
    const std::optional<uint32_t> lifetime = LifetimeAmong(body.substr(propertiesStart, *propertiesSize));
    if (!lifetime) return std::string(packet);

    const std::string note = char(kUserProperty) + Text(kLifetimeNote) + Text(std::to_string(*lifetime));
    // Both lengths are written anew, since the note can make them longer themselves: properties
    // that grow from 120 to 130 bytes need two length bytes instead of one.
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
        // The length is still incomplete; the bytes stay in the buffer until the next call brings
        // more.
        if (!rest && seen < kLongestHeader) return;
        // What is no packet goes on to the broker, which ends the connection.
        const size_t size = rest ? 1 + rest->second + rest->first : std::numeric_limits<size_t>::max();
        const auto first = uint8_t(start[0]);
        if ((first & kTypeBits) != kPublish || (first & kRetainFlag) == 0 || size > size_t{kLargestPacket}) {
            // Needs no change, so it is relayed as it arrives instead of being held until
            // complete.
            passing_ = size;
            continue;
        }
        // A candidate waits in the source buffer until it is whole, so that buffer must be able to
        // hold kLargestPacket bytes.
        if (evbuffer_get_length(from) < size) return;
        const std::string noted = Noted({reinterpret_cast<const char*>(evbuffer_pullup(from, ssize_t(size))), size});
        evbuffer_drain(from, size);
        evbuffer_add(to, noted.data(), noted.size());
    }
}

}  // namespace gf
