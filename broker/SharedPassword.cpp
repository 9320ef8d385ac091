// Loaded by Mosquitto: a connection is let in only when its password is the one in the file of the option
// "password_file", whatever user key it names. The access list then keeps its writes under that key, and the record
// bounds what it and its address leave behind. Clients reach Mosquitto only through the server's door, which puts the
// address that it came from before the password, on a line of its own, and repeats the lifetime of each record where
// the plugin can read it (LifetimeNote.h).

#include <mosquitto.h>
#include <mosquitto_broker.h>
#include <mosquitto_plugin.h>
#include <mqtt_protocol.h>

#include <charconv>
#include <fstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "LifetimeNote.h"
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

/// Whether the property is a note of a record's lifetime, whose seconds it then reads into `lifetime`.
bool IsLifetimeNote(const mosquitto_property* property, std::time_t* lifetime = nullptr) {
    if (mosquitto_property_identifier(property) != MQTT_PROP_USER_PROPERTY) return false;
    char *name = nullptr, *value = nullptr;
    mosquitto_property_read_string_pair(property, MQTT_PROP_USER_PROPERTY, &name, &value, false);
    const bool note = name && gf::kLifetimeNote == name;
    if (note && lifetime && value) {
        const std::string_view text = value;
        std::from_chars(text.data(), text.data() + text.size(), *lifetime);
    }
    mosquitto_free(name);
    mosquitto_free(value);
    return note;
}

/// Copies one of the properties that Mosquitto passes on with a message; false for one that it does not know.
bool CopyProperty(const mosquitto_property* property, mosquitto_property** to) {
    const int identifier = mosquitto_property_identifier(property);
    switch (identifier) {
        case MQTT_PROP_PAYLOAD_FORMAT_INDICATOR: {
            uint8_t value = 0;
            mosquitto_property_read_byte(property, identifier, &value, false);
            return mosquitto_property_add_byte(to, identifier, value) == MOSQ_ERR_SUCCESS;
        }
        case MQTT_PROP_CONTENT_TYPE:
        case MQTT_PROP_RESPONSE_TOPIC: {
            char* value = nullptr;
            mosquitto_property_read_string(property, identifier, &value, false);
            const bool copied = value && mosquitto_property_add_string(to, identifier, value) == MOSQ_ERR_SUCCESS;
            mosquitto_free(value);
            return copied;
        }
        case MQTT_PROP_CORRELATION_DATA: {
            void* value = nullptr;
            uint16_t size = 0;
            mosquitto_property_read_binary(property, identifier, &value, &size, false);
            const bool copied = mosquitto_property_add_binary(to, identifier, value, size) == MOSQ_ERR_SUCCESS;
            mosquitto_free(value);
            return copied;
        }
        case MQTT_PROP_USER_PROPERTY: {
            char *name = nullptr, *value = nullptr;
            mosquitto_property_read_string_pair(property, identifier, &name, &value, false);
            const bool copied =
                name && value && mosquitto_property_add_string_pair(to, identifier, name, value) == MOSQ_ERR_SUCCESS;
            mosquitto_free(name);
            mosquitto_free(value);
            return copied;
        }
        default: return false;
    }
}

/// The lifetime that the server's door noted for the record, which it takes away from the message, so that nobody is
/// sent it; 0 for none.
std::time_t TakeLifetimeNote(mosquitto_evt_message& message) {
    std::time_t lifetime = 0;
    bool noted = false;
    for (const mosquitto_property* property = message.properties; property;
         property = mosquitto_property_next(property))
        noted |= IsLifetimeNote(property, &lifetime);
    if (!noted) return 0;
    mosquitto_property* kept = nullptr;
    for (const mosquitto_property* property = message.properties; property;
         property = mosquitto_property_next(property)) {
        if (IsLifetimeNote(property)) continue;
        // Whatever cannot be copied stays as it came, the note with it, rather than be lost.
        if (!CopyProperty(property, &kept)) {
            mosquitto_property_free_all(&kept);
            return lifetime;
        }
    }
    mosquitto_property_free_all(&message.properties);
    message.properties = kept;
    return lifetime;
}

/// A record beyond the bounds is refused, and its writer told so in the acknowledgement.
int CheckRecord(int, void* eventData, void*) {
    auto& message = *static_cast<mosquitto_evt_message*>(eventData);
    if (!message.retain) return MOSQ_ERR_SUCCESS;
    const auto client = gClients.find(message.client);
    if (client == gClients.end()) return MOSQ_ERR_ACL_DENIED;
    const auto& [user, address] = client->second;
    const std::time_t now = std::time(nullptr), lifetime = TakeLifetimeNote(message);
    const std::string_view payload(static_cast<const char*>(message.payload), message.payloadlen);
    if (gRecords.Write(message.topic, payload, user, address, now, lifetime) == gf::Verdict::Kept)
        return MOSQ_ERR_SUCCESS;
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
