#pragma once
// After a durable write: where the data folder lives in memory (the
// browser's), its content is copied to the lasting storage in the
// background, so that it survives a reload. On the desktop the write is
// already on disk and this does nothing.
namespace tb {

void syncStorage();

}  // namespace tb
