#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Routine.h"

/// The web service's wire: one enciphered statement out, one enciphered reply back.
namespace gf::WebExchange {

/// Stands for the address that the server sheet names.
constexpr const char* kUsualAddress = "none";

/// Gives the reply's JSON, or none after any failure. Only a server that stays silent is reported to the player.
RoutineOf<std::optional<std::string>> Send(std::string keyCode, std::string statement, std::vector<std::string> members,
                                           std::string url);

std::string EncryptRJ256(std::string_view key, std::string_view iv, std::string_view text);
/// With the zero bytes that fill the last block.
std::optional<std::string> DecryptRJ256(std::string_view key, std::string_view iv, std::string_view base64);

}  // namespace gf::WebExchange
