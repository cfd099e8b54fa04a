#pragma once
// Run states, level types, panels, spectra, charts and the band sets of the
// spectra. Belongs to the Enums unit: included by Enums/Enums.h, whose family
// shape it uses.

extern const SEnumsTable kEnumsRunStatus;
extern const SEnumsTable kEnumsOnUiRunstatEvent;
extern const SEnumsTable kEnumsToplineStatus;
extern const SEnumsTable kEnumsResultErrorState;
extern const SEnumsTable kEnumsInputControlStatus;
extern const SEnumsTable kEnumsSaveButtonSate;
extern const SEnumsTable kEnumsSaveButtonSubtitleState;
extern const SEnumsTable kEnumsAutoSaveMode;
extern const SEnumsTable kEnumsSlmLevelType;
extern const SEnumsTable kEnumsSlmPanel;
extern const SEnumsTable kEnumsSlmPanelLayout;
extern const SEnumsTable kEnumsGlidingTime;
extern const SEnumsTable kEnumsUnitScale;
extern const SEnumsTable kEnumsRangeViolation;
extern const SEnumsTable kEnumsMeasurementOverload;
extern const SEnumsTable kEnumsSlmSpectrumSignalUi;
extern const SEnumsTable kEnumsSlmSpectrumFwtw;
extern const SEnumsTable kEnumsSlmSpectrumFwtwVisualize;
extern const SEnumsTable kEnumsSlmWbPercentileSource;
extern const SEnumsTable kEnumsTwelfthSpectrumOctres;
extern const SEnumsTable kEnumsCursorMode;
extern const SEnumsTable kEnumsXtChartResolution;
extern const SEnumsTable kEnumsXtChartScale;
extern const SEnumsTable kEnumsZoomResolution;

ENUMS_CLASS(RUN_STATUS, kEnumsRunStatus);
ENUMS_CLASS(ON_UI_RUNSTAT_EVENT, kEnumsOnUiRunstatEvent);
ENUMS_CLASS(TOPLINE_STATUS, kEnumsToplineStatus);
ENUMS_CLASS(RESULT_ERROR_STATE, kEnumsResultErrorState);
ENUMS_CLASS(INPUT_CONTROL_STATUS, kEnumsInputControlStatus);
ENUMS_CLASS(SAVE_BUTTON_SATE, kEnumsSaveButtonSate);
ENUMS_CLASS(SAVE_BUTTON_SUBTITLE_STATE, kEnumsSaveButtonSubtitleState);
ENUMS_CLASS(AUTO_SAVE_MODE, kEnumsAutoSaveMode);
ENUMS_CLASS(SLM_PANEL_LAYOUT, kEnumsSlmPanelLayout);
ENUMS_CLASS(GLIDING_TIME, kEnumsGlidingTime);
ENUMS_CLASS(UNIT_SCALE, kEnumsUnitScale);
ENUMS_CLASS(RANGE_VIOLATION, kEnumsRangeViolation);
ENUMS_CLASS(MEASUREMENT_OVERLOAD, kEnumsMeasurementOverload);
ENUMS_CLASS(SLM_SPECTRUM_FWTW_VISUALIZE, kEnumsSlmSpectrumFwtwVisualize);
ENUMS_CLASS(TWELFTH_SPECTRUM_OCTRES, kEnumsTwelfthSpectrumOctres);
ENUMS_CLASS(CURSOR_MODE, kEnumsCursorMode);
ENUMS_CLASS(XT_CHART_RESOLUTION, kEnumsXtChartResolution);
ENUMS_CLASS(XT_CHART_SCALE, kEnumsXtChartScale);

class ComponentsTreeNode;

// The selector trees of the four classes that the signal pickers edit. The
// trees are built on the parameter objects, above this unit: the program's
// wiring hands their branch builders down. Each gives the leaf of a new
// branch for a member, its parent chain up to a new root; null for an id
// that is no member.
struct SEnumsMenuBranches
{
    ComponentsTreeNode* (*LevelType)(int32_t iId);
    ComponentsTreeNode* (*SpectrumFwtw)(int32_t iId);
    ComponentsTreeNode* (*SpectrumSignalUi)(int32_t iId);
    ComponentsTreeNode* (*WbPercentileSource)(int32_t iId);
};
extern SEnumsMenuBranches EnumsMenuBranches;

