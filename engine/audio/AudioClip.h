// AudioClip: a sound resource, known by its load path ("Sounds/shoot"). The samples
// are the audio device's business; headless runs never decode them.
#pragma once

#include <string>

namespace engine {

struct AudioClip {
    std::string Path;     // load path, without extension
    std::string FilePath; // file on disk, under the resource root
};

} // namespace engine
