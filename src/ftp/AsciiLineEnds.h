// Line ends in ASCII mode (TYPE A): text goes over the wire with CR LF and
// is stored with Linux's LF. Each direction keeps what it needs across the
// chunks of one transfer.
#pragma once

#include <cstddef>
#include <string>

namespace ftp {

// Disk to wire: an LF goes out as CR LF, unless a CR already stands before
// it (a file stored with CR LF is not given a second CR).
class TAsciiSender {
  public:
    void Reset() { lastWasCR_ = false; }
    // Appends the converted `size` bytes of `data` to `out`.
    void Convert(const char* data, size_t size, std::string& out);

  private:
    bool lastWasCR_ = false;
};

// Wire to disk: CR LF becomes LF; a CR followed by anything else stays as
// it came. A CR that ends a chunk waits for the next byte.
class TAsciiReceiver {
  public:
    void Reset() { heldCR_ = false; }
    void Convert(const char* data, size_t size, std::string& out);
    // The end of the data: a CR still waiting is stored as it came.
    void Finish(std::string& out);

  private:
    bool heldCR_ = false;
};

} // namespace ftp
