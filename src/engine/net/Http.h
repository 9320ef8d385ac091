#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Files.h"

namespace gf {

using HttpForm = std::vector<std::pair<std::string, std::string>>;

/// One transfer. It changes only inside Http::Poll, so a routine looks at it once a frame.
struct HttpRequest {
    std::string url;  // Resolved against the base address.
    HttpForm form;    // Empty for a GET.

    bool done = false;
    /// Why it failed: the network, a time-out, an abort, or a status other than 2xx. Empty on success.
    std::string error;
    int status = 0;
    /// What has arrived so far, an error page included.
    std::string body;
    /// From 0 to 1. It grows with every piece of the answer, even when the total length is unknown.
    float progress = 0;

    bool Succeeded() const { return done && error.empty(); }
    /// Gives the transfer up; a late answer changes nothing.
    void Abort() { Fail("Aborted"); }

    // How a transport ends the request. Only the first call counts.
    void Answer(int answerStatus, std::string answerBody);
    void Fail(std::string why);
};

/// For the main thread only. Certificates are always verified, and plain HTTP is accepted only for loopback and for
/// the base address.
namespace Http {

/// A request fails when nothing has moved for this many real seconds.
constexpr int kDefaultStallSeconds = 30;

std::shared_ptr<HttpRequest> Get(std::string_view address, int stallSeconds = kDefaultStallSeconds);
std::shared_ptr<HttpRequest> Post(std::string_view address, HttpForm form, int stallSeconds = kDefaultStallSeconds);

/// Moves the transfers on. The frame loop calls it once a frame.
void Poll();
/// Whether a transfer is on the network. Requests that a replaced transport holds do not count.
bool Busy();
/// Polls, sleeping in between, until nothing is busy.
void WaitUntilIdle();
void AbortAll();

/// The server in use, such as "https://example.org:8443". An address without a scheme is relative to it.
void SetBaseAddress(std::string_view address);
const std::string& BaseAddress();
std::string Resolve(std::string_view address);
bool IsLoopback(std::string_view address);
/// Trusts the certificates of this file, for a server that signs its own. Empty for the system's.
void SetTrustedCertificates(const Path& file);

/// Hands every new request to `transport`, which answers it at once, later or never. Empty restores the network.
using Transport = std::function<void(const std::shared_ptr<HttpRequest>&)>;
void SetTransport(Transport transport);

}  // namespace Http
}  // namespace gf
