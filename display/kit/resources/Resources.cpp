#include "kit/resources/Resources.h"

#include <cstring>
#include <map>
#include <string>

namespace
{
uint32_t g_u32Styles = 0;

// Loaded resources by resource and variant; locked, they live as long as the
// program.
std::map<std::pair<const void*, int>, KitObject*>& Loaded()
{
    static auto* s_p = new std::map<std::pair<const void*, int>, KitObject*>;
    return *s_p;
}

template <class T>
T* Cached(const void* pResource, int iVariant)
{
    auto& loaded = Loaded();
    const auto found = loaded.find({pResource, iVariant});
    return found == loaded.end() ? nullptr : static_cast<T*>(found->second);
}

// A resource object going (at the end of the heap) leaves the cache.
void Forget(KitObject* pObject)
{
    auto& loaded = Loaded();
    for (auto it = loaded.begin(); it != loaded.end();)
        it = it->second == pObject ? loaded.erase(it) : std::next(it);
}

void Keep(const void* pResource, int iVariant, KitObject* pObject)
{
    EwLockObject(pObject);
    Loaded()[{pResource, iVariant}] = pObject;
}
}   // namespace

void KitSetStyles(uint32_t u32Styles)
{
    if (u32Styles == g_u32Styles)
        return;
    KitRef<CoreStylesEvent> event = KitNew<CoreStylesEvent>();
    const uint32_t u32Old = g_u32Styles;
    g_u32Styles = u32Styles;
    if (!event)
        return;
    event->Time = KitGetTicks();
    event->OldStyles = u32Old;
    event->NewStyles = u32Styles;
    CoreRoot::BroadcastToAllRoots(event);
}

uint32_t KitGetStyles() noexcept
{
    return g_u32Styles;
}

KitColor EwGetVariantOfColor(const KitColorResource& resource)
{
    for (const KitColorVariant& v : resource.Variants)
        if (v.Styles != 0 && (g_u32Styles & v.Styles) == v.Styles)
            return v.Color;
    return resource.Default;
}

ResourcesFont::~ResourcesFont()
{
    Forget(this);
    KitFreeFont(m_pFont);
}

void ResourcesFont::Attach(KitFont* pFont)
{
    KitFreeFont(m_pFont);
    m_pFont = pFont;
    Ascent = KitFontAscent(pFont);
    Descent = KitFontDescent(pFont);
    Leading = KitFontLeading(pFont);
}

int32_t ResourcesFont::GetTextAdvance(const KitString& text, int32_t iStart, int32_t iCount)
{
    return KitFontTextAdvance(m_pFont, text, iStart, iCount);
}

KitRect ResourcesFont::GetTextExtent(const KitString& text, int32_t iStart, int32_t iCount)
{
    return KitFontTextExtent(m_pFont, text, iStart, iCount);
}

int32_t ResourcesFont::GetGlyphAdvance(char16_t ch)
{
    return KitFontGlyphAdvance(m_pFont, ch);
}

KitString ResourcesFont::ParseFlowString(const KitString& text, int32_t iStart, int32_t iWidth, int32_t iMaxRows, void* /*pBidi*/,
                                         std::vector<int32_t>* pRowEnds)
{
    std::u16string rows;
    int32_t iRows = 0;
    std::u16string row;
    int32_t iRowWidth = 0;
    // The last place the row may end: its length there, whether a hyphen
    // shows, and the text position to go on from.
    struct SBreak
    {
        size_t uLength = 0;
        bool bHyphen = false;
        int32_t iResume = -1;
    } lastBreak;
    const auto emit = [&](size_t uLength, bool bHyphen, int32_t iEnd) {
        if (pRowEnds)
            pRowEnds->push_back(iEnd);
        std::u16string r = row.substr(0, uLength);
        if (bHyphen)
            r.push_back(u'-');
        rows.push_back(static_cast<char16_t>(r.size() + 1));
        rows += r;
        ++iRows;
    };
    const auto full = [&] { return iMaxRows >= 0 && iRows >= iMaxRows; };
    const int32_t iLen = text.Length();
    int32_t i = std::max(iStart, 0);
    while (i < iLen && !full())
    {
        char16_t c = text[i];
        bool bLiteral = false;
        if (c == u'%' && i + 1 < iLen)
        {
            c = text[++i];
            bLiteral = true;
        }
        if (!bLiteral && c == u'\n')
        {
            emit(row.size(), false, i + 1);
            row.clear();
            iRowWidth = 0;
            lastBreak = SBreak{};
            ++i;
            continue;
        }
        if (!bLiteral && (c == u'^' || c == u'~' || c == 0x00AD))
        {
            lastBreak = SBreak{row.size(), c != u'^', i + 1};
            ++i;
            continue;
        }
        const int32_t iAdvance = GetGlyphAdvance(c);
        if (iWidth >= 0 && iRowWidth + iAdvance > iWidth && !row.empty() && !(!bLiteral && c == u' '))
        {
            if (lastBreak.iResume >= 0)
            {
                emit(lastBreak.uLength, lastBreak.bHyphen, lastBreak.iResume);
                i = lastBreak.iResume;
            }
            else
            {
                // No break position: cut here; an escaped character starts
                // the next row with its escape, so it stays literal there.
                if (bLiteral)
                    --i;
                emit(row.size(), false, i);
            }
            row.clear();
            iRowWidth = 0;
            lastBreak = SBreak{};
            continue;
        }
        if (!bLiteral && c == u' ')
        {
            // A row may end before the space; the space itself is dropped
            // when it does.
            lastBreak = SBreak{row.size(), false, i + 1};
        }
        row.push_back(c);
        iRowWidth += iAdvance;
        ++i;
    }
    if (!full() && (!row.empty() || iRows == 0))
        emit(row.size(), false, iLen);
    return KitString(std::u16string(1, static_cast<char16_t>(iRows)) + rows);
}

