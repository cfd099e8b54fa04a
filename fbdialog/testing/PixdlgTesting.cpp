/*
 * Makes in-memory fonts, frame buffers and key presses into the files and the FIFO that the dialog
 * library opens, and turns frame-buffer words into PNG files and back. patternFont produces
 * glyphs, tinyfontBytes lays them out as a font file, and writeFile stores the result, as it does
 * for the frame buffer and the keypad's name files. The installed fonts, the frame buffer and the
 * keypad are placed through RuntimeEnv::path, so the test root must be set up before they are
 * made. Failed file writes and FIFO calls throw, whereas the PNG functions answer false.
 */
#include "PixdlgTesting.h"

#include "RuntimeEnv.h"

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <fcntl.h>
#include <linux/input.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pixdlgtest
{
namespace
{
// Shifts instead of copying memory, so the file is little-endian on any host: 0x0102 becomes 02 01
// 00 00.
void putLe32(std::vector<uint8_t>& out, uint32_t u)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}
}  // namespace

STestFont patternFont(int iWidth, int iHeight, uint32_t uFirstCode, uint32_t uLastCode, bool bBold)
{
    STestFont font;
    font.i32Width = iWidth;
    font.i32Height = iHeight;
    const int iEdge = bBold ? 2 : 1;
    // Both ends are included: 32 to 126 gives 95 glyphs.
    for (uint32_t uCode = uFirstCode; uCode <= uLastCode; ++uCode)
    {
        font.au32Codes.push_back(uCode);
        for (int r = 0; r < iHeight; ++r)
            for (int c = 0; c < iWidth; ++c)
            {
                const bool bBox = r < iEdge || r >= iHeight - iEdge || c < iEdge || c >= iWidth - iEdge;
                // With an edge of 1, bit 0 sits in row 2, bit 1 in row 4 and so on. Code 65 (bits
                // 0 and 6) gets dots in rows 2 and 14, and row 14 of 16 is still inside the box.
                // Division rounds toward zero, so row 1 also yields bit 0; its remainder of -1
                // keeps it from becoming a dot.
                const int iBit = (r - 2 * iEdge) / 2;  // one bit per two rows, low bit on top
                // The range test on iBit comes before the shift, because shifting by a negative
                // count is undefined.
                const bool bDot = c == iWidth / 2 && iBit >= 0 && iBit < 8 && (r - 2 * iEdge) % 2 == 0 &&
                                  (uCode >> iBit & 1u) != 0;
                font.au8Pixels.push_back(bBox || bDot ? 1 : 0);
            }
    }
    return font;
}

