#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/store/Store.h"

namespace gf {

/// The answer to every refused request, whatever it held. Enciphered under the caller's IV, a refusal would hand it the
/// cipher's output for a block of its choosing. The game reads it as "fail", since it does not decipher.
constexpr std::string_view kRefusal = R"({"Status":"fail"})";

/// Answers the games' enciphered statements from a store. Any thread may call it.
class WebService {
public:
    WebService(std::string keyCode, std::unique_ptr<Store> store);

    /// The enciphered reply to a form's three fields. None when the request is refused: answer kRefusal then.
    std::optional<std::string> Answer(std::string_view ivKey, std::string_view query, std::string_view resultParam);

private:
    Value Reply(std::string_view sql, std::string_view resultParam);

    const std::string keyCode_;
    const std::unique_ptr<Store> store_;
};

}  // namespace gf
