#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace gf {

/// MQTT's variable length at the start of `bytes`, and how many bytes it took. None while it is unfinished or wrong.
std::optional<std::pair<size_t, size_t>> ReadLength(std::string_view bytes);
/// A variable length as MQTT writes it.
std::string Length(size_t value);
/// A text as MQTT writes it: its size in two bytes, then the text.
std::string Text(std::string_view value);

/// Reads the fields of a packet, and remembers whether one ran past its end: after that every read gives nothing.
class Fields {
public:
    explicit Fields(std::string_view bytes) : bytes_(bytes) {}

    size_t at() const { return at_; }
    bool failed() const { return failed_; }
    bool whole() const { return !failed_ && at_ == bytes_.size(); }

    uint8_t Byte() { return static_cast<uint8_t>(Number(1)); }
    /// A big-endian number of that many bytes.
    uint32_t Number(size_t size);
    std::string_view Text();
    std::optional<size_t> Length();
    void SkipProperties() {
        if (const auto size = Length()) Skip(*size);
    }
    bool Skip(size_t size);

private:
    std::string_view bytes_;
    size_t at_ = 0;
    bool failed_ = false;
};

}  // namespace gf
