// Writes the frame a frame buffer shows (device or file frame) as PNG,
// under the lock the display program takes while it draws; or, with
// --system-display, the frame the system display committed last into the
// shared frame, read while it cannot commit another.
//   FrontisSnapshot <output.png> [frame buffer, default $EW_FBDEVICE or /dev/fb0]
//   FrontisSnapshot --system-display <output.png>
#include "RunSettings.h"
#include "RuntimeEnv.h"
#include "fb/FrameBufferDevice.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <png.h>
#include <semaphore.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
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

// The shared frame's layout (display/platform/ShadowFrameBuffer.h): fourteen
// words, then two frames of 0xAARRGGBB words; word 6 and 7 the size, word 8
// the committed frame (1 or 2).
constexpr size_t kControlWords = 14;
constexpr uint32_t kMaxSide = 4096;

bool readCommittedFrame(Qor_Engine::SShownFrame& frame, std::string& strError)
{
    const std::string strName = Qor_Engine::RuntimeEnv::ipcName("ShadowFrameBuffer");
    const int fd = ::shm_open(strName.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0)
    {
        strError = "no system display frame (" + strName + "): " + std::strerror(errno);
        return false;
    }
    struct stat st{};
    const size_t uHead = kControlWords * 4;
    if (::fstat(fd, &st) != 0 || static_cast<size_t>(st.st_size) < uHead)
    {
        ::close(fd);
        strError = strName + " holds no control block";
        return false;
    }
    const size_t uSize = static_cast<size_t>(st.st_size);
    void* pMap = ::mmap(nullptr, uSize, PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    if (pMap == MAP_FAILED)
    {
        strError = strName + ": " + std::strerror(errno);
        return false;
    }
    const auto* pWords = static_cast<const volatile uint32_t*>(pMap);
    const uint32_t uWidth = pWords[6];
    const uint32_t uHeight = pWords[7];
    bool bOk = false;
    if (uWidth == 0 || uHeight == 0 || uWidth > kMaxSide || uHeight > kMaxSide ||
        uHead + static_cast<size_t>(uWidth) * uHeight * 8 > uSize)
        strError = strName + ": the system display has not started (no frame size)";
    else
    {
        // Taken as the system display takes it to commit; a holder gone for
        // a second does not stop the picture.
        sem_t* pSem = ::sem_open(Qor_Engine::RuntimeEnv::ipcName("/SEMFB").c_str(), 0);
        bool bTaken = false;
        if (pSem != SEM_FAILED)
        {
            timespec until{};
            ::clock_gettime(CLOCK_REALTIME, &until);
            until.tv_sec += 1;
            bTaken = ::sem_timedwait(pSem, &until) == 0;
        }
        const uint32_t uCommitted = pWords[8] == 2 ? 1 : 0;
        const auto* pFrame = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pMap) + uHead) +
                             static_cast<size_t>(uCommitted) * uWidth * uHeight;
        frame.uWidth = uWidth;
        frame.uHeight = uHeight;
        frame.rgba.resize(static_cast<size_t>(uWidth) * uHeight * 4);
        for (size_t u = 0; u < static_cast<size_t>(uWidth) * uHeight; ++u)
        {
            const uint32_t uWord = pFrame[u];
            frame.rgba[u * 4 + 0] = static_cast<uint8_t>(uWord >> 16);
            frame.rgba[u * 4 + 1] = static_cast<uint8_t>(uWord >> 8);
            frame.rgba[u * 4 + 2] = static_cast<uint8_t>(uWord);
            frame.rgba[u * 4 + 3] = static_cast<uint8_t>(uWord >> 24);
        }
        if (bTaken)
            ::sem_post(pSem);
        if (pSem != SEM_FAILED)
            ::sem_close(pSem);
        bOk = true;
    }
    ::munmap(pMap, uSize);
    return bOk;
}
}  // namespace

int main(int argc, char** argv)
{
    AdoptRunSettings();
    if (argc == 3 && std::strcmp(argv[1], "--system-display") == 0)
    {
        Qor_Engine::SShownFrame frame;
        std::string strError;
        if (!readCommittedFrame(frame, strError))
        {
            std::fprintf(stderr, "%s\n", strError.c_str());
            return 1;
        }
        if (!writePng(argv[2], frame))
        {
            std::fprintf(stderr, "cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    if (argc < 2 || argc > 3)
    {
        std::fprintf(stderr, "usage: %s <output.png> [frame buffer]\n       %s --system-display <output.png>\n", argv[0], argv[0]);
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
