// AtomicFile: POSIX implementation of whole-file reads, atomic replacement and
// keeping damaged files. See AtomicFile.h for the guarantees.
#include "engine/platform/AtomicFile.h"

#include "engine/platform/FileEntry.h"
#include "engine/platform/FileFaults.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Our own documents are a few kilobytes; anything this large is not one of them, and
// reading it whole would only cost memory.
constexpr off_t maxReadBytes = 16 * 1024 * 1024;

std::string ErrorText(const std::string& what, int err) { return what + ": " + std::strerror(err); }

std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool WriteAll(int fd, const char* data, size_t size, int& err) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Flushes the folder entry of a rename. Some file systems refuse fsync on a folder
// (EINVAL); the file's own data is already on the disk then, so this stays best effort.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // snprintf, not strftime: the browser build's strftime is a large JavaScript function.
    char text[80];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

bool Exists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

} // namespace

AtomicFile::ReadStatus AtomicFile::Read(const std::string& path, std::string& contents, std::string& error) {
    contents.clear();
    FileEntry::Found found = FileEntry::Inspect(path);
    if (found.kind == FileEntry::Kind::Missing) return ReadStatus::Missing;
    if (found.kind == FileEntry::Kind::Unusable) {
        error = found.reason;
        return ReadStatus::Failed;
    }
    if (int injected = FileFaults::At(FileStep::Read)) {
        error = ErrorText("cannot read it", injected);
        return ReadStatus::Unreadable;
    }
    int fd = FileEntry::OpenRegular(found.target, O_RDONLY, error);
    if (fd < 0) {
        // Swapped for something that is no file since Inspect(): not ours, as above.
        struct stat info;
        const bool regular = ::stat(found.target.c_str(), &info) == 0 && S_ISREG(info.st_mode);
        return regular ? ReadStatus::Unreadable : ReadStatus::Failed;
    }
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = ErrorText("cannot read it", errno);
            ::close(fd);
            return ReadStatus::Unreadable;
        }
        if (n == 0) break;
        contents.append(buffer, static_cast<size_t>(n));
        if (static_cast<off_t>(contents.size()) > maxReadBytes) {
            error = "it is larger than " + std::to_string(maxReadBytes) + " bytes";
            ::close(fd);
            return ReadStatus::Failed;
        }
    }
    ::close(fd);
    return ReadStatus::Ok;
}

