// Fonts: the DejaVu faces built into the program, measured with FreeType and
// drawn through cairo's FreeType faces.

#include "kit/graphics/GraphicsInternal.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <cairo-ft.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

// The font files are compiled into the program, so drawing needs no file
// of the machine it runs on.
#define KIT_EMBED(symbol, path)                                                                                    \
    __asm__(".section .rodata\n.balign 16\n.global " #symbol "\n" #symbol ":\n.incbin \"" path "\"\n.global " #symbol \
            "_end\n" #symbol "_end:\n.byte 0\n.previous\n");                                                      \
    extern "C" const unsigned char symbol[];                                                                       \
    extern "C" const unsigned char symbol##_end[];

// Opens built-in fonts from memory, measures text in whole pixels and draws it onto bitmap frames.
// KitCreateFont starts FreeType on first use and opens the chosen face twice, one for measuring
// and one handed to cairo. Measuring and drawing both step the pen by KitFontGlyphAdvance, which
// rounds and caches, so drawn text takes the width that KitFontTextAdvance reports. Text ranges go
// through Count first, which cuts them to the characters that exist. The FreeType library is
// shared by the fonts and stays open until the process ends.
KIT_EMBED(zel_kit_font_sans, ZEL_KIT_FONT_SANS)
KIT_EMBED(zel_kit_font_sans_bold, ZEL_KIT_FONT_SANS_BOLD)
KIT_EMBED(zel_kit_font_sans_condensed, ZEL_KIT_FONT_SANS_CONDENSED)
KIT_EMBED(zel_kit_font_sans_condensed_bold, ZEL_KIT_FONT_SANS_CONDENSED_BOLD)
KIT_EMBED(zel_kit_font_sans_mono, ZEL_KIT_FONT_SANS_MONO)
KIT_EMBED(zel_kit_font_sans_mono_bold, ZEL_KIT_FONT_SANS_MONO_BOLD)

struct KitFont
{
    FT_Face pMetrics;    // measuring only
    FT_Face pRender;     // cairo sets its size as it draws
    cairo_font_face_t* pCairoFace;
    int32_t iPixelSize;
    int32_t iAscent;
    int32_t iDescent;
    int32_t iLeading;
    // Filled by KitFontGlyphAdvance on first use of a character, so even measuring changes the
    // font.
    std::unordered_map<char16_t, int32_t> Advances;
};

namespace
{
FT_Library g_pLibrary = nullptr;

struct SFaceData
{
    const unsigned char* pBegin;
    // One past the last font byte; the zero byte that KIT_EMBED puts behind the end symbol is not
    // counted.
    const unsigned char* pEnd;
};

SFaceData FaceData(EKitFontFace eFace)
{
    switch (eFace)
    {
    case EKitFontFace::SansBold:
        return {zel_kit_font_sans_bold, zel_kit_font_sans_bold_end};
    case EKitFontFace::SansCondensed:
        return {zel_kit_font_sans_condensed, zel_kit_font_sans_condensed_end};
    case EKitFontFace::SansCondensedBold:
        return {zel_kit_font_sans_condensed_bold, zel_kit_font_sans_condensed_bold_end};
    case EKitFontFace::SansMono:
        return {zel_kit_font_sans_mono, zel_kit_font_sans_mono_end};
    case EKitFontFace::SansMonoBold:
        return {zel_kit_font_sans_mono_bold, zel_kit_font_sans_mono_bold_end};
    case EKitFontFace::Sans:
    // A value outside the enumeration falls back to the plain sans face.
    default:
        return {zel_kit_font_sans, zel_kit_font_sans_end};
    }
}

FT_Face OpenFace(EKitFontFace eFace, int32_t iPixelSize)
{
    const SFaceData data = FaceData(eFace);
    FT_Face pFace = nullptr;
    // FreeType reads the font from this memory for as long as the face is open and makes no copy.
    // The embedded data lives as long as the process, so it outlasts the face.
    if (FT_New_Memory_Face(g_pLibrary, data.pBegin, static_cast<FT_Long>(data.pEnd - data.pBegin), 0, &pFace) != 0)
        return nullptr;
    if (FT_Set_Pixel_Sizes(pFace, 0, static_cast<FT_UInt>(iPixelSize)) != 0)
    {
        FT_Done_Face(pFace);
        return nullptr;
    }
    return pFace;
}

// Cairo tells user data apart by the key's address, so the contents do not matter, but the object
// must be static.
const cairo_user_data_key_t g_RenderFaceKey{};

void DoneRenderFace(void* p)
{
    FT_Done_Face(static_cast<FT_Face>(p));
}

// Number of characters of text to handle from iStart; a negative iCount means up to the end. With
// a length of 9 and a start of 2, counts of -1 and 20 both give 7. A start of 9, a negative start
// or an empty text gives 0, so the callers' loops do not run.
int32_t Count(const KitString& text, int32_t iStart, int32_t iCount)
{
    const int32_t iLen = text.Length();
    if (iStart < 0 || iStart >= iLen)
        return 0;
    return iCount < 0 ? iLen - iStart : std::min(iCount, iLen - iStart);
}
}   // namespace

bool EwInitGraphicsEngine(int32_t /*iArg*/)
{
    if (!g_pLibrary && FT_Init_FreeType(&g_pLibrary) != 0)
    {
        // Null again, so that a later call tries once more.
        g_pLibrary = nullptr;
        return false;
    }
    return true;
}

void EwDoneGraphicsEngine()
{
    // Fonts still alive keep the library; it goes with the process.
}

KitFont* KitCreateFont(EKitFontFace eFace, int32_t iPixelSize)
{
    if (iPixelSize <= 0 || !EwInitGraphicsEngine(0))
        return nullptr;
    // Two faces, because cairo changes the size of the one it draws with. A shared face would lose
    // the pixel size set in OpenFace, and advances measured after drawing could differ from those
    // cached before.
    FT_Face pMetrics = OpenFace(eFace, iPixelSize);
    FT_Face pRender = OpenFace(eFace, iPixelSize);
    // One face may have opened while the other failed; the open one is closed here.
    if (!pMetrics || !pRender)
    {
        if (pMetrics)
            FT_Done_Face(pMetrics);
        if (pRender)
            FT_Done_Face(pRender);
        return nullptr;
    }
    cairo_font_face_t* pCairoFace = cairo_ft_font_face_create_for_ft_face(pRender, 0);
    // The cairo face may outlive the font in cairo's caches; it closes the
    // FreeType face when it goes.
    cairo_font_face_set_user_data(pCairoFace, &g_RenderFaceKey, pRender, &DoneRenderFace);
    const FT_Size_Metrics& m = pMetrics->size->metrics;
    auto* pFont = new KitFont{pMetrics, pRender, pCairoFace, iPixelSize, 0, 0, 0, {}};
    // FreeType gives these in 1/64 pixel; adding 63 before the shift rounds up, so that no ink row
    // is cut. An ascender of 1410 (22.03 pixels) gives 1473 >> 6 = 23.
    pFont->iAscent = static_cast<int32_t>((m.ascender + 63) >> 6);
    // The descender is negative below the baseline, so it is negated first: -362 gives 425 >> 6 =
    // 6.
    pFont->iDescent = static_cast<int32_t>((-m.descender + 63) >> 6);
    // Ascent and descent are each rounded up and can together exceed the line height. A height of
    // 1792 gives 28, and 28 - 23 - 6 = -1 becomes 0.
    pFont->iLeading = std::max<int32_t>(0, static_cast<int32_t>((m.height + 63) >> 6) - pFont->iAscent - pFont->iDescent);
    return pFont;
}

void KitFreeFont(KitFont* pFont)
{
    if (!pFont)
        return;
    // Only the measuring face is closed here. The drawing face belongs to the cairo face and is
    // closed by DoneRenderFace when cairo drops its last reference; closing it here as well would
    // free it twice.
    FT_Done_Face(pFont->pMetrics);
    cairo_font_face_destroy(pFont->pCairoFace);
    delete pFont;
}

int32_t KitFontAscent(const KitFont* pFont)
{
    return pFont ? pFont->iAscent : 0;
}

int32_t KitFontDescent(const KitFont* pFont)
{
    return pFont ? pFont->iDescent : 0;
}

int32_t KitFontLeading(const KitFont* pFont)
{
    return pFont ? pFont->iLeading : 0;
}

int32_t KitFontGlyphAdvance(KitFont* pFont, char16_t ch)
{
    if (!pFont)
        return 0;
    const auto found = pFont->Advances.find(ch);
    if (found != pFont->Advances.end())
        return found->second;
    int32_t iAdvance = 0;
    // A character the font lacks gives index 0, the missing-glyph shape, which is then measured
    // and drawn like any other.
    const FT_UInt uIndex = FT_Get_Char_Index(pFont->pMetrics, ch);
    // Rounded to the nearest pixel: 1000/64 = 15.6 gives 1032 >> 6 = 16. A glyph that fails to
    // load counts as 0 wide, and that 0 is cached too.
    if (FT_Load_Glyph(pFont->pMetrics, uIndex, FT_LOAD_DEFAULT) == 0)
        iAdvance = static_cast<int32_t>((pFont->pMetrics->glyph->advance.x + 32) >> 6);
    pFont->Advances.emplace(ch, iAdvance);
    return iAdvance;
}

int32_t KitFontTextAdvance(KitFont* pFont, const KitString& text, int32_t iStart, int32_t iCount)
{
    int32_t iAdvance = 0;
    const int32_t n = Count(text, iStart, iCount);
    for (int32_t i = 0; i < n; ++i)
        iAdvance += KitFontGlyphAdvance(pFont, text[iStart + i]);
    return iAdvance;
}

// Ink box of the text, relative to the pen start on the baseline, with y growing downwards, so ink
// above the baseline has negative y. It stays at its default when nothing has ink.
KitRect KitFontTextExtent(KitFont* pFont, const KitString& text, int32_t iStart, int32_t iCount)
{
    KitRect extent;
    if (!pFont)
        return extent;
    int32_t iPen = 0;
    const int32_t n = Count(text, iStart, iCount);
    for (int32_t i = 0; i < n; ++i)
    {
        const char16_t ch = text[iStart + i];
        const FT_UInt uIndex = FT_Get_Char_Index(pFont->pMetrics, ch);
        if (FT_Load_Glyph(pFont->pMetrics, uIndex, FT_LOAD_DEFAULT) == 0)
        {
            const FT_Glyph_Metrics& gm = pFont->pMetrics->glyph->metrics;
            // A space has no ink: it adds no box but still moves the pen below.
            if (gm.width > 0 && gm.height > 0)
            {
                // Left is rounded down and the other sides outwards, so that partly covered pixels
                // count. With the pen at 0, bearings of 70 and 1100, a width of 600 and a height
                // of 1110, the box is (1, -18) to (11, 1).
                const KitRect glyph{{iPen + static_cast<int32_t>(gm.horiBearingX >> 6), -static_cast<int32_t>((gm.horiBearingY + 63) >> 6)},
                                    {iPen + static_cast<int32_t>((gm.horiBearingX + gm.width + 63) >> 6),
                                     static_cast<int32_t>((gm.height - gm.horiBearingY + 63) >> 6)}};
                extent = KitUnionRect(extent, glyph);
            }
        }
        iPen += KitFontGlyphAdvance(pFont, ch);
    }
    return extent;
}

void KitDrawText(KitBitmap* pDst, int32_t iFrame, KitFont* pFont, const KitString& text, int32_t iStart, int32_t iCount, KitRect clip,
                 KitRect dstRect, KitPoint srcPos, const KitColors& colors, bool bBlend)
{
    const int32_t n = Count(text, iStart, iCount);
    if (!pFont || n == 0)
        return;
    KitRect area;
    cairo_t* cr = kit_gfx::Begin(pDst, iFrame, KitIntersectRect(clip, dstRect), &area);
    if (!cr)
        return;
    std::vector<cairo_glyph_t> glyphs;
    glyphs.reserve(static_cast<size_t>(n));
    double x = dstRect.Point1.X - srcPos.X;
    // Cairo places glyphs by their baseline, so the ascent is added to the top edge. A top of 10
    // and an ascent of 23 put the baseline at 33. srcPos scrolls the text left and up within
    // dstRect.
    const double y = dstRect.Point1.Y - srcPos.Y + pFont->iAscent;
    for (int32_t i = 0; i < n; ++i)
    {
        const char16_t ch = text[iStart + i];
        glyphs.push_back(cairo_glyph_t{FT_Get_Char_Index(pFont->pMetrics, ch), x, y});
        x += KitFontGlyphAdvance(pFont, ch);
    }
    cairo_set_font_face(cr, pFont->pCairoFace);
    cairo_set_font_size(cr, pFont->iPixelSize);
    cairo_font_options_t* pOptions = cairo_font_options_create();
    // Grey smoothing gives one coverage value per pixel, so edges take no colour fringes.
    cairo_font_options_set_antialias(pOptions, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_metrics(pOptions, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, pOptions);
    cairo_font_options_destroy(pOptions);
    kit_gfx::SetOperator(cr, bBlend);
    // The gradient spans the whole dstRect, not the clipped area, so a partial redraw gives the
    // same colours.
    kit_gfx::SetSource(cr, colors, dstRect);
    cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
    kit_gfx::End(cr);
}
