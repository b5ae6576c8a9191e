// A pipe whose both ends this process holds: the system-side buffer through
// which received bytes move into a file without a copy through the process.
#pragma once

namespace common {

class TPipe {
  public:
    // Non-blocking and close-on-exec, of 256 KiB where the system lets it be
    // made so. Raises std::runtime_error when no pipe can be made.
    TPipe();
    ~TPipe();
    TPipe(const TPipe&) = delete;
    TPipe& operator=(const TPipe&) = delete;

    int ReadEnd() const { return fds_[0]; }
    int WriteEnd() const { return fds_[1]; }

  private:
    int fds_[2] = {-1, -1};
};

} // namespace common
