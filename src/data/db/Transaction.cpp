/*
 * Nests scopes as savepoints of one shared name, where release and rollback act on the innermost.
 * The count of failed statements is not lowered by a rollback, so a failure in a nested scope also
 * fails the commits of the scopes around it.
 */
#include "data/db/Transaction.h"

#include "data/db/DbHelper.h"
#include "engine/base/Log.h"

namespace gf {

Transaction::Transaction(DB_LIST db)
    : database_(Repository::Database(db)),
      failuresBefore_(database_.failedStatements_),
      isOutermost_(database_.openTransactions_ == 0) {
    // Has to come before the increment: with the count above 0 and no transaction begun,
    // ExecuteNonQuery would refuse the outermost savepoint.
    RunLogged([&] { database_.ExecuteNonQuery("savepoint scope"); });
    ++database_.openTransactions_;
}

Transaction::~Transaction() {
    if (isOpen_) RollBack();
}

bool Transaction::Commit() {
    if (!isOpen_) return false;
    if (database_.failedStatements_ != failuresBefore_ ||
        !RunLogged([&] { database_.ExecuteNonQuery("release scope"); })) {
        RollBack();
        return false;
    }
    isOpen_ = false;
    --database_.openTransactions_;
    return true;
}

void Transaction::RollBack() {
    isOpen_ = false;
    if (database_._connection.IsInTransaction()) {
        RunLogged([&] {
            // Rolling back to a savepoint leaves it on the stack, so a nested scope must also
            // release it.
            database_.ExecuteNonQuery(isOutermost_ ? "rollback" : "rollback to scope");
            if (!isOutermost_) database_.ExecuteNonQuery("release scope");
        });
    }
    --database_.openTransactions_;
    Repository::DropAllCaches();
    if (isOutermost_ && database_.failedStatements_ != failuresBefore_ && onFailedWrite) onFailedWrite();
}

}  // namespace gf
