#pragma once

#include <mysql.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace gf {

/// A real MariaDB of the test's own, on a private socket, with one empty database "game" that anyone may use.
class PrivateMariaDb {
public:
    /// With a port, it also listens there on that address of the test's host.
    explicit PrivateMariaDb(int port = 0, const std::string& address = "127.0.0.1");

    std::string Address() const;
    /// Stops it answering anyone, as a stalled machine would, and lets it go on.
    void Pause() const;
    void Resume() const;
    /// Shuts it down as its machine's administrator would, and starts it again on the same data, address and port.
    void Stop();
    void Start();
    /// Runs the text as it stands. Every cell comes back as text.
    std::vector<Value> Run(const std::string& sql);

private:
    void Launch();
    void Use();

    const int port_;
    const std::string address_;
    TempFolder folder_;
    std::optional<Process> process_;
    std::unique_ptr<MYSQL, void (*)(MYSQL*)> connection_{nullptr, mysql_close};
};

}  // namespace gf
