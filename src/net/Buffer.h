// One block of a socket's send queue: a fixed byte area with a write count
// and a read count.
#pragma once

#include <memory>

namespace net {

class TBuffer {
  public:
    static constexpr int kDefaultSize = 1460;
    static constexpr int kFallbackSize = 1514; // for a requested size of 0 or less

    explicit TBuffer(int size = kDefaultSize);
    TBuffer(const TBuffer&) = delete;
    TBuffer& operator=(const TBuffer&) = delete;

    // Copies as much as fits at the write position; returns the count copied.
    int Write(const char* data, int len);
    // The unread part.
    const char* Peek(int& len) const;
    // Advances the read position; once everything was read both counts go back to 0.
    void Remove(int len);

    int Size() const { return size_; }
    int Unread() const { return wr_ - rd_; }
    bool Full() const { return wr_ >= size_; }

  private:
    std::unique_ptr<char[]> data_;
    int size_;
    int wr_ = 0;
    int rd_ = 0;
};

} // namespace net