ResourcesBitmap::~ResourcesBitmap()
{
    Forget(this);
    if (m_bOwn)
        KitFreeBitmap(m_pBitmap);
}

void ResourcesBitmap::Attach(KitBitmap* pBitmap, bool bOwn)
{
    if (m_bOwn)
        KitFreeBitmap(m_pBitmap);
    m_pBitmap = pBitmap;
    m_bOwn = bOwn;
    FrameSize = pBitmap ? pBitmap->FrameSize : KitPoint{};
    NoOfFrames = pBitmap ? pBitmap->NoOfFrames : 0;
    FrameDelay = pBitmap ? pBitmap->FrameDelay : 0;
}

ResourcesFont* KitLoadFont(const KitFontResource& resource)
{
    int iVariant = -1;
    for (int i = 0; i < 2; ++i)
        if (resource.Variants[i].Styles != 0 && (g_u32Styles & resource.Variants[i].Styles) == resource.Variants[i].Styles)
        {
            iVariant = i;
            break;
        }
    if (auto* pFound = Cached<ResourcesFont>(&resource, iVariant))
        return pFound;
    const EKitFontFace eFace = iVariant < 0 ? resource.Face : resource.Variants[iVariant].Face;
    const int32_t iSize = iVariant < 0 ? resource.PixelSize : resource.Variants[iVariant].PixelSize;
    auto* pFont = KitNew<ResourcesFont>();
    if (!pFont)
        return nullptr;
    pFont->Attach(KitCreateFont(eFace, iSize));
    Keep(&resource, iVariant, pFont);
    return pFont;
}

bool KitDecodeBitmapMask(const uint8_t* pMask, int32_t iMaskBytes, uint8_t* pPixels, int32_t iPixels)
{
    int32_t iOut = 0;
    for (int32_t i = 0; i < iMaskBytes; ++i)
    {
        const uint8_t v = pMask[i];
        int32_t n = 1;
        if (v == 0 || v == 255)
        {
            if (++i >= iMaskBytes)
                return false;
            n = pMask[i] + 1;
        }
        if (iOut + n > iPixels)
            return false;
        std::memset(pPixels + iOut, v, static_cast<size_t>(n));
        iOut += n;
    }
    return iOut == iPixels;
}

ResourcesBitmap* KitLoadBitmap(const KitBitmapResource& resource)
{
    int iVariant = -1;
    for (int i = 0; i < 2; ++i)
        if (resource.Variants[i].Styles != 0 && (g_u32Styles & resource.Variants[i].Styles) == resource.Variants[i].Styles)
        {
            iVariant = i;
            break;
        }
    if (auto* pFound = Cached<ResourcesBitmap>(&resource, iVariant))
        return pFound;
    const KitPoint frameSize = iVariant < 0 ? resource.FrameSize : resource.Variants[iVariant].FrameSize;
    const int32_t iFrames = iVariant < 0 ? resource.NoOfFrames : resource.Variants[iVariant].NoOfFrames;
    auto* pBitmap = KitNew<ResourcesBitmap>();
    if (!pBitmap)
        return nullptr;
    KitBitmap* pPixels = KitCreateBitmap(frameSize, iFrames, true);
    if (pPixels)
    {
        pPixels->FrameDelay = resource.FrameDelay;
        // The rendered frames belong to the default size only; a variant of
        // another size, or a mask that does not decode to the frames, shows
        // the bitmap's area in the view's colour.
        std::vector<uint8_t> pixels(static_cast<size_t>(frameSize.X) * frameSize.Y * iFrames);
        const bool bMask = iVariant < 0 && resource.Mask &&
                           KitDecodeBitmapMask(resource.Mask, resource.MaskBytes, pixels.data(), static_cast<int32_t>(pixels.size()));
        const KitRect all{{0, 0}, frameSize};
        for (int32_t i = 0; i < pPixels->NoOfFrames; ++i)
        {
            if (!bMask)
            {
                KitFillRectangle(pPixels, i, all, all, KitColors(), false);
                continue;
            }
            KitSurface* pFrame = KitGetFrame(pPixels, i);
            for (int32_t y = 0; y < frameSize.Y; ++y)
                std::memcpy(KitGetSurfaceRow(pFrame, y), pixels.data() + (static_cast<size_t>(i) * frameSize.Y + y) * frameSize.X,
                            static_cast<size_t>(frameSize.X));
            KitMarkSurfaceDirty(pFrame);
        }
    }
    pBitmap->Attach(pPixels, true);
    Keep(&resource, iVariant, pBitmap);
    return pBitmap;
}

