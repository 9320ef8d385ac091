#include "app/StartRefusal.h"

#include <fmt/format.h>
#include <unistd.h>

#include <map>

#include "core/Define.h"
#include "data/db/SqliteHelper.h"
#include "data/master/MText.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "server/store/SqliteConnection.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

/// The wording of these texts in the game's own copy of the master, deciphered into a file of the system's temporary
/// folder: the data folder may be where the start failed. Empty where even that copy cannot be read.
std::map<MTEXT_NUM, std::string> ShippedTexts(std::initializer_list<MTEXT_NUM> ids) {
    std::map<MTEXT_NUM, std::string> texts;
    std::string copy = (fs::temp_directory_path() / "glimmerfold-words-XXXXXX").string();
    const int descriptor = mkstemp(copy.data());
    if (descriptor < 0) return texts;
    close(descriptor);
    RunLogged([&] {
        const std::string master =
            ReadFile(SqliteHelper::ShippedFolder() / SqliteHelper::EncryptedName("Master.db3")).value_or("");
        WriteFileSafely(copy, SqliteHelper::Decrypt(master));
        SqliteConnection words(copy);
        for (const MTEXT_NUM id : ids) {
            const auto rows = words.Query<MText>("select * from MTexts where id = ?", {static_cast<int>(id)});
            if (!rows.empty()) texts[id] = WithLineBreaks(rows[0]->text());
        }
    });
    std::error_code ignored;
    fs::remove(copy, ignored);
    return texts;
}

/// The refusal that the failure stands for, with the file that it names.
StartRefusal RefusalOf(const std::exception& failure) {
    if (const auto* refusal = dynamic_cast<const StartRefusal*>(&failure)) return *refusal;
    if (const auto disk = DiskErrorOf(failure)) {
        const MTEXT_NUM told =
            disk->refusal() == DiskRefusal::Full ? MTEXT_NUM::SYSTEM_DiskFull : MTEXT_NUM::SYSTEM_DiskUnwritable;
        return {told, disk->file.empty() ? DataFolder() : disk->file, 0, "", failure.what()};
    }
    const auto* named = dynamic_cast<const fs::filesystem_error*>(&failure);
    const Path file = named && !named->path1().empty() ? named->path1() : DataFolder();
    return {MTEXT_NUM::SYSTEM_StartFailed, file, 0, "", failure.what()};
}

}  // namespace

StartRefusal::StartRefusal(MTEXT_NUM told, Path file, int line, std::string detail, const std::string& logged)
    : std::runtime_error(logged), told(told), file(std::move(file)), line(line), detail(std::move(detail)) {}

std::string ToldOfFailedStart(const std::exception& failure) {
    const StartRefusal refusal = RefusalOf(failure);
    Define::CURRENT_LANG = PlayingDataSaveManager::KnownLanguage();
    std::map<MTEXT_NUM, std::string> texts = ShippedTexts({refusal.told, MTEXT_NUM::SYSTEM_FileLine});
    // Without even the game's own words there are none but these.
    if (!texts.contains(refusal.told)) return failure.what();
    const std::string where = refusal.line > 0
                                  ? Format(texts[MTEXT_NUM::SYSTEM_FileLine], refusal.file.string(), refusal.line)
                                  : refusal.file.string();
    return Format(texts[refusal.told], where, refusal.detail);
}

}  // namespace gf
