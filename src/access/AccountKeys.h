// Names of the keys of an account's section in users.ini, spelled once.
#pragma once

namespace access_control::keys {

inline constexpr char Password[] = "Password";
inline constexpr char UserDisable[] = "UserDisable";
inline constexpr char VirtualDir[] = "VirtualDir";
inline constexpr char TimeOut[] = "Time-Out";
inline constexpr char MaxSpeed[] = "MaxSpeed";
inline constexpr char MaxUser[] = "MaxUser";
inline constexpr char MaxUserIP[] = "MaxUserIP";
inline constexpr char EnterMessage[] = "EnterMessage";
inline constexpr char ExitMessage[] = "ExitMessage";
inline constexpr char HomePath[] = "HomePath";
inline constexpr char Ratio[] = "Ratio";
inline constexpr char UP[] = "UP";
inline constexpr char DOWN[] = "DOWN";
inline constexpr char TypeRatio[] = "TypeRatio";
inline constexpr char Credit[] = "Credit";
inline constexpr char TotalDownload[] = "TotalDownload";
inline constexpr char TotalUpload[] = "TotalUpload";
// Access entries are "Dir" followed by 0, 1, 2, ...
inline constexpr char DirPrefix[] = "Dir";

} // namespace access_control::keys
