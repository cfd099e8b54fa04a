#pragma once
// The file of each face the kit compiles in, for tests that measure text with
// FreeType apart from the kit. The paths come from the build
// (zel_kit_font_files).

#include "kit/graphics/Graphics.h"

inline const char* KitFontFile(EKitFontFace eFace)
{
    switch (eFace)
    {
    case EKitFontFace::SansBold:
        return ZEL_KIT_FONT_SANS_BOLD;
    case EKitFontFace::SansCondensed:
        return ZEL_KIT_FONT_SANS_CONDENSED;
    case EKitFontFace::SansCondensedBold:
        return ZEL_KIT_FONT_SANS_CONDENSED_BOLD;
    case EKitFontFace::SansMono:
        return ZEL_KIT_FONT_SANS_MONO;
    case EKitFontFace::SansMonoBold:
        return ZEL_KIT_FONT_SANS_MONO_BOLD;
    case EKitFontFace::Sans:
        break;
    }
    return ZEL_KIT_FONT_SANS;
}
