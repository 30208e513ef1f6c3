/*
 * Gives HTTP client tests a real server on the local machine. The constructor opens the socket and
 * starts a thread, which accepts a connection, reads the request's headers, looks up the path and
 * sends the answer. The test registers answers and reads the count from its own thread, so the
 * answers are guarded by a mutex and the count is atomic. Each wait in the thread is cut into
 * short steps that watch the stop flag, which keeps destruction quick.
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 and an ephemeral port for tests: each
// path answers with a fixed status, body and delay (or a redirect); other
// paths answer 404. One connection at a time, closed after each answer.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace tb::test {

class LocalHttpServer {
public:
    struct Answer {
        // The defaults make an empty Answer a plain 200 with no body, no delay and no Location
        // header.
        Answer(int status = 200, std::string body = {}, std::chrono::milliseconds delay = {}, std::string location = {})
            : status(status), body(std::move(body)), delay(delay), location(std::move(location)) {}
        int status;
        std::string body;
        std::chrono::milliseconds delay;  // before the answer is sent
        std::string location;             // a Location header (redirects)
    };

    LocalHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listener_ < 0) throw std::runtime_error("socket failed");
        const int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so tests running side by side do not collide.
        // getsockname below reads back the one chosen.
        address.sin_port = 0;
        socklen_t length = sizeof address;
        // The calls run in this order and stop at the first failure. A constructor that throws
        // gets no destructor call, so the socket is closed here.
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ::close(listener_);
            throw std::runtime_error("cannot listen on 127.0.0.1");
        }
        port_ = ntohs(address.sin_port);
        // Started last, when the socket is listening and the port is known.
        thread_ = std::thread([this] { run(); });
    }
    ~LocalHttpServer() {
        // Stop, join, then close: the thread uses the listener until it has ended, so closing it
        // earlier would pull it away in mid-use.
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // May be called while the server runs, and replaces an earlier answer for the same path. A
    // request already being answered keeps the copy it took.
    void serve(const std::string& path, Answer answer) {
        std::lock_guard lock(mutex_);
        answers_[path] = std::move(answer);
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Includes requests answered with 404, and counts each one before its delay.
    int requests() const { return requests_; }

private:
    void run() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            // Wakes every 10 ms to look at the stop flag. A timeout and an error both just go
            // round again.
            if (::poll(&waiting, 1, 10) <= 0) continue;
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            answer(connection);
            ::close(connection);
        }
    }

    void answer(int connection) {
        std::string request;
        char buffer[2048];
        // A client that connects and stays silent holds the only thread for at most two seconds.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        // Headers may arrive in pieces, so reading goes on until the blank line that ends them. A
        // request body is not waited for.
        while (request.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < giveUp && !stop_) {
            pollfd readable{connection, POLLIN, 0};
            if (::poll(&readable, 1, 10) <= 0) continue;
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            // The client closed or failed before its headers were complete, so this is not counted
            // as a request.
            if (got <= 0) return;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        ++requests_;
        // "GET /path HTTP/1.1"
        const std::size_t start = request.find(' ') + 1;
        // For "GET /a HTTP/1.1" start is 4 and the next space is at 6, giving "/a". A query string
        // would stay part of the path.
        const std::string path = request.substr(start, request.find(' ', start) - start);
        Answer chosen{404, "not found"};
        {
            // Holds the lock only to copy the answer, so serve() is not blocked during the delay
            // or the sending.
            std::lock_guard lock(mutex_);
            if (auto it = answers_.find(path); it != answers_.end()) chosen = it->second;
        }
        const auto sendAt = std::chrono::steady_clock::now() + chosen.delay;
        // Sleeps in steps of 5 ms, so a long scripted delay does not hold up the destructor.
        while (std::chrono::steady_clock::now() < sendAt && !stop_)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::string reply = "HTTP/1.1 " + std::to_string(chosen.status) + " Answer\r\n";
        if (!chosen.location.empty()) reply += "Location: " + chosen.location + "\r\n";
        // The length is counted in bytes from the body itself, so the client knows where the
        // answer ends.
        reply += "Content-Type: application/json\r\nContent-Length: " + std::to_string(chosen.body.size()) +
                 "\r\nConnection: close\r\n\r\n" + chosen.body;
        for (std::size_t sent = 0; sent < reply.size();) {
            // send may take only part of the reply, hence the loop. MSG_NOSIGNAL turns a closed
            // connection into an error return instead of a SIGPIPE that would end the test
            // process.
            const ssize_t n = ::send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;  // the client hung up
            sent += static_cast<std::size_t>(n);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    // Set by the destructor and read by the server thread, so it has to be atomic.
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::thread thread_;
};

}  // namespace tb::test
