#pragma once
// Resources of the kit: the global style set and the variants of colours,
// fonts and bitmaps per style, font and bitmap objects, and the table of the
// fonts and bitmaps the display programs name. Conventions: "kit/Kit.h".

#include "kit/core/Core.h"
#include "kit/graphics/Graphics.h"

#include <vector>

// The global style set: bits the application sets (colour scheme 1, 2 or 4;
// number format 8 and 16). A change reaches every group of every root as a
// CoreStylesEvent with the old and the new set.
void KitSetStyles(uint32_t u32Styles);
uint32_t KitGetStyles() noexcept;

// A value with variants: the first variant whose style bits are all set
// wins, else the default. Unused variant rows have Styles 0.
struct KitColorVariant
{
    uint32_t Styles = 0;
    KitColor Color;
};
struct KitColorResource
{
    KitColor Default;
    KitColorVariant Variants[4] = {};
};
KitColor EwGetVariantOfColor(const KitColorResource& resource);

// A font: a DejaVu face at a pixel size, with variants per style.
struct KitFontVariant
{
    uint32_t Styles = 0;
    EKitFontFace Face = EKitFontFace::Sans;
    int32_t PixelSize = 0;
};
struct KitFontResource
{
    const char* Name;
    EKitFontFace Face;
    int32_t PixelSize;
    KitFontVariant Variants[2] = {};
};

// A bitmap: frames of coverage (alpha only, so views colour them). Mask
// holds the frames one after the other, row by row, run-length coded as the
// build writes them (kit/resources/maskbaker); a bitmap without a mask gets
// frames of full coverage of the stated size and count.
struct KitBitmapVariant
{
    uint32_t Styles = 0;
    KitPoint FrameSize;
    int32_t NoOfFrames = 1;
};
struct KitBitmapResource
{
    const char* Name;
    KitPoint FrameSize;
    int32_t NoOfFrames = 1;
    int32_t FrameDelay = 0;   // ms per frame of an animation, 0: still
    KitBitmapVariant Variants[2] = {};
    const uint8_t* Mask = nullptr;
    int32_t MaskBytes = 0;
};
// Decodes a mask into iPixels bytes of coverage; false when the data do
// not give exactly that many.
bool KitDecodeBitmapMask(const uint8_t* pMask, int32_t iMaskBytes, uint8_t* pPixels, int32_t iPixels);

class ResourcesFont : public KitObject
{
    KIT_CLASS(ResourcesFont, KitObject, "Resources::Font")
public:
    ~ResourcesFont() override;
    // Takes ownership of the font.
    void Attach(KitFont* pFont);
    KitFont* Handle() const { return m_pFont; }

    int32_t Ascent = 0;
    int32_t Descent = 0;
    int32_t Leading = 0;

    int32_t GetTextAdvance(const KitString& text, int32_t iStart = 0, int32_t iCount = -1);
    // The inked area relative to the text's origin on the baseline.
    KitRect GetTextExtent(const KitString& text, int32_t iStart = 0, int32_t iCount = -1);
    int32_t GetGlyphAdvance(char16_t ch);
    // Breaks text[start..] into rows no wider than iWidth (-1: only at line
    // feeds), at most iMaxRows (-1: any). The result: one character with the
    // number of rows, then per row one character with its length + 1 and
    // its characters. In the text '^' is an invisible break position, '~'
    // and U+00AD soft hyphens (shown as '-' where a row ends there), '%'
    // takes the next character as it is, a space or line feed breaks.
    // With pRowEnds, each row's end in text is appended to it: where the
    // next row's source starts (behind a dropped space, break mark or line
    // feed), so that a caller can map rows back onto its own text.
    KitString ParseFlowString(const KitString& text, int32_t iStart, int32_t iWidth, int32_t iMaxRows, void* pBidi,
                              std::vector<int32_t>* pRowEnds = nullptr);

private:
    KitFont* m_pFont = nullptr;
};

class ResourcesBitmap : public KitObject
{
    KIT_CLASS(ResourcesBitmap, KitObject, "Resources::Bitmap")
public:
    ~ResourcesBitmap() override;
    // Takes ownership when bOwn.
    void Attach(KitBitmap* pBitmap, bool bOwn);
    KitBitmap* Handle() const { return m_pBitmap; }

    KitPoint FrameSize;
    int32_t NoOfFrames = 0;
    int32_t FrameDelay = 0;

private:
    KitBitmap* m_pBitmap = nullptr;
    bool m_bOwn = false;
};

// The font or bitmap object of a resource for the current styles; made at
// the first use and kept for the program's life.
ResourcesFont* KitLoadFont(const KitFontResource& resource);
ResourcesBitmap* KitLoadBitmap(const KitBitmapResource& resource);

// The fonts the display programs name.
extern const KitFontResource ResourcesDefaultFont;
extern const KitFontResource ResFontH1, ResFontH2, ResFontH3, ResFontH4;
extern const KitFontResource ResFontT1, ResFontT2, ResFontT3, ResFontT4, ResFontT5, ResFontT6, ResFontT7, ResFontT8, ResFontT9, ResFontT10;
extern const KitFontResource ResFontZ1, ResFontZ2, ResFontZ3, ResFontZ4;
extern const KitFontResource ResQOR_Sonderzeichen_Z1, ResQOR_Sonderzeichen_Z2, ResQOR_Sonderzeichen_Z3, ResQOR_Sonderzeichen_Z4,
    ResQOR_Sonderzeichen_Z5;

// Every bitmap the kit and the display programs name, declared from the
// one table of them (kit/resources/BitmapTable.h) as the build renders it.
#include "resources/KitBitmaps.h"
