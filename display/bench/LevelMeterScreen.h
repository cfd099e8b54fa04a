#pragma once
// The screen the popup benches draw behind their popup, 480 x 800, like the
// level meter's: a header, large value texts, bars and a tab row, with the
// popup layer over it. The same load for every popup measured, so their
// figures compare.

#include "Popups/PopupsPopupContainer.h"
#include "kit/Kit.h"

namespace bench
{
constexpr KitPoint kScreen{480, 800};

inline void addRect(CoreGroup* pOwner, KitRect r, KitColor color)
{
    auto* pRect = KitNew<ViewsRectangle>();
    pRect->OnSetBounds(r);
    pRect->OnSetColor(color);
    pOwner->Add(pRect, 0);
}

inline void addText(CoreGroup* pOwner, KitRect r, const char* pszText, const KitFontResource& font)
{
    auto* pText = KitNew<ViewsText>();
    pText->OnSetBounds(r);
    pText->OnSetFont(KitLoadFont(font));
    pText->OnSetColor(KitColor{0, 0, 0, 255});
    pText->OnSetString(KitString(pszText));
    pOwner->Add(pText, 0);
}

// Fills the root with the screen and returns the popup layer on top of it.
inline PopupsPopupContainer* addLevelMeterScreen(CoreRoot* pRoot)
{
    addRect(pRoot, KitRect{{0, 0}, kScreen}, KitColor{255, 255, 255, 255});
    addRect(pRoot, EwNewRect(0, 0, 480, 60), KitColor{0, 96, 169, 255});
    for (int32_t i = 0; i < 4; ++i)
    {
        const int32_t y = 80 + i * 150;
        addText(pRoot, EwNewRect(20, y, 460, y + 90), "94.3 dB", ResFontZ1);
        addText(pRoot, EwNewRect(20, y + 90, 460, y + 120), "LAF  LAeq  LCpeak", ResFontT3);
        addRect(pRoot, EwNewRect(20, y + 125, 20 + 100 * (i + 1), y + 140), KitColor{131, 193, 131, 255});
    }
    addRect(pRoot, EwNewRect(0, 720, 480, 800), KitColor{227, 227, 227, 255});

    auto* pLayer = KitNew<PopupsPopupContainer>();
    pLayer->OnSetBounds(KitRect{{0, 0}, kScreen});
    pRoot->Add(pLayer, 0);
    return pLayer;
}
}  // namespace bench
