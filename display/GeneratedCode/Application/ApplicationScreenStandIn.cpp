#include "Application/ApplicationScreenStandIn.h"

#include "Configs/ConfigsStyles.h"
#include "Utils/UtilsColors.h"

ApplicationScreenStandIn::ApplicationScreenStandIn()
{
    Title.OnSetBounds(EwNewRect(20, 300, 460, 400));
    Title.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    Title.OnSetColor(EwGetVariantOfColor(ResColorBarText));
    Title.OnSetFont(KitLoadFont(ResFontH3));
    Title.OnSetScriptFont(KitLoadFont(ResFontT3));
    Add(&Title, 0);
}

void ApplicationScreenStandIn::onUpdateScreen(KitObject* pSender)
{
    UtilsScreenView::onUpdateScreen(pSender);
    Title.OnSetFormatString(Caption);
}

UtilsScreenClassTable ApplicationScreenStandInTable()
{
    UtilsScreenClassTable table{};
    // 0 opens nothing, 16 is unused, 45 has no screen, 46 and 47 open nothing.
    for (size_t i = 1; i <= 44; ++i)
        if (i != 16)
            table[i] = ApplicationScreenStandIn::Class();
    return table;
}
