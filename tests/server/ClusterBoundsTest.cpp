#include <fmt/format.h>
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <vector>

#include "broker/RecordBounds.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace gf {
namespace {

/// The file as the build folder holds it, with every run of white space as one space, as a reader takes it.
std::string Words(const Path& file) {
    return std::regex_replace(ReadFile(ProgramFolder() / file).value_or(""), std::regex("\\s+"), " ");
}

// The bounds live in broker/RecordBounds.h, from which the plugin of a single broker is built. The cluster's module
// and the hosting page give them again, and must give the same, whether or not this machine can run a cluster.
TEST(ClusterBounds, TheClusterModuleAndTheHostingPageGiveTheBoundsOfRecordBounds) {
    const std::string module = Words("broker/ejabberd/mod_retained_index.erl"), page = Words("docs/hosting.md");
    const std::string most = fmt::format("{},{:03}", kMostRecords / 1000, kMostRecords % 1000);
    const struct {
        std::string inModule, onPage;
    } cases[] = {
        {fmt::format("-define(RECORDS_PER_USER, {}).", kRecordsPerUser),
         fmt::format("at most {} records under one user key", kRecordsPerUser)},
        {fmt::format("-define(USERS_PER_ADDRESS, {}).", kUsersPerAddress),
         fmt::format("at most {} user keys with records from one address", kUsersPerAddress)},
        {fmt::format("-define(MOST_RECORDS, {}).", kMostRecords), most + " records in all"},
        {fmt::format("-define(LIFETIMES, \"{}\").", RecordBounds::kLifetimes), "`broker/RecordBounds.h`"},
        {"", fmt::format("each of at most {} KiB", kLargestPacket / 1024)},
        // The server's door is in front of Mosquitto alone.
        {"", fmt::format("A connection has {} seconds to log in", kLoginSeconds)},
        {"", fmt::format("At most {} connections from one address, and {},{:03} from all", kWaitingPerAddress,
                         kWaitingInAll / 1000, kWaitingInAll % 1000)},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Contains(module, c.inModule)) << c.inModule;
        EXPECT_TRUE(Contains(page, c.onPage)) << c.onPage;
    }
}

// Neither broker's settings can include the header, so each states the figure again, once.
TEST(ClusterBounds, BothBrokersTakeTheLargestPacketOfRecordBounds) {
    const struct {
        Path file;
        std::regex setting;
    } cases[] = {
        {"broker/mosquitto.conf", std::regex(R"(max_packet_size (\d+))")},
        {"broker/ejabberd/glimmerfold.yml", std::regex(R"( *max_payload_size: (\d+))")},
    };
    for (const auto& c : cases) {
        std::istringstream text(ReadFile(ProgramFolder() / c.file).value_or(""));
        std::vector<std::string> figures;
        std::smatch found;
        for (std::string line; std::getline(text, line);) {
            if (std::regex_match(line, found, c.setting)) figures.push_back(found[1]);
        }
        EXPECT_EQ(figures, std::vector{std::to_string(kLargestPacket)}) << c.file;
    }
}

}  // namespace
}  // namespace gf
