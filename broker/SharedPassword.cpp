// Loaded by Mosquitto: a connection is let in only when its password is the one in the file of the option
// "password_file", whatever user key it names. The access list then keeps its writes under that key, and the record
// bounds what it and its address leave behind. Clients reach Mosquitto only through the server's door, which puts the
// address that it came from before the password, on a line of its own.

#include <mosquitto.h>
#include <mosquitto_broker.h>
#include <mosquitto_plugin.h>
#include <mqtt_protocol.h>

#include <fstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "RecordBounds.h"

namespace {

/// A flood is told of in the log once a minute at most.
constexpr std::time_t kRefusalReportSeconds = 60;

std::string gPassword;
gf::RecordBounds gRecords;
std::time_t gLastReport = 0;
int gRefusals = 0;

struct Client {
    std::string user, address;
};
/// Those logged in, from their login to their end.
std::unordered_map<const mosquitto*, Client> gClients;

/// Takes as long for a wrong password as for a right one of the same length.
bool SameText(std::string_view a, std::string_view b) {
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

int CheckPassword(int, void* eventData, void*) {
    const auto& login = *static_cast<const mosquitto_evt_basic_auth*>(eventData);
    if (!login.username || login.username[0] == '\0' || !login.password) return MOSQ_ERR_AUTH;
    const std::string_view given = login.password;
    const size_t end = given.find('\n');
    if (end == given.npos || !SameText(given.substr(end + 1), gPassword)) return MOSQ_ERR_AUTH;
    if (gClients.try_emplace(login.client, login.username, std::string(given.substr(0, end))).second)
        gRecords.Arrive(login.username);
    return MOSQ_ERR_SUCCESS;
}

int Forget(int, void* eventData, void*) {
    const auto found = gClients.find(static_cast<const mosquitto_evt_disconnect*>(eventData)->client);
    if (found == gClients.end()) return MOSQ_ERR_SUCCESS;
    gRecords.Leave(found->second.user);
    gClients.erase(found);
    return MOSQ_ERR_SUCCESS;
}

/// A record beyond the bounds is refused, and its writer told so in the acknowledgement.
int CheckRecord(int, void* eventData, void*) {
    const auto& message = *static_cast<const mosquitto_evt_message*>(eventData);
    if (!message.retain) return MOSQ_ERR_SUCCESS;
    const auto client = gClients.find(message.client);
    if (client == gClients.end()) return MOSQ_ERR_ACL_DENIED;
    const auto& [user, address] = client->second;
    const std::time_t now = std::time(nullptr);
    const std::string_view payload(static_cast<const char*>(message.payload), message.payloadlen);
    if (gRecords.Write(message.topic, payload, user, address, now) == gf::Verdict::Kept) return MOSQ_ERR_SUCCESS;
    ++gRefusals;
    if (now - gLastReport >= kRefusalReportSeconds) {
        mosquitto_log_printf(MOSQ_LOG_ERR,
                             "Refused %d records past their bounds, the last from %s as %s under %s; %zu are kept",
                             gRefusals, address.c_str(), user.c_str(), message.topic, gRecords.size());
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

/// What the records file held, sent on as if its writers had written it again, with what is left of its lifetime.
void Restore() {
    const std::time_t now = std::time(nullptr);
    for (const auto& [topic, record] : gRecords.records()) {
        if (record.until <= now) continue;
        mosquitto_property* lifetime = nullptr;
        mosquitto_property_add_int32(&lifetime, MQTT_PROP_MESSAGE_EXPIRY_INTERVAL, uint32_t(record.until - now));
        mosquitto_broker_publish_copy(nullptr, topic.c_str(), int(record.payload.size()), record.payload.data(), 1,
                                      true, lifetime);
    }
}

/// A record that Mosquitto saved but the plugin no longer knows, as one that it took away after Mosquitto's last save
/// before a crash, is sent to no one and taken away when someone first asks for it.
int CheckRead(int, void* eventData, void*) {
    const auto& check = *static_cast<const mosquitto_evt_acl_check*>(eventData);
    if (check.access != MOSQ_ACL_READ || !check.retain || check.payloadlen == 0 ||
        gRecords.records().contains(check.topic))
        return MOSQ_ERR_PLUGIN_DEFER;
    mosquitto_broker_publish(nullptr, check.topic, 0, nullptr, 0, true, nullptr);
    return MOSQ_ERR_ACL_DENIED;
}

mosquitto_plugin_id_t* gIdentifier = nullptr;

const std::pair<int, MOSQ_FUNC_generic_callback> kCallbacks[] = {
    {MOSQ_EVT_BASIC_AUTH, CheckPassword}, {MOSQ_EVT_DISCONNECT, Forget},   {MOSQ_EVT_MESSAGE, CheckRecord},
    {MOSQ_EVT_TICK, ExpireRecords},       {MOSQ_EVT_ACL_CHECK, CheckRead},
};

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
        if (key == "records_file" && !gRecords.KeepIn(options[i].value)) {
            mosquitto_log_printf(MOSQ_LOG_ERR, "The broker cannot write its records to %s", options[i].value);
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
    Restore();
    for (const auto& [event, callback] : kCallbacks) {
        if (const int result = mosquitto_callback_register(identifier, event, callback, nullptr, nullptr))
            return result;
    }
    return MOSQ_ERR_SUCCESS;
}

int mosquitto_plugin_cleanup(void*, mosquitto_opt*, int) {
    for (const auto& [event, callback] : kCallbacks)
        mosquitto_callback_unregister(gIdentifier, event, callback, nullptr);
    return MOSQ_ERR_SUCCESS;
}
}
