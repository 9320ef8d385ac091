#pragma once

#include <map>
#include <string>

#include "engine/base/DateTime.h"
#include "support/DatabaseTest.h"

namespace gf {

/// A test with the databases, the saves, a named player, a trusted clock and live sheets of its own choosing.
class LiveTest : public DatabaseTest {
protected:
    ~LiveTest() override;
    /// The time begins as Friday, 1 May 2020, 12:00.
    void SetUp() override;

    static void SetTime(DateTime now);
    /// Reads the sheets from these texts, by tab name. A tab that is not named has no row that applies.
    static void LoadSheets(std::map<std::string, std::string> tabs);

    Ref<Object> launch;
};

}  // namespace gf
