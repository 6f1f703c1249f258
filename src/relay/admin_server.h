// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operator's port: plain HTTP/1.0-style answers to GET, one request per connection, for a
// load balancer's health check and a Prometheus scraper. It serves only what `answer` gives and
// reads at most a few kilobytes of a request, so it needs no HTTP library.
// Asio 1.74 uses std::exchange without including its header.
#include <utility>

#include <boost/asio.hpp>
#include <functional>
#include <string>

namespace quiranda::relay {

struct AdminAnswer {
    int status = 404;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body = "not found\n";
};

class AdminServer {
  public:
    using Answer = std::function<AdminAnswer(const std::string& path)>;

    AdminServer(boost::asio::io_context& io, const boost::asio::ip::tcp::endpoint& at,
                Answer answer);
    std::uint16_t port() const;
    void stop();

  private:
    void accept();
    void serve(std::shared_ptr<boost::asio::ip::tcp::socket> socket);

    boost::asio::io_context& io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    Answer answer_;
    int open_ = 0;
};

// "PORT", "ADDRESS:PORT" or "[IPV6]:PORT"; the address is 127.0.0.1 when left out. Throws
// std::invalid_argument saying what will not do.
boost::asio::ip::tcp::endpoint adminEndpoint(const std::string& text);

// The first line of a request as far as it matters here: the path of a GET, or "" for
// anything else. `request` is what came, up to the end of its headers.
std::string requestedPath(std::string_view request);

}  // namespace quiranda::relay
