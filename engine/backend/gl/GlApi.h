// GlApi: the one include of the OpenGL ES 3 API. Only functions that WebGL2 also has are
// used anywhere in gl/, so the browser build compiles this folder unchanged.
#pragma once

#include <GLES3/gl3.h>
