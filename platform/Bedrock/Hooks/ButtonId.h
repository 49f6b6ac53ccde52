#pragma once

/// What dialogs, task dialogs and message boxes answer, and so what the hooks that show them answer.
namespace tlv::ButtonId {

inline constexpr int Failed = -1; ///< The dialog could not be shown.
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
inline constexpr int Close = 8;
inline constexpr int Help = 9;

/// The choices that a task dialog's template words itself.
inline constexpr int Choice1 = 1001;
inline constexpr int Choice2 = 1002;
inline constexpr int Choice3 = 1003;

} // namespace tlv::ButtonId
