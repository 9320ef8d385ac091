/*
 * Carries one statement to the web service and brings back its JSON. Send picks the address,
 * enciphers the statement under the key and a new IV, and waits frame by frame in AwaitAnswer. It
 * then deciphers the body with the same pair and strips the padding.
 */
#include "online/web/WebExchange.h"

#include "data/sheets/CsvReaderHelper.h"
#include "data/sheets/MServerSelects.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/Rijndael.h"
#include "engine/net/Http.h"
#include "engine/object/Clock.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf::WebExchange {
namespace {

constexpr float kTimeoutSeconds = 10;

std::string RandomString() { return NewGuid().substr(0, kRijndaelSize); }

/// False when the answer made no progress for too long.
RoutineOf<bool> AwaitAnswer(std::shared_ptr<HttpRequest> request) {
    float lastProgress = -1, deadline = 0;
    while (!request->done) {
        // The limit is on silence, not on the whole transfer: each change in progress allows
        // another ten seconds. Starting from -1 makes the first pass set the deadline.
        if (std::exchange(lastProgress, request->progress) != request->progress)
            deadline = Clock::Now() + kTimeoutSeconds;
        if (Clock::Now() > deadline) co_return false;
        co_await NextFrame();
    }
    co_return true;
}

}  // namespace

RoutineOf<std::optional<std::string>> Send(std::string keyCode, std::string statement, std::vector<std::string> members,
                                           std::string url) {
    if (url == kUsualAddress) {
        const auto server = CsvReaderHelper::Instance()->server();
        url = server ? server->phpUrl : "";
    }
    // Without an address or with a key of another length nothing is posted, and the player sees no
    // alert.
    if (url.empty() || keyCode.size() != kRijndaelSize) co_return std::nullopt;

    const std::string ivKey = RandomString();
    const std::shared_ptr<HttpRequest> request = Http::Post(
        url,
        {{"ivkey", ivKey}, {"query", EncryptRJ256(keyCode, ivKey, statement)}, {"resultparam", Join(members, ",")}});
    if (!co_await AwaitAnswer(request)) {
        request->Abort();
        if (const auto overlays = GlobalMenuManager::Instance()) overlays->ShowAlert("Network Error.\nTimeout");
    }
    std::optional<std::string> json = request->Succeeded() ? DecryptRJ256(keyCode, ivKey, request->body) : std::nullopt;
    // Zero bytes after the JSON are cut off. For a text of nothing but zeros the search gives
    // npos, which plus 1 is 0, so everything is erased.
    if (json) json->erase(json->find_last_not_of('\0') + 1);
    co_return json;
}

std::string EncryptRJ256(std::string_view key, std::string_view iv, std::string_view text) {
    return EncodeBase64(EncryptRijndael256(key, iv, text));
}

std::optional<std::string> DecryptRJ256(std::string_view key, std::string_view iv, std::string_view base64) {
    const std::optional<std::string> cipher = DecodeBase64(base64);
    return cipher ? DecryptRijndael256(key, iv, *cipher) : std::nullopt;
}

}  // namespace gf::WebExchange
