#pragma once
// The "app_services" object of the --services file:
//   {"available": true, "dependency_check_seconds": 0.5,
//    "remote_config_url": "https://example.org/remote.json"}
// Every member is optional; given ones replace the config's values.
#include <string>

#include "engine/core/json_codec.h"
#include "services/app_services/app_services_platform.h"

namespace tb {

// Empty when understood, else what is wrong (the config is then unchanged).
std::string readAppServicesConfig(const Json& section, AppServicesConfig& config);

}  // namespace tb