// A class whose members are chosen from a selector tree: GetMenuBranchByEnum
// is null while no tree is handed down.
#define ENUMS_SELECTOR_CLASS(Name, Table, Tree)                                                         \
    class EnumsE_##Name : public EnumsTableClass                                                        \
    {                                                                                                   \
        KIT_CLASS(EnumsE_##Name, EnumsTableClass, "Enums::E_" #Name)                                    \
                                                                                                        \
    public:                                                                                             \
        EnumsE_##Name() : EnumsTableClass(Table) {}                                                     \
        ComponentsTreeNode* GetMenuBranchByEnum(int32_t iId)                                            \
        {                                                                                               \
            return EnumsMenuBranches.Tree ? EnumsMenuBranches.Tree(iId) : nullptr;                      \
        }                                                                                               \
    }

ENUMS_SELECTOR_CLASS(SLM_SPECTRUM_SIGNAL_UI, kEnumsSlmSpectrumSignalUi, SpectrumSignalUi);
ENUMS_SELECTOR_CLASS(SLM_SPECTRUM_FWTW, kEnumsSlmSpectrumFwtw, SpectrumFwtw);
ENUMS_SELECTOR_CLASS(SLM_WB_PERCENTILE_SOURCE, kEnumsSlmWbPercentileSource, WbPercentileSource);

#undef ENUMS_SELECTOR_CLASS

// The level types of the panels, the level-time chart, the limits and the
// marker triggers.
class EnumsE_SLM_LEVEL_TYPE : public EnumsTableClass
{
    KIT_CLASS(EnumsE_SLM_LEVEL_TYPE, EnumsTableClass, "Enums::E_SLM_LEVEL_TYPE")
public:
    EnumsE_SLM_LEVEL_TYPE() : EnumsTableClass(kEnumsSlmLevelType) {}
    // LAEQ_LOG_ABS (19) and LCEQ_LOG_ABS (69) have no leaf of their own:
    // they give the hidden leaves that answer 21 and 71.
    ComponentsTreeNode* GetMenuBranchByEnum(int32_t iId)
    {
        return EnumsMenuBranches.LevelType ? EnumsMenuBranches.LevelType(iId) : nullptr;
    }
    // The unit-set object of the level's unit: dB for the level
    // differences, k values, impulse onset and level difference, prominence
    // for the impulse penalties, none for the event count, else the SPL set.
    ParameterTypeUnitSet* OnGetUnitSet();
    // 0 live levels, 1 running values (maxima, minima, equivalent levels,
    // exposures, instantaneous levels), 2 the empty choice, 3 levels over an
    // interval (gliding, T3 and T5 levels, differences, percentiles); 0 for
    // an id that is no level type.
    int32_t OnGetLogTypes();
};

// The five level panels of the level meter's screen.
class EnumsE_SLM_PANEL : public EnumsTableClass
{
    KIT_CLASS(EnumsE_SLM_PANEL, EnumsTableClass, "Enums::E_SLM_PANEL")
public:
    EnumsE_SLM_PANEL() : EnumsTableClass(kEnumsSlmPanel) {}
    // The panel's level type and measured value; an id that is no panel
    // gives the first panel's.
    EnumsE_SLM_LEVEL_TYPE* OnGetSignalParam();
    // Null while the measured-value record's class is not built.
    ParameterParameter* OnGetValueParam();
};

// The vertical resolution of the spectrum charts.
class EnumsE_ZOOM_RESOLUTION : public EnumsTableClass
{
    KIT_CLASS(EnumsE_ZOOM_RESOLUTION, EnumsTableClass, "Enums::E_ZOOM_RESOLUTION")
public:
    EnumsE_ZOOM_RESOLUTION() : EnumsTableClass(kEnumsZoomResolution) {}
    // dB per division; 20 for an id that is no member.
    float OnGetValue();
};

// The bands of a spectrum resolution. A band set has no members: every
// index gives -1 and every text "Name Not Found". The id is a band number,
// counted from the lowest band up, and Value is its nominal mid-band
// frequency in hertz; an id outside the bands gives band 0's.
struct SEnumsBands
{
    const float* Values;
    int32_t Count;
};
extern const SEnumsBands kEnumsBands1_1;
extern const SEnumsBands kEnumsBands1_3;
extern const SEnumsBands kEnumsBands1_6;
extern const SEnumsBands kEnumsBands1_12;

class EnumsBandClass : public EnumsTableClass
{
    KIT_CLASS(EnumsBandClass, EnumsTableClass, "Enums::BandClass")
public:
    float OnGetValue();

protected:
    explicit EnumsBandClass(const SEnumsBands& bands);

private:
    const SEnumsBands& m_Bands;
};

#define ENUMS_BAND_CLASS(Name, Bands)                                                                                  \
    class EnumsE_##Name : public EnumsBandClass                                                                        \
    {                                                                                                                  \
        KIT_CLASS(EnumsE_##Name, EnumsBandClass, "Enums::E_" #Name)                                                    \
                                                                                                                       \
    public:                                                                                                            \
        EnumsE_##Name() : EnumsBandClass(Bands) {}                                                                     \
    }

ENUMS_BAND_CLASS(MIDBAND_FREQUENCIES_1_1, kEnumsBands1_1);
ENUMS_BAND_CLASS(MIDBAND_FREQUENCIES_1_3, kEnumsBands1_3);
ENUMS_BAND_CLASS(MIDBAND_FREQUENCIES_1_6, kEnumsBands1_6);
ENUMS_BAND_CLASS(MIDBAND_FREQUENCIES_1_12, kEnumsBands1_12);

#undef ENUMS_BAND_CLASS
