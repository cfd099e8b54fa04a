#pragma once
// A fixed-size bitmap font read from a "tinyfont" file: one glyph per
// character code, every glyph W columns by H rows of one byte per pixel
// (0 background, anything else foreground).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Pixdlg
{
// The file's first 24 bytes; integers little-endian as on the board.
struct STinyfontHeader
{
    char acMagic[12];
    int32_t i32Count;
    int32_t i32Height;
    int32_t i32Width;
};
static_assert(sizeof(STinyfontHeader) == 24);
static_assert(offsetof(STinyfontHeader, i32Count) == 12);
static_assert(offsetof(STinyfontHeader, i32Height) == 16);
static_assert(offsetof(STinyfontHeader, i32Width) == 20);

class CBitmapFont
{
public:
    CBitmapFont();
    // Reads the file at once; throws as ReadFont does.
    explicit CBitmapFont(const char* pszPath);
    virtual ~CBitmapFont();
    CBitmapFont(const CBitmapFont&) = delete;
    CBitmapFont& operator=(const CBitmapFont&) = delete;

    // 0, or std::runtime_error with the reason. Once the header is accepted
    // the previous glyphs are gone: a file that then turns out short leaves
    // the font without glyphs rather than with codes that point nowhere.
    int ReadFont(const char* pszPath);

    // The first glyph with that code in code order, or -1.
    int getIndexFromCode(int iCode) const;
    // First pixel byte of the glyph, H rows of W bytes; null when none.
    const uint8_t* getGlyphFromCode(int iCode) const;
    const uint8_t* getGlyphFromIndex(int iIndex) const;

    // Glyph width W (also the advance) and height H; 0 without glyphs.
    int getWidth() const { return m_iWidth; }
    int getHeight() const { return m_iHeight; }
    int getGlyphCount() const { return static_cast<int>(m_au32Codes.size()); }
    const std::string& getFileName() const { return m_strFileName; }

private:
    std::string m_strFileName;
    STinyfontHeader m_Header{};
    std::vector<uint32_t> m_au32Codes;
    std::vector<uint8_t> m_au8Pixels;
    int m_iWidth = 0;   // of the glyphs held, not of a refused header
    int m_iHeight = 0;
};
}  // namespace Pixdlg
