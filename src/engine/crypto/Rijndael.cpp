/*
 * Implements the cipher itself, with substitution tables worked out at compile time, and chains
 * its blocks. Each plain block is xored with the cipher block before it, or the IV for the first,
 * and decryption takes that off again after deciphering. One key expansion serves both directions:
 * Encipher walks the 15 round keys forwards and Decipher backwards.
 */
#include "engine/crypto/Rijndael.h"

#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

namespace gf {
namespace {

constexpr int kColumns = 8;
constexpr int kRounds = 14;
// How many columns each row moves. A block of eight columns moves its last two rows by 3 and 4,
// where AES moves them by 2 and 3.
constexpr int kRowShift[4] = {0, 1, 3, 4};

/// Each word is one column, with row 0 in its lowest byte.
using Block = std::array<uint32_t, kColumns>;
using RoundKeys = std::array<Block, kRounds + 1>;
using Box = std::array<uint8_t, 256>;

/// Multiplies four field elements by x at once.
constexpr uint32_t Twice(uint32_t bytes) { return (bytes & 0x7F7F7F7F) << 1 ^ (bytes >> 7 & 0x01010101) * 0x1B; }

struct Boxes {
    Box forward{}, inverse{};
};

/// The substitution is the field's inverse followed by an affine map. Powers of 3 run through the whole field.
constexpr Boxes kBoxes = [] {
    Box powers{1}, reciprocal{};
    // A value xored with its double is three times that value in the field.
    for (int i = 1; i < 256; ++i) powers[i] = powers[i - 1] ^ Twice(powers[i - 1]);
    // The 255th power of 3 is 1, so the reciprocal of power i is power 255 - i: that of 3 is power
    // 254, 0xF6. Zero has no reciprocal and stays 0, so it maps to 0x63.
    for (int i = 0; i < 255; ++i) reciprocal[powers[i]] = powers[255 - i];
    Boxes boxes;
    for (int i = 0; i < 256; ++i) {
        uint8_t mapped = 0x63;
        for (int turn = 0; turn < 5; ++turn) mapped ^= std::rotl(reciprocal[i], turn);
        boxes.forward[i] = mapped;
        boxes.inverse[mapped] = i;
    }
    return boxes;
}();

uint32_t SubstituteRow(const Box& box, uint32_t column, int row) {
    // The byte goes back to the row it came from, so the results of four rows can be joined with
    // "or".
    return uint32_t{box[column >> 8 * row & 0xFF]} << 8 * row;
}

uint32_t SubstituteColumn(uint32_t column) {
    uint32_t result = 0;
    for (int row = 0; row < 4; ++row) result |= SubstituteRow(kBoxes.forward, column, row);
    return result;
}

/// `direction` is 1 to encipher and -1 to decipher.
Block SubstituteAndShift(const Block& state, const Box& box, int direction) {
    Block result{};
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < 4; ++row) {
            // Adding kColumns keeps the index from going negative when deciphering: column 0, row
            // 1 reads (0 + 8 - 1) % 8 = 7.
            result[column] |=
                SubstituteRow(box, state[(column + kColumns + direction * kRowShift[row]) % kColumns], row);
        }
    }
    return result;
}

// Each row becomes 2a ^ 3b ^ c ^ d, where b, c and d are the rows after it, wrapping round.
// Rotating right by 8 lines up the next row, and doubling a ^ b once serves both products.
uint32_t Mix(uint32_t column) {
    const uint32_t next = std::rotr(column, 8);
    return Twice(column ^ next) ^ next ^ std::rotr(column, 16) ^ std::rotr(column, 24);
}

// The inverse matrix is Mix's own times a simpler one, which turns each row a into 5a ^ 4c, c
// being two rows on. Doing that first lets Mix finish the job.
uint32_t Unmix(uint32_t column) { return Mix(column ^ Twice(Twice(column ^ std::rotr(column, 16)))); }

Block Xor(Block a, const Block& b) {
    for (int column = 0; column < kColumns; ++column) a[column] ^= b[column];
    return a;
}

/// Reads up to a block; what is missing is zero.
Block Load(std::string_view bytes) {
    Block block{};
    for (size_t i = 0; i < kRijndaelSize && i < bytes.size(); ++i) {
        block[i / 4] |= uint32_t{static_cast<uint8_t>(bytes[i])} << 8 * (i % 4);
    }
    return block;
}

void Append(std::string& bytes, const Block& block) {
    for (size_t i = 0; i < kRijndaelSize; ++i) bytes += static_cast<char>(block[i / 4] >> 8 * (i % 4));
}

RoundKeys ExpandKey(std::string_view key) {
    RoundKeys keys{Load(key)};
    uint32_t constant = 1;
    for (int round = 1; round <= kRounds; ++round, constant = Twice(constant)) {
        // The rotation moves each row up by one, and the constant touches row 0 only. It doubles
        // in the field each round, so 0x80 in round 8 is followed by 0x1B.
        uint32_t word = SubstituteColumn(std::rotr(keys[round - 1].back(), 8)) ^ constant;
        for (int column = 0; column < kColumns; ++column) {
            // A 32-byte key takes a second substitution halfway through, without rotation or
            // constant.
            if (column == kColumns / 2) word = SubstituteColumn(word);
            keys[round][column] = word ^= keys[round - 1][column];
        }
    }
    return keys;
}

Block Encipher(Block state, const RoundKeys& keys) {
    state = Xor(state, keys[0]);
    for (int round = 1; round <= kRounds; ++round) {
        state = SubstituteAndShift(state, kBoxes.forward, 1);
        // The last round has no mixing, and Decipher skips Unmix in that same round; the two must
        // agree.
        if (round < kRounds) {
            for (uint32_t& column : state) column = Mix(column);
        }
        state = Xor(state, keys[round]);
    }
    return state;
}

Block Decipher(Block state, const RoundKeys& keys) {
    for (int round = kRounds; round >= 1; --round) {
        state = Xor(state, keys[round]);
        if (round < kRounds) {
            for (uint32_t& column : state) column = Unmix(column);
        }
        state = SubstituteAndShift(state, kBoxes.inverse, -1);
    }
    return Xor(state, keys[0]);
}

}  // namespace

std::string EncryptRijndael256(std::string_view key, std::string_view iv, std::string_view plain) {
    if (key.size() != kRijndaelSize || iv.size() != kRijndaelSize) {
        throw std::invalid_argument("Rijndael-256 needs a key and an IV of 32 bytes each");
    }
    const RoundKeys keys = ExpandKey(key);
    std::string cipher;
    Block chain = Load(iv);
    // The length is not stored: 33 bytes become 64, the last 31 of them enciphered zeros, and
    // empty input gives empty output.
    for (size_t at = 0; at < plain.size(); at += kRijndaelSize) {
        chain = Encipher(Xor(Load(plain.substr(at)), chain), keys);
        Append(cipher, chain);
    }
    return cipher;
}

std::optional<std::string> DecryptRijndael256(std::string_view key, std::string_view iv, std::string_view cipher) {
    if (key.size() != kRijndaelSize || iv.size() != kRijndaelSize || cipher.size() % kRijndaelSize != 0) {
        return std::nullopt;
    }
    const RoundKeys keys = ExpandKey(key);
    std::string plain;
    Block chain = Load(iv);
    for (size_t at = 0; at < cipher.size(); at += kRijndaelSize) {
        const Block block = Load(cipher.substr(at));
        Append(plain, Xor(Decipher(block, keys), chain));
        // The next block was chained to this cipher block, not to its plain text.
        chain = block;
    }
    return plain;
}

}  // namespace gf
