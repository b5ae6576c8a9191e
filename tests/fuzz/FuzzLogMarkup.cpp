// The log's markup renderer on any text, and the escaping of data: escaped
// data always shows exactly as written, control bytes spelt out.
#include "core/LogMarkup.h"
#include "core/LogRenderer.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    core::VisibleText(core::RenderMarkup(text));

    core::TLogMarkup markup;
    const std::string entry = markup.Group(
        core::TLogTag::TextTag, "a" + markup.File(text) + "b" + core::TLogMarkup::Escape(text));
    const std::string shown = core::TLogMarkup::ShowControlBytes(text);
    if (core::VisibleText(core::RenderMarkup(entry)) != "a" + shown + "b" + shown) std::abort();
    return 0;
}
