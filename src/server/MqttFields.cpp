/*
 * Reads and writes the basic fields of MQTT packets. Fields moves through a packet by way of Skip,
 * which checks the bounds before anything is read.
 */
#include "server/MqttFields.h"

namespace gf {

// Each byte carries seven bits, lowest first, and its top bit says that another follows: 0xC1 0x02
// is 65 + 2 * 128 = 321. A fourth byte that still announces another gives none.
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

uint32_t Fields::Number(size_t size) {
    uint32_t value = 0;
    if (!Skip(size)) return 0;
    for (size_t i = at_ - size; i < at_; ++i) value = value << 8 | uint8_t(bytes_[i]);
    return value;
}

std::string_view Fields::Text() {
    const size_t size = Number(2);
    // After a failed Number, size is 0, but Skip still refuses because failed_ stays set.
    return Skip(size) ? bytes_.substr(at_ - size, size) : std::string_view();
}

std::optional<size_t> Fields::Length() {
    const auto length = failed_ ? std::nullopt : ReadLength(bytes_.substr(at_));
    if (!length) return failed_ = true, std::nullopt;
    at_ += length->second;
    return length->first;
}

bool Fields::Skip(size_t size) {
    // Compared by subtraction, as at_ + size could overflow; at_ never passes the end.
    if (failed_ || size > bytes_.size() - at_) return !(failed_ = true);
    at_ += size;
    return true;
}

}  // namespace gf
