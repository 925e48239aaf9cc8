// Debian's libstb is a native library; the browser build compiles the stb implementations it uses here.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
