// Renders the bitmaps of kit/resources/BitmapTable.h at build time: glyphs of
// the Material Design icon font through FreeType and the table's drawn
// shapes, as 8-bit coverage per pixel, and writes them with the resource
// definitions as C++ (run-length coded; KitLoadBitmap decodes them). The
// instrument then needs neither the icon font nor FreeType's time for it.
//
//   maskbaker <MaterialIcons-Regular.ttf> <codepoints.scss> <out.cpp> <out.h>
//
// out.h declares the resources; it is written only when the declarations
// change, so that a new glyph or size recompiles the masks and not every
// file that names a bitmap.
// The codepoints come from the package's own name map (its scss file), so
// that the table names glyphs as the icon set does. Any name, shape or
// layer it cannot render fails the build with the bitmap's name.
#include "kit/resources/BitmapTable.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct SRow
{
    const char* pszSymbol;
    const char* pszName;
    int iWidth;
    int iHeight;
    int iDelay;
    const char* pszFrames;
};

#define ZEL_ROW(sym, name, w, h, delay, frames) {#sym, name, w, h, delay, frames},
const SRow kaRows[] = {ZEL_KIT_BITMAPS(ZEL_ROW)};
#undef ZEL_ROW

[[noreturn]] void fail(const std::string& text)
{
    std::fprintf(stderr, "maskbaker: %s\n", text.c_str());
    std::exit(1);
}

std::vector<std::string> split(const std::string& text, char sep)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep))
        parts.push_back(part);
    return parts;
}

// Lines of the form   "name": e037,
std::map<std::string, uint32_t> readCodepoints(const char* pszPath)
{
    std::ifstream in(pszPath);
    if (!in)
        fail(std::string("cannot read ") + pszPath);
    std::map<std::string, uint32_t> codes;
    std::string line;
    while (std::getline(in, line))
    {
        const size_t q1 = line.find('"');
        const size_t q2 = q1 == std::string::npos ? q1 : line.find('"', q1 + 1);
        const size_t colon = q2 == std::string::npos ? q2 : line.find(':', q2);
        if (colon == std::string::npos)
            continue;
        char* pEnd = nullptr;
        const unsigned long u = std::strtoul(line.c_str() + colon + 1, &pEnd, 16);
        if (pEnd != line.c_str() + colon + 1 && u != 0)
            codes[line.substr(q1 + 1, q2 - q1 - 1)] = static_cast<uint32_t>(u);
    }
    if (codes.empty())
        fail(std::string("no codepoints in ") + pszPath);
    return codes;
}

class CFrame
{
public:
    CFrame(int w, int h) : m_w(w), m_h(h), m_a(static_cast<size_t>(w) * h, 0) {}
    int width() const { return m_w; }
    int height() const { return m_h; }
    // Coverage 0..1 of a layer at a pixel, drawn over or cut out of it.
    void put(int x, int y, float fCover, bool bCut)
    {
        if (x < 0 || y < 0 || x >= m_w || y >= m_h || fCover <= 0.0f)
            return;
        uint8_t& a = m_a[static_cast<size_t>(y) * m_w + x];
        const float fNew = std::min(fCover, 1.0f);
        const float f = bCut ? (a / 255.0f) * (1.0f - fNew) : std::max(a / 255.0f, fNew);
        a = static_cast<uint8_t>(std::lround(f * 255.0f));
    }
    const std::vector<uint8_t>& pixels() const { return m_a; }

private:
    int m_w;
    int m_h;
    std::vector<uint8_t> m_a;
};

// Signed inside test of a rounded rectangle (x0..x1, y0..y1, radius r).
bool inRoundRect(float x, float y, float x0, float y0, float x1, float y1, float r)
{
    if (x < x0 || x > x1 || y < y0 || y > y1)
        return false;
    const float dx = std::max({x0 + r - x, 0.0f, x - (x1 - r)});
    const float dy = std::max({y0 + r - y, 0.0f, y - (y1 - r)});
    return dx * dx + dy * dy <= r * r;
}

