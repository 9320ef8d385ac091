#pragma once

#include <mosquitto.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace gf {

class Broker;

/// A bare MQTT 5 client that connects from an address of its choosing, as a client elsewhere would, with the test
/// broker's password. Every call waits for the broker's answer, and fails the test when none comes.
class RawMqttClient {
public:
    struct Received {
        std::string payload;
        /// What is left of its lifetime, as the broker told; 0 for none.
        uint32_t lifetime = 0;
        /// The user properties that came with it.
        int userProperties = 0;
    };

    RawMqttClient(const Broker& broker, const std::string& user, const std::string& from = "127.0.0.1");
    RawMqttClient(int port, const std::string& user, const std::string& from = "127.0.0.1");
    /// To a broker on another host, such as one of a PrivateNetwork.
    RawMqttClient(const std::string& host, int port, const std::string& user, const std::string& from);
    /// With that password, over TLS when it names the broker's certificate.
    RawMqttClient(int port, const std::string& user, const std::string& from, const std::string& password,
                  const std::string& certificate = "");
    RawMqttClient(const std::string& host, int port, const std::string& user, const std::string& from,
                  const std::string& password, const std::string& certificate);

    /// Waits that long for each answer from now on, rather than 30 seconds, and takes a broker that answers no sooner,
    /// or cuts the client off, for one that refused: Keep tells false and ReadAll what came, and the test goes on.
    void BePatient(std::chrono::seconds patience);

    /// Retained, at least once, with that lifetime unless it is 0. Tells whether the broker took it.
    bool Keep(const std::string& topic, const std::string& payload, uint32_t lifetime = 0);
    /// All at once, each as Keep does. Tells how many the broker took.
    int KeepAll(const std::map<std::string, std::string>& records);
    /// Everything that the broker holds under the filter, by topic.
    std::map<std::string, Received> ReadAll(const std::string& filter);

private:
    /// Whether it was done in time.
    bool RunUntil(const std::function<bool()>& done);
    static void OnMessage(mosquitto*, void* context, const mosquitto_message* message, const mosquitto_property*);
    static void OnAcknowledged(mosquitto*, void* context, int id, int reason, const mosquitto_property*);

    std::unique_ptr<mosquitto, decltype(&mosquitto_destroy)> client_;
    std::string user_;
    bool connected_ = false;
    std::chrono::seconds patience_{30};
    bool patient_ = false;
    /// The last marker sent, and the last that came back.
    int lastMarker_ = 0, markerSeen_ = 0;
    std::map<int, int> answers_;
    std::map<std::string, Received> received_;
};

/// Fills the broker with that many records under the probe's root, from as few machines as its bounds allow, 127.0.1.0
/// and on, each user key NAME0, NAME1 and on with all the records that it may keep. Tells how many it took.
int FillBroker(int port, const std::string& name, int records);

}  // namespace gf
