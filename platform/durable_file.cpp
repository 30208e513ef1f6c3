#include "platform/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/storage_sync.h"

namespace tb {

namespace fs = std::filesystem;

// Reads errno, so call it right after the failed call, before a close or unlink can change the
// value.
std::string errnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Syncs the folder so that a rename inside it survives a power cut.
bool syncFolder(const fs::path& folder, std::string& error) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = errnoText("open folder");
        return false;
    }
    bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
    if (!ok) error = errnoText("fsync folder");
    ::close(fd);
    return ok;
}

namespace {

// Past a file-size limit the kernel stops the process with SIGXFSZ unless it
// is ignored; ignored, the write fails with EFBIG like any failed write.
void ignoreFileSizeSignal() {
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

// The temporary file, made new: never one that is there already (a stale
// one of a killed writer is removed first, and a link planted in its place
// is removed, never followed).
int createTemporary(const fs::path& tmp) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(tmp.c_str(), kFlags, 0644);
    if (fd < 0 && errno == EEXIST && ::unlink(tmp.c_str()) == 0) fd = ::open(tmp.c_str(), kFlags, 0644);
    return fd;
}

}  // namespace

// Writes `bytes` to folder/name through name.tmp, fsync and rename, so the
// target holds either its old or its new content whatever happens. A target
// that is there but is not a regular file (a link, a folder, a FIFO, a
// device) is refused.
bool writeFileDurably(const fs::path& folder, const std::string& name, const std::string& bytes,
                      std::string& error) {
    ignoreFileSizeSignal();
    fs::path target = folder / name;
    fs::path tmp = folder / (name + ".tmp");
    struct stat existing {};
    if (::lstat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        error = target.filename().string() + " is not a regular file";
        return false;
    }
    int fd = createTemporary(tmp);
    if (fd < 0) {
        error = errnoText("open temporary file");
        return false;
    }
    bool ok = true;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = errnoText("write");
            ok = false;
        } else {
            done += static_cast<size_t>(n);
        }
    }
    if (ok && ::fsync(fd) != 0) {
        error = errnoText("fsync");
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = errnoText("close");
        ok = false;
    }
    if (ok && std::rename(tmp.c_str(), target.c_str()) != 0) {
        error = errnoText("rename");
        ok = false;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (!syncFolder(folder, error)) return false;
    syncStorage();
    return true;
}

// The file's bytes, or nothing with `error` set when it cannot be read. A
// FIFO or a device is never waited on, and a link is not followed.
std::optional<std::string> readFile(const fs::path& path, std::string& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
        error = errnoText("open");
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "not a regular file";
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errnoText("read");
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}


int sweepStaleTemporaries(const fs::path& folder) {
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& entry = it->path();
        if (entry.extension() != ".tmp") continue;
        const fs::file_status status = it->symlink_status(ec);
        if (ec) break;
        if (!fs::is_regular_file(status) && !fs::is_symlink(status)) continue;
        if (::unlink(entry.c_str()) == 0) ++removed;
    }
    return removed;
}

bool writeFileDurably(const fs::path& file, const std::string& bytes, std::string& error) {
    fs::path folder = file.parent_path();
    // A bare file name has an empty parent, which open would reject; "." names the same folder.
    if (folder.empty()) folder = ".";
    return writeFileDurably(folder, file.filename().string(), bytes, error);
}

}  // namespace tb
