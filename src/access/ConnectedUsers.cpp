/*
 * Holds the connected-users rows in a vector and tells observers the affected index after each
 * change. Rows are matched on both the session pointer and its ID.
 */
#include "access/ConnectedUsers.h"

#include "common/TextUtil.h"

namespace access_control {

std::string ConnectedUserLine(int32_t id, const std::string& userName,
                              const std::string& peerAddr) {
    return std::to_string(id) + " - " + common::UpperCase(userName) + " - " + peerAddr;
}

std::vector<std::string> TConnectedUsers::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(rows_.size());
    for (const auto& row : rows_)
        lines.push_back(row.Line);
    return lines;
}

std::optional<size_t> TConnectedUsers::IndexOf(const TSessionHandle& session) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].Session == session) return i;
    return std::nullopt;
}

void TConnectedUsers::Add(TConnectedUser row) {
    rows_.push_back(std::move(row));
    // A new row is always last, so its index is the size minus one.
    RowAdded.Notify(rows_.size() - 1);
}

void TConnectedUsers::SetLine(size_t index, std::string line) {
    // at() throws std::out_of_range for a bad index before any observer is told.
    rows_.at(index).Line = std::move(line);
    RowChanged.Notify(index);
}

void TConnectedUsers::Remove(size_t index) {
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
    RowRemoved.Notify(index);
}

} // namespace access_control
