// A plain control-connection client for engine tests: blocking connect,
// reads that keep the process's event loop running while they wait.
#pragma once

#include "LoopPump.h"

#include <arpa/inet.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

class FtpTestClient {
  public:
    FtpTestClient(net::EventLoop& loop, int port, const char* addr = "127.0.0.1") : loop_(loop) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in sin{};
        sin.sin_family = AF_INET;
        sin.sin_port = htons(static_cast<uint16_t>(port));
        inet_pton(AF_INET, addr, &sin.sin_addr);
        // A blocking connect completes once the listening socket queues it, without the loop
        // running. Failure leaves connected_ false rather than throwing, and later reads then
        // report "<closed>".
        connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&sin), sizeof sin) == 0;
    }
    ~FtpTestClient() { Close(); }
    FtpTestClient(const FtpTestClient&) = delete;
    FtpTestClient& operator=(const FtpTestClient&) = delete;

    bool Connected() const { return connected_; }
    void Close() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }
    void SendRaw(const std::string& bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            // send may take only part of the bytes, so it repeats from the first unsent one.
            // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of SIGPIPE,
            // and any error ends the send without notice.
            ssize_t n = send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return;
            done += static_cast<size_t>(n);
        }
    }
    void Send(const std::string& line) { SendRaw(line + "\r\n"); }

    // The next reply line without its CR LF; "<closed>" when the server
    // closed the connection, "<timeout>" when nothing came.
    std::string ReadLine(int timeoutMs = 5000) {
        bool ok = PumpUntil(
            loop_,
            [&] {
                // Drains the socket each time the predicate runs, so it sees everything received
                // so far.
                Fill();
                return buffer_.find('\n') != std::string::npos || eof_;
            },
            timeoutMs);
        size_t lf = buffer_.find('\n');
        if (lf == std::string::npos) return eof_ ? "<closed>" : (ok ? "<closed>" : "<timeout>");
        std::string line = buffer_.substr(0, lf);
        buffer_.erase(0, lf + 1);
        // Bytes after the first LF stay buffered for the next call, and the trailing CR is dropped
        // so callers compare bare reply text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }
    std::string Command(const std::string& line) {
        Send(line);
        return ReadLine();
    }
    // True once the server closed the connection (after any pending lines).
    bool WaitClosed(int timeoutMs = 5000) {
        return PumpUntil(
            loop_,
            [&] {
                Fill();
                return eof_;
            },
            timeoutMs);
    }
    std::string Pending() {
        Fill();
        return buffer_;
    }

  private:
    void Fill() {
        char buf[4096];
        for (;;) {
            ssize_t n = recv(fd_, buf, sizeof buf, MSG_DONTWAIT);
            if (n > 0) {
                buffer_.append(buf, static_cast<size_t>(n));
                continue;
            }
            // Zero means the peer closed, and any error other than EAGAIN or EWOULDBLOCK is
            // treated as closed too; those two only mean no more data for now.
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) eof_ = true;
            return;
        }
    }

    // The loop must outlive the client, which the fixtures arrange by declaring it before any
    // client exists.
    net::EventLoop& loop_;
    int fd_ = -1;
    bool connected_ = false;
    bool eof_ = false;
    std::string buffer_;
};
