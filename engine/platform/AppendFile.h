// AppendFile: a file that grows by whole lines (the analytics log, "analytics.jsonl"), so
// that it always parses line by line.
//
// - Append() adds one line (ending in '\n') with a single write() on an O_APPEND
//   descriptor. If that write is cut short (a full disk, the file size limit), the file
//   is truncated back to where it ended: a line is appended whole or not at all.
// - Before its first append (and again after a failed one), it checks the name as
//   FileEntry does: a FIFO or another unusable entry is moved aside with one warning (the
//   name itself, never a link's target), and a torn last line left by a crash or an older
//   build is cut back to the last newline, with one warning.
// - A failing append never stops the caller: it warns once (again only after an append
//   has succeeded) and returns false.
//
// Two processes appending at once never mix their lines (O_APPEND); one cutting a torn
// line back could, in that unlikely race, also cut a line the other has just added.
// POSIX only; not thread-safe.
#pragma once

#include <string>

namespace engine {

class AppendFile {
public:
    // `what` names the file in warnings ("analytics").
    AppendFile(std::string path, std::string what);

    bool Append(const std::string& line);

    const std::string& Path() const { return path; }

private:
    void Prepare();
    bool Write(const std::string& target, const std::string& line, std::string& error);
    void RepairTail(const std::string& target);

    std::string path;
    std::string what;
    bool prepared = false;
    bool failing = false;
};

} // namespace engine
