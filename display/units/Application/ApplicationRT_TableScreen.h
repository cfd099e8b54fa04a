#pragma once
// The reverberation-time result table: one row per band of the function's
// range, a frequency column and one column per evaluation switched on (T30,
// T20, T15, EDT, in this order), the decay-status legend below; the series
// row under the table and the "!!!" of an input overload over it. The
// cursor keys step the band cursor the measurement program keeps; its band
// is the highlighted row.
//
// The table's structure follows the selections, the resolution and the
// measurement function; the result record only fills it. A rebuild that
// finds no record yet stays pending and is done at the next record.
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsCursorController.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsSLM_Numerical_List.h"
#include "Components/ComponentsTable.h"
#include "Structs/Structs.h"
#include "Utils/UtilsHelper.h"

class ApplicationRT_TableScreen : public ApplicationMeasFunctionContentScreen
{
    KIT_CLASS(ApplicationRT_TableScreen, ApplicationMeasFunctionContentScreen, "Application::RT_TableScreen")
public:
    // Column ids of the result cells; 0 is the band's frequency.
    static constexpr int32_t COLUMN_FREQUENCY = 0;
    static constexpr int32_t COLUMN_EDT = 1;
    static constexpr int32_t COLUMN_T15 = 2;
    static constexpr int32_t COLUMN_T20 = 3;
    static constexpr int32_t COLUMN_T30 = 4;
    static constexpr int32_t LEGEND_MIN_HEIGHT = 100;

    ApplicationRT_TableScreen();
    ~ApplicationRT_TableScreen() override;

    // The overload indication. The first binding forgets the display's copy
    // of it, so that only an overload reported from now on shows.
    void OnSetParameter(ParameterParameter* pParameter) override;
    void UpdateParameterData(KitObject* pSender) override;
    // A new language: the header and the legend again.
    void ReInit() override;

    void updateTable(bool bRebuild);
    void RebuildTable(KitObject* pSender);
    void RefillTable(KitObject* pSender);
    void createTableHeader();
    void createTableRow(int32_t iBand);
    void createTableLegend();
    void updateCursorRow(KitObject* pSender);

    void onCursorPress(KitObject* pSender);
    void onCursorHold(KitObject* pSender);
    void onCursorRelease(KitObject* pSender);

    ComponentsTable Table;
    ComponentsRT_MeasSeriesSingleRow SeriesRow;
    ComponentsPushButton OverloadButton;
    CoreKeyPressHandler CursorKeys;
    KitRef<ComponentsCursorController> CursorController;

    // Held: the kit reclaims a parameter object nothing refers to, and its
    // observers with it.
    KitRef<StructsS_RT60_RESULT_TABLE> ResultTable;
    KitRef<ParameterParameter> Selections[4];   // T30, T20, T15, EDT
    KitRef<ParameterParameter> Resolution;
    KitRef<ParameterParameter> Cursor;
    KitRef<ParameterParameter> MeasFunction;

    // The band range of the last update, first and last index.
    int32_t FirstBand = 0;
    int32_t LastBand = -1;
    bool RebuildPending = false;

protected:
    // The bands shown: the function's range for the resolution.
    virtual SUtilsBandRange bandRange(int32_t iResolution);

private:
    void observe(bool bObserve);
    // Rows of bands the table holds (the legend row not counted).
    int32_t m_iBandRows = 0;
};