// The fonts of the roles: the sizes of the roles' boxes were laid out for,
// in DejaVu's condensed faces, whose widths come nearest to the face those
// boxes were drawn for; the full-width faces overrun titles such as "Sound
// Level Meter" (60, 0)-(480, 50) and the settings labels. H3, H4, T7 and T10
// are the bold roles. The values (Z) and the special signs stay bold and,
// but for Z3, full width: they stand alone in boxes made for their digits.
// Z3 fills the small panels' 225-pixel value column, which in the full-width
// face held "146.0" but not "-146.0" (257 pixels), so that a negative level
// lost its sign at the column's left edge; condensed at 68 pixels it needs
// 219. T5 is the edit fields' face: at 22 pixels "114.00 dB" took 104 of the
// float editor's 100-pixel caption and its first digit was cut into an "l";
// at 21 it fits.
const KitFontResource ResourcesDefaultFont{"Resources::DefaultFont", EKitFontFace::Sans, 20};
const KitFontResource ResFontH1{"Res::FontH1", EKitFontFace::SansCondensed, 32};
const KitFontResource ResFontH2{"Res::FontH2", EKitFontFace::SansCondensed, 28};
const KitFontResource ResFontH3{"Res::FontH3", EKitFontFace::SansCondensedBold, 26};
const KitFontResource ResFontH4{"Res::FontH4", EKitFontFace::SansCondensedBold, 25};
const KitFontResource ResFontT1{"Res::FontT1", EKitFontFace::SansCondensed, 33};
const KitFontResource ResFontT2{"Res::FontT2", EKitFontFace::SansCondensed, 32};
const KitFontResource ResFontT3{"Res::FontT3", EKitFontFace::SansCondensed, 25};
const KitFontResource ResFontT4{"Res::FontT4", EKitFontFace::SansCondensed, 23};
const KitFontResource ResFontT5{"Res::FontT5", EKitFontFace::SansCondensed, 21};
const KitFontResource ResFontT6{"Res::FontT6", EKitFontFace::SansCondensed, 20};
const KitFontResource ResFontT7{"Res::FontT7", EKitFontFace::SansCondensedBold, 18};
const KitFontResource ResFontT8{"Res::FontT8", EKitFontFace::SansCondensed, 18};
const KitFontResource ResFontT9{"Res::FontT9", EKitFontFace::SansCondensed, 16};
const KitFontResource ResFontT10{"Res::FontT10", EKitFontFace::SansCondensedBold, 16};
const KitFontResource ResFontZ1{"Res::FontZ1", EKitFontFace::SansBold, 110};
const KitFontResource ResFontZ2{"Res::FontZ2", EKitFontFace::SansBold, 90};
const KitFontResource ResFontZ3{"Res::FontZ3", EKitFontFace::SansCondensedBold, 68};
// 40 as the font page lists it: the STIPA averaging's unit and spread boxes
// (72 x 41, 108 x 35) hold " STI" and "-.---" at that size, not at 56.
const KitFontResource ResFontZ4{"Res::FontZ4", EKitFontFace::SansBold, 40};
// The special-sign fonts draw the markers "<" and "!" beside values.
const KitFontResource ResQOR_Sonderzeichen_Z1{"Res::QOR_Sonderzeichen_Z1", EKitFontFace::SansBold, 48};
const KitFontResource ResQOR_Sonderzeichen_Z2{"Res::QOR_Sonderzeichen_Z2", EKitFontFace::SansBold, 40};
const KitFontResource ResQOR_Sonderzeichen_Z3{"Res::QOR_Sonderzeichen_Z3", EKitFontFace::SansBold, 36};
const KitFontResource ResQOR_Sonderzeichen_Z4{"Res::QOR_Sonderzeichen_Z4", EKitFontFace::SansBold, 30};
const KitFontResource ResQOR_Sonderzeichen_Z5{"Res::QOR_Sonderzeichen_Z5", EKitFontFace::SansBold, 26};
