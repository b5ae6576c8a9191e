// The event-driven, non-blocking TCP socket used for the listener, every
// control connection and every data connection. It never waits: readiness
// arrives from the event loop and is reported through the On... events.
// A socket owns its descriptor and its send queue; it borrows the loop.
#pragma once

#include "net/Buffer.h"
#include "net/EventLoop.h"
#include "net/SockAddr.h"
#include "net/Transport.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <netinet/in.h>
#include <stdexcept>
#include <string>

namespace net {

enum TSocketState {
    wsInvalidState,
    wsOpened,
    wsBound,
    wsConnecting,
    wsConnected,
    wsAccepting,
    wsListening,
    wsClosed
};

enum TSocketOption : unsigned { wsoNoReceiveLoop = 1u << 0, wsoTcpNoDelay = 1u << 1 };
using TSocketOptions = unsigned;

enum TSocketLingerOnOff { wsLingerOff, wsLingerOn, wsLingerNoSet };
enum TSocketSendFlags { wsSendNormal, wsSendUrgent };

constexpr int INVALID_SOCKET = -1;

class ESocketException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TCustomWSocket;

// Event types of the socket family.
using TSocketNotifyEvent = std::function<void(TCustomWSocket& Sender, uint16_t Error)>;
using TSendDataEvent = std::function<void(TCustomWSocket& Sender, int BytesSent)>;
using TChangeStateEvent =
    std::function<void(TCustomWSocket& Sender, TSocketState OldState, TSocketState NewState)>;
using TSocketErrorEvent = std::function<void(TCustomWSocket& Sender)>;
using TBgExceptionEvent =
    std::function<void(TCustomWSocket& Sender, const std::exception& E, bool& CanClose)>;

class TCustomWSocket {
  public:
    explicit TCustomWSocket(EventLoop& loop);
    virtual ~TCustomWSocket();
    TCustomWSocket(const TCustomWSocket&) = delete;
    TCustomWSocket& operator=(const TCustomWSocket&) = delete;

    // Properties. The address and port setters refuse while the socket is open.
    const std::string& Addr() const { return addr_; }
    void SetAddr(const std::string& value);
    const std::string& Port() const { return port_; }
    void SetPort(const std::string& value);
    const std::string& Proto() const { return proto_; }
    void SetProto(const std::string& value);
    const std::string& LocalAddr() const { return localAddr_; }
    void SetLocalAddr(const std::string& value);
    const std::string& LocalPort() const { return localPort_; }
    void SetLocalPort(const std::string& value);
    virtual std::string PeerAddr() const;
    std::string PeerPort() const;
    TSocketState State() const { return state_; }
    int64_t ReadCount() const { return readCount_; }
    int32_t LastError() const { return lastError_; }
    bool ReuseAddr = false;
    TSocketOptions ComponentOptions = 0;
    TSocketLingerOnOff LingerOnOff = wsLingerOn;
    int32_t LingerTimeout = 0;
    int32_t FlushTimeout = 60; // kept as a setting: Flush never waits
    TSocketSendFlags SendFlags = wsSendNormal;
    int HSocket() const { return fd_; }
    // Adopts a connected handle (Dup). `readyFlags`: it is already
    // non-blocking and close-on-exec, as Accept's handles are.
    void SetHSocket(int handle, bool readyFlags = false);
    bool AllSent() const { return allSent_; }
    // Size of the send queue's blocks.
    int BufSize = TBuffer::kDefaultSize;
    // Pending connections the system keeps for Listen.
    int ListenBacklog = 5;

    // Events.
    TSocketNotifyEvent OnSessionAvailable;
    TSocketNotifyEvent OnSessionConnected;
    TSocketNotifyEvent OnDataAvailable;
    TSocketNotifyEvent OnDataSent;
    TSendDataEvent OnSendData;
    TSocketNotifyEvent OnSessionClosed;
    // The transport's handshake (TLS) is over: bytes move from now on. A
    // failed one closes the socket instead, with the transport's error.
    TSocketNotifyEvent OnSessionSecured;
    TChangeStateEvent OnChangeState;
    TSocketErrorEvent OnError;
    TBgExceptionEvent OnBgException;

    // Operations.
    void Listen();
    int Accept();
    // As Accept, and tells the peer's address as the connection came in
    // (still known when the peer has reset it since).
    int Accept(TSockAddr& peer);
    void Dup(int handle) { SetHSocket(handle); }
    void Connect();
    int Send(const void* data, int len);
    // Sends up to `len` bytes of the open file `fileFd` from `offset` (moved
    // past what was sent) straight from the system's cache: no copy through
    // the send queue. Takes what the socket takes now; OnDataSent follows,
    // as after Send, from the loop when all `len` bytes went, else when the
    // socket can take more. Only with an empty send queue.
    // Returns the bytes sent, -1 (the socket's error handling has run, or
    // the queue was not empty), or kSendFileUnsupported when the file cannot
    // be sent this way (nothing sent: copy it through Send instead).
    int SendFile(int fileFd, int64_t& offset, int len);
    static constexpr int kSendFileUnsupported = -2;
    int SendStr(const std::string& s);
    int Receive(void* buffer, int len);
    // Receives up to `len` bytes into the pipe `pipeFd` (see common::TPipe)
    // instead of memory, as Receive does otherwise: the bytes moved, 0 when
    // the peer has finished, -1 with LastError, or kReceiveIntoUnsupported
    // (nothing moved) where the system cannot move them so.
    int ReceiveInto(int pipeFd, int len);
    static constexpr int kReceiveIntoUnsupported = -2;
    std::string ReceiveStr();
    void Close();
    void Abort();
    void ShutDown(int how);
    void CloseDelayed();
    // Hands a socket to the loop to be destroyed later, after the running handler.
    static void Release(std::unique_ptr<TCustomWSocket> socket);
    // Sends what the kernel takes at once, without waiting for the rest.
    void Flush();
    int GetSockName(TSockAddr& addr);
    int GetPeerName(TSockAddr& addr);
    // Out of the loop until Resume (also when paused before SetHSocket).
    void Pause();
    void Resume();
    bool Paused() const { return paused_; }
    // Stops (false) or restarts watching for input while output, errors and
    // hang-ups are still handled: a reader that is behind with its replies
    // must not be handed more work.
    void SetReceiving(bool on);
    bool Receiving() const { return receiving_; }
    // Receiving again after a pause the reader chose (a paced upload): reads
    // from the loop at once, since bytes a transport already holds and an end
    // of input it already read show no readiness.
    void ResumeReading();
    // The connection's transport (null while the socket has no connection).
    TTransport* Transport() const { return transport_.get(); }
    // Replaces the transport of a connected socket (a TLS upgrade); the
    // descriptor stays the socket's.
    void SetTransport(std::unique_ptr<TTransport> transport);
    // Urgent data stays in the byte stream (the ABOR mark clients send).
    void KeepUrgentInline();
    // The last read found nothing more for now (or the end): a receive
    // loop stops there.
    bool ReadDrained() const { return readDrained_; }
    // Bytes waiting in the send queue.
    int64_t QueuedBytes() const;

