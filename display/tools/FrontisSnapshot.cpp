// Writes the frame a frame buffer shows (device or file frame) as PNG,
// under the lock the display program takes while it draws.
//   FrontisSnapshot <output.png> [frame buffer, default $EW_FBDEVICE or /dev/fb0]
#include "RuntimeEnv.h"
#include "fb/FrameBufferDevice.h"

#include <cstdio>
#include <cstdlib>
#include <png.h>
#include <string>
#include <vector>

namespace
{
bool writePng(const char* pszPath, const Qor_Engine::SShownFrame& frame)
{
    FILE* pFile = std::fopen(pszPath, "wb");
    if (!pFile)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool bOk = false;
    if (info && setjmp(png_jmpbuf(png)) == 0)
    {
        png_init_io(png, pFile);
        png_set_IHDR(png, info, frame.uWidth, frame.uHeight, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (uint32_t y = 0; y < frame.uHeight; ++y)
            png_write_row(png, frame.rgba.data() + static_cast<size_t>(y) * frame.uWidth * 4);
        png_write_end(png, nullptr);
        bOk = true;
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(pFile) == 0 && bOk;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3)
    {
        std::fprintf(stderr, "usage: %s <output.png> [frame buffer]\n", argv[0]);
        return 2;
    }
    const char* pszDevice = argc == 3 ? argv[2] : std::getenv("EW_FBDEVICE");
    const std::string strDevice = Qor_Engine::RuntimeEnv::path(pszDevice ? pszDevice : "/dev/fb0");
    Qor_Engine::SShownFrame frame;
    std::string strError;
    if (!Qor_Engine::readShownFrame(strDevice, frame, strError))
    {
        std::fprintf(stderr, "%s\n", strError.c_str());
        return 1;
    }
    if (!writePng(argv[1], frame))
    {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
