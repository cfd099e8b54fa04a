#pragma once
// The general system settings: a scrolling column of drop-downs, each bound
// to one system parameter, for language, keyboard, time zone, decimal
// separator, automatic saving, colour scheme and display timeout. A choice
// goes to the service; the display root applies it when it comes back.
// The drop-downs that a running measurement, series or partition, a
// starting network or a locked configuration forbids are greyed and tell
// why when touched.
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsDropDownMenu.h"
#include "Components/ComponentsEntry.h"
#include "Components/ComponentsOutline.h"
#include "Components/ComponentsSeparationLine.h"
#include "Components/ComponentsVertScrollbar.h"

class ApplicationSettings_General : public ApplicationContentScreen
{
    KIT_CLASS(ApplicationSettings_General, ApplicationContentScreen, "Application::Settings_General")
public:
    static constexpr int32_t ROW_COUNT = 7;

    ApplicationSettings_General();

    void updateScrollbar(KitObject* pSender);
    void onSlide(KitObject* pSender);
    // After a change of language: every title again.
    void ReInit() override;

    CoreSlideTouchHandler SlideHandler;
    ComponentsVertScrollbar Scrollbar;
    ComponentsOutline Outline;
    // The one view the outline moves; the rows lie in it where they stand
    // on the page.
    ComponentsGroup Rows;
    ComponentsEntryTitle ConfigurationTitle;
    ComponentsSeparationLine SectionLine;
    ComponentsEntryTitle DisplayTitle;
    // Language, keyboard, time zone, decimal separator, saving, colour
    // scheme, display timeout.
    ComponentsEntryTitle RowTitles[ROW_COUNT];
    ComponentsDropDownMenuEnum DropDowns[ROW_COUNT];

private:
    void setTexts();
};
