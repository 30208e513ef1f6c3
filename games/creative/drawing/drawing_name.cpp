/*
 * Turns a calendar time into a file name, finds a free variant when that name is taken, and
 * recognises names built this way. The recogniser repeats the format by fixed positions, so a
 * change to the format must be made there too.
 */
#include "games/creative/drawing/drawing_name.h"

#include <chrono>
#include <cstdio>

namespace tb {

std::string drawingTimeStamp(const std::tm& when) {
    char text[32];
    // tm_mon counts from 0 and tm_year from 1900, hence the two offsets.
    std::snprintf(text, sizeof text, "%02d%02d%04d_%02d%02d%02d", when.tm_mon + 1, when.tm_mday,
                  when.tm_year + 1900, when.tm_hour, when.tm_min, when.tm_sec);
    return text;
}

std::string drawingFileName(const std::tm& when) { return "D_" + drawingTimeStamp(when) + ".png"; }

std::string uniqueDrawingName(const std::string& name, const std::function<bool(const std::string&)>& taken) {
    if (!taken(name)) return name;
    const std::string stem = name.ends_with(".png") ? name.substr(0, name.size() - 4) : name;
    // Ends only once taken returns false, so the callback must refuse a finite set of names.
    for (int n = 2;; ++n) {
        std::string candidate = stem + "_" + std::to_string(n) + ".png";
        if (!taken(candidate)) return candidate;
    }
}

bool isDrawingFileName(std::string_view name) {
    const auto digits = [&](std::size_t from, std::size_t count) {
        if (from + count > name.size()) return false;
        for (std::size_t i = from; i < from + count; ++i)
            if (name[i] < '0' || name[i] > '9') return false;
        return true;
    };
    // D_ + 8 digits + _ + 6 digits = 17 characters, then [_<n>] and .png.
    if (!name.starts_with("D_") || !name.ends_with(".png") || name.size() < 21 || name.size() > 32) return false;
    if (!digits(2, 8) || name[10] != '_' || !digits(11, 6)) return false;
    // For D_12202026_031500_2.png this is _2; the minimum length of 21 checked above keeps the
    // count from wrapping below zero.
    const std::string_view rest = name.substr(17, name.size() - 17 - 4);
    if (rest.empty()) return true;
    return rest.size() >= 2 && rest.front() == '_' && rest[1] != '0' && digits(18, rest.size() - 1);
}

std::tm localNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace tb
