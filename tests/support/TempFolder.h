// TempFolder: a fresh folder for one test, removed with everything in it afterwards;
// the one maker of temporary folders in the tests. Also the small file chores around it:
// reading, writing, listing, and a FIFO where a reader must not block on a file.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sinkshot-test-XXXXXX").string();
        char* made = ::mkdtemp(pattern.data());
        if (made) path = made;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return path + "/" + name; }

    // Names of the entries, sorted.
    std::vector<std::string> Entries() const { return Entries(path); }
    static std::vector<std::string> Entries(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const std::string& file, const std::string& contents) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
    }
    // A named pipe at `at`: opening it for reading would wait for a writer for ever.
    static void Fifo(const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0) << at; }

    std::string path;
};
