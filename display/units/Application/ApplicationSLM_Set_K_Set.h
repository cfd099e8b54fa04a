#pragma once
// The level meter's correction page (screen 7): the levels measured at the
// audience and at the measurement position, the corrections k1 and k2 taken
// from them or typed, and what can be done with them now: clear them after a
// measurement, undo a manual adjustment.
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsDisplay_StringValue.h"
#include "Components/ComponentsDropDownMenu.h"
#include "Components/ComponentsEntry.h"
#include "Components/ComponentsGenericEnumViewer.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsRoundedVectorRectangle.h"
#include "Components/ComponentsSeparationLine.h"
#include "Components/ComponentsValueViewer.h"

#include <cstdint>
#include <optional>

class ParameterTypeEnum;

// Which of the status-dependent controls the value status allows; none for
// a value that is no status.
struct SApplicationKSetStatusView
{
    bool UndoShown = false;
    bool ClearAllShown = false;
    bool TagEnabled = false;
    friend bool operator==(const SApplicationKSetStatusView&, const SApplicationKSetStatusView&) = default;
};
std::optional<SApplicationKSetStatusView> ApplicationKSetStatusView(int32_t iStatus);

class ApplicationSLM_Set_K_Set : public ApplicationMeasFunctionContentScreenSettings
{
    KIT_CLASS(ApplicationSLM_Set_K_Set, ApplicationMeasFunctionContentScreenSettings, "Application::SLM_Set_K_Set")
public:
    static constexpr uint16_t PROGRESS_POPUP_AUDIENCE = 11;
    static constexpr uint16_t PROGRESS_POPUP_MEASURE = 12;
    static constexpr uint16_t K1_VALUE_SETTER = 23;
    static constexpr uint16_t K2_VALUE_SETTER = 24;
    static constexpr uint16_t UNDO_MANUAL_ADJUSTMENT = 44;
    static constexpr uint16_t K_SET_CLEAR_ALL = 45;

    ApplicationSLM_Set_K_Set();
    ~ApplicationSLM_Set_K_Set() override;
    void ReInit() override;

    void onStartAudience(KitObject* pSender);
    void onStartMeasure(KitObject* pSender);
    void onEditK1(KitObject* pSender);
    void onEditK2(KitObject* pSender);
    void onClearAll(KitObject* pSender);
    void onUndo(KitObject* pSender);
    void onChangeMesValStatus(KitObject* pSender);

    ComponentsEntryTitle LevelTitle;
    ComponentsDropDownMenuEnum LevelMenu;
    ComponentsSeparationLine UpperLine;
    ComponentsSeparationLine LowerLine;
    ComponentsEntryTitle AudienceTitle;
    ComponentsDisplay_StringValue AudienceTime;
    ComponentsValueViewer AudienceLAeq;
    ComponentsValueViewer AudienceLCx;
    ComponentsPushButton AudienceStart;
    ComponentsEntryTitle PositionTitle;
    ComponentsDisplay_StringValue PositionTime;
    ComponentsValueViewer PositionLAeq;
    ComponentsValueViewer PositionLCx;
    ComponentsPushButton PositionStart;
    ComponentsEntryTitle DifferenceTitle;
    ComponentsGenericFloatParameterViewerWithTitle K1;
    ComponentsGenericFloatParameterViewerWithTitle K2;
    ComponentsGenericEnumViewer StatusTag;
    ComponentsPushButton ClearAllButton;
    ComponentsPushButton UndoButton;
    ComponentsRoundedVectorRectangle BottomBand;
    ComponentsEntry TimeTitle;
    ComponentsDropDownMenuEnum TimeMenu;

    KitRef<ParameterTypeEnum> ValueStatus;
    // Held while the page is open, so that each START finds the state the
    // measurement program last sent.
    KitRef<ParameterTypeEnum> AudienceRun;
    KitRef<ParameterTypeEnum> MeasureRun;

private:
    void setTexts();
};

