#pragma once

#include <string>

#include "core/GlobalEnum.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace gf {

class DbHelperMaster;
class DbHelperPlayer;

/// A test with a fresh data folder and the real databases open: the game's tables, and what a new player owns.
class DatabaseTest : public WorldTest {
protected:
    DatabaseTest();
    ~DatabaseTest() override;
    void SetUp() override;

    static DbHelperMaster& Master();
    static DbHelperPlayer& Owned();

    /// Replaces the rows of any table, for this test alone, and reloads the repositories. `csv` is written as in
    /// content/: SetTable("TWallets", "id,coin\n1,500").
    static void SetTable(const std::string& name, const std::string& csv);
    /// Makes every later write to a table of the player's fail, as a full disk would.
    static void BreakWritesTo(const std::string& name);

    const TempFolder dataFolder;

private:
    const LANGUAGE languageBefore_;
};

}  // namespace gf
