/*
 * Writes the new content to a neighbouring temporary file and renames it over the target. The
 * flush must come before the rename, or a crash could leave the target's name on incomplete data.
 */
#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace engine {

namespace fs = std::filesystem;

void WriteFileAtomically(const std::string& file, const std::string& content) {
    const fs::path path(file);
    const fs::path temp = file + ".tmp";
    // O_TRUNC empties a temporary file left by an interrupted run.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot open " + temp.string() + ": " + std::strerror(errno));
    // On any failure from here the half-made file goes: nothing is left beside the old one.
    auto fail = [&](const std::string& what, int error, bool open) {
        // The error number came in as an argument, because close and unlink may change errno.
        if (open) ::close(fd);
        ::unlink(temp.c_str());
        throw std::runtime_error("cannot " + what + ": " + std::strerror(error));
    };
    size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail("write " + temp.string(), errno, true);
        // A write may take fewer bytes than asked: after 4 of 10, the next round offers the
        // remaining 6.
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) fail("flush " + temp.string(), errno, true);
    // The descriptor is not closed again after a failed close.
    if (::close(fd) != 0) fail("close " + temp.string(), errno, false);
    if (::rename(temp.c_str(), path.c_str()) != 0) fail("replace " + path.string(), errno, false);
    // The rename itself lives in the folder's entry: flush that too.
    const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace engine
