#include "Application/ApplicationSettingsColumn.h"

#include <algorithm>

namespace
{
// The kit's top-to-bottom formation: the column never wraps into a second
// one, however long the page grows.
constexpr int32_t kTopToBottom = 1;

int32_t heightOf(KitRect r)
{
    return r.Point2.Y - r.Point1.Y;
}
}  // namespace

void ApplicationSetStandardConditions(ComponentsGroup& control)
{
    control.GlobalState0 = kApplicationSeriesActive;
    control.GlobalState1 = kApplicationConfigLocked;
    control.GlobalState2 = kApplicationMeasRunning;
}

// ApplicationSettingsRow

ApplicationSettingsRow::ApplicationSettingsRow()
{
    OnSetBounds(EwNewRect(0, 0, WIDTH, HEIGHT));
    Title.OnSetBounds(EwNewRect(0, 0, TITLE_WIDTH, HEIGHT));
    Add(&Title, 0);
}

void ApplicationSettingsRow::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    Title.OnSetBounds(EwNewRect(0, 0, TitleWidth, size.Y));
}

void ApplicationSettingsRow::place(CoreRectView& control, int32_t iWidth)
{
    const int32_t iRight = iWidth > 0 ? TitleWidth + iWidth : WIDTH;
    const int32_t iTop = (HEIGHT - CONTROL_HEIGHT) / 2;
    control.OnSetBounds(EwNewRect(TitleWidth, iTop, iRight, iTop + CONTROL_HEIGHT));
    Add(&control, 0);
}

// ApplicationSettingsColumnPage

ApplicationSettingsColumnPage::ApplicationSettingsColumnPage()
{
    SlideHandler.OnSetBounds(EwNewRect(0, 0, 480, 590));
    SlideHandler.SlideHorz = false;
    SlideHandler.OnSlide = KitSlot(this, &ApplicationSettingsColumnPage::onSlide);
    Add(&SlideHandler, 0);

    Outline.OnSetBounds(EwNewRect(20, 10, 460, 590));
    Outline.OnSetFormation(kTopToBottom);
    Outline.OnSetSlideHandler(&SlideHandler);
    Add(&Outline, 0);

    Scrollbar.OnSetBounds(EwNewRect(465, 20, 475, 570));
    Scrollbar.OnSetVisible(false);
    Scrollbar.OnSetViewArea(100);
    Scrollbar.OnSetContentArea(260);
    Add(&Scrollbar, 0);
}

void ApplicationSettingsColumnPage::setColumn(KitRect area)
{
    Outline.OnSetBounds(area);
}

void ApplicationSettingsColumnPage::embed(CoreGroup& view)
{
    view.OnSetEmbedded(true);
    Add(&view, 0);
}

void ApplicationSettingsColumnPage::addRow(ApplicationSettingsRow& row, const KitString& title)
{
    row.Title.OnSetTextToShow(title);
    embed(row);
}

void ApplicationSettingsColumnPage::UpdateLayout(KitPoint size)
{
    ApplicationMeasFunctionContentScreenSettings::UpdateLayout(size);
    updateScrollbar(this);
}

void ApplicationSettingsColumnPage::updateScrollbar(KitObject* /*pSender*/)
{
    Outline.Arrange();
    const int32_t iContent = std::max(0, heightOf(Outline.GetContentArea()));
    const int32_t iView = heightOf(Outline.Bounds);
    Scrollbar.OnSetContentArea(iContent);
    Scrollbar.OnSetViewArea(iView);
    Scrollbar.OnSetVisible(Outline.HasState(KitViewStateVisible));
    // A column that shrank back inside the page scrolls back to its top.
    if (iContent <= iView && Outline.ScrollOffset.Y != 0)
    {
        SlideHandler.OnSetOffset(KitPoint{0, 0});
        Outline.OnSetScrollOffset(KitPoint{0, 0});
    }
    onSlide(this);
}

void ApplicationSettingsColumnPage::onSlide(KitObject* /*pSender*/)
{
    Scrollbar.OnSetPosition(std::max(0, -Outline.ScrollOffset.Y));
}
