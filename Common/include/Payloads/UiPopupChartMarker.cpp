#include "Payloads/UiPopupChartMarker.h"

namespace Qor_Engine
{
constinit const CPopupWindowStruct PopupWindowStruct;
constinit const CPopupConfirm PopupConfirm;
constinit const CGlobalStateSetClear GlobalStateSetClear;
constinit const CHardwareLevel HardwareLevel;
constinit const CRoundTripTiming RoundTripTiming;
constinit const CAudioCaptureTiming AudioCaptureTiming;
constinit const CSpectrumZoomXResponse SpectrumZoomXResponse;
constinit const CSpectrumZoomYResponse SpectrumZoomYResponse;
constinit const CXtChartLine XtChartLine;
constinit const CXtChart XtChart;
constinit const CUiNoiseRatingCurves UiNoiseRatingCurves;
constinit const CMarkerUiButtonSummaryInfo MarkerUiButtonSummaryInfo;
constinit const CMarkerUiButtonTriggerData MarkerUiButtonTriggerData;
constinit const CSlmMarkerLabels SlmMarkerLabels;
constinit const CNewTimerDelay NewTimerDelay;
constinit const CEnabledDisabledPosCount EnabledDisabledPosCount;
constinit const CSlmUnderload SlmUnderload;
}  // namespace Qor_Engine