std::vector<uint8_t> tinyfontBytes(const STestFont& font, const char acFree[3])
{
    std::vector<uint8_t> out(12, 0);
    std::memcpy(out.data(), "tinyfont", 8);  // the NUL is out[8]
    // Copies exactly three bytes. The default argument has two characters and supplies its
    // terminating zero as the third.
    std::memcpy(out.data() + 9, acFree, 3);
    // The count comes from the code list, so a file that lies about it has to be patched
    // afterwards. The numbers stand at offsets 12, 16 and 20, and the codes start at 24.
    putLe32(out, static_cast<uint32_t>(font.au32Codes.size()));
    putLe32(out, static_cast<uint32_t>(font.i32Height));
    putLe32(out, static_cast<uint32_t>(font.i32Width));
    for (uint32_t u : font.au32Codes)
        putLe32(out, u);
    out.insert(out.end(), font.au8Pixels.begin(), font.au8Pixels.end());
    return out;
}

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open ends here too, since writing to an unopened stream sets its error state.
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<uint8_t> readFile(const std::filesystem::path& path)
{
    // A file that cannot be opened gives an empty vector, just as an empty file does.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void installTestFonts()
{
    using Qor_Engine::RuntimeEnv::path;
    writeFile(path("/usr/share/fonts/pixdlg/lr.tf"), tinyfontBytes(patternFont(8, 16, 32, 126, false)));
    writeFile(path("/usr/share/fonts/pixdlg/lb.tf"), tinyfontBytes(patternFont(12, 24, 32, 126, true)));
}

std::filesystem::path makeFileFramebuffer(int iWidth, int iHeight)
{
    // Set before reload runs, so the new geometry is there to be read; the final 1 in setenv
    // replaces a value left by an earlier call.
    const std::string strGeometry = std::to_string(iWidth) + "x" + std::to_string(iHeight) + "x32";
    ::setenv("ZEL_FB_GEOMETRY", strGeometry.c_str(), 1);
    Qor_Engine::RuntimeEnv::reload();
    const std::filesystem::path file = Qor_Engine::RuntimeEnv::path("/dev/fb0");
    writeFile(file, std::vector<uint8_t>(static_cast<size_t>(iWidth) * static_cast<size_t>(iHeight) * 4, 0));
    return file;
}

bool writePng(const std::filesystem::path& path, const uint32_t* pu32Pixels, int iWidth, int iHeight)
{
    std::vector<png_byte> bytes(static_cast<size_t>(iWidth) * static_cast<size_t>(iHeight) * 3);
    // The top byte of each word is dropped: 0x00FF8001 is stored as FF 80 01.
    for (size_t i = 0; i < bytes.size() / 3; ++i)
    {
        bytes[3 * i] = static_cast<png_byte>(pu32Pixels[i] >> 16);
        bytes[3 * i + 1] = static_cast<png_byte>(pu32Pixels[i] >> 8);
        bytes[3 * i + 2] = static_cast<png_byte>(pu32Pixels[i]);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(iWidth);
    image.height = static_cast<png_uint_32>(iHeight);
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr) != 0;
}

bool readPng(const std::filesystem::path& path, std::vector<uint32_t>& au32Pixels, int& iWidth, int& iHeight)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0)
        return false;
    // Must stand between the two read calls: libpng converts to the format set here, and
    // PNG_IMAGE_SIZE below depends on it.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr) == 0)
        return false;
    // The outputs are assigned after both read steps succeeded, so a failed read leaves the
    // caller's values alone.
    iWidth = static_cast<int>(image.width);
    iHeight = static_cast<int>(image.height);
    au32Pixels.resize(static_cast<size_t>(iWidth) * static_cast<size_t>(iHeight));
    for (size_t i = 0; i < au32Pixels.size(); ++i)
        au32Pixels[i] = static_cast<uint32_t>(bytes[3 * i]) << 16 | static_cast<uint32_t>(bytes[3 * i + 1]) << 8 |
                        bytes[3 * i + 2];
    return true;
}
CSimKeypad::CSimKeypad(const std::vector<std::string>& astrNames, int iDevice)
{
    using Qor_Engine::RuntimeEnv::path;
    // A skipped name still uses up its number, so later entries keep their index.
    for (size_t n = 0; n < astrNames.size(); ++n)
        if (!astrNames[n].empty())
            writeFile(path("/sys/class/input/input" + std::to_string(n) + "/name"),
                      std::vector<uint8_t>(astrNames[n].begin(), astrNames[n].end()));
    if (iDevice < 0)
        return;
    const std::filesystem::path fifo = path("/dev/input/event" + std::to_string(iDevice));
    std::filesystem::create_directories(fifo.parent_path());
    // mkfifo fails on an existing path, so a root takes one keypad per device number.
    if (::mkfifo(fifo.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make " + fifo.string());
    // Read and write: opening does not wait for a reader, and the library
    // never sees the FIFO without a writer.
    m_iFd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (m_iFd < 0)
        throw std::runtime_error("cannot open " + fifo.string());
}

CSimKeypad::~CSimKeypad()
{
    if (m_iFd >= 0)
        ::close(m_iFd);
}

void CSimKeypad::event(uint16_t u16Type, uint16_t u16Code, int32_t i32Value)
{
    input_event ev{};
    ev.type = u16Type;
    ev.code = u16Code;
    ev.value = i32Value;
    // The write is far below PIPE_BUF and the descriptor is non-blocking, so an event goes in
    // whole or not at all, and a full FIFO throws instead of hanging the test. Without a device
    // the descriptor is -1 and this throws as well.
    if (::write(m_iFd, &ev, sizeof(ev)) != static_cast<ssize_t>(sizeof(ev)))
        throw std::runtime_error("keypad FIFO full");
}

void CSimKeypad::press(uint16_t u16Code)
{
    // Nothing here waits for a reader, so presses can be queued before the library starts to read.
    event(EV_KEY, u16Code, 1);
    event(EV_SYN, SYN_REPORT, 0);
    event(EV_KEY, u16Code, 0);
    event(EV_SYN, SYN_REPORT, 0);
}
}  // namespace pixdlgtest
