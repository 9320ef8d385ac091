/*
 * Builds MQTT 5 PUBLISH packets byte by byte and checks LifetimeNotes in two ways: Noted takes one
 * whole packet and gives back what should be sent on, and Pass moves a stream from one evbuffer to
 * another however it was cut up. Input and expected output come from the same helpers, so the
 * lengths in front follow from the content and only the added property tells the two apart.
 */
#include <event2/buffer.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "server/LifetimeNotes.h"

namespace gf {
namespace {

// An MQTT string has its length in front, in two bytes with the high one first. "gf-lifetime" has
// 11 bytes and so begins with 0x00 0x0b.
std::string Text(std::string_view value) {
    return std::string{char(value.size() >> 8), char(value.size() & 0xff)} + std::string(value);
}

/// A PUBLISH of MQTT 5 to "chatdata/ann", of that first byte (0x31 is retained at QoS 0, 0x33 at QoS 1), properties
/// and payload.
std::string Publish(char first, std::string_view properties, std::string_view payload) {
    // The bits 0x06 are the QoS. Above 0, a packet identifier follows the topic, here 7. Its size
    // is given because the literal starts with a zero byte, at which it would otherwise end.
    std::string body = Text("chatdata/ann") + ((first & 0x06) ? std::string("\x00\x07", 2) : "");
    // One byte for the length of the properties is right only below 128. The longest here are 7 +
    // 5 + 17 = 29 bytes.
    body += char(properties.size()) + std::string(properties) + std::string(payload);
    std::string length;
    // Seven bits to a byte, lowest first, with the top bit set while more follow. A body of 5020
    // bytes is 39 * 128 + 28 and becomes 0x9c 0x27. The test for an empty length gives even a body
    // of 0 its one byte.
    for (size_t value = body.size(); length.empty() || value > 0; value >>= 7)
        length += char((value & 0x7f) | (value > 0x7f ? 0x80 : 0));
    return first + length + body;
}

const std::string kThreeSeconds("\x02\x00\x00\x00\x03", 5);
const std::string kNoteOfThree = std::string("\x26", 1) + Text("gf-lifetime") + Text("3");

// The largest case is a packet of 1 + 2 + 4090 = 4093 bytes, which the 17 bytes of the note would
// bring to 4110.
TEST(LifetimeNotes, RepeatOnlyTheLifetimeOfAWholeRecordThatTheBrokerStillTakes) {
    const std::string user = std::string("\x26", 1) + Text("k") + Text("v");
    const struct {
        const char* what;
        std::string packet, noted;
    } cases[] = {
        {"retained", Publish(0x31, kThreeSeconds, "hi"), Publish(0x31, kThreeSeconds + kNoteOfThree, "hi")},
        {"at least once, among others", Publish(0x33, user + kThreeSeconds, "hi"),
         Publish(0x33, user + kThreeSeconds + kNoteOfThree, "hi")},
        {"without a lifetime", Publish(0x31, user, "hi"), Publish(0x31, user, "hi")},
        {"not retained", Publish(0x30, kThreeSeconds, "hi"), Publish(0x30, kThreeSeconds, "hi")},
        {"taken away", Publish(0x31, kThreeSeconds, ""), Publish(0x31, kThreeSeconds, "")},
        {"unknown property", Publish(0x31, kThreeSeconds + "\x7f", "hi"), Publish(0x31, kThreeSeconds + "\x7f", "hi")},
        {"past its end", Publish(0x31, kThreeSeconds.substr(0, 3), "hi"),
         Publish(0x31, kThreeSeconds.substr(0, 3), "hi")},
        // The largest record that the broker takes leaves no room for the note.
        {"largest", Publish(0x31, kThreeSeconds, std::string(4070, 'x')),
         Publish(0x31, kThreeSeconds, std::string(4070, 'x'))},
    };
    for (const auto& c : cases) EXPECT_EQ(LifetimeNotes::Noted(c.packet), c.noted) << c.what;
}

TEST(LifetimeNotes, PassEverythingOnInOrderHoweverItComes) {
    const std::string ping("\xc0\x00", 2), large = Publish(0x31, kThreeSeconds, std::string(5000, 'x'));
    const std::string sent = Publish(0x33, kThreeSeconds, "hi") + ping + large + Publish(0x31, kThreeSeconds, "yo");
    const std::string wanted = Publish(0x33, kThreeSeconds + kNoteOfThree, "hi") + ping + large +
                               Publish(0x31, kThreeSeconds + kNoteOfThree, "yo");
    // Single bytes and sevens split headers and lengths in the middle, while the last size hands
    // over all four packets in one call.
    for (const size_t piece : {size_t(1), size_t(7), sent.size()}) {
        const std::unique_ptr<evbuffer, void (*)(evbuffer*)> from(evbuffer_new(), evbuffer_free),
            to(evbuffer_new(), evbuffer_free);
        LifetimeNotes notes;
        for (size_t at = 0; at < sent.size(); at += piece) {
            evbuffer_add(from.get(), sent.data() + at, std::min(piece, sent.size() - at));
            notes.Pass(from.get(), to.get());
        }
        const size_t size = evbuffer_get_length(to.get());
        // The buffer may lie in several chunks, and pulling up -1 joins them all, so that the text
        // can be read from one pointer.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(evbuffer_pullup(to.get(), -1)), size), wanted) << piece;
        EXPECT_EQ(evbuffer_get_length(from.get()), 0u) << piece;
    }
}

}  // namespace
}  // namespace gf
