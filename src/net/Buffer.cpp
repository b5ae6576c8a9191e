#include "net/Buffer.h"

#include <algorithm>
#include <cstring>

namespace net {

TBuffer::TBuffer(int size) : size_(size > 0 ? size : kFallbackSize) {
    // Written before it is read: no need to clear it first (a 1 MiB block
    // per chunk otherwise costs a memset of its own).
    data_ = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(size_));
}

int TBuffer::Write(const char* data, int len) {
    int n = std::min(len, size_ - wr_);
    if (n <= 0) return 0;
    std::memcpy(data_.get() + wr_, data, static_cast<size_t>(n));
    wr_ += n;
    return n;
}

const char* TBuffer::Peek(int& len) const {
    len = wr_ - rd_;
    return data_.get() + rd_;
}

void TBuffer::Remove(int len) {
    rd_ += std::min(len, wr_ - rd_);
    if (rd_ >= wr_) rd_ = wr_ = 0;
}

} // namespace net
