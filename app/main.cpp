// toybox: the app in a window, or headless for tests and automation.
#include <iostream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/options.h"

// Parses the flags, builds the App and runs it headless or in a window; rejected flags and a
// failed set-up are reported on standard error with exit code 2.
int main(int argc, char** argv) {
    const tb::ParsedOptions parsed = tb::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "toybox: " << parsed.error << " (see --help)\n";
        return 2;
    }
    if (parsed.options.help) {
        std::cout << tb::usageText();
        return 0;
    }
    tb::App app(parsed.options);
    // Checked before running because a failed set-up leaves no scene.
    if (!app.error().empty()) {
        std::cerr << "toybox: " << app.error() << "\n";
        return 2;
    }
    return parsed.options.headless ? app.runHeadless(std::cin, std::cout) : app.runWindow();
}
