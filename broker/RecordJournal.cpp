#include "RecordJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>

namespace gf {
namespace {

/// A file no larger than this is not worth writing again.
constexpr size_t kSmallestRewrite = 1 << 20;

/// "K until userLength addressLength topicLength payloadLength\n" and the four texts, or "R topicLength\n" and the
/// topic: lengths, since any of them may hold a space or a line break.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool Number(auto& value) {
        while (!text_.empty() && text_.front() == ' ') text_.remove_prefix(1);
        const auto [end, error] = std::from_chars(text_.data(), text_.data() + text_.size(), value);
        if (error != std::errc()) return false;
        text_.remove_prefix(size_t(end - text_.data()));
        return true;
    }
    bool Char(char wanted) {
        if (text_.empty() || text_.front() != wanted) return false;
        text_.remove_prefix(1);
        return true;
    }
    bool Text(size_t size, std::string& value) {
        if (text_.size() < size) return false;
        value = text_.substr(0, size);
        text_.remove_prefix(size);
        return true;
    }

private:
    std::string_view text_;
};

}  // namespace

RecordJournal::Records RecordJournal::Read(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    Records records;
    Reader reader(text);
    for (;;) {
        std::string topic;
        size_t topicSize = 0;
        if (reader.Char('R')) {
            if (!reader.Number(topicSize) || !reader.Char('\n') || !reader.Text(topicSize, topic)) break;
            records.erase(topic);
            continue;
        }
        RecordBounds::Record record;
        size_t userSize = 0, addressSize = 0, payloadSize = 0;
        const bool whole = reader.Char('K') && reader.Number(record.until) && reader.Number(userSize) &&
                           reader.Number(addressSize) && reader.Number(topicSize) && reader.Number(payloadSize) &&
                           reader.Char('\n') && reader.Text(userSize, record.user) &&
                           reader.Text(addressSize, record.address) && reader.Text(topicSize, topic) &&
                           reader.Text(payloadSize, record.payload);
        if (!whole) break;
        records[topic] = std::move(record);
    }
    return records;
}

RecordJournal::~RecordJournal() {
    if (descriptor_ >= 0) close(descriptor_);
}

bool RecordJournal::Rewrite(const Records& records) {
    const std::string next = file_ + ".new";
    const int descriptor = open(next.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    if (descriptor < 0) return false;
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = descriptor;
    rewritten_ = added_ = 0;
    for (const auto& [topic, record] : records) Kept(topic, record);
    const bool written = fsync(descriptor_) == 0 && std::rename(next.c_str(), file_.c_str()) == 0;
    rewritten_ = std::exchange(added_, 0);
    return written;
}

void RecordJournal::Kept(const std::string& topic, const RecordBounds::Record& record) {
    using std::to_string;
    Add("K " + to_string(record.until) + ' ' + to_string(record.user.size()) + ' ' + to_string(record.address.size()) +
        ' ' + to_string(topic.size()) + ' ' + to_string(record.payload.size()) + '\n' + record.user + record.address +
        topic + record.payload);
}

void RecordJournal::Removed(const std::string& topic) { Add("R " + std::to_string(topic.size()) + '\n' + topic); }

bool RecordJournal::Outgrown() const { return added_ > std::max(rewritten_, kSmallestRewrite); }

void RecordJournal::Add(const std::string& entry) {
    // Written at once, so that the file holds every record that the broker does, whatever ends it. A change that the
    // disk takes only in part is taken back, lest it hide those after it.
    if (descriptor_ < 0) return;
    if (write(descriptor_, entry.data(), entry.size()) == ssize_t(entry.size())) {
        added_ += entry.size();
    } else if (ftruncate(descriptor_, off_t(rewritten_ + added_)) != 0) {
        close(std::exchange(descriptor_, -1));
    }
}

}  // namespace gf
