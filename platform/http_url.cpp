/*
 * Accepts a URL by its case-sensitive scheme prefix alone.
 */
#include "platform/http_get.h"

namespace tb {

bool isHttpUrl(const std::string& url) {
    for (const char* scheme : {"http://", "https://"}) {
        const std::string prefix = scheme;
        if (url.size() > prefix.size() && url.compare(0, prefix.size(), prefix) == 0) return true;
    }
    return false;
}

}  // namespace tb
