// The remote values: the input is a fetched configuration document. Every
// key the app reads is read the way the hub reads it; nothing may crash,
// and a lock list, when one is read, holds game numbers only.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "hub/lock_list.h"
#include "platform/log.h"
#include "services/app_services/remote_config_client.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tb::setLogQuiet(true);
    std::string error;
    const std::optional<tb::RemoteConfigValues> values =
        tb::parseRemoteConfigDocument(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!values) return 0;
    for (const auto& [key, value] : *values) {
        if (const std::string* text = std::get_if<std::string>(&value)) {
            const tb::LockListReading locks = tb::readLockList(*text, 50);
            if (locks.games)
                for (int game : *locks.games)
                    if (game < 1 || game > 50) std::abort();
        }
    }
    return 0;
}
