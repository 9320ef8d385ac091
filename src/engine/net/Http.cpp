/*
 * Runs HTTP requests on curl's multi interface without blocking the caller. Get and Post resolve
 * the address and either hand the request to a replaced transport or add a Transfer to the
 * network's list. Poll lets curl move the bytes, which Receive appends to the request, then ends
 * the finished transfers and drops them. The caller and the Transfer share the request, whose done
 * flag decides when the Transfer may go.
 */
#include "engine/net/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <list>

#include "engine/FreshStart.h"
#include "engine/base/Strings.h"

namespace gf {

void HttpRequest::Answer(int answerStatus, std::string answerBody) {
    if (done) return;
    done = true;
    status = answerStatus;
    body = std::move(answerBody);
    progress = 1;
    // Dividing drops the last two digits: 204 gives 2 and passes, 304 gives 3 and sets an error
    // beside the body.
    if (status / 100 != 2) error = fmt::format("HTTP status {}", status);
}

void HttpRequest::Fail(std::string why) {
    if (done) return;
    done = true;
    error = std::move(why);
}

namespace Http {
namespace {

constexpr size_t kMaxBodyBytes = 256 << 20;
constexpr long kMaxRedirects = 5;
/// Of an answer whose length is unknown, this much counts as half.
constexpr float kTypicalBodyBytes = 64 << 10;

std::string gBaseAddress;
Path gTrustedCertificates;
Transport gTransport;

const KeptForGood kept([] {
    AbortAll();
    gBaseAddress.clear();
    gTrustedCertificates.clear();
    gTransport = {};
});

std::string PartOf(std::string_view address, CURLUPart part) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) {
        return "";
    }
    const std::unique_ptr<char, void (*)(void*)> owned(text, curl_free);
    return ToLower(text);
}

bool AllowsPlainHttp(std::string_view address) {
    const auto same = [address](CURLUPart part) { return PartOf(address, part) == PartOf(gBaseAddress, part); };
    return IsLoopback(address) || (same(CURLUPART_SCHEME) && same(CURLUPART_HOST) && same(CURLUPART_PORT));
}

std::string EscapeForForm(std::string_view text) {
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, std::string(text).c_str(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

std::string EncodeForm(const HttpForm& form) {
    std::vector<std::string> fields;
    for (const auto& [name, value] : form) fields.push_back(EscapeForForm(name) + "=" + EscapeForForm(value));
    return Join(fields, "&");
}

class Transfer {
public:
    Transfer(CURLM* multi, std::shared_ptr<HttpRequest> request, long stallSeconds)
        : multi_(multi), request_(std::move(request)) {
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_URL, request_->url.c_str());
        // Plain HTTP is allowed for the first address only; the next option holds redirects to
        // https whatever this one says.
        Set(CURLOPT_PROTOCOLS_STR, AllowsPlainHttp(request_->url) ? "http,https" : "https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, stallSeconds);
        // Less than one byte a second for stallSeconds ends the transfer, so a long download that
        // keeps moving is not cut off.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, stallSeconds);
        // A kept connection would hold one of the server's threads, and a POST on a stale one may be sent twice.
        Set(CURLOPT_FORBID_REUSE, 1L);
        // An empty proxy makes curl ignore even a proxy named in the environment.
        if (IsLoopback(request_->url)) Set(CURLOPT_PROXY, "");
        if (!gTrustedCertificates.empty()) Set(CURLOPT_CAINFO, gTrustedCertificates.c_str());
        // The encoded form is a temporary, so curl must take its own copy. Setting it also turns
        // the request into a POST.
        if (!request_->form.empty()) Set(CURLOPT_COPYPOSTFIELDS, EncodeForm(request_->form).c_str());
        if (curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK) request_->Fail("The transfer could not start");
    }
    // The handle leaves the multi here, before the members go and easy_ cleans it up.
    ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

    bool IsDone() const { return request_->done; }

    void End(CURLcode result) {
        // An error status such as 404 still comes as CURLE_OK, and it is Answer that turns it into
        // an error.
        if (result != CURLE_OK) return request_->Fail(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        request_->Answer(static_cast<int>(status), std::move(request_->body));
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* context) {
        const Transfer& transfer = *static_cast<Transfer*>(context);
        HttpRequest& request = *transfer.request_;
        // Taking fewer bytes than offered makes curl fail the transfer, which keeps a body within
        // 256 MiB.
        if (request.body.size() + count > kMaxBodyBytes) return 0;
        request.body.append(bytes, count);
        curl_off_t total = -1;
        curl_easy_getinfo(transfer.easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        const auto received = static_cast<float>(request.body.size());
        // With an unknown length, 64 KiB received gives 0.5 and 192 KiB gives 0.75; only Answer
        // brings it to 1.
        request.progress = received / (total > 0 ? static_cast<float>(total) : received + kTypicalBodyBytes);
        return count;
    }

    CURLM* multi_;
    std::shared_ptr<HttpRequest> request_;
    std::unique_ptr<CURL, void (*)(CURL*)> easy_{curl_easy_init(), curl_easy_cleanup};
};

struct Network {
    Network() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi.reset(curl_multi_init());
    }

    // Declared before the transfers so that it is destroyed after them: each still detaches from
    // it.
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{nullptr, curl_multi_cleanup};
    // A list, since curl holds the address of each Transfer and removing one must not move the
    // others.
    std::list<Transfer> transfers;
};

Network& TheNetwork() {
    static Network network;
    return network;
}

std::shared_ptr<HttpRequest> Start(std::string_view address, HttpForm form, int stallSeconds) {
    auto request = std::make_shared<HttpRequest>();
    request->url = Resolve(address);
    request->form = std::move(form);
    if (gTransport) {
        gTransport(request);
    } else if (!Contains(request->url, "://")) {
        // Resolve leaves no scheme when the base address is empty, so the request fails at once.
        request->Fail("There is no address to ask");
    } else {
        TheNetwork().transfers.emplace_back(TheNetwork().multi.get(), request, stallSeconds);
    }
    return request;
}

}  // namespace

std::shared_ptr<HttpRequest> Get(std::string_view address, int stallSeconds) {
    return Start(address, {}, stallSeconds);
}

std::shared_ptr<HttpRequest> Post(std::string_view address, HttpForm form, int stallSeconds) {
    return Start(address, std::move(form), stallSeconds);
}

void Poll() {
    auto& [multi, transfers] = TheNetwork();
    transfers.remove_if(std::mem_fn(&Transfer::IsDone));  // The aborted ones.
    if (transfers.empty()) return;
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->End(message->data.result);
    }
    // End only marks the request; the Transfer goes after the loop, since removing its handle
    // would invalidate the message being read.
    transfers.remove_if(std::mem_fn(&Transfer::IsDone));
}

bool Busy() { return !std::ranges::all_of(TheNetwork().transfers, &Transfer::IsDone); }

void WaitUntilIdle() {
    constexpr int kLongestSleepMs = 100;
    // The poll returns early when a socket has something to do, so 100 ms is only the longest
    // wait.
    for (Poll(); Busy(); Poll()) curl_multi_poll(TheNetwork().multi.get(), nullptr, 0, kLongestSleepMs, nullptr);
}

void AbortAll() {
    // Requests already done keep their result; the Poll below then removes the transfers.
    for (Transfer& transfer : TheNetwork().transfers) transfer.End(CURLE_ABORTED_BY_CALLBACK);
    Poll();
}

void SetBaseAddress(std::string_view address) { gBaseAddress = address.substr(0, address.find_last_not_of('/') + 1); }

const std::string& BaseAddress() { return gBaseAddress; }

std::string Resolve(std::string_view address) {
    const size_t schemeEnd = address.find_first_of(":/?");
    const bool isAbsolute = schemeEnd != address.npos && address.substr(schemeEnd).starts_with("://");
    if (isAbsolute || address.empty()) return std::string(address);
    return fmt::format("{}{}{}", gBaseAddress, address.starts_with('/') ? "" : "/", address);
}

bool IsLoopback(std::string_view address) {
    const std::string host = PartOf(address, CURLUPART_HOST);
    in_addr number{};
    if (inet_pton(AF_INET, host.c_str(), &number) == 1) return ntohl(number.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

void SetTrustedCertificates(const Path& file) { gTrustedCertificates = file; }

void SetTransport(Transport transport) { gTransport = std::move(transport); }

}  // namespace Http
}  // namespace gf
