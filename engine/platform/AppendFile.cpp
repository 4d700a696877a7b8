// AppendFile: appending whole lines and repairing a torn last line.
#include "engine/platform/AppendFile.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileEntry.h"
#include "engine/platform/FileFaults.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace engine {

namespace {

std::string ErrorText(const std::string& what, int err) { return what + ": " + std::strerror(err); }

// The offset just past the last '\n' before `size`, or 0 when there is none.
off_t EndOfLastLine(int fd, off_t size) {
    char buffer[4096];
    for (off_t end = size; end > 0;) {
        off_t start = end > static_cast<off_t>(sizeof buffer) ? end - static_cast<off_t>(sizeof buffer) : 0;
        ssize_t n = ::pread(fd, buffer, static_cast<size_t>(end - start), start);
        if (n <= 0) return -1;
        for (ssize_t i = n - 1; i >= 0; --i)
            if (buffer[i] == '\n') return start + i + 1;
        end = start;
    }
    return 0;
}

} // namespace

AppendFile::AppendFile(std::string path, std::string what) : path(std::move(path)), what(std::move(what)) {}

bool AppendFile::Append(const std::string& line) {
    if (!prepared) Prepare();
    FileEntry::Found found = FileEntry::Inspect(path);
    std::string error = found.reason;
    bool written = found.kind != FileEntry::Kind::Unusable && Write(found.target, line, error);
    if (written) {
        failing = false;
        return true;
    }
    if (!failing) {
        Log::Warning("could not append to the " + what + " file '" + path + "' (" + error +
                     "); it keeps its whole lines and the game goes on");
    }
    failing = true;
    prepared = false; // whatever stopped this append is looked at again before the next
    return false;
}

void AppendFile::Prepare() {
    prepared = true;
    FileEntry::Found found = FileEntry::Inspect(path);
    if (found.kind == FileEntry::Kind::Regular) {
        RepairTail(found.target);
        return;
    }
    if (found.kind != FileEntry::Kind::Unusable) return;
    std::string movedTo;
    std::string error;
    if (AtomicFile::MoveAside(path, movedTo, error)) {
        Log::Warning(what + " file '" + path + "' cannot be used (" + found.reason + "); moved it to '" + movedTo +
                     "'");
    } else {
        Log::Warning(what + " file '" + path + "' cannot be used (" + found.reason + ") and could not be moved aside (" +
                     error + ")");
    }
}

bool AppendFile::Write(const std::string& target, const std::string& line, std::string& error) {
    int fd = FileEntry::OpenRegular(target, O_WRONLY | O_APPEND | O_CREAT, error);
    if (fd < 0) return false;
    const off_t end = ::lseek(fd, 0, SEEK_END);
    ssize_t n = 0;
    int err = FileFaults::At(FileStep::Append);
    if (err != 0) {
        // Cut short halfway, as a disk that fills up during the write does.
        n = ::write(fd, line.data(), line.size() / 2);
    } else {
        do n = ::write(fd, line.data(), line.size());
        while (n < 0 && errno == EINTR);
        if (n < 0) err = errno;
    }
    if (n == static_cast<ssize_t>(line.size())) {
        if (::close(fd) == 0) return true;
        error = ErrorText("cannot close it", errno);
        return false;
    }
    // A partial line would glue the next one to it: take it back off. No second write
    // for the rest, since past the file size limit that one would raise SIGXFSZ.
    if (n <= 0) {
        error = ErrorText("cannot write it", err);
    } else {
        error = "the write stopped after " + std::to_string(n) + " of " + std::to_string(line.size()) + " bytes" +
                (err != 0 ? std::string(": ") + std::strerror(err) : std::string(" (is the disk full?)"));
    }
    if (n > 0 && end >= 0 && ::ftruncate(fd, end) != 0) {
        error += "; " + ErrorText("cannot cut the partial line off", errno);
    }
    ::close(fd);
    return false;
}

void AppendFile::RepairTail(const std::string& target) {
    std::string error;
    int fd = FileEntry::OpenRegular(target, O_RDWR, error);
    if (fd < 0) return; // the append that follows reports it
    struct stat info;
    char last = '\n';
    if (::fstat(fd, &info) == 0 && info.st_size > 0 && ::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n') {
        off_t keep = EndOfLastLine(fd, info.st_size);
        if (keep >= 0 && ::ftruncate(fd, keep) == 0) {
            Log::Warning(what + " file '" + path + "' ended in a torn line (" + std::to_string(info.st_size - keep) +
                         " bytes, from a run that was cut short); cut it back to the last whole line");
        } else {
            Log::Warning(what + " file '" + path + "' ends in a torn line that could not be cut off (" +
                         std::strerror(errno) + ")");
        }
    }
    ::close(fd);
}

} // namespace engine