// A drawn shape, box scaled about the frame's centre by fScale. Each pixel
// takes the share of 8 x 8 samples inside the shape.
void drawShape(CFrame& frame, const std::string& shape, float fScale, bool bCut, const std::string& where)
{
    const float w = static_cast<float>(frame.width()), h = static_cast<float>(frame.height());
    const float fShort = std::min(w, h);
    const float bw = w * fScale, bh = h * fScale, bx = (w - bw) / 2, by = (h - bh) / 2;
    const float s = std::min(bw, bh);
    const float fStroke = std::max(2.0f, std::round(s / 14.0f));
    const float cx = w / 2, cy = h / 2;
    std::function<bool(float, float)> inside;
    if (shape == "outline" || shape == "face" || shape == "rect" || shape == "pill" || shape == "pillline")
    {
        const bool bPill = shape == "pill" || shape == "pillline";
        // A bar keeps its corners all but square: views warp it into thin
        // needles, whose ends would fade.
        const float r = bPill ? s / 2 : shape == "rect" ? 0.75f : std::floor(fShort / 3);
        const bool bLine = shape == "outline" || shape == "pillline";
        inside = [=](float x, float y) {
            if (!inRoundRect(x, y, bx, by, bx + bw, by + bh, r))
                return false;
            return !bLine ||
                   !inRoundRect(x, y, bx + fStroke, by + fStroke, bx + bw - fStroke, by + bh - fStroke, std::max(r - fStroke, 0.0f));
        };
    }
    else if (shape == "disc" || shape == "ring" || shape == "dot")
    {
        const float r = shape == "dot" ? s / 4 : s / 2;
        const float ri = shape == "ring" ? r - fStroke : -1.0f;
        inside = [=](float x, float y) {
            const float d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            return d2 <= r * r && (ri < 0 || d2 >= ri * ri);
        };
    }
    else if (shape == "dash")
    {
        const float dw = bw * 2 / 3, dh = bh / 2;
        inside = [=](float x, float y) { return inRoundRect(x, y, cx - dw / 2, cy - dh / 2, cx + dw / 2, cy + dh / 2, dh / 2); };
    }
    else if (shape == "topdash")
        inside = [=](float x, float y) { return x < w / 2 && y < 2; };
    else if (shape.rfind("spin", 0) == 0 && shape.size() == 5 && shape[4] >= '0' && shape[4] <= '7')
    {
        // Eight dots round the centre; the lead dot N full, the others
        // fading behind it, so that the frames turn as they follow.
        const int iLead = shape[4] - '0';
        const float fRing = s * 0.36f, fDot = s * 0.1f;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                for (int k = 0; k < 8; ++k)
                {
                    const float a = static_cast<float>(k) * 3.14159265f / 4;
                    const float dx = cx + fRing * std::sin(a), dy = cy - fRing * std::cos(a);
                    const float fStrength = 1.0f - static_cast<float>((iLead - k + 8) % 8) / 8.0f;
                    int iIn = 0;
                    for (int j = 0; j < 8; ++j)
                        for (int i = 0; i < 8; ++i)
                        {
                            const float px = x + (i + 0.5f) / 8, py = y + (j + 0.5f) / 8;
                            iIn += (px - dx) * (px - dx) + (py - dy) * (py - dy) <= fDot * fDot;
                        }
                    frame.put(x, y, fStrength * iIn / 64.0f, bCut);
                }
        return;
    }
    else
        fail(where + ": unknown shape @" + shape);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
        {
            int iIn = 0;
            for (int j = 0; j < 8; ++j)
                for (int i = 0; i < 8; ++i)
                    iIn += inside(x + (i + 0.5f) / 8, y + (j + 0.5f) / 8);
            frame.put(x, y, iIn / 64.0f, bCut);
        }
}

void drawGlyph(CFrame& frame, FT_Face face, uint32_t u32Code, float fScale, bool bCut, const std::string& where)
{
    const FT_UInt uGlyph = FT_Get_Char_Index(face, u32Code);
    if (uGlyph == 0)
        fail(where + ": the font has no glyph for the name");
    const int iEm = std::max(1, static_cast<int>(std::lround(std::min(frame.width(), frame.height()) * fScale)));
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(iEm)) != 0 || FT_Load_Glyph(face, uGlyph, FT_LOAD_RENDER) != 0)
        fail(where + ": FreeType could not render the glyph");
    const FT_GlyphSlot slot = face->glyph;
    // The em square centred: the icons are drawn on it, padding included,
    // so that icons of one size look of one size.
    const double fAscent = static_cast<double>(face->ascender) / (face->ascender - face->descender) * iEm;
    const int ox = (frame.width() - iEm) / 2 + slot->bitmap_left;
    const int oy = (frame.height() - iEm) / 2 + static_cast<int>(std::lround(fAscent)) - slot->bitmap_top;
    const FT_Bitmap& bm = slot->bitmap;
    for (unsigned y = 0; y < bm.rows; ++y)
        for (unsigned x = 0; x < bm.width; ++x)
            frame.put(ox + static_cast<int>(x), oy + static_cast<int>(y),
                      bm.buffer[static_cast<ptrdiff_t>(y) * bm.pitch + x] / 255.0f, bCut);
}

