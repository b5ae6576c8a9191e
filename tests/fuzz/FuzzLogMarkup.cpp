// The log's markup renderer on any text, and the escaping of data: escaped
// data always shows exactly as written, control bytes spelt out.
#include "server/LogMarkup.h"
#include "server/LogRenderer.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    server::VisibleText(server::RenderMarkup(text));

    server::TLogMarkup markup;
    const std::string entry = markup.Group(
        server::TLogTag::TextTag, "a" + markup.File(text) + "b" + server::TLogMarkup::Escape(text));
    const std::string shown = server::TLogMarkup::ShowControlBytes(text);
    if (server::VisibleText(server::RenderMarkup(entry)) != "a" + shown + "b" + shown) std::abort();
    return 0;
}
