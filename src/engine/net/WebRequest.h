#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"

namespace Engine {

/// What came back from a web request.
struct WebResponse {
    long status = 0;    ///< HTTP status; 0 when no reply came.
    std::string body;   ///< The reply's bytes (text, or an image for a texture download).
    std::string error;  ///< Empty on success; set on a refused URL, a transport failure,
                        ///< a time-out, an oversized reply or an HTTP error status.
    bool Success() const { return error.empty(); }
    std::span<const uint8_t> Bytes() const {
        return {reinterpret_cast<const uint8_t*>(body.data()), body.size()};
    }
};

/// One HTTP exchange, run alongside the frames and polled once a frame. Only https is sent
/// (certificates verified), and plain http to this machine; anything else fails at once, as do
/// an empty URL and an unreachable host, so that no frame ever waits on the network.
/// Copies share the one exchange.
class WebRequest {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    WebRequest(std::string method, std::string url);
    static WebRequest Get(std::string url);
    /// A GET for an image; the reply's bytes go to the image decoder.
    static WebRequest GetTexture(std::string url);
    static WebRequest Post(std::string url, std::string body, std::string contentType = "application/json");
    /// A POST of form fields, URL-encoded.
    static WebRequest PostForm(std::string url, const Fields& fields);
    static WebRequest Put(std::string url, std::string body, std::string contentType = "application/json");
    static WebRequest Patch(std::string url, std::string body, std::string contentType = "application/json");
    static WebRequest Delete(std::string url);

    /// The method as sent; a body set later keeps it.
    WebRequest& SetMethod(std::string method);
    /// A raw body; an empty type sends "application/octet-stream" unless a header names one.
    WebRequest& SetBody(std::string body, std::string contentType = "");
    WebRequest& SetHeader(std::string name, std::string value);
    /// Seconds for the whole exchange; 0 sets no limit beyond the connection's own.
    WebRequest& SetTimeout(int seconds);
    WebRequest& SetMaxReplyBytes(size_t bytes);

    const std::string& Method() const;
    const std::string& Url() const;

    /// Starts the exchange (once). A refused URL finishes it at once.
    void Start();
    bool IsDone() const;
    /// The reply so far; complete once IsDone.
    const WebResponse& Response() const;
    /// Starts it and resumes with the reply; a request that is done at once costs no frame.
    Task<WebResponse> Send();

    /// Form fields as "a=1&b=two%20words".
    static std::string EncodeForm(const Fields& fields);

    static constexpr size_t DefaultMaxReplyBytes = size_t(32) << 20;

    struct Exchange;

private:
    std::shared_ptr<Exchange> _exchange;
};

/// The exchanges in flight. Polled once a frame in the input phase, which the first request joins.
class WebRequests {
public:
    static void Poll();
    static size_t InFlight();
    /// Blocks until a transfer or an open chat socket has news or the time passes; for tools and
    /// tests, never a frame.
    static void WaitForActivity(int milliseconds);
};

}  // namespace Engine
