// engine/render/gl/GlApi.h — the OpenGL entry points. Mesa (and every desktop driver through
// libglvnd) exports the 3.3 core functions, which also serve a GLES 3.0 context.
#pragma once

// The only place the GL header is chosen: phones and browsers get their GLES 3 headers, everything else in
// render/gl keeps to the calls both have.
#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif
#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)  // the browser's WebGL 2 is GLES 3.0
#include <GLES3/gl3.h>
#elif defined(__APPLE__) && TARGET_OS_IPHONE
#include <OpenGLES/ES3/gl.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#endif
