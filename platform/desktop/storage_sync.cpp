#include "platform/storage_sync.h"

namespace tb {

void syncStorage() {}

}  // namespace tb
