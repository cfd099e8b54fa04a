/*
 * Fills a class table whose rows open a title on a plate. Plain rows share one class, which takes
 * its title from Caption at each update; result rows get one template class per id, which looks
 * its title up once, in the constructor. Both lay out plate and title through setUpTitle.
 */
#include "TitleScreens.h"

#include "Configs/ConfigsStyles.h"
#include "Device/Device.h"
#include "Utils/UtilsColors.h"

#include <utility>

namespace
{
void setUpTitle(ViewsRectangle& plate, ComponentsTextView& title, KitRect bounds)
{
    plate.OnSetBounds(bounds);
    plate.OnSetColor(EwGetVariantOfColor(ResColorTopBar));
    title.OnSetBounds(bounds);
    title.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    title.OnSetColor(EwGetVariantOfColor(ResColorBarText));
    title.OnSetFont(KitLoadFont(ResFontH3));
    title.OnSetScriptFont(KitLoadFont(ResFontT3));
}

template <int32_t... aiIds>
void fillResultRows(UtilsScreenClassTable& table, std::integer_sequence<int32_t, aiIds...>)
{
    ((table[static_cast<size_t>(aiIds)] = TestResultTitleScreen<aiIds>::Class()), ...);
}
}  // namespace

TestTitleScreen::TestTitleScreen()
{
    setUpTitle(Plate, Title, EwNewRect(20, 300, 460, 400));
    // Plate goes in before Title, so that it lies behind the text.
    Add(&Plate, 0);
    Add(&Title, 0);
}

void TestTitleScreen::onUpdateScreen(KitObject* pSender)
{
    UtilsScreenView::onUpdateScreen(pSender);
    Title.OnSetFormatString(Caption);
}

TestResultTitleScreenBase::TestResultTitleScreenBase()
{
    setUpTitle(Plate, Title, EwNewRect(20, 230, 460, 330));
    Add(&Plate, 0);
    Add(&Title, 0);
}

void TestResultTitleScreenBase::showTitleOf(int32_t iScreenId)
{
    Title.OnSetFormatString(EwGetAutoObject(DeviceScreenHelper)->ToString(iScreenId));
}

// Row 10, for one, is written twice: the loop puts the shared class there, then fillResultRows
// replaces it, so the fill must come second. Rows 0, 16 and 45 onwards keep what table{} gave
// them.
UtilsScreenClassTable TestTitleScreenTable()
{
    UtilsScreenClassTable table{};
    // 0 opens nothing, 16 is unused, 45 has no screen, 46 and 47 open nothing.
    for (size_t i = 1; i <= 44; ++i)
        if (i != 16)
            table[i] = TestTitleScreen::Class();
    // The measurement results, each with a class of its own.
    fillResultRows(table, std::integer_sequence<int32_t, 1, 2, 10, 18, 21, 22, 23, 24, 25, 26, 27, 32, 33, 34, 35, 36>{});
    return table;
}
