// engine/render/gl/GlApi.h — the OpenGL entry points. Mesa (and every desktop driver through
// libglvnd) exports the 3.3 core functions, which also serve a GLES 3.0 context.
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