bool AtomicFile::Replace(const std::string& name, const std::string& contents, std::string& error) {
    FileEntry::Found found = FileEntry::Inspect(name);
    if (found.kind == FileEntry::Kind::Unusable) {
        error = found.reason;
        return false;
    }
    // A link's target is replaced in its own folder: a rename works only within one.
    const std::string& path = found.target;
    std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-XXXXXX";
    int fd = -1;
    if (int injected = FileFaults::At(FileStep::CreateTemp)) {
        errno = injected;
    } else {
        fd = ::mkstemp(temp.data());
    }
    if (fd < 0) {
        error = ErrorText("cannot create a temp file beside it", errno);
        return false;
    }
    auto fail = [&](const std::string& what, int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        error = ErrorText(what, err);
        return false;
    };

    // A replaced file keeps its permissions (mkstemp makes 0600), as a link's target that
    // the player shares elsewhere should.
    struct stat old;
    if (found.kind == FileEntry::Kind::Regular && ::stat(path.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);

    int err = 0;
    if (int injected = FileFaults::At(FileStep::Write)) {
        // Leave a torn temp file behind the failure, as a full disk would.
        WriteAll(fd, contents.data(), contents.size() / 2, err);
        return fail("cannot write the temp file", injected);
    }
    if (!WriteAll(fd, contents.data(), contents.size(), err)) return fail("cannot write the temp file", err);

    int syncResult = 0;
    if (int injected = FileFaults::At(FileStep::SyncFile)) {
        errno = injected;
        syncResult = -1;
    } else {
        syncResult = ::fsync(fd);
    }
    if (syncResult != 0) return fail("cannot flush the temp file", errno);

    // Network file systems may report a failed write only here.
    int closeResult = ::close(fd);
    fd = -1;
    if (closeResult != 0) return fail("cannot close the temp file", errno);

    int renameResult = 0;
    if (int injected = FileFaults::At(FileStep::Rename)) {
        errno = injected;
        renameResult = -1;
    } else {
        renameResult = ::rename(temp.c_str(), path.c_str());
    }
    if (renameResult != 0) return fail("cannot rename the temp file over it", errno);

    SyncFolder(FolderOf(path));
    return true;
}

bool AtomicFile::MoveAside(const std::string& path, std::string& movedTo, std::string& error) {
    std::string base = path + ".damaged-" + UtcStamp();
    if (int injected = FileFaults::At(FileStep::MoveAside)) {
        error = ErrorText("cannot rename it", injected);
        return false;
    }
    for (int n = 0; n < 1000; ++n) {
        std::string candidate = n == 0 ? base : base + "-" + std::to_string(n);
        // A hard link refuses to replace an existing name, so two processes moving damaged
        // files at the same second never overwrite each other's copy. Flags 0: a link is
        // linked itself, never followed to its target.
        if (::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, candidate.c_str(), 0) == 0) {
            ::unlink(path.c_str());
            SyncFolder(FolderOf(path));
            movedTo = candidate;
            return true;
        }
        if (errno == EEXIST) continue;
        // No hard links here (or the damaged path is a folder): check, then rename.
        if (Exists(candidate)) continue;
        if (::rename(path.c_str(), candidate.c_str()) == 0) {
            SyncFolder(FolderOf(path));
            movedTo = candidate;
            return true;
        }
        error = ErrorText("cannot rename it", errno);
        return false;
    }
    error = "too many damaged copies already beside it";
    return false;
}

namespace {
// Whether the writer `pid` of a temp file can no longer be writing it. Only a writer that
// is gone: another running instance may be mid-write. Our own process has none in flight
// when temps are cleared, so its names are leftovers of a reused pid.
bool WriterGone(long pid) {
    if (pid <= 0) return false;
    bool ours = static_cast<pid_t>(pid) == ::getpid();
    bool gone = ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
    return ours || gone;
}

// Deletes the entries of `folder` named "<file>.tmp-<pid>" or "<file>.tmp-<pid>-*" (the
// first form an earlier build's) whose writer is gone, for every <file> that `ofFile` accepts.
template <class Accept>
void RemoveStaleTempsOf(const std::string& folder, Accept ofFile) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const std::string marker = ".tmp-";
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        const size_t at = name.rfind(marker);
        if (at == std::string::npos || at == 0 || !ofFile(name.substr(0, at))) continue;
        const char* digits = name.c_str() + at + marker.size();
        char* end = nullptr;
        long pid = std::strtol(digits, &end, 10);
        if (end == digits || (*end != '-' && *end != '\0') || !WriterGone(pid)) continue;
        ::unlink((folder + "/" + name).c_str());
    }
    ::closedir(dir);
}
} // namespace

void AtomicFile::RemoveStaleTemps(const std::string& name) {
    // Temp files sit beside what Replace() writes: a link's target.
    FileEntry::Found found = FileEntry::Inspect(name);
    if (found.kind == FileEntry::Kind::Unusable) return;
    const std::string& path = found.target;
    const std::string file = NameOf(path);
    RemoveStaleTempsOf(FolderOf(path), [&](const std::string& of) { return of == file; });
}

void AtomicFile::RemoveStaleTempsIn(const std::string& folder, const std::string& suffix) {
    RemoveStaleTempsOf(folder, [&](const std::string& of) {
        return of.size() >= suffix.size() && of.compare(of.size() - suffix.size(), suffix.size(), suffix) == 0;
    });
}

} // namespace engine