// Runs of 0 and of 255 as the value and their length - 1 (1..256 pixels);
// every other value as itself.
void encode(const std::vector<uint8_t>& pixels, std::vector<uint8_t>& out)
{
    for (size_t i = 0; i < pixels.size();)
    {
        const uint8_t v = pixels[i];
        if (v != 0 && v != 255)
        {
            out.push_back(v);
            ++i;
            continue;
        }
        size_t n = 1;
        while (i + n < pixels.size() && pixels[i + n] == v && n < 256)
            ++n;
        out.push_back(v);
        out.push_back(static_cast<uint8_t>(n - 1));
        i += n;
    }
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
        fail("usage: maskbaker <font.ttf> <codepoints.scss> <out.cpp> <out.h>");
    const std::map<std::string, uint32_t> codes = readCodepoints(argv[2]);
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, argv[1], 0, &face) != 0)
        fail(std::string("cannot open the icon font ") + argv[1]);

    std::vector<uint8_t> data;
    std::ostringstream defs;
    std::ostringstream decls;
    for (const SRow& row : kaRows)
    {
        std::string frames = row.pszFrames;
        if (!frames.empty() && frames.back() == '|')
            frames.pop_back();
        const std::vector<std::string> aFrames = split(frames, '|');
        const size_t uStart = data.size();
        for (size_t f = 0; f < aFrames.size(); ++f)
        {
            const std::string where = std::string(row.pszSymbol) + " frame " + std::to_string(f);
            CFrame frame(row.iWidth, row.iHeight);
            if (aFrames[f] != "~")
                for (std::string layer : split(aFrames[f], '+'))
                {
                    const bool bCut = !layer.empty() && layer[0] == '-';
                    if (bCut)
                        layer.erase(0, 1);
                    float fScale = 1.0f;
                    if (const size_t colon = layer.find(':'); colon != std::string::npos)
                    {
                        fScale = std::strtof(layer.c_str() + colon + 1, nullptr) / 100.0f;
                        layer.resize(colon);
                        if (fScale <= 0.0f || fScale > 1.0f)
                            fail(where + ": a scale outside 1..100 per cent");
                    }
                    if (layer.empty())
                        fail(where + ": an empty layer");
                    if (layer[0] == '@')
                        drawShape(frame, layer.substr(1), fScale, bCut, where);
                    else
                    {
                        const auto found = codes.find(layer);
                        if (found == codes.end())
                            fail(where + ": no icon named " + layer);
                        drawGlyph(frame, face, found->second, fScale, bCut, where + " (" + layer + ")");
                    }
                }
            encode(frame.pixels(), data);
        }
        decls << "extern const KitBitmapResource " << row.pszSymbol << ";\n";
        defs << "const KitBitmapResource " << row.pszSymbol << "{\"" << row.pszName << "\", {" << row.iWidth << ", " << row.iHeight
             << "}, " << aFrames.size() << ", " << row.iDelay << ", {}, kaMasks + " << uStart << ", " << (data.size() - uStart)
             << "};\n";
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    std::ofstream out(argv[3]);
    out << "// Made by maskbaker from kit/resources/BitmapTable.h; every build makes it again.\n"
           "#include \"kit/resources/Resources.h\"\n\nnamespace\n{\nconst uint8_t kaMasks[] = {";
    for (size_t i = 0; i < data.size(); ++i)
        out << (i % 24 == 0 ? "\n    " : "") << static_cast<unsigned>(data[i]) << ',';
    out << "\n};\n}  // namespace\n\n" << defs.str();
    if (!out)
        fail(std::string("cannot write ") + argv[3]);

    const std::string strHeader = "// Made by maskbaker from kit/resources/BitmapTable.h: the bitmaps' declarations.\n"
                                  "#pragma once\n\n" + decls.str();
    std::ifstream old(argv[4]);
    const std::string strOld((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
    if (strOld != strHeader)
    {
        std::ofstream header(argv[4]);
        header << strHeader;
        if (!header)
            fail(std::string("cannot write ") + argv[4]);
    }
    return 0;
}
