#include "ftp/AsciiLineEnds.h"

namespace ftp {

void TAsciiSender::Convert(const char* data, size_t size, std::string& out) {
    out.reserve(out.size() + size + size / 16);
    for (size_t i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == '\n' && !lastWasCR_) out += '\r';
        out += c;
        lastWasCR_ = c == '\r';
    }
}

void TAsciiReceiver::Convert(const char* data, size_t size, std::string& out) {
    out.reserve(out.size() + size + 1);
    for (size_t i = 0; i < size; ++i) {
        const char c = data[i];
        if (heldCR_ && c != '\n') out += '\r';
        heldCR_ = c == '\r';
        if (!heldCR_) out += c;
    }
}

void TAsciiReceiver::Finish(std::string& out) {
    if (heldCR_) out += '\r';
    heldCR_ = false;
}

} // namespace ftp
