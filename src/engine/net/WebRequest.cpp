/*
 * Runs HTTP exchanges on libcurl handles that `NetTransport` drives from a poll. The builder
 * methods fill a shared `Exchange`, and `Start` has its URL checked, builds the handle through
 * `Configure` and hands it to the transport. From then on `Receive` gathers the reply and `Finish`
 * records the outcome and sets `done`, which is what `Send` waits for. Setters belong before
 * `Start`, because the options are read once and curl keeps pointers into the exchange.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <cctype>

#include "engine/host/Log.h"
#include "engine/net/NetTransport.h"
#include "engine/scene/World.h"

namespace Engine {

// One exchange, shared by the copies of a request and by the transport's callback. Curl holds raw
// pointers to it, to its body and to its error buffer, so it must stay at one address while the
// transfer runs.
struct WebRequest::Exchange {
    std::string method;
    std::string url;
    std::string body;
    bool hasBody = false;
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> headers;
    int timeout = 0;
    size_t maxReplyBytes = DefaultMaxReplyBytes;

    bool started = false;
    bool done = false;
    // Lets `Finish` tell the abort made by `Receive` from any other write failure.
    bool oversized = false;
    WebResponse response;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // Curl does not copy the header list, so the list is kept as long as the handle. Both are null
    // when the URL was refused.
    ~Exchange() {
        if (headerList) curl_slist_free_all(headerList);
        if (easy) curl_easy_cleanup(easy);
    }
};

namespace {

// Curl's write callback, run for each piece of the body. Returning fewer bytes than were offered
// makes curl fail the transfer.
size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto& exchange = *static_cast<WebRequest::Exchange*>(user);
    size_t bytes = size * count;
    // Tested before appending, so the body never grows past the limit. With a limit of 100 and 90
    // bytes held, 10 more are taken and 11 end the transfer.
    if (exchange.response.body.size() + bytes > exchange.maxReplyBytes) {
        exchange.oversized = true;
        return 0;  // aborts the transfer
    }
    exchange.response.body.append(data, bytes);
    return bytes;
}

// Turns curl's result into one error text. The size limit is tested first, since an abort by
// `Receive` arrives as a plain write error, and the HTTP status last, since it only counts once
// the transfer itself worked.
void Finish(WebRequest::Exchange& exchange, CURLcode code) {
    auto& response = exchange.response;
    curl_easy_getinfo(exchange.easy, CURLINFO_RESPONSE_CODE, &response.status);
    if (exchange.oversized || code == CURLE_FILESIZE_EXCEEDED)
        response.error = fmt::format("the reply is larger than {} bytes", exchange.maxReplyBytes);
    else if (code != CURLE_OK)
        response.error = exchange.errorBuffer[0] ? exchange.errorBuffer : curl_easy_strerror(code);
    else if (response.status >= 400)
        response.error = fmt::format("HTTP error {}", response.status);
    // Set last, so that whoever sees `done` finds the status and error filled in.
    exchange.done = true;
}

void Configure(WebRequest::Exchange& e, bool plainHttp) {
    CURL* easy = e.easy;
    NetTransport::ApplyPolicy(easy, plainHttp);
    curl_easy_setopt(easy, CURLOPT_URL, e.url.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, e.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &e);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    if (e.timeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, long(e.timeout));
    // Stops early when the server announces too large a length; `Receive` covers a reply whose
    // length is not known beforehand.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(e.maxReplyBytes));

    if (e.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (e.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        // Only the method word is replaced here. The body options below already make curl send a
        // POST, so that method needs no override.
        if (e.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, e.method.c_str());
        if (e.hasBody || e.method == "POST" || e.method == "PUT" || e.method == "PATCH") {
            // Always a body, empty or not: some servers stall on a POST without a length.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(e.body.size()));
            // Curl keeps this pointer without copying the text, so the body must not change until
            // the transfer ends.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, e.body.c_str());
        }
    }

    bool typed = false;
    for (auto& [name, value] : e.headers) {
        // Compared without regard to case, so a caller's "content-type" also suppresses the
        // default below.
        if (curl_strnequal(name.c_str(), "Content-Type", 13)) typed = true;
        std::string line = name + ": ";
        line += value;
        e.headerList = curl_slist_append(e.headerList, line.c_str());
    }
    // Without a type of its own, a request with a body would go out with curl's default, the form
    // encoding.
    if (!typed && (e.hasBody || e.method == "POST" || e.method == "PUT" || e.method == "PATCH"))
        e.headerList = curl_slist_append(
            e.headerList,
            ("Content-Type: " + (e.contentType.empty() ? "application/octet-stream" : e.contentType))
                .c_str());
    e.headerList = curl_slist_append(e.headerList, "Expect:");  // no wait for a 100 Continue
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, e.headerList);
}

}  // namespace

WebRequest::WebRequest(std::string method, std::string url) : _exchange(std::make_shared<Exchange>()) {
    _exchange->method = std::move(method);
    _exchange->url = std::move(url);
}

WebRequest WebRequest::Get(std::string url) { return WebRequest("GET", std::move(url)); }

WebRequest WebRequest::GetTexture(std::string url) {
    WebRequest request("GET", std::move(url));
    request.SetHeader("Accept", "image/*");
    return request;
}

WebRequest WebRequest::Post(std::string url, std::string body, std::string contentType) {
    WebRequest request("POST", std::move(url));
    request.SetBody(std::move(body), std::move(contentType));
    return request;
}

WebRequest WebRequest::PostForm(std::string url, const Fields& fields) {
    return Post(std::move(url), EncodeForm(fields), "application/x-www-form-urlencoded");
}

WebRequest WebRequest::Put(std::string url, std::string body, std::string contentType) {
    WebRequest request("PUT", std::move(url));
    request.SetBody(std::move(body), std::move(contentType));
    return request;
}

WebRequest WebRequest::Patch(std::string url, std::string body, std::string contentType) {
    WebRequest request("PATCH", std::move(url));
    request.SetBody(std::move(body), std::move(contentType));
    return request;
}

WebRequest WebRequest::Delete(std::string url) { return WebRequest("DELETE", std::move(url)); }

WebRequest& WebRequest::SetMethod(std::string method) {
    _exchange->method = std::move(method);
    return *this;
}

// Marks the body as present even when it is empty, so a DELETE with an empty body still sends a
// length and a content type.
WebRequest& WebRequest::SetBody(std::string body, std::string contentType) {
    _exchange->body = std::move(body);
    _exchange->contentType = std::move(contentType);
    _exchange->hasBody = true;
    return *this;
}

// A name set before gets the new value in place rather than a second line. Names are matched
// exactly, case included.
WebRequest& WebRequest::SetHeader(std::string name, std::string value) {
    for (auto& header : _exchange->headers)
        if (header.first == name) {
            header.second = std::move(value);
            return *this;
        }
    _exchange->headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

WebRequest& WebRequest::SetTimeout(int seconds) {
    _exchange->timeout = std::max(seconds, 0);
    return *this;
}

// A limit of 0 lets no body byte through, because `Receive` compares before it appends.
WebRequest& WebRequest::SetMaxReplyBytes(size_t bytes) {
    _exchange->maxReplyBytes = bytes;
    return *this;
}

const std::string& WebRequest::Method() const { return _exchange->method; }
const std::string& WebRequest::Url() const { return _exchange->url; }
bool WebRequest::IsDone() const { return _exchange->done; }
const WebResponse& WebRequest::Response() const { return _exchange->response; }

// Copies share the exchange, so starting any of them starts it for all, and a later call does
// nothing.
void WebRequest::Start() {
    auto& e = *_exchange;
    if (e.started) return;
    e.started = true;
    bool plainHttp = false;
    // A refused URL is finished here without a curl handle; the error is in the response as soon
    // as `Start` returns.
    if (std::string refusal = NetTransport::Refusal(e.url, plainHttp); !refusal.empty()) {
        e.response.error = refusal;
        e.done = true;
        return;
    }
    e.easy = curl_easy_init();
    Configure(e, plainHttp);
    // The transport keeps the exchange alive until it ends.
    if (!NetTransport::Add(e.easy, [exchange = _exchange](CURLcode code) { Finish(*exchange, code); })) {
        e.response.error = "the transfer could not be started";
        e.done = true;
        return;
    }
    // Starts connecting now, so that a refused connection may already be known.
    WebRequests::Poll();
}

namespace {
// Takes the request by value, so the coroutine holds a share of the exchange even when the
// caller's own request is gone.
Task<WebResponse> AwaitExchange(WebRequest request) {
    if (!request.IsDone()) co_await WaitUntil([request] { return request.IsDone(); });
    co_return request.Response();
}
}  // namespace

// `Start` runs in this plain function, not in the coroutine, so the transfer is under way before
// the task is first awaited.
Task<WebResponse> WebRequest::Send() {
    Start();
    return AwaitExchange(*this);
}

std::string WebRequest::EncodeForm(const Fields& fields) {
    std::string out;
    auto encode = [&out](const std::string& text) {
        // Walks bytes, not characters: a space becomes "%20" and a two-byte UTF-8 letter two
        // escapes. They are unsigned because `std::isalnum` must not get a negative value.
        for (unsigned char c : text) {
            if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
                out += char(c);
            else
                out += fmt::format("%{:02X}", c);
        }
    };
    for (auto& [name, value] : fields) {
        // Each pair writes at least its '=', so an empty text means that this is the first pair.
        if (!out.empty()) out += '&';
        encode(name);
        out += '=';
        encode(value);
    }
    return out;
}

void WebRequests::Poll() { NetTransport::Poll(); }

size_t WebRequests::InFlight() { return NetTransport::Running(); }

void WebRequests::WaitForActivity(int milliseconds) {
    // Returns at once when there is nothing to wait for, instead of sleeping out the time.
    if (NetTransport::Waitable() > 0) NetTransport::Wait(milliseconds);
}

}  // namespace Engine
