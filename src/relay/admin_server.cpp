// SPDX-License-Identifier: GPL-3.0-or-later
#include "relay/admin_server.h"

#include <charconv>
#include <memory>
#include <stdexcept>

namespace quiranda::relay {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

namespace {

// A request is a line and a few headers; anything longer is not one of ours.
constexpr std::size_t kMaxRequestBytes = 4096;
// Scrapers and probes come one or two at a time; more at once are let go.
constexpr int kMaxOpen = 16;
// Covers the whole exchange, reading and writing together; the timer is not restarted when bytes
// arrive.
constexpr auto kRequestLife = std::chrono::seconds(5);

// A status without a case here is sent with the words "Not Found", so a new status needs its own
// case.
const char* reasonOf(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 503:
            return "Service Unavailable";
        default:
            return "Not Found";
    }
}

}  // namespace

// "GET /metrics?x=1 HTTP/1.1" gives "/metrics". A path that is accepted starts with '/', so "" can
// only mean a refusal.
std::string requestedPath(std::string_view request) {
    if (!request.starts_with("GET ")) return "";
    request.remove_prefix(4);
    const std::size_t end = request.find_first_of(" \r\n");
    if (end == std::string_view::npos) return "";
    std::string_view path = request.substr(0, end);
    // A query changes nothing here.
    path = path.substr(0, path.find('?'));
    return path.starts_with('/') ? std::string(path) : "";
}

tcp::endpoint adminEndpoint(const std::string& text) {
    std::string address = "127.0.0.1";
    std::string port = text;
    // The last colon is the one before the port, as an IPv6 address has colons itself:
    // "[::1]:9100" splits into "[::1]" and "9100", and the brackets are then taken off.
    const std::size_t colon = text.rfind(':');
    if (colon != std::string::npos) {
        address = text.substr(0, colon);
        port = text.substr(colon + 1);
        if (address.size() >= 2 && address.front() == '[' && address.back() == ']')
            address = address.substr(1, address.size() - 2);
    }
    unsigned value = 0;
    // from_chars stops at the first character that is no digit, so the end has to be compared as
    // well: "80x" would otherwise pass as 80.
    const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (ec != std::errc() || end != port.data() + port.size() || port.empty() || value > 65535)
        throw std::invalid_argument("needs ADDRESS:PORT or PORT, with a port from 0 to 65535");
    error_code bad;
    // make_address looks up no names, so "localhost:9100" is refused.
    const asio::ip::address a = asio::ip::make_address(address, bad);
    if (bad) throw std::invalid_argument("needs a numeric address before the port");
    return tcp::endpoint(a, static_cast<std::uint16_t>(value));
}

// These calls are the throwing forms: an address that cannot be bound ends the construction with
// an exception. The first accept is queued here, but is handled only while the io_context runs.
AdminServer::AdminServer(asio::io_context& io, const tcp::endpoint& at, Answer answer)
    : io_(io), acceptor_(io), answer_(std::move(answer)) {
    acceptor_.open(at.protocol());
    // Lets a restarted relay bind again while connections of the last run are still in TIME_WAIT.
    acceptor_.set_option(tcp::acceptor::reuse_address(true));
    acceptor_.bind(at);
    acceptor_.listen();
    accept();
}

// The port really bound, which matters when 0 was asked for and the system chose one. Once
// stopped, it gives 0.
std::uint16_t AdminServer::port() const {
    error_code ec;
    return acceptor_.local_endpoint(ec).port();
}

// The waiting accept ends with operation_aborted, which ends the loop; exchanges already begun run
// on to their reply or deadline.
void AdminServer::stop() {
    error_code ec;
    acceptor_.close(ec);
}

void AdminServer::accept() {
    acceptor_.async_accept([this](const error_code& ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted) return;
        // Past the limit the socket is not moved on, so it closes without a reply when this
        // handler returns.
        if (!ec && open_ < kMaxOpen) serve(std::make_shared<tcp::socket>(std::move(socket)));
        if (acceptor_.is_open()) accept();
    });
}

// One exchange, from first read to close. Each way out calls finish() once, which keeps open_
// right. The handlers use `this`, so the server must outlive them.
void AdminServer::serve(std::shared_ptr<tcp::socket> socket) {
    ++open_;
    struct Exchange {
        std::string request;
        std::array<char, 1024> buffer;
        asio::steady_timer deadline;
        explicit Exchange(asio::io_context& io) : deadline(io) {}
    };
    auto x = std::make_shared<Exchange>(io_);
    x->deadline.expires_after(kRequestLife);
    // Closing the socket makes the pending read or write fail, and that handler then calls
    // finish(). A cancelled timer arrives here with an error and closes nothing.
    x->deadline.async_wait([socket](const error_code& ec) {
        error_code ignored;
        if (!ec) socket->close(ignored);
    });
    auto finish = [this, socket, x] {
        --open_;
        x->deadline.cancel();
    };
    auto reply = [this, socket, x, finish](const AdminAnswer& a) {
        // async_write does not copy its buffer, so the text is shared with the handler and lives
        // until the write is over.
        auto text = std::make_shared<std::string>(
            "HTTP/1.1 " + std::to_string(a.status) + ' ' + reasonOf(a.status) +
            "\r\nContent-Type: " + a.contentType + "\r\nContent-Length: " +
            std::to_string(a.body.size()) + "\r\nConnection: close\r\n\r\n" + a.body);
        asio::async_write(*socket, asio::buffer(*text),
                          [socket, text, finish](const error_code&, std::size_t) {
                              error_code ignored;
                              socket->shutdown(tcp::socket::shutdown_both, ignored);
                              socket->close(ignored);
                              finish();
                          });
    };
    // The function holds a pointer to itself, which keeps it alive between reads; each ending must
    // clear it to break that cycle.
    auto read = std::make_shared<std::function<void()>>();
    *read = [this, socket, x, reply, finish, read] {
        socket->async_read_some(asio::buffer(x->buffer), [this, socket, x, reply, finish, read](
                                                             const error_code& ec, std::size_t n) {
            if (ec) {
                finish();
                *read = nullptr;  // the handler no longer holds itself
                return;
            }
            x->request.append(x->buffer.data(), n);
            // The whole request is searched, not just the new bytes, as the blank line may be
            // split between two reads.
            if (x->request.find("\r\n\r\n") == std::string::npos &&
                x->request.find("\n\n") == std::string::npos) {
                // Checked after appending, so a request can reach 4095 + 1024 = 5119 bytes before
                // it is refused.
                if (x->request.size() < kMaxRequestBytes) {
                    (*read)();
                    return;
                }
                *read = nullptr;
                reply(AdminAnswer{400, "text/plain; charset=utf-8", "bad request\n"});
                return;
            }
            *read = nullptr;
            const std::string path = requestedPath(x->request);
            // answer_ is asked only about a real path; what an unknown one gets is its decision.
            reply(path.empty() ? AdminAnswer{400, "text/plain; charset=utf-8", "bad request\n"}
                               : answer_(path));
        });
    };
    (*read)();
}

}  // namespace quiranda::relay
