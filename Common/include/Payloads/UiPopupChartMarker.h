#pragma once
// Records about the user interface itself: popup windows and their answers,
// the global state words, the hardware level, round-trip timing, chart zoom
// and the level-time chart, marker buttons and labels, noise-rating curves,
// and the periodic-event thread's timer-delay request.

#include "CParams.h"
#include "Payloads/TextTimeNetwork.h"
#include "PayloadStruct.h"
#include "ValueSets/ScreenSelections.h"
#include "ValueSets/SpectrumSelections.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Qor_Engine
{
class CPopupWindowStruct : public TFieldStruct<CPopupWindowStruct, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CPopupWindowStruct";
    struct SData
    {
        uint32_t Window;    // CPopupWindow
        uint32_t Instance;  // given when queued; the display returns it with its answer
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(PopupWindow, d.Window);
    }
};

class CPopupConfirm : public TFieldStruct<CPopupConfirm, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CPopupConfirm";
    struct SData
    {
        uint32_t Button;    // CPopupButton
        uint32_t Instance;  // of the popup answered
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(PopupButton, d.Button);
    }
};

// Bits to set and clear in global state word A or B; nothing is converted.
class CGlobalStateSetClear : public TPayloadStruct<CGlobalStateSetClear>
{
public:
    static constexpr const char* CLASS_NAME = "CGlobalStateSetClear";
    struct SData
    {
        uint32_t SetBits;
        uint32_t ClearBits;
    };
    // A bit named in both words ends up set.
    static constexpr uint32_t apply(const SData& d, uint32_t u32Old) { return d.SetBits | (u32Old & ~d.ClearBits); }
};

class CHardwareLevel : public TPayloadStruct<CHardwareLevel>
{
public:
    static constexpr const char* CLASS_NAME = "CHardwareLevel";
    struct SData
    {
        uint8_t Letter;     // upper-case ASCII letter
        uint8_t Digit;      // ASCII '0'..'9'
        uint16_t Reserved;  // 0
    };
    static constexpr SData UNKNOWN{'X', 'X', 0};

    // The board's identification memory holds the level as exactly two
    // characters, a capital letter and a digit; anything else is "XX".
    static constexpr SData fromText(std::string_view strText)
    {
        if (strText.size() == 2 && strText[0] >= 'A' && strText[0] <= 'Z' && strText[1] >= '0' && strText[1] <= '9')
            return {static_cast<uint8_t>(strText[0]), static_cast<uint8_t>(strText[1]), 0};
        return UNKNOWN;
    }
};

// Returned to its sender unchanged; nothing is converted.
class CRoundTripTiming : public TPayloadStruct<CRoundTripTiming>
{
public:
    static constexpr const char* CLASS_NAME = "CRoundTripTiming";
    static constexpr unsigned STAMPS_N = 16;
    struct SData
    {
        uint32_t Counter;  // raised for every round trip started
        uint32_t Reserved;
        int64_t Timestamps[STAMPS_N];  // ms since 1970-01-01 UTC, one slot per station; 0 unwritten
    };
};

class CAudioCaptureTiming : public TPayloadStruct<CAudioCaptureTiming>
{
public:
    static constexpr const char* CLASS_NAME = "CAudioCaptureTiming";
    struct SData
    {
        uint8_t Timing[40];  // passed on, never read
    };
};

class CSpectrumZoomXResponse : public TPayloadStruct<CSpectrumZoomXResponse>
{
public:
    static constexpr const char* CLASS_NAME = "CSpectrumZoomXResponse";
    struct SData
    {
        uint32_t idxStart;  // first band shown
        uint32_t idxStop;   // last band shown
    };
};

class CSpectrumZoomYResponse : public TFieldStruct<CSpectrumZoomYResponse, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CSpectrumZoomYResponse";
    struct SData
    {
        float Start;          // dB at the bottom of the axis; may be undefined
        uint32_t Resolution;  // CZoomResolution
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.undefined(d.Start);
        v.member(ZoomResolution, d.Resolution);
    }
};

class CXtChartLine : public TFieldStruct<CXtChartLine, EConv::EMPTY, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CXtChartLine";
    static constexpr unsigned POINTS_N = 390;
    struct SData
    {
        float Value[POINTS_N];  // newest first; each may be undefined
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.undefined(d.Value);
    }
};
extern const CXtChartLine XtChartLine;

