// Creates a file frame that Frontis can draw on in place of a display.
//   FrontisFileFrame <path> [width height bits], default 480 800 32
#include "fb/FrameBufferDevice.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 5)
    {
        std::fprintf(stderr, "usage: %s <path> [width height bits]\n", argv[0]);
        return 2;
    }
    const uint32_t uWidth = argc == 5 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 480;
    const uint32_t uHeight = argc == 5 ? static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10)) : 800;
    const uint32_t uBits = argc == 5 ? static_cast<uint32_t>(std::strtoul(argv[4], nullptr, 10)) : 32;
    if (uWidth == 0 || uHeight == 0 || (uBits != 16 && uBits != 32) || !Qor_Engine::createFileFrame(argv[1], uWidth, uHeight, uBits))
    {
        std::fprintf(stderr, "cannot create the file frame %s\n", argv[1]);
        return 1;
    }
    return 0;
}
