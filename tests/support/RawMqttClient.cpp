#include "support/RawMqttClient.h"

#include <gtest/gtest.h>
#include <mqtt_protocol.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "broker/RecordBounds.h"
#include "server/Broker.h"
#include "support/TestBroker.h"

namespace gf {

using namespace std::chrono_literals;

RawMqttClient::RawMqttClient(const Broker& broker, const std::string& user, const std::string& from)
    : RawMqttClient(broker.port(), user, from) {}

RawMqttClient::RawMqttClient(int port, const std::string& user, const std::string& from)
    : RawMqttClient(port, user, from, kTestBrokerPassword) {}

RawMqttClient::RawMqttClient(const std::string& host, int port, const std::string& user, const std::string& from)
    : RawMqttClient(host, port, user, from, kTestBrokerPassword, "") {}

RawMqttClient::RawMqttClient(int port, const std::string& user, const std::string& from, const std::string& password,
                             const std::string& certificate)
    : RawMqttClient("127.0.0.1", port, user, from, password, certificate) {}

RawMqttClient::RawMqttClient(const std::string& host, int port, const std::string& user, const std::string& from,
                             const std::string& password, const std::string& certificate)
    : client_(mosquitto_new(nullptr, true, this), mosquitto_destroy), user_(user) {
    static const int initialised = mosquitto_lib_init();
    static_cast<void>(initialised);
    mosquitto_int_option(client_.get(), MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
    mosquitto_username_pw_set(client_.get(), user.c_str(), password.c_str());
    if (!certificate.empty())
        EXPECT_EQ(mosquitto_tls_set(client_.get(), certificate.c_str(), nullptr, nullptr, nullptr, nullptr), 0);
    mosquitto_message_v5_callback_set(client_.get(), OnMessage);
    mosquitto_publish_v5_callback_set(client_.get(), OnAcknowledged);
    mosquitto_connect_v5_callback_set(client_.get(), [](mosquitto*, void* self, int, int, const mosquitto_property*) {
        static_cast<RawMqttClient*>(self)->connected_ = true;
    });
    EXPECT_EQ(mosquitto_connect_bind_v5(client_.get(), host.c_str(), port, 60, from.c_str(), nullptr),
              MOSQ_ERR_SUCCESS);
    RunUntil([this] { return connected_; });
}

void RawMqttClient::BePatient(std::chrono::seconds patience) {
    patience_ = patience;
    patient_ = true;
}

bool RawMqttClient::Keep(const std::string& topic, const std::string& payload, uint32_t lifetime) {
    mosquitto_property* properties = nullptr;
    if (lifetime > 0) mosquitto_property_add_int32(&properties, MQTT_PROP_MESSAGE_EXPIRY_INTERVAL, lifetime);
    int id = 0;
    mosquitto_publish_v5(client_.get(), &id, topic.c_str(), int(payload.size()), payload.data(), 1, true, properties);
    mosquitto_property_free_all(&properties);
    RunUntil([&] { return answers_.contains(id); });
    return answers_.contains(id) && answers_.at(id) < MQTT_RC_UNSPECIFIED;
}

int RawMqttClient::KeepAll(const std::map<std::string, std::string>& records) {
    std::vector<int> ids;
    for (const auto& [topic, payload] : records) {
        mosquitto_publish_v5(client_.get(), &ids.emplace_back(), topic.c_str(), int(payload.size()), payload.data(), 1,
                             true, nullptr);
    }
    RunUntil([&] { return std::ranges::all_of(ids, [&](int id) { return answers_.contains(id); }); });
    return int(std::ranges::count_if(ids, [&](int id) { return answers_[id] < MQTT_RC_UNSPECIFIED; }));
}

std::map<std::string, RawMqttClient::Received> RawMqttClient::ReadAll(const std::string& filter) {
    received_.clear();
    mosquitto_subscribe_v5(client_.get(), nullptr, filter.c_str(), 1, 0, nullptr);
    // The broker keeps order: a message to itself comes back after every retained one. One of an earlier read may
    // come late, or twice where the filters overlap.
    const std::string self = "marker/" + user_ + "/end", marker = std::to_string(++lastMarker_);
    mosquitto_subscribe_v5(client_.get(), nullptr, self.c_str(), 1, 0, nullptr);
    mosquitto_publish_v5(client_.get(), nullptr, self.c_str(), int(marker.size()), marker.data(), 1, false, nullptr);
    RunUntil([this] { return markerSeen_ == lastMarker_; });
    mosquitto_unsubscribe(client_.get(), nullptr, filter.c_str());
    return received_;
}

bool RawMqttClient::RunUntil(const std::function<bool()>& done) {
    for (const auto end = std::chrono::steady_clock::now() + patience_; !done();) {
        if (std::chrono::steady_clock::now() > end) {
            if (!patient_) ADD_FAILURE() << "The broker never answered";
            return false;
        }
        if (const int result = mosquitto_loop(client_.get(), 10, 1); result != MOSQ_ERR_SUCCESS) {
            if (!patient_) ADD_FAILURE() << "The connection ended: " << mosquitto_strerror(result);
            return false;
        }
    }
    return true;
}

void RawMqttClient::OnMessage(mosquitto*, void* context, const mosquitto_message* message,
                              const mosquitto_property* properties) {
    RawMqttClient& self = *static_cast<RawMqttClient*>(context);
    const std::string payload(static_cast<const char*>(message->payload), message->payloadlen);
    if (std::string_view(message->topic).starts_with("marker/")) {
        self.markerSeen_ = std::max(self.markerSeen_, std::stoi(payload));
    } else if (payload.empty()) {
        self.received_.erase(message->topic);  // Taken away while the client listens.
    } else {
        Received& received = self.received_[message->topic] = {payload};
        mosquitto_property_read_int32(properties, MQTT_PROP_MESSAGE_EXPIRY_INTERVAL, &received.lifetime, false);
        for (const mosquitto_property* property = properties; property; property = mosquitto_property_next(property))
            received.userProperties += mosquitto_property_identifier(property) == MQTT_PROP_USER_PROPERTY;
    }
}

void RawMqttClient::OnAcknowledged(mosquitto*, void* context, int id, int reason, const mosquitto_property*) {
    static_cast<RawMqttClient*>(context)->answers_[id] = reason;
}

int FillBroker(int port, const std::string& name, int records) {
    int kept = 0;
    for (int user = 0; user * kRecordsPerUser < records; ++user) {
        const std::string key = name + std::to_string(user);
        RawMqttClient flood(port, key, "127.0.1." + std::to_string(user / kUsersPerAddress));
        std::map<std::string, std::string> written;
        for (int record = 0; record < std::min(kRecordsPerUser, records - user * kRecordsPerUser); ++record)
            written["users/" + key + "/" + std::to_string(record)] = std::string(100, 'x');
        kept += flood.KeepAll(written);
    }
    return kept;
}

}  // namespace gf
