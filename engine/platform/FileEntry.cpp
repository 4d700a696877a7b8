// FileEntry: inspecting a data file's name and opening only regular files.
#include "engine/platform/FileEntry.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// The kernel's own limit on links followed in one path lookup.
constexpr int maxLinkHops = 40;

// Gives "." for "a.json", "/" for "/a.json" and "/data" for "/data/a.json". The root case is
// separate because cutting at slash 0 would leave an empty name.
std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Uses stat, which follows links, so a link to a folder counts as a folder here.
bool IsFolder(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

const char* KindName(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISDIR(mode)) return "a folder";
    return "not a regular file";
}

FileEntry::Found Unusable(std::string reason) { return {FileEntry::Kind::Unusable, "", std::move(reason)}; }

} // namespace

FileEntry::Found FileEntry::Inspect(const std::string& path) {
    std::string current = path;
    // Hop 0 looks at the name itself and each later hop at one link's target, so 40 links may be
    // followed before the lookup gives up. The bound also ends a loop of links.
    for (int hop = 0; hop <= maxLinkHops; ++hop) {
        const std::string linkTo = hop == 0 ? "it is " : "it is a link to ";
        struct stat info;
        if (::lstat(current.c_str(), &info) != 0) {
            // A missing name is usable at hop 0 without a look at its folder; a link's missing
            // target also needs an existing folder, or a write could not create it.
            if (errno == ENOENT && hop == 0) return {Kind::Missing, current, ""};
            if (errno == ENOENT && IsFolder(FolderOf(current))) return {Kind::Missing, current, ""};
            if (errno == ENOENT) return Unusable(linkTo + "'" + current + "', whose folder does not exist");
            // lstat does not follow the last name, so this error comes from links among the
            // folders leading to it.
            if (errno == ELOOP) return Unusable("it is a link loop");
            return Unusable(std::string("cannot look at it: ") + std::strerror(errno));
        }
        if (S_ISREG(info.st_mode)) return {Kind::Regular, current, ""};
        if (!S_ISLNK(info.st_mode)) return Unusable(linkTo + KindName(info.st_mode));

        char target[PATH_MAX];
        ssize_t length = ::readlink(current.c_str(), target, sizeof target);
        if (length < 0) return Unusable(std::string("cannot read the link: ") + std::strerror(errno));
        // readlink cuts a long target silently and adds no terminating zero. A completely filled
        // buffer may therefore hold a shortened path, and is refused.
        if (length == 0 || static_cast<size_t>(length) >= sizeof target) return Unusable("its link target is unusable");
        // For the link "/data/a.json" with target "../b.json", the next lookup is
        // "/data/../b.json".
        std::string next(target, static_cast<size_t>(length));
        // A relative target is relative to the link's own folder.
        current = next.front() == '/' ? next : FolderOf(current) + "/" + next;
    }
    return Unusable("it is a link loop");
}

// The caller owns the returned descriptor and must close it; the failure paths after a successful
// open close it here.
int FileEntry::OpenRegular(const std::string& path, int flags, std::string& error) {
    // The mode 0600 counts only when flags hold O_CREAT and the file is new.
    int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::string("cannot open it: ") + std::strerror(errno);
        return -1;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        error = std::string("cannot look at it: ") + std::strerror(errno);
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        error = std::string("it is ") + KindName(info.st_mode);
        ::close(fd);
        return -1;
    }
    // Regular files ignore O_NONBLOCK; clearing it keeps the descriptor ordinary.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace engine
