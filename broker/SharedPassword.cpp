// Loaded by Mosquitto: a connection is let in only when its password is the one in the file of the option
// "password_file", whatever user key it names. The access list then keeps its writes under that key.

#include <mosquitto.h>
#include <mosquitto_broker.h>
#include <mosquitto_plugin.h>

#include <fstream>
#include <string>
#include <string_view>

namespace {

std::string gPassword;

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
    for (int i = 0; i < count; ++i) {
        if (std::string_view(options[i].key) != "password_file") continue;
        std::ifstream file(options[i].value);
        std::getline(file, gPassword);
        gPassword.erase(gPassword.find_last_not_of(" \t\r") + 1);
    }
    if (gPassword.empty()) {
        mosquitto_log_printf(MOSQ_LOG_ERR, "The broker's password file is missing or empty");
        return MOSQ_ERR_INVAL;
    }
    gIdentifier = identifier;
    return mosquitto_callback_register(identifier, MOSQ_EVT_BASIC_AUTH, CheckPassword, nullptr, nullptr);
}

int mosquitto_plugin_cleanup(void*, mosquitto_opt*, int) {
    return mosquitto_callback_unregister(gIdentifier, MOSQ_EVT_BASIC_AUTH, CheckPassword, nullptr);
}
}
