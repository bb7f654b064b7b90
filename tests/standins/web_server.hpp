#pragma once

#include "standins/web_stand_in.hpp"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace httplib {
class DataSink;
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace Fenwyr::Testing {

/// One request and its answer. Only the main thread changes it, and only through the server.
struct WebExchange {
    WebRequest request;
    std::optional<WebAnswer> answer;
    /// The connection is cut after so many bytes of the body, if that is not all of it.
    std::size_t cutAfter = 0;
    std::size_t allowedBytes = 0;
};

/// The threads and sockets of a `WebStandIn`. Each request waits on its thread until the main thread answers it.
class WebServer {
public:
    /// A secure server has a certificate that it signed itself.
    explicit WebServer(bool isSecure);
    ~WebServer();

    const std::string& Url() const { return _url; }

    std::vector<std::shared_ptr<WebExchange>> TakeArrivals();
    void Answer(WebExchange& exchange, WebAnswer answer, std::size_t cutAfter);
    /// Lets more of the body go. Gives whether that was the last of it.
    bool Allow(WebExchange& exchange, std::size_t bytes);

private:
    void Handle(const httplib::Request& request, httplib::Response& response);
    bool SendAllowed(const WebExchange& exchange, std::size_t offset, httplib::DataSink& sink);

    std::unique_ptr<httplib::Server> _server;
    std::string _url;
    std::thread _listener;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::shared_ptr<WebExchange>> _arrivals;
    bool _isStopping = false;
};

} // namespace Fenwyr::Testing
