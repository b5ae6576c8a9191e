// Helpers the user editor's two halves share: the text form of an access
// entry ("path|flags|link") and of a folder path.
#pragma once

#include <QString>

#include <filesystem>
#include <string>
#include <vector>

namespace ui::user_editor {

inline bool IsDirectory(const QString& path) {
    std::error_code ec;
    return !path.isEmpty() && std::filesystem::is_directory(path.toStdString(), ec);
}

// A folder path with its trailing separator.
inline QString WithSeparator(QString path) {
    if (!path.endsWith('/')) path += '/';
    return path;
}

// The fields of an entry, split at "|".
inline std::vector<std::string> Split(const std::string& entry) {
    std::vector<std::string> fields;
    size_t from = 0;
    for (size_t bar; (bar = entry.find('|', from)) != std::string::npos; from = bar + 1)
        fields.push_back(entry.substr(from, bar - from));
    fields.push_back(entry.substr(from));
    return fields;
}

// The letters of the flag string in their order; one "_" follows them.
inline constexpr char kFlagOrder[] = "DUAEMRYZSV";
inline constexpr char kEmptyFlags[] = "|___________|";

} // namespace ui::user_editor
