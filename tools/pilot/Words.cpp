/*
 * Splits a line at spaces, with quoted words kept whole. Each read shortens a view into the
 * caller's text, which must outlive the reader.
 */
#include "pilot/Words.h"

#include <stdexcept>

#include "engine/base/Strings.h"

namespace gf::pilot {

Words::Words(std::string_view line) : rest_(Trim(line)) {
    if (rest_.starts_with('#')) rest_ = {};
}

bool Words::NextIsNumber() const { return ParseDouble(rest_.substr(0, rest_.find(' '))).has_value(); }

std::string Words::Word() {
    if (AtEnd()) throw std::runtime_error("an argument is missing");
    const bool quoted = rest_.starts_with('"');
    // A missing closing quote or space makes the word run to the end. From "a b" c the quoted word
    // is a b, and c remains.
    const size_t end = std::min(quoted ? rest_.find('"', 1) : rest_.find(' '), rest_.size());
    const std::string word(rest_.substr(quoted, end - quoted));
    rest_ = Trim(rest_.substr(std::min(end + 1, rest_.size())));
    return word;
}

double Words::Number() {
    const std::string word = Word();
    if (const auto number = ParseDouble(word)) return *number;
    throw std::runtime_error("'" + word + "' is not a number");
}

}  // namespace gf::pilot
