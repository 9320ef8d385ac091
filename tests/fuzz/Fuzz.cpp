/*
 * Runs a test's target on its samples and on randomly damaged copies of them until something
 * fails. Damage makes the copies in both builds: libFuzzer calls it through the custom mutator,
 * and the ordinary build calls it in a plain loop with a seeded dice.
 */
#include "fuzz/Fuzz.h"

#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "soak/Round.h"

namespace gf {
namespace {

constexpr const char* kDigits = "0123456789";
constexpr const char* kAwkwardNumbers[] = {
    "0",
    "-1",
    "1",
    "99",
    "2147483647",
    "-2147483648",
    "2100000000",
    "4294967296",
    "9223372036854775807",
    "-9223372036854775808",
    "1e38",
    "1e999",
    "0.5",
    "null",
    "\"\"",
    "",
};
constexpr const char* kAwkwardTexts[] = {
    "\"",  "'",  "\\", ",",   ";",       ":",          "|",   "\n",   "[",        "{",
    "{0}", "{9", "<",  "<b>", "</size>", "<size=1e9>", "../", "\xff", "\xe3\x81", "★",
};

/// Mostly keeps the input's form, so that it gets past the parser and into the game.
std::string Damage(std::string input, RandomStream& dice) {
    // An offset within the size keeps substr, erase, insert and replace from throwing.
    const size_t at = dice.Range(0, static_cast<int>(input.size()));
    const size_t number = input.find_first_of(kDigits, at);
    // Rolls without a case here go on to swap a number, which leaves the form of the input whole.
    switch (dice.Range(0, 12)) {
        case 0: return input.substr(0, at);
        case 1: return input.erase(at, dice.Range(1, 12));
        case 2: return input.insert(at, input.substr(dice.Range(0, static_cast<int>(input.size())), 40));
        // At the very end there is no character to replace, so this appends one.
        case 3: return input.replace(at, 1, 1, static_cast<char>(dice.Next()));
        case 4: return input.insert(at, Round::AnyOf(kAwkwardTexts, dice));
    }
    if (number == input.npos) return input.insert(at, Round::AnyOf(kAwkwardTexts, dice));
    // In "a12b" with at 1, the digits run from 1 to 3, so "12" gives way to, say, "99". With at 2
    // only the "2" goes. If the digits reach the end, npos makes the length huge and replace cuts
    // it to what is left.
    return input.replace(number, input.find_first_not_of(kDigits, number) - number,
                         Round::AnyOf(kAwkwardNumbers, dice));
}

}  // namespace

#ifdef WITH_LIBFUZZER

extern "C" int LLVMFuzzerRunDriver(int* count, char*** arguments, int (*target)(const uint8_t*, size_t));
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t room);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t room, unsigned seed) {
    RandomStream dice(seed);
    if (dice.Range(0, 2) == 0) return LLVMFuzzerMutate(data, size, room);
    // Copies no more than room bytes and returns how many it wrote, which is the new size the
    // driver expects.
    return Damage({data, data + size}, dice).copy(reinterpret_cast<char*>(data), room);
}

void Fuzz(const std::vector<std::string>& samples, int, const std::function<void(const std::string&)>& target) {
    // The driver takes a plain function pointer, so the lambda below can capture nothing and
    // reaches the target through this static. It is bound on the first call only, which is enough
    // because the driver ends the process.
    static const auto& current = target;
    const Path corpus = ProgramFolder() / "corpus" / testing::UnitTest::GetInstance()->current_test_info()->name();
    for (size_t i = 0; i < samples.size(); ++i) WriteFileSafely(corpus / ("sample" + std::to_string(i)), samples[i]);

    std::vector<std::string> words = testing::internal::GetArgvs();
    // This must be read before the flags are added. A last word without a dash is an input to run
    // by itself, so the corpus folder is then left out.
    const bool namesAnInput = words.size() > 1 && !words.back().starts_with('-');
    words.insert(words.begin() + 1, {"-detect_leaks=0", "-artifact_prefix=" + corpus.string() + "-"});
    if (!namesAnInput) words.push_back(corpus.string());
    // These point into the words, which must not change or go away from here on.
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    int count = static_cast<int>(pointers.size());
    char** arguments = pointers.data();
    LLVMFuzzerRunDriver(&count, &arguments, [](const uint8_t* data, size_t size) {
        // The driver ends with exit(), which would take the statics away under a running game.
        [[maybe_unused]] static const int once = std::atexit([] { _exit(testing::Test::HasFailure()); });
        current({data, data + size});
        // Aborting makes the driver treat the input as a crash and keep it under the artifact
        // prefix.
        if (testing::Test::HasFailure()) std::abort();
        return 0;
    });
}

#else

void Fuzz(const std::vector<std::string>& samples, int count, const std::function<void(const std::string&)>& target) {
    RandomStream dice(Round::Seed());
    // With three samples, rounds 0 to 2 pass them on untouched, and round 3 begins again with a
    // damaged copy of the first. The list must not be empty, as the index is taken modulo its
    // size.
    for (size_t i = 0; i < samples.size() + Round::Length(count) && !testing::Test::HasFailure(); ++i) {
        std::string input = samples[i % samples.size()];
        for (int wounds = i < samples.size() ? 0 : dice.Range(1, 4); wounds > 0; --wounds) input = Damage(input, dice);
        EXPECT_NO_THROW(target(input));
        if (testing::Test::HasFailure()) ADD_FAILURE() << "The input was " << testing::PrintToString(input);
    }
}

#endif

}  // namespace gf
