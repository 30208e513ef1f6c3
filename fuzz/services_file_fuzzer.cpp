// The services file: the input is the JSON a --services file holds. Reading
// its scripts of the consent and ad SDKs and of the app-services platform
// must never crash, and what is accepted stays in the documented ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "app/app_services_file.h"
#include "platform/log.h"
#include "services/ads/sdk_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tb::setLogQuiet(true);
    const nlohmann::json config = nlohmann::json::parse(data, data + size, nullptr, false);
    if (config.is_discarded() || !config.is_object()) return 0;
    std::string error;
    (void)tb::readSdkScript(config, error);
    if (auto it = config.find("app_services"); it != config.end()) {
        tb::AppServicesConfig services;
        if (tb::readAppServicesConfig(*it, services).empty() && services.dependencyCheckSeconds < 0.0) std::abort();
    }
    return 0;
}
