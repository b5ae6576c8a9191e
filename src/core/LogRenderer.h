// Turns an entry in colour markup into the coloured runs a view paints.
#pragma once

#include "core/TagColor.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct TLogRun {
    std::string Text;
    // Empty when the markup named no usable colour: the view's default
    // text colour applies.
    std::optional<TColor> Color;

    friend bool operator==(const TLogRun&, const TLogRun&) = default;
};

// Scans the markup left to right. Groups nest one level: text of an outer
// group outside its inner groups takes the outer colour; text outside every
// group is not shown; a backslash before "#", "{", "}" or a backslash shows
// that character literally (any other backslash is itself); a "#" followed
// by fewer than seven characters ends the entry. Empty runs are left out.
std::vector<TLogRun> RenderMarkup(std::string_view markup);
// Appends to `runs` the runs of RenderMarkup(group) for the group
// "#RRGGBB{" markup "}" in `color`, without building that text.
void RenderGroup(const TColor& color, std::string_view markup, std::vector<TLogRun>& runs);

// The runs' texts joined: what the operator reads.
std::string VisibleText(const std::vector<TLogRun>& runs);

} // namespace core
