// DataFolder: resolving and creating the data folder.
#include "engine/platform/DataFolder.h"

#include "engine/core/Log.h"
#include "engine/core/QuotedText.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    // A service started without HOME still has an account entry.
    if (passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
    return "";
}

bool IsFolder(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// mkdir -p: create each missing component, accepting ones that exist (or that another
// process creates meanwhile).
bool MakeFolders(const std::string& path, std::string& error) {
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        std::string part = path.substr(0, slash);
        if (!part.empty() && part.back() != '/' && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot create " + Quoted(part) + ": " + std::strerror(errno);
            return false;
        }
        if (slash == std::string::npos) break;
    }
    if (!IsFolder(path)) {
        error = Quoted(path) + " exists but is not a folder";
        return false;
    }
    return true;
}

} // namespace

std::string ResolveDataFolder(const std::string& overrideDir) {
    std::string folder = overrideDir;
    if (folder.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        // Relative values are invalid by the XDG rules and ignored.
        if (xdg && xdg[0] == '/') {
            folder = std::string(xdg) + "/sinkshot";
        } else if (std::string home = HomeFolder(); !home.empty()) {
            folder = home + "/.local/share/sinkshot";
        }
    }
    if (folder.empty()) {
        Log::Warning("no data folder (neither --data-dir, XDG_DATA_HOME nor HOME is set); nothing will be saved");
        return "";
    }
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    std::string error;
    if (!MakeFolders(folder, error)) {
        Log::Warning("no data folder (" + error + "); nothing will be saved");
        return "";
    }
    return folder;
}

} // namespace engine
