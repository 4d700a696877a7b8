#include "app/common/ScriptFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sinkshot {

namespace {
std::string TooLarge() { return "the script is larger than " + std::to_string(ScriptParser::MaxBytes >> 20) + " MB"; }

// Opens a script file for reading: a regular file only. O_NONBLOCK keeps the open from
// waiting for a FIFO's writer; it changes nothing for a regular file.
// The path is also checked before the open: the WebAssembly runner's file system (Node's)
// drops O_NONBLOCK, and there the open of a FIFO would wait.
int OpenRegularFile(const std::string& path, std::string& reason) {
    auto notRegular = [](const struct stat& info) {
        return S_ISDIR(info.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
    };
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        reason = notRegular(info);
        return -1;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return -1;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = notRegular(info);
        ::close(fd);
        return -1;
    }
    if (static_cast<unsigned long long>(info.st_size) > ScriptParser::MaxBytes) {
        reason = TooLarge();
        ::close(fd);
        return -1;
    }
    return fd;
}

// Feeds the parser the lines read from `fd`, stopping past MaxBytes (a file can grow
// while it is read, and standard input has no size to check first).
bool ParseLines(int fd, ScriptParser& parser, ScriptError& error) {
    char buffer[1 << 16];
    std::string line;
    size_t total = 0;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = {0, std::string("cannot read it: ") + std::strerror(errno)};
            return false;
        }
        if (got == 0) break;
        total += static_cast<size_t>(got);
        if (total > ScriptParser::MaxBytes) {
            error = {0, TooLarge()};
            return false;
        }
        const char* const last = buffer + got;
        for (const char* p = buffer; p < last;) {
            const char* newline = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(last - p)));
            if (!newline) {
                line.append(p, last);
                break;
            }
            line.append(p, newline);
            if (!parser.AddLine(line)) {
                error = parser.Error();
                return false;
            }
            line.clear();
            p = newline + 1;
        }
    }
    if (!line.empty() && !parser.AddLine(line)) {
        error = parser.Error();
        return false;
    }
    if (!parser.Finish()) {
        error = parser.Error();
        return false;
    }
    return true;
}
} // namespace

std::optional<Script> ReadScriptFile(const std::string& path, float dt, ScriptError& error) {
    int fd = STDIN_FILENO;
    if (path != "-") {
        std::string reason;
        fd = OpenRegularFile(path, reason);
        if (fd < 0) {
            error = {0, reason};
            return std::nullopt;
        }
    }
    ScriptParser parser(dt);
    const bool parsed = ParseLines(fd, parser, error);
    if (fd != STDIN_FILENO) ::close(fd);
    if (!parsed) return std::nullopt;
    return parser.TakeScript();
}

} // namespace sinkshot
