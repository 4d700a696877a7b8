// WebLaterAssets: the assets that the browser build's first screen does not need. The
// build puts them in a package of their own (sinkshot-later.data, see cmake/WebAssets.cmake)
// and its index in the first package; the page fetches the package once the first frame
// is up (web/index.html), so that neither its bytes nor its unpacking stand before that
// frame. Until it is in, its files are expected (Resources::Expected): sprites and clips
// named meanwhile wait for them instead of counting as missing.
#pragma once

namespace engine::backend {

class WebLaterAssets {
public:
    // Reads the index, if the build made one, and marks its files expected.
    static void Expect();
    // Once a frame: when the page has the package, writes its files under the resource
    // root; when the page could not fetch it, its files are missing from then on.
    static void Poll();
};

} // namespace engine::backend
