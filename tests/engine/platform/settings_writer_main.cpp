// A settings writer for the kill test: opens the settings of the folder given as its
// argument and writes values in a loop until it is killed. After each completed pair of
// writes (Counter = i, then Name = "text-i") it prints i on a line to stdout, so the
// test knows the last value that was surely saved.
#include "engine/platform/FileSettingsStore.h"

#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    engine::FileSettingsStore store(argv[1]);
    // A file of several pages, so that a kill can land in the middle of its write.
    if (!store.HasKey("Filler")) store.SetString("Filler", std::string(12000, 'f'));
    for (int32_t i = store.GetInt("Counter", 0) + 1;; ++i) {
        store.SetInt("Counter", i);
        store.SetString("Name", "text-" + std::to_string(i));
        std::string line = std::to_string(i) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 1;
    }
}
