// The width a text takes in a face at a pixel size, measured with FreeType
// apart from the kit, for process tests that judge a frame by its ink.
#pragma once

#include "kit/resources/Resources.h"
#include "kit/testing/KitFontFiles.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>

namespace displaytest
{
// The pen advance of a text in a face at a pixel size, as FreeType lays it,
// rounded once at the end; -1 when the face cannot be opened.
inline int32_t freeTypeAdvance(const char* pszFont, int32_t iPixelSize, const char* pszText)
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return -1;
    if (FT_New_Face(library, pszFont, 0, &face) != 0)
    {
        FT_Done_FreeType(library);
        return -1;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(iPixelSize));
    int64_t i64Advance = 0;
    for (const char* p = pszText; *p; ++p)
        if (FT_Load_Char(face, static_cast<FT_ULong>(static_cast<unsigned char>(*p)), FT_LOAD_DEFAULT) == 0)
            i64Advance += face->glyph->advance.x;
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return static_cast<int32_t>((i64Advance + 63) / 64);
}

// The same in the face and at the size of a font resource.
inline int32_t freeTypeAdvance(const KitFontResource& font, const char* pszText)
{
    return freeTypeAdvance(KitFontFile(font.Face), font.PixelSize, pszText);
}
}  // namespace displaytest