class CXtChart : public TFieldStruct<CXtChart, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CXtChart";
    struct SData
    {
        CXtChartLine::SData Line1;  // SLM_XT_CHART_GRAPH_1_SIGNAL
        CXtChartLine::SData Line2;  // SLM_XT_CHART_GRAPH_2_SIGNAL
        uint32_t DataAreValid;      // CBoolean: a point arrived since the last reset
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(XtChartLine, d.Line1);
        v.record(XtChartLine, d.Line2);
        v.member(Boolean, d.DataAreValid);
    }
};

// Fills a datagram buffer exactly: 4096 bytes less the 12-byte header.
class CUiNoiseRatingCurves : public TFieldStruct<CUiNoiseRatingCurves, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CUiNoiseRatingCurves";
    static constexpr unsigned VALUES_N = 1016;
    struct SData
    {
        uint32_t Resolution;  // CTwelfthSpectrumOctRes
        uint32_t Header[4];   // passed on unconverted
        float Values[VALUES_N];  // each may be undefined
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(TwelfthSpectrumOctRes, d.Resolution);
        v.undefined(d.Values);
    }
};

class CMarkerUiButtonSummaryInfo : public TFieldStruct<CMarkerUiButtonSummaryInfo, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CMarkerUiButtonSummaryInfo";
    static constexpr unsigned BUTTONS_N = 8;
    struct SData
    {
        CString::SData Name[BUTTONS_N];  // buttons 1..6, then "Periodic" and "Level"
        uint32_t Visible[BUTTONS_N];     // CBoolean
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(String, d.Name);
        v.member(Boolean, d.Visible);
    }
};

class CMarkerUiButtonTriggerData : public TFieldStruct<CMarkerUiButtonTriggerData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CMarkerUiButtonTriggerData";
    struct SData
    {
        uint32_t Idx;           // marker button 1..6; others are ignored
        uint32_t TriggerState;  // CBoolean: pressed or released
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(Boolean, d.TriggerState);
    }
};

class CSlmMarkerLabels : public TFieldStruct<CSlmMarkerLabels, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CSlmMarkerLabels";
    static constexpr unsigned MARKERS_N = 8;
    struct SData
    {
        uint8_t Markers[MARKERS_N];  // CBoolean, one byte each
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(Boolean, d.Markers);
    }
    // Entry i is bit i of the logging interval's event-marker word.
    static constexpr SData fromEventWord(uint32_t u32Word)
    {
        SData d{};
        for (unsigned i = 0; i < MARKERS_N; ++i)
            d.Markers[i] = static_cast<uint8_t>((u32Word >> i) & 1u);
        return d;
    }
};

class CNewTimerDelay : public TFieldStruct<CNewTimerDelay, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CNewTimerDelay";
    struct SData
    {
        uint32_t Param;  // CParams::Enum inside, its wire id outside
        uint32_t Ticks;  // new delay in ticks of 100 ms
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(Params, d.Param);
    }
    // Rounded up to whole ticks; (ms + 99) / 100 without the addition, which
    // would overflow near the top of the range.
    static constexpr uint32_t ticksFromMilliseconds(uint32_t u32Ms) { return u32Ms / 100 + (u32Ms % 100 != 0); }
};

class CEnabledDisabledPosCount : public TPayloadStruct<CEnabledDisabledPosCount>
{
public:
    static constexpr const char* CLASS_NAME = "CEnabledDisabledPosCount";
    struct SData
    {
        uint32_t Value;
    };
};

class CSlmUnderload : public TPayloadStruct<CSlmUnderload>
{
public:
    static constexpr const char* CLASS_NAME = "CSlmUnderload";
    struct SData
    {
        uint32_t Value;
    };
};

