#!/usr/bin/env python3
"""strip-glsl.py: a copy of a C++ source whose GLSL raw strings (R"(#version ...)") are
written for the GPU's compiler, not for people: without comments, indentation, blank
lines and the spaces before a line's end. The browser build compiles the copy of
engine/backend/gl/Shaders.cpp (cmake/Web.cmake), so its download carries no comments;
the code outside the strings, and every GLSL token, stays as it is.

Usage: tools/strip-glsl.py SOURCE.cpp OUT.cpp
"""
import re
import sys

RAW_GLSL = re.compile(r'R"\((#version .*?)\)"', re.S)


def stripped(glsl):
    if "/*" in glsl:
        sys.exit("strip-glsl: a block comment in a shader; only // comments are stripped")
    lines = (re.sub(r"//.*", "", line).strip() for line in glsl.split("\n"))
    return "".join(line + "\n" for line in lines if line)


def main():
    source, out = sys.argv[1:3]
    with open(source, encoding="utf-8") as f:
        text = f.read()
    copy, count = RAW_GLSL.subn(lambda m: 'R"(' + stripped(m.group(1)) + ')"', text)
    if count == 0:
        sys.exit("strip-glsl: no GLSL raw string in " + source)
    with open(out, "w", encoding="utf-8") as f:
        f.write("// Written by tools/strip-glsl.py from %s: edit that file, not this.\n" % source + copy)


if __name__ == "__main__":
    main()
