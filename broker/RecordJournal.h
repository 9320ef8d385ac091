// The broker's records on disk: each change is added at the end, and the whole is written again only once the changes
// outgrow it, so that nothing is written while nothing changes.

#pragma once

#include <map>
#include <string>

#include "RecordBounds.h"

namespace gf {

class RecordJournal {
public:
    using Records = std::map<std::string, RecordBounds::Record>;

    /// What the file holds, each topic as last written. A last change that a stop cut short is left out.
    static Records Read(const std::string& file);

    explicit RecordJournal(std::string file) : file_(std::move(file)) {}
    RecordJournal(const RecordJournal&) = delete;
    ~RecordJournal();

    /// Writes these records in place of the file's, by a rename, and keeps it open for the changes. False when the
    /// disk refuses.
    bool Rewrite(const Records& records);
    void Kept(const std::string& topic, const RecordBounds::Record& record);
    void Removed(const std::string& topic);
    /// Once the changes take more room than the records that they left.
    bool Outgrown() const;

private:
    void Add(const std::string& entry);

    const std::string file_;
    int descriptor_ = -1;
    size_t rewritten_ = 0, added_ = 0;
};

}  // namespace gf
