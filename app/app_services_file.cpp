/*
 * Checks the "app_services" section member by member and merges it into an existing config. A
 * returned message is a fragment that the caller completes with the file and section name.
 */
#include "app/app_services_file.h"

#include <cmath>

#include "platform/http_get.h"

namespace tb {

std::string readAppServicesConfig(const Json& section, AppServicesConfig& config) {
    if (!section.is_object()) return "must be an object";
    // Members go into a copy, so a valid "available" followed by a bad "remote_config_url" changes
    // nothing in the caller's config.
    AppServicesConfig read = config;
    for (const auto& [key, value] : section.items()) {
        if (key == "available") {
            if (!value.is_boolean()) return "\"available\" must be true or false";
            read.available = value.get<bool>();
        } else if (key == "dependency_check_seconds") {
            // Written as a negated >= so that NaN fails as well; isfinite then rejects infinity.
            if (!value.is_number() || !(value.get<double>() >= 0.0) || !std::isfinite(value.get<double>()))
                return "\"dependency_check_seconds\" must be a number of 0 or more";
            read.dependencyCheckSeconds = value.get<double>();
        } else if (key == "remote_config_url") {
            if (!value.is_string() || (!value.get<std::string>().empty() && !isHttpUrl(value.get<std::string>())))
                return "\"remote_config_url\" must be an http or https URL, or empty";
            read.remoteConfigUrl = value.get<std::string>();
        } else {
            return "has no member \"" + key + "\"";
        }
    }
    config = std::move(read);
    return {};
}

}  // namespace tb
