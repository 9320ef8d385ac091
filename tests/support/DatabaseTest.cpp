/*
 * Opens the real databases in a temporary folder for each test and puts back the process-wide
 * state that a test may change: the language, the rigged random numbers and the key rounds.
 * SetTable swaps a table's content and then refreshes what was loaded from it, while BreakWritesTo
 * uses triggers to make writes fail.
 */
#include "support/DatabaseTest.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/tables/TableSchema.h"
#include "core/Define.h"
#include "data/db/DbInstance.h"
#include "data/master/DbHelperMaster.h"
#include "data/player/DbHelperPlayer.h"
#include "engine/Frame.h"
#include "engine/base/Csv.h"
#include "engine/base/Random.h"

namespace gf {
namespace {

const content::TableSchema& SchemaOf(const std::string& name) {
    const auto schema = std::ranges::find(content::AllTables(), name, &content::TableSchema::name);
    if (schema == content::AllTables().end()) throw std::invalid_argument("There is no table " + name);
    return *schema;
}

/// How many rounds SQLCipher derives a key with when nobody says otherwise; a game started afterwards uses it.
constexpr int kUsualKeyRounds = 64000;

}  // namespace

DatabaseTest::DatabaseTest() : languageBefore_(Define::CURRENT_LANG) {
    SetDataFolder(dataFolder.path());
    // Deriving the keys at full strength would take most of a test's time.
    SqliteConnection(":memory:").Execute("pragma cipher_default_kdf_iter = 1");
    DbInstance::Open();
}

DatabaseTest::~DatabaseTest() {
    // The world goes first, while its objects can still reach the databases.
    DestroyWorld();
    DbInstance::Close();
    Define::CURRENT_LANG = languageBefore_;
    GameRandom().Rig({});
    SqliteConnection(":memory:").Execute(fmt::format("pragma cipher_default_kdf_iter = {}", kUsualKeyRounds));
}

// A fatal assertion cannot be used in a constructor, so a failed opening is reported here and the
// test body is skipped.
void DatabaseTest::SetUp() { ASSERT_TRUE(DbInstance::IsReady()) << DbInstance::OpeningError(); }

DbHelperMaster& DatabaseTest::Master() { return *DbHelperMaster::Instance(); }

DbHelperPlayer& DatabaseTest::Owned() { return *DbHelperPlayer::Instance(); }

// The table is dropped and created anew from its schema, so its triggers go too, and writes that
// BreakWritesTo had broken work again. Rows are numbered from 1 in the order of the CSV.
void DatabaseTest::SetTable(const std::string& name, const std::string& csv) {
    const content::TableSchema& schema = SchemaOf(name);
    SqliteDatabase& database = DbInstance::GetDatabase(schema.db);
    Transaction transaction(schema.db);
    database.ExecuteNonQuery("drop table " + name);
    database.ExecuteNonQuery(schema.CreateStatement());
    int position = 0;
    for (const Value& cells : ParseCsvTable(csv, name)) {
        database.ExecuteNonQuery(schema.InsertStatement(), schema.ValuesOf(schema.ReadRow(cells, ++position)));
    }
    ASSERT_TRUE(transaction.Commit());

    Repository::DropAllCaches();
    if (!DbInstance::IsRebuilt(schema.db) && schema.db != DB_LIST::Patch) return;
    Repository::DeleteAll();
    Master().InitDrop();
    Master().InitPassiveAbilityAndDropData();
}

// A trigger runs for each row, so an update or delete that matches no row still succeeds. The
// names, such as no_insert_TWallets, are unique in a database, so a table can be broken only once.
void DatabaseTest::BreakWritesTo(const std::string& name) {
    for (const char* write : {"insert", "update", "delete"}) {
        DbInstance::GetDatabase(SchemaOf(name).db)
            .ExecuteNonQuery(
                fmt::format("create trigger no_{0}_{1} before {0} on {1} begin select raise(abort, 'disk full'); end",
                            write, name));
    }
}

}  // namespace gf
