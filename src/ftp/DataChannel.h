// A session's data channel: its one data socket, in one state at a time,
// and the transfer that uses it. PASV and EPSV make it listen, PORT and EPRT
// name where it connects, a transfer command starts it, and the end of the
// data (or an abort) brings it back to Idle. The socket's handlers are bound
// once, here; every change of state is made by Move, which refuses (and
// reports) a change that cannot happen instead of acting on it.
// Owns its socket and the running transfer (with its stream and pipe);
// borrows the loop.
#pragma once

#include "ftp/Transfer.h"
#include "net/WSocket.h"

#include <functional>
#include <memory>
#include <string>

namespace ftp {

enum class TDataState {
    Idle,             // nothing set up (a PORT target may be remembered)
    PassiveListening, // PASV/EPSV: a listener waits for the client
    PassiveAccepted,  // the client connected before a transfer took it: held unread
    PassiveLost,      // that connection was lost first: the next transfer answers 425
    ActiveConnecting, // PORT/EPRT: connecting to the client for the transfer
    Securing,         // PROT P: the transfer's connection is up, its TLS handshake runs
    Transferring,     // the transfer's data connection is up (and secured, under PROT P)
    Closing,          // the transfer's data ended; the close is on its way
};

const char* DataStateName(TDataState state);

// Where an active data connection goes, and where it comes from.
struct TActiveTarget {
    std::string Address, Port;
    std::string LocalAddress; // the control connection's own
    bool BindFtpData = true;  // from port 20 first (any port when it cannot be had)
};

class TDataChannel {
  public:
    // What the channel tells the engine: from the loop, or (Connected from
    // Start, Ended from Abort) before the call returns.
    struct TEvents {
        std::function<void()> Connected;               // Transferring began
        std::function<void()> Readable;                // an upload's bytes arrived
        std::function<void(uint16_t error)> Drained;   // a download's queued bytes left
        std::function<void()> Ended;                   // the transfer is over (see its End)
        std::function<void(const std::string&)> Fault; // a change that cannot happen
    };

    TDataChannel(net::EventLoop& loop, std::string name, TEvents events);
    ~TDataChannel();
    TDataChannel(const TDataChannel&) = delete;
    TDataChannel& operator=(const TDataChannel&) = delete;

    TDataState State() const { return state_; }
    net::TWSocket& Socket() { return *socket_; }
    TTransfer* Transfer() const { return transfer_.get(); }

    // PASV/EPSV: listens on address:port (0: any) for a connection from
    // `peer` only, dropping what was set up before. False when that port
    // cannot be had; raises net::ESocketException when no port can.
    bool Listen(const std::string& address, int port, const std::string& peer);
    int ListeningPort();
    // A passive listener or connection waits for the next transfer.
    bool PassiveSetUp() const;
    // Tick of the last passive set-up (the data time-out gives it back).
    int64_t SetUpTick() const { return setUpTick_; }

    // Makes the transport of a protected data connection (PROT P) from its
    // descriptor; nullptr when it cannot be made.
    using TProtection = std::function<std::unique_ptr<net::TTransport>(int fd)>;
    // The next transfer's connection is protected with it (empty: plain).
    void Protect(TProtection protection) { protection_ = std::move(protection); }

    // A transfer command was accepted: the transfer belongs to the channel
    // from now on, until Ended has fired and the engine took it back.
    void Attach(std::unique_ptr<TTransfer> transfer);
    // Starts its data connection: the passive one (now, or when it comes)
    // or an active one to `active`. Connected may fire before it returns.
    void Start(const TActiveTarget& active);
    // A download handed its last byte to the socket: the close follows.
    void FinishSending();
    // Ends the transfer at once with `end` and closes its connection;
    // Ended fires before it returns. Without a transfer, Reset.
    void Abort(TTransferEnd end, uint16_t error = 0);
    // Drops a listener or a connection no transfer uses (with a transfer:
    // Abort).
    void Reset();
    // The transfer that ended (after Ended).
    std::unique_ptr<TTransfer> TakeTransfer();

  private:
    // The one place the state changes; false (reported, channel reset)
    // when `next` cannot follow the current state.
    bool Move(TDataState next, const char* why);
    void CloseSocket();
    void OnAccept();
    void OnConnected(uint16_t error);
    void OnReadable();
    void OnSent(uint16_t error);
    void OnClosed(uint16_t error);
    void OnSecured();
    // The transfer's connection is up: secured first under PROT P, then
    // Transferring. `why` names the step for a fault report.
    void Established(const char* why);
    void Connect(const TActiveTarget& active, bool bindFtpData);
    // Runs `what` from the loop if the channel still has the same transfer.
    void Later(std::function<void()> what);
    void End(TTransferEnd end, uint16_t error);

    net::EventLoop& loop_;
    TEvents events_;
    std::unique_ptr<net::TWSocket> socket_;
    TDataState state_ = TDataState::Idle;
    std::unique_ptr<TTransfer> transfer_;
    bool started_ = false; // the transfer's connection was asked for
    std::string peer_;     // who may connect to the passive listener
    TProtection protection_;
    int64_t setUpTick_ = 0;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace ftp
