#include "ftp/AsciiLineEnds.h"

#include <cstring>

namespace ftp {

// Both directions copy the runs between line ends whole: text moves at the
// speed of memcpy, not of a byte loop.

void TAsciiSender::Convert(const char* data, size_t size, std::string& out) {
    out.reserve(out.size() + size + size / 16);
    const char* end = data + size;
    for (const char* at = data; at < end;) {
        const char* lf = static_cast<const char*>(std::memchr(at, '\n', end - at));
        const char* stop = lf ? lf : end;
        if (stop > at) {
            out.append(at, stop);
            lastWasCR_ = stop[-1] == '\r';
        }
        if (!lf) break;
        if (!lastWasCR_) out += '\r';
        out += '\n';
        lastWasCR_ = false;
        at = lf + 1;
    }
}

void TAsciiReceiver::Convert(const char* data, size_t size, std::string& out) {
    out.reserve(out.size() + size + 1);
    const char* end = data + size;
    for (const char* at = data; at < end;) {
        if (heldCR_) {
            // The CR before this byte stays unless this is its LF.
            if (*at != '\n') out += '\r';
            heldCR_ = false;
        }
        const char* cr = static_cast<const char*>(std::memchr(at, '\r', end - at));
        out.append(at, cr ? cr : end);
        if (!cr) break;
        heldCR_ = true;
        at = cr + 1;
    }
}

void TAsciiReceiver::Finish(std::string& out) {
    if (heldCR_) out += '\r';
    heldCR_ = false;
}

} // namespace ftp
