#pragma once
// File names of saved drawings: "D_" + the save's local date and time as
// MMddyyyy_HHmmss + ".png" (D_12202026_031500.png for 20 December 2026,
// 03:15:00).
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

namespace tb {

std::string drawingFileName(const std::tm& when);
std::string drawingTimeStamp(const std::tm& when);  // MMddyyyy_HHmmss

// `name` while it is free, else the first free of name_2.png, name_3.png...:
// two saves within one second, or after the clock went back, never share a file.
std::string uniqueDrawingName(const std::string& name, const std::function<bool(const std::string&)>& taken);

// True for the names this app gives drawings (D_MMddyyyy_HHmmss.png, with
// an optional _<n> before the extension), and for nothing else: the list of
// drawings can never name one of the app's other files.
bool isDrawingFileName(std::string_view name);

// The local date and time now.
std::tm localNow();

}  // namespace tb
