#pragma once
// The measurement explorer: the stored measurement folders and files, page
// by page under a path bar. The service owns the folder: it sends the path,
// a window of entries and the progress of a running operation; the screen
// shows them and reports which entry the user opened. Everything else done
// to an entry goes through the file popups its rows open.
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsGenericProgressBarView.h"
#include "Components/ComponentsList.h"
#include "Components/ComponentsTextView.h"

class ApplicationMeasurementExplorer : public ApplicationContentScreen
{
    KIT_CLASS(ApplicationMeasurementExplorer, ApplicationContentScreen, "Application::MeasurementExplorer")
public:
    static constexpr int32_t BAR_HEIGHT = 50;
    static constexpr int32_t ITEM_HEIGHT = 65;
    // As many entries as one content record carries.
    static constexpr int32_t PAGE_LENGTH = 13;

    ApplicationMeasurementExplorer();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    // The path bar follows the content record.
    void UpdateParameterData(KitObject* pSender) override;

    void onEntryActivate(KitObject* pItem);

    ViewsRectangle PathBackground;
    ComponentsGenericProgressBarView ProgressBar;
    ComponentsTextView PathText;
    ComponentsList EntryList;
};
