#include "server/WebService.h"

#include <algorithm>

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/Rijndael.h"

namespace gf {
namespace {

Value WithStatus(const char* status) {
    Value reply;
    reply.Set("Status", status);
    return reply;
}

Value KeepMembers(Value row, const std::vector<std::string>& wanted) {
    std::erase_if(row.entries(), [&](const Value::Entry& cell) { return std::ranges::count(wanted, cell.key) == 0; });
    if (Value* sum = row.Find("sumDamage")) *sum = sum->AsText();
    return row;
}

}  // namespace

WebService::WebService(std::string keyCode, std::unique_ptr<Store> store)
    : keyCode_(std::move(keyCode)), store_(std::move(store)) {}

std::optional<std::string> WebService::Answer(std::string_view ivKey, std::string_view query,
                                              std::string_view resultParam) {
    const std::optional<std::string> cipher = DecodeBase64(query);
    std::optional<std::string> sql = cipher ? DecryptRijndael256(keyCode_, ivKey, *cipher) : std::nullopt;
    if (!sql) return std::nullopt;
    sql->erase(sql->find_last_not_of('\0') + 1);
    const Value reply = Reply(*sql, resultParam);
    if (reply["Status"].AsText() == "fail") return std::nullopt;
    return EncodeBase64(EncryptRijndael256(keyCode_, ivKey, WriteJson(reply)));
}

Value WebService::Reply(std::string_view sql, std::string_view resultParam) {
    const std::optional<Statement> statement = Statement::FromSql(sql);
    std::vector<Value> rows;
    if (!statement || !RunLogged([&] { rows = store_->Run(*statement, DateTime::UtcNow().ToString()); })) {
        return WithStatus("fail");
    }
    Value reply = WithStatus("success");
    if (statement->Reads()) {
        const std::vector<std::string> wanted = Split(resultParam, ',');
        Value& list = reply.Set("arrObject", Value::List());
        for (Value& row : rows) list.Append(KeepMembers(std::move(row), wanted));
    }
    return reply;
}

}  // namespace gf