extern const CPopupWindowStruct PopupWindowStruct;
extern const CPopupConfirm PopupConfirm;
extern const CGlobalStateSetClear GlobalStateSetClear;
extern const CHardwareLevel HardwareLevel;
extern const CRoundTripTiming RoundTripTiming;
extern const CAudioCaptureTiming AudioCaptureTiming;
extern const CSpectrumZoomXResponse SpectrumZoomXResponse;
extern const CSpectrumZoomYResponse SpectrumZoomYResponse;
extern const CXtChart XtChart;
extern const CUiNoiseRatingCurves UiNoiseRatingCurves;
extern const CMarkerUiButtonSummaryInfo MarkerUiButtonSummaryInfo;
extern const CMarkerUiButtonTriggerData MarkerUiButtonTriggerData;
extern const CSlmMarkerLabels SlmMarkerLabels;
extern const CNewTimerDelay NewTimerDelay;
extern const CEnabledDisabledPosCount EnabledDisabledPosCount;
extern const CSlmUnderload SlmUnderload;

static_assert(sizeof(CPopupWindowStruct::SData) == 8);
static_assert(offsetof(CPopupWindowStruct::SData, Window) == 0);
static_assert(offsetof(CPopupWindowStruct::SData, Instance) == 4);

static_assert(sizeof(CPopupConfirm::SData) == 8);
static_assert(offsetof(CPopupConfirm::SData, Button) == 0);
static_assert(offsetof(CPopupConfirm::SData, Instance) == 4);

static_assert(sizeof(CGlobalStateSetClear::SData) == 8);
static_assert(offsetof(CGlobalStateSetClear::SData, SetBits) == 0);
static_assert(offsetof(CGlobalStateSetClear::SData, ClearBits) == 4);

static_assert(sizeof(CHardwareLevel::SData) == 4);
static_assert(offsetof(CHardwareLevel::SData, Letter) == 0);
static_assert(offsetof(CHardwareLevel::SData, Digit) == 1);
static_assert(offsetof(CHardwareLevel::SData, Reserved) == 2);

static_assert(sizeof(CRoundTripTiming::SData) == 136);
static_assert(offsetof(CRoundTripTiming::SData, Counter) == 0);
static_assert(offsetof(CRoundTripTiming::SData, Reserved) == 4);
static_assert(offsetof(CRoundTripTiming::SData, Timestamps) == 8);

static_assert(sizeof(CAudioCaptureTiming::SData) == 40);

static_assert(sizeof(CSpectrumZoomXResponse::SData) == 8);
static_assert(offsetof(CSpectrumZoomXResponse::SData, idxStart) == 0);
static_assert(offsetof(CSpectrumZoomXResponse::SData, idxStop) == 4);

static_assert(sizeof(CSpectrumZoomYResponse::SData) == 8);
static_assert(offsetof(CSpectrumZoomYResponse::SData, Start) == 0);
static_assert(offsetof(CSpectrumZoomYResponse::SData, Resolution) == 4);

static_assert(sizeof(CXtChartLine::SData) == 1560);

static_assert(sizeof(CXtChart::SData) == 3124);
static_assert(offsetof(CXtChart::SData, Line1) == 0);
static_assert(offsetof(CXtChart::SData, Line2) == 1560);
static_assert(offsetof(CXtChart::SData, DataAreValid) == 3120);

static_assert(sizeof(CUiNoiseRatingCurves::SData) == 4084);
static_assert(offsetof(CUiNoiseRatingCurves::SData, Resolution) == 0);
static_assert(offsetof(CUiNoiseRatingCurves::SData, Header) == 4);
static_assert(offsetof(CUiNoiseRatingCurves::SData, Values) == 20);

static_assert(sizeof(CMarkerUiButtonSummaryInfo::SData) == 960);
static_assert(offsetof(CMarkerUiButtonSummaryInfo::SData, Name) == 0);
static_assert(offsetof(CMarkerUiButtonSummaryInfo::SData, Visible) == 928);

static_assert(sizeof(CMarkerUiButtonTriggerData::SData) == 8);
static_assert(offsetof(CMarkerUiButtonTriggerData::SData, Idx) == 0);
static_assert(offsetof(CMarkerUiButtonTriggerData::SData, TriggerState) == 4);

static_assert(sizeof(CSlmMarkerLabels::SData) == 8);

static_assert(sizeof(CNewTimerDelay::SData) == 8);
static_assert(offsetof(CNewTimerDelay::SData, Param) == 0);
static_assert(offsetof(CNewTimerDelay::SData, Ticks) == 4);

static_assert(sizeof(CEnabledDisabledPosCount::SData) == 4);
static_assert(sizeof(CSlmUnderload::SData) == 4);
}  // namespace Qor_Engine
