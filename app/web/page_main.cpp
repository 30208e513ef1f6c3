// The browser's entry point. The data folder is a mount of the browser's
// lasting storage (IndexedDB), loaded before the app starts so that the
// settings store reads what an earlier visit wrote. Flags come from the
// page's arguments, as on the command line (the page takes them from its
// URL's query).
#include <emscripten.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/options.h"
#include "app/web/page_app.h"
#include "platform/log.h"
#include "platform/web/lasting_folder.h"

namespace tb {
namespace {

constexpr const char* kPageDataFolder = "/toybox";

Options& pageOptions() {
    static Options options;
    return options;
}

std::unique_ptr<App>& pageAppSlot() {
    static std::unique_ptr<App> app;
    return app;
}

void startApp() {
    auto& app = pageAppSlot();
    app = std::make_unique<App>(pageOptions());
    if (!app->error().empty()) {
        logError("toybox: " + app->error());
        return;
    }
    app->runInPage();
}

}  // namespace

App* pageApp() { return pageAppSlot().get(); }

}  // namespace tb

int main(int argc, char** argv) {
    tb::ParsedOptions parsed = tb::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        tb::logError("toybox: " + parsed.error);
        return 2;
    }
    if (!parsed.options.dataDir) parsed.options.dataDir = tb::kPageDataFolder;
    tb::pageOptions() = parsed.options;
    tb::loadLastingFolder(*parsed.options.dataDir, &tb::startApp);
    // The page's main loop goes on after main returns.
    return 0;
}
