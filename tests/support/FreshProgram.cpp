#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/FreshStart.h"

extern char** environ;

namespace gf {
namespace {

using Variables = std::map<std::string, std::string>;

Variables Environment() {
    Variables variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        const size_t equals = text.find('=');
        if (equals != text.npos) variables.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    return variables;
}

/// Tests share a process, and each finds it as a new one would: whatever the one before kept is forgotten, and its
/// environment and working folder are put back.
class FreshProgram : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        environment_ = Environment();
        folder_ = std::filesystem::current_path();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        StartAfresh();
        for (const auto& [name, value] : Environment()) {
            if (!environment_.contains(name)) unsetenv(name.c_str());
        }
        for (const auto& [name, value] : environment_) setenv(name.c_str(), value.c_str(), 1);
        std::filesystem::current_path(folder_);
    }

    Variables environment_;
    std::filesystem::path folder_;
};

const bool listening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<FreshProgram>().release());
    return true;
}();

}  // namespace
}  // namespace gf
