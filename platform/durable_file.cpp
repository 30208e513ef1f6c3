/*
 * Replaces and reads whole files through POSIX calls, reporting failures as text in `error`. A
 * write fills a temporary file, syncs and closes it, renames it over the target and then syncs the
 * folder; the order matters, because the rename must not expose content that is not yet on disk.
 * The overload taking one path splits it and forwards to the main one.
 */
#include "platform/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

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

// Writes `bytes` to folder/name through name.tmp, fsync and rename, so the
// target holds either its old or its new content whatever happens.
bool writeFileDurably(const fs::path& folder, const std::string& name, const std::string& bytes,
                      std::string& error) {
    fs::path target = folder / name;
    // In the target's own folder, because rename cannot cross file systems.
    fs::path tmp = folder / (name + ".tmp");
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errnoText("open temporary file");
        return false;
    }
    bool ok = true;
    size_t done = 0;
    // write may take fewer bytes than asked, so `done` marks where the next call resumes: after
    // 4096 of 10000 bytes, 5904 remain.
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
    // close runs first in the condition, so the descriptor is released after an earlier failure
    // too, while `ok` keeps that first error from being overwritten.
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
    // The target already holds the new content here, so false at this point means only that the
    // rename may not survive a power cut.
    return syncFolder(folder, error);
}

// The file's bytes, or nothing with `error` set when it cannot be read.
std::optional<std::string> readFile(const fs::path& path, std::string& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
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
        // End of file. An empty file therefore gives an empty string, not nullopt.
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}


bool writeFileDurably(const fs::path& file, const std::string& bytes, std::string& error) {
    fs::path folder = file.parent_path();
    // A bare file name has an empty parent, which open would reject; "." names the same folder.
    if (folder.empty()) folder = ".";
    return writeFileDurably(folder, file.filename().string(), bytes, error);
}

}  // namespace tb
