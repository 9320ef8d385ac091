// Loaded by Mosquitto: a connection is let in only when its password is the one in the file of the option
// "password_file", whatever user key it names. The access list then keeps its writes under that key, and the record
// bounds what it and its address leave behind.

#include <mosquitto.h>
#include <mosquitto_broker.h>
#include <mosquitto_plugin.h>

#include <fstream>
#include <string>
#include <string_view>

#include "RecordBounds.h"

namespace {

/// A flood is told of in the log once a minute at most.
constexpr std::time_t kRefusalReportSeconds = 60;

std::string gPassword;
gf::RecordBounds gRecords;
std::time_t gLastReport = 0;
int gRefusals = 0;

/// Takes as long for a wrong password as for a right one of the same length.
bool SameText(std::string_view a, std::string_view b) {
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

int CheckPassword(int, void* eventData, void*) {
    const auto& login = *static_cast<const mosquitto_evt_basic_auth*>(eventData);
    const bool accepted =
        login.username && login.username[0] != '\0' && login.password && SameText(login.password, gPassword);
    return accepted ? MOSQ_ERR_SUCCESS : MOSQ_ERR_AUTH;
}

/// A record beyond the bounds is refused, and its writer told so in the acknowledgement.
int CheckRecord(int, void* eventData, void*) {
    const auto& message = *static_cast<const mosquitto_evt_message*>(eventData);
    if (!message.retain) return MOSQ_ERR_SUCCESS;
    const char* user = mosquitto_client_username(message.client);
    const char* address = mosquitto_client_address(message.client);
    const std::time_t now = std::time(nullptr);
    if (gRecords.Write(message.topic, message.payloadlen == 0, user ? user : "", address ? address : "", now) ==
        gf::Verdict::Kept)
        return MOSQ_ERR_SUCCESS;
    ++gRefusals;
    if (now - gLastReport >= kRefusalReportSeconds) {
        mosquitto_log_printf(MOSQ_LOG_ERR,
                             "Refused %d records past their bounds, the last from %s as %s under %s; %zu are kept",
                             gRefusals, address ? address : "?", user ? user : "?", message.topic, gRecords.size());
        gLastReport = now;
        gRefusals = 0;
    }
    return MOSQ_ERR_ACL_DENIED;
}

/// Takes away the records that have lived their topic's lifetime, whatever lifetime their writer gave them. Those
/// that asked for less have gone already.
int ExpireRecords(int, void*, void*) {
    for (const std::string& topic : gRecords.Expire(std::time(nullptr)))
        mosquitto_broker_publish(nullptr, topic.c_str(), 0, nullptr, 0, true, nullptr);
    return MOSQ_ERR_SUCCESS;
}

mosquitto_plugin_id_t* gIdentifier = nullptr;

}  // namespace

extern "C" {

int mosquitto_plugin_version(int count, const int* versions) {
    for (int i = 0; i < count; ++i) {
        if (versions[i] == MOSQ_PLUGIN_VERSION) return MOSQ_PLUGIN_VERSION;
    }
    return -1;
}

int mosquitto_plugin_init(mosquitto_plugin_id_t* identifier, void**, mosquitto_opt* options, int count) {
    gRecords.SetLifetimes(gf::RecordBounds::kLifetimes);
    for (int i = 0; i < count; ++i) {
        const std::string_view key = options[i].key;
        if (key == "record_lifetimes" && !gRecords.SetLifetimes(options[i].value)) {
            mosquitto_log_printf(MOSQ_LOG_ERR, "record_lifetimes reads ROOT=SECONDS, separated by spaces");
            return MOSQ_ERR_INVAL;
        }
        if (key != "password_file") continue;
        std::ifstream file(options[i].value);
        std::getline(file, gPassword);
        gPassword.erase(gPassword.find_last_not_of(" \t\r") + 1);
    }
    if (gPassword.empty()) {
        mosquitto_log_printf(MOSQ_LOG_ERR, "The broker's password file is missing or empty");
        return MOSQ_ERR_INVAL;
    }
    gIdentifier = identifier;
    const int result = mosquitto_callback_register(identifier, MOSQ_EVT_BASIC_AUTH, CheckPassword, nullptr, nullptr);
    if (result != MOSQ_ERR_SUCCESS) return result;
    const int checked = mosquitto_callback_register(identifier, MOSQ_EVT_MESSAGE, CheckRecord, nullptr, nullptr);
    if (checked != MOSQ_ERR_SUCCESS) return checked;
    return mosquitto_callback_register(identifier, MOSQ_EVT_TICK, ExpireRecords, nullptr, nullptr);
}

int mosquitto_plugin_cleanup(void*, mosquitto_opt*, int) {
    mosquitto_callback_unregister(gIdentifier, MOSQ_EVT_TICK, ExpireRecords, nullptr);
    mosquitto_callback_unregister(gIdentifier, MOSQ_EVT_MESSAGE, CheckRecord, nullptr);
    return mosquitto_callback_unregister(gIdentifier, MOSQ_EVT_BASIC_AUTH, CheckPassword, nullptr);
}
}