    EventLoop& Loop() const { return loop_; }

    // The socket layer's error report: raises ESocketException, or fires
    // OnError when it is assigned.
    void SocketError(const std::string& func, int error);

  protected:
    // Hooks for derived sessions.
    virtual void TriggerDataAvailable(uint16_t error);
    virtual void TriggerSessionClosed(uint16_t error);
    virtual void TriggerSessionConnected(uint16_t error);
    virtual void TriggerDataSent(uint16_t error);
    virtual void TriggerSessionSecured(uint16_t error);
    // True when a data-available handler (or a subclass's own handling) exists.
    virtual bool HasDataAvailableHandler() const { return static_cast<bool>(OnDataAvailable); }

  private:
    void ChangeState(TSocketState next);
    void RaiseError(const std::string& message, int error);
    void RaiseException(const std::string& message);
    void Watch();
    void UpdateInterest();
    void OnReady(uint32_t events);
    void DispatchReady(uint32_t events);
    // With useLoopOption false, reads until nothing is pending whatever the options.
    void ReceiveLoop(bool useLoopOption);
    // Bytes the transport holds, and an end of input it read, are not shown
    // by the descriptor's readiness: read them (and hear the end) from the loop.
    void PostPendingRead();
    // The result of a read through the transport, as Receive returns it.
    int ReadResult(const TIoResult& result, size_t wanted);
    // `due`: OnDataSent is owed even if nothing waits (a posted report);
    // else only bytes that waited for writability earn it.
    void WriteReady(uint16_t error, bool due = false);
    // What the transport needs before the readiness `events` is handled:
    // its handshake moved on, and the events a TLS read or write waited
    // for added. False when nothing else may run now.
    bool TransportReady(uint32_t& events);
    // Moves the transport's handshake on; false when nothing else may run
    // for these events (it waits, or it failed and the socket closed).
    bool AdvanceHandshake(uint32_t events);
    // A connection that cannot go on (its handshake failed): closed at
    // once, with the close event carrying `error`.
    void CloseBroken(int error);
    // Everything was handed to the system: OnDataSent follows from the loop.
    void PostDataSent();
    void TryToSend();
    // The readiness events the socket's state waits for.
    uint32_t WantedEvents() const;
    // A send that failed: a gone peer closes the socket, anything else is
    // the socket's error.
    void SendFailed(const char* context, int err);
    void FireSessionClosed(uint16_t error);
    void CloseHandle(bool shutdownFirst, int closedEventError, bool fireEvent);
    void ResetAfterClose();
    void ApplyLinger();
    void CheckClosed(const char* name);
    void AppendToQueue(const char* data, int len);
    void HandleBackgroundException(const std::exception& e);
    int ResolveAddress(const std::string& host, const char* context, TSockAddr& out);
    int ResolvePort(const std::string& port, const char* context, uint16_t& out);
    void ResolveProto(const char* context);

    EventLoop& loop_;
    std::string addr_, port_, proto_ = "tcp", localAddr_ = "0.0.0.0", localPort_ = "0";
    bool addrAssigned_ = false, portAssigned_ = false;
    int fd_ = INVALID_SOCKET;
    uint64_t token_ = 0;
    uint32_t interest_ = 0;
    uint64_t generation_ = 0; // grows with every new handle, so stale work can tell
    TSocketState state_ = wsClosed;
    int64_t readCount_ = 0;
    int32_t lastError_ = 0;
    bool allSent_ = true;
    bool fileSent_ = false; // SendFile ran: OnDataSent is due on writability
    bool closeFired_ = false;
    bool destroying_ = false;
    bool paused_ = false;
    bool receiving_ = true;
    bool readDrained_ = false;
    bool inputEnded_ = false;   // a read found the peer's end of sending
    bool lastReadFull_ = false; // the last read filled what it asked for
    bool pendingReadPosted_ = false;
    std::unique_ptr<TTransport> transport_;
    // A list, not a deque: an empty deque still holds over 500 bytes, and
    // an idle session has two sockets with nothing queued.
    std::list<std::unique_ptr<TBuffer>> queue_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// The published form used for the listener and the data sockets.
class TWSocket : public TCustomWSocket {
  public:
    using TCustomWSocket::TCustomWSocket;
    std::string Name;
};

} // namespace net
