// Writes a file frame buffer (32-bit pixels, 0x00RRGGBB) as a PNG, so a
// person can look at what the dialog library drew.
//
//   pixdlg_fbdump <framebuffer file> <out.png> [<width>x<height>]
//
// Without a geometry, the one the library draws in: ZEL_FB_GEOMETRY, or
// 480x800.

#include "PixdlgTesting.h"
#include "RuntimeEnv.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4)
    {
        std::fprintf(stderr, "usage: %s <framebuffer file> <out.png> [<width>x<height>]\n", argv[0]);
        return 2;
    }
    const Qor_Engine::RuntimeEnv::SFrameBufferGeometry geometry = Qor_Engine::RuntimeEnv::frameBufferGeometry();
    int iWidth = static_cast<int>(geometry.uWidth);
    int iHeight = static_cast<int>(geometry.uHeight);
    if (argc == 4 && (std::sscanf(argv[3], "%dx%d", &iWidth, &iHeight) != 2 || iWidth < 1 || iHeight < 1))
    {
        std::fprintf(stderr, "%s: geometry must be <width>x<height>\n", argv[3]);
        return 2;
    }
    const std::vector<uint8_t> bytes = pixdlgtest::readFile(argv[1]);
    const size_t uNeeded = static_cast<size_t>(iWidth) * static_cast<size_t>(iHeight) * 4;
    if (bytes.size() < uNeeded)
    {
        std::fprintf(stderr, "%s: %zu bytes, %zu needed for %dx%d\n", argv[1], bytes.size(), uNeeded, iWidth, iHeight);
        return 1;
    }
    std::vector<uint32_t> au32Pixels(static_cast<size_t>(iWidth) * static_cast<size_t>(iHeight));
    std::memcpy(au32Pixels.data(), bytes.data(), uNeeded);
    if (!pixdlgtest::writePng(argv[2], au32Pixels.data(), iWidth, iHeight))
    {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
