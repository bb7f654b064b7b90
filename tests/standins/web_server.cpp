/*
 * Runs an HTTP or HTTPS server on its own threads while the main thread decides when a request is
 * answered and how much of the body leaves. A library thread records the request in Handle and
 * sleeps; the main thread collects it with TakeArrivals, then calls Answer, then Allow, and
 * SendAllowed passes the freed bytes on. One mutex guards the arrivals, the progress of the
 * exchanges and the stop flag, and one condition variable wakes the sleepers after a change.
 */
#include "standins/web_server.hpp"

#include "engine/base/text/text.hpp"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

namespace Fenwyr::Testing {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
// Handle keeps its thread until the main thread answers, so this bounds how many requests can wait
// there at once; further ones queue in the pool, where TakeArrivals does not see them.
constexpr std::size_t kThreadCount = 24;
constexpr long kCertificateSeconds = 3600;

std::unique_ptr<httplib::Server> MakeSecureServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                  &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kLoopback), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kCertificateSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kCertificateSeconds);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last, because the signature covers the names, dates and public key set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

/// The library's own parameters are sorted, and tests look at their order.
WebRequest Record(const httplib::Request& request) {
    WebRequest record{request.method, request.target, request.path};
    if (const std::size_t mark = request.target.find('?'); mark != std::string::npos) {
        // Parsing piece by piece keeps the order sent: "/x?b=2&a=1" gives b before a.
        for (const std::string& text : Engine::Text::SplitSkippingEmpty(request.target.substr(mark + 1), '&')) {
            httplib::Params pair;
            httplib::detail::parse_query_text(text, pair);
            record.query.insert(record.query.end(), pair.begin(), pair.end());
        }
    }
    record.headers.assign(request.headers.begin(), request.headers.end());
    record.body = request.body;
    return record;
}

} // namespace

WebServer::WebServer(bool isSecure) : _server(isSecure ? MakeSecureServer() : std::make_unique<httplib::Server>()) {
    setenv("no_proxy", "*", 1);
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    };
    _server->Get(".*", handle).Post(".*", handle);
    _server->new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    _server->set_keep_alive_max_count(1).set_tcp_nodelay(true);

    socket_t listening = INVALID_SOCKET;
    // Catches the socket as the library makes it, for the call to listen below. The callback
    // refers to a local variable, so it is removed right after binding.
    _server->set_socket_options([&](socket_t socket) { listening = socket; });
    const int port = _server->bind_to_any_port(kLoopback);
    _server->set_socket_options({});
    // The library's own queue is so short that a burst of requests would stall for a second.
    if (port < 0 || listen(listening, SOMAXCONN) != 0) {
        throw std::runtime_error("The web stand-in cannot listen");
    }
    _url = std::string(isSecure ? "https://" : "http://") + kLoopback + ":" + std::to_string(port);
    _listener = std::thread([this] { _server->listen_after_bind(); });
    // Stopping has no effect on a server that has not begun to run.
    while (!_server->is_running()) {
        std::this_thread::yield();
    }
}

WebServer::~WebServer() {
    {
        const std::lock_guard lock(_mutex);
        _isStopping = true;
    }
    // Handlers still waiting must wake and return, or the join below would wait for them forever.
    _changed.notify_all();
    _server->stop();
    _listener.join();
}

std::vector<std::shared_ptr<WebExchange>> WebServer::TakeArrivals() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_arrivals, {});
}

void WebServer::Answer(WebExchange& exchange, WebAnswer answer, std::size_t cutAfter) {
    const std::lock_guard lock(_mutex);
    exchange.answer = std::move(answer);
    exchange.cutAfter = cutAfter;
    _changed.notify_all();
}

bool WebServer::Allow(WebExchange& exchange, std::size_t bytes) {
    const std::lock_guard lock(_mutex);
    // Capped at the cut: with cutAfter 10 and 8 bytes allowed, 4 more give 10, and the result is
    // true.
    exchange.allowedBytes = std::min(exchange.allowedBytes + bytes, exchange.cutAfter);
    _changed.notify_all();
    return exchange.allowedBytes == exchange.cutAfter;
}

void WebServer::Handle(const httplib::Request& request, httplib::Response& response) {
    const auto exchange = std::make_shared<WebExchange>(WebExchange{Record(request)});
    std::unique_lock lock(_mutex);
    _arrivals.push_back(exchange);
    _changed.wait(lock, [&] { return _isStopping || exchange->answer; });
    const WebAnswer answer = exchange->answer.value_or(WebAnswer{.status = 503});
    response.status = answer.status;
    if (!answer.location.empty()) {
        response.set_header("Location", answer.location);
    }
    if (!answer.body.empty()) {
        // The full body size is announced even when the cut comes sooner, so the client can tell
        // that bytes are missing. The lambda shares ownership of the exchange because it runs
        // after Handle has returned.
        response.set_content_provider(answer.body.size(), answer.contentType,
                                      [this, exchange](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          return SendAllowed(*exchange, offset, sink);
                                      });
    }
}

// The library calls this again with a higher offset until the whole body is out. With a body of
// 10, a cut at 5 and 3 bytes allowed, it sends 3, waits at offset 3 for more, sends 2, and at
// offset 5 returns false, which ends the connection.
bool WebServer::SendAllowed(const WebExchange& exchange, std::size_t offset, httplib::DataSink& sink) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _isStopping || offset == exchange.cutAfter || offset < exchange.allowedBytes; });
    const std::size_t count = exchange.allowedBytes - offset;
    // Released before the write, so that a slow client cannot block the main thread.
    lock.unlock();
    return count > 0 && sink.write(exchange.answer->body.data() + offset, count);
}

} // namespace Fenwyr::Testing
