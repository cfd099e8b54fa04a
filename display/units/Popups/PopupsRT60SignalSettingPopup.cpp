/*
 * Moves the record's two evaluation parameters out of the frame's slots into two pages, shows one
 * page per tab, and writes the picked IDs back in the delayed OK step. onUpdatePopup has to run
 * before onOkDelayed, because it fills the two references the writes go through.
 */
#include "Popups/PopupsRT60SignalSettingPopup.h"

#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Menus/Menus.h"

namespace
{
constexpr int32_t kHorizontal = 3;
constexpr int32_t kButtonsHeight = 50;

void take(ParameterParameter* pParameter, int32_t iChoice)
{
    // Sends only a changed value, as every enumeration setter does.
    if (auto* pEnum = EwCastObject<ParameterTypeEnum>(pParameter))
    {
        // A lock still held here would keep the new ID from going out, so it is released before
        // the write.
        pEnum->unlockSending();
        pEnum->OnSetID(iChoice);
    }
}
}  // namespace

PopupsRT60SignalSettingPopup::PopupsRT60SignalSettingPopup()
{
    CenterContent = false;
    Background.OnSetBounds(EwNewRect(40, 153, 440, 459));
    TabMenu.OnSetBounds(EwNewRect(40, 153, 440, 236));
    TabMenu.OnSetIconForTabs(KitLoadBitmap(ResIcon_RT60));
    TabMenu.OnSetTopMenuProvider(KitNew<MenusM_RT60_SETTINGS_LEFT>());

    PagesOutline.OnSetBounds(EwNewRect(40, 236, 440, 400));
    PagesOutline.OnSetFormation(kHorizontal);
    Add(&PagesOutline, 0);
    for (ComponentsRT60MeasPopupSelector* pPage : {&DashPage, &BarPage})
    {
        pPage->OnSetBounds(KitRect{{0, 0}, {400, 164}});
        pPage->ChangeViewState(KitViewStateEmbedded, 0);
        Add(pPage, 0);
    }
    BarPage.OnSetVisible(false);
}

void PopupsRT60SignalSettingPopup::onUpdatePopup(KitObject* pSender)
{
    PopupsBigPopupWithTabMenu::onUpdatePopup(pSender);
    // Both references are taken before the slots are cleared; in the other order the pages would
    // be handed null.
    DashParameter = Parameter.get();
    BarParameter = Parameter1.get();
    OnSetParameter(nullptr);
    OnSetParameter1(nullptr);
    for (ParameterParameter* pParameter : {DashParameter.get(), BarParameter.get()})
        if (pParameter)
            pParameter->unlockSending();
    DashPage.OnSetParameter(DashParameter);
    BarPage.OnSetParameter(BarParameter);
}

void PopupsRT60SignalSettingPopup::onTabSelected(KitObject* pMenu)
{
    PopupsBigPopupWithTabMenu::onTabSelected(pMenu);
    // A selection other than 1 counts as page 0, so one page is shown whatever the menu reports.
    ShownPage = TabMenu.SelectedTab == 1 ? 1 : 0;
    // Only the tab's page is shown, so the outline lays it at its own left
    // edge. Scrolled side by side instead, the other page stood beyond the
    // popup's right edge: an outline arranges its views but cuts none.
    DashPage.OnSetVisible(ShownPage == 0);
    BarPage.OnSetVisible(ShownPage == 1);
    PagesOutline.Arrange();
}

void PopupsRT60SignalSettingPopup::onFinishedAnimation(KitObject* pSender)
{
    PopupsBigPopupWithTabMenu::onFinishedAnimation(pSender);
    const KitRect o = PagesOutline.Bounds;
    // The outline keeps its top and is stretched to the button row. With the background still
    // ending at 459 it would reach 459 - 50 = 409, which makes the pages 409 - 236 = 173 high
    // instead of 164.
    PagesOutline.OnSetBounds(EwNewRect(o.Point1.X, o.Point1.Y, o.Point2.X, Background.Bounds.Point2.Y - kButtonsHeight));
    const KitPoint size{o.Point2.X - o.Point1.X, PagesOutline.Bounds.Point2.Y - o.Point1.Y};
    for (ComponentsRT60MeasPopupSelector* pPage : {&DashPage, &BarPage})
        pPage->OnSetBounds(KitRect{pPage->Bounds.Point1, {pPage->Bounds.Point1.X + size.X, pPage->Bounds.Point1.Y + size.Y}});
}

void PopupsRT60SignalSettingPopup::onOkDelayed(KitObject* pSender)
{
    PopupsBigPopupWithTabMenu::onOkDelayed(pSender);
    take(DashParameter, DashPage.SelectedId);
    take(BarParameter, BarPage.SelectedId);
}
