// StbImplementation: the one translation unit that compiles the stb libraries the
// renderer uses (PNG decoding, PNG writing for screenshots), so that no build depends on
// a system copy of their object code. TrueType is compiled by engine/text
// (FontFace.cpp), whose glyph metrics the renderer lays text out with.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
// Nothing reads the reason a picture failed: its load path is what the log names.
#define STBI_NO_FAILURE_STRINGS
#include <stb/stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
