#pragma once
// Fixtures for the dialog library's tests: tinyfont files made on the spot,
// file frame buffers under a test root, and PNG snapshots of them.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pixdlgtest
{
// A font as its file holds it; pixels are N x H x W bytes.
struct STestFont
{
    int32_t i32Width = 0;
    int32_t i32Height = 0;
    std::vector<uint32_t> au32Codes;
    std::vector<uint8_t> au8Pixels;
};

// Glyphs that can be told apart on a snapshot: a box (two pixels thick when
// bBold) with the code's bits as a column of dots inside.
STestFont patternFont(int iWidth, int iHeight, uint32_t uFirstCode, uint32_t uLastCode, bool bBold);

// The file bytes: magic, NUL, three free bytes, N, H, W, codes, pixels.
std::vector<uint8_t> tinyfontBytes(const STestFont& font, const char acFree[3] = "\x01\x02");
void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> readFile(const std::filesystem::path& path);

// The two fonts a frame buffer loads, under the current ZEL_ROOT:
// regular 8 x 16 and bold 12 x 24, codes 32 to 126.
void installTestFonts();
// "/dev/fb0" under the current ZEL_ROOT as a zero-filled file of the given
// size in 32-bit pixels; ZEL_FB_GEOMETRY is set to match.
std::filesystem::path makeFileFramebuffer(int iWidth, int iHeight);

// PNG of 32-bit frame-buffer words (0x00RRGGBB) as 8-bit RGB.
bool writePng(const std::filesystem::path& path, const uint32_t* pu32Pixels, int iWidth, int iHeight);
bool readPng(const std::filesystem::path& path, std::vector<uint32_t>& au32Pixels, int& iWidth, int& iHeight);
// A keypad under the current ZEL_ROOT: the name files of input entries and,
// for the entry that is the keypad, its event device as a FIFO whose write
// end this object holds open for its whole life.
class CSimKeypad
{
public:
    // astrNames[n] is the content of input<n>/name ("" for no entry);
    // iDevice is the entry that gets an event device (-1 for none).
    CSimKeypad(const std::vector<std::string>& astrNames, int iDevice);
    ~CSimKeypad();
    CSimKeypad(const CSimKeypad&) = delete;
    CSimKeypad& operator=(const CSimKeypad&) = delete;

    // One input_event as this machine's kernel lays it out.
    void event(uint16_t u16Type, uint16_t u16Code, int32_t i32Value);
    // A press, its synchronisation and its release, as the controller sends them.
    void press(uint16_t u16Code);

private:
    int m_iFd = -1;
};
}  // namespace pixdlgtest
