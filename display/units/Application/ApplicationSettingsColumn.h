#pragma once
// What the scrolling settings pages share (folder-private): a column of
// rows that a slide handler scrolls, with a scroll bar beside it, and the
// row of a title with its control beside it.
//
// A page adds its rows in order with embed(); a hidden row takes no room,
// and every change of a row's visibility arranges the column again and
// updates the scroll bar.
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsEntry.h"
#include "Components/ComponentsOutline.h"
#include "Components/ComponentsVertScrollbar.h"

#include <cstdint>

// The three conditions of an editable setting: greyed while a measurement
// series is active (A16), while the configuration is locked (B8) and while a
// measurement runs (B1).
inline constexpr uint32_t kApplicationSeriesActive = 66;
inline constexpr uint32_t kApplicationConfigLocked = 162;
inline constexpr uint32_t kApplicationMeasRunning = 134;
void ApplicationSetStandardConditions(ComponentsGroup& control);

// A title 240 wide and, beside it, the control the page places in it.
class ApplicationSettingsRow : public ComponentsGroup
{
    KIT_CLASS(ApplicationSettingsRow, ComponentsGroup, "Application::SettingsRow")
public:
    static constexpr int32_t WIDTH = 440;
    static constexpr int32_t HEIGHT = 60;
    static constexpr int32_t TITLE_WIDTH = 240;
    static constexpr int32_t CONTROL_HEIGHT = 40;

    ApplicationSettingsRow();
    void UpdateLayout(KitPoint size) override;

    // Adds the control right of the title, vertically centred; a control
    // 0 wide fills the rest of the row.
    void place(CoreRectView& control, int32_t iWidth = 0);

    ComponentsEntry Title;
    int32_t TitleWidth = TITLE_WIDTH;
};

class ApplicationSettingsColumnPage : public ApplicationMeasFunctionContentScreenSettings
{
    KIT_CLASS(ApplicationSettingsColumnPage, ApplicationMeasFunctionContentScreenSettings,
              "Application::SettingsColumnPage")
public:
    ApplicationSettingsColumnPage();

    // Arranges the column (a row shown or hidden asks for this) and updates
    // the scroll bar.
    void UpdateLayout(KitPoint size) override;

    void onSlide(KitObject* pSender);
    void updateScrollbar(KitObject* pSender);

    CoreSlideTouchHandler SlideHandler;
    ComponentsOutline Outline;
    ComponentsVertScrollbar Scrollbar;

protected:
    // The column's area in the page.
    void setColumn(KitRect area);
    // Adds the view as the column's next row.
    void embed(CoreGroup& view);
    // A row of the column with the title.
    void addRow(ApplicationSettingsRow& row, const KitString& title);
};
