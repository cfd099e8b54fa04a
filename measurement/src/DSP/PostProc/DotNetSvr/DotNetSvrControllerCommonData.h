#pragma once
// The memory of the calculation-server state machine: what the server said
// (status, texts, calculation status, the four rating results) and what the
// program sends it (set-up and measurement data), with the operations that
// turn the results into what the displays and the report show.
//
// The calculation-server records keep the data model's field names; in the
// server's terms: Values are the result bars, Reference the dashes,
// SingleNumber the rating, TermValues/Terms/NumOfTerms the spectrum
// adaptation values, terms and their count, Rating the result type;
// ZoomStartIdx/ZoomStopIdx the first and last band of the calculation.
//
// Post-processing thread only.

#include "Payloads/CalcServerRecords.h"
#include "Payloads/LevelSpectrum.h"
#include "Payloads/SiRecords.h"
#include "Payloads/TextTimeNetwork.h"
#include "Payloads/UiPopupChartMarker.h"
#include "StateMachine/StateMachine.h"
#include "pevent/RoundTripTimingInfo.h"

#include <atomic>
#include <cstdint>
#include <utility>

namespace Qor_Engine
{
class CDotNetSvrSettingsItf;

class CDotNetSvrControllerCommonData : public CStateMachineData
{
public:
    // The last band index of a display spectrum and the most bands the
    // server's records hold.
    static constexpr uint32_t LAST_BAND = 143;
    static constexpr uint32_t RESULT_GROUPS_N = 21;
    // The selection without a result.
    static constexpr uint32_t NO_RESULT = CDotNetSvrNXRCalcResult::CLEARED_RATING;

    CDotNetSvrControllerCommonData();

    void Clear();
    void ClearNXRCalcSetup();
    static void ClearNXRCalcResult(CDotNetSvrNXRCalcResult::SData& result);
    void ClearNXRCalcResults();
    void ClearNXRMeasData();
    void ClearNXRStatusString();
    // At most eight adaptation terms of each result are taken.
    void SetNXRCalcResults(const CDotNetSvrNXRCalcResults::SData& results);

    // The set-up from the settings; the band range kept inside the records.
    void RefreshNXRCalcSetup(CDotNetSvrSettingsItf& settings);
    void UpdateNXRMeasData(const CSiMeasAverages::SData& averages);
    // The next slot, or its base measurement "off" for a record without
    // data; true when the record brought a defined value.
    bool UpdateNXRMeasData(const CSiSpectrumData::SData& spectrum, CSiBaseMeasurement::Enum eBase);
    bool UpdateNXRMeasData(const CSiRt60Data::SData& rt60, CSiBaseMeasurement::Enum eBase);

    const CDotNetSvrNXRCalcResult::SData* getVisibleNXRCalcResult(uint32_t u32Selection) const;
    void FillRatingResults(CSiRatingResult::SData* pUi, uint32_t u32Selection) const;
    void FillSpectrumResults(CSpectrumResults::SData* pUi, uint32_t u32Selection, uint32_t u32Group) const;
    // (bar, dash) at the cursor's band.
    void FillSpectrumCursorResults(std::pair<float, float>& values, uint32_t u32Cursor, uint32_t u32Selection,
                                   uint32_t u32Group) const;
    void FillFinalResults(CSiFinalResult::SData& final) const;

    static void initDefaultUiData(CSiRatingResult::SData* pUi);
    void writeTitleToUiData(CSiRatingResult::SData* pUi, uint32_t u32Group) const;
    static void writeRatingResultStringToUiData(CSiRatingResult::SData* pUi,
                                                const CDotNetSvrNXRCalcResult::SData& result);
    static void writeSpectrumAdaptionTermsToUiData(CSiRatingResult::SData* pUi,
                                                   const CDotNetSvrNXRCalcResult::SData& result);

    // Rating titles by result group: the parameter whose value the format
    // prints (UNDEF: the text as it is), the text or format, and the bytes
    // to copy or the buffer for the format.
    static const CParams::Enum Rating_string_param_table[RESULT_GROUPS_N];
    static const char* const Rating_string_table[RESULT_GROUPS_N];
    static const uint32_t Rating_stringlen_table[RESULT_GROUPS_N];

    // Request flags: set by plain stores, taken by one exchange.
    std::atomic<bool> m_bResetCalcStatusRequest{false};
    std::atomic<bool> m_bCalcStatusQueryRequest{false};
    std::atomic<bool> m_bServerStatusQueryRequest{false};
    std::atomic<bool> m_bServerTextQueryRequest{false};
    bool m_bServerAnnounced = false;

    uint32_t m_u32ServerStatus = 0;  // CDotNetSvrStatus
    CString::SData m_ServerStatusText{};
    CString::SData m_VersionText{};
    CLongString::SData m_CalcText{};
    uint32_t m_u32CalcStatus = 0;  // CDotNetSvrNXRCalcStatus
    CDotNetSvrNXRCalcSetup::SData m_Setup{};
    CDotNetSvrNXRMeasData::SData m_MeasData{};
    uint32_t m_u32FilledSlots = 0;
    CDotNetSvrNXRCalcResults::SData m_Results{};
    CRoundTripTimingInfo m_LocalTiming{};
    CRoundTripTiming::SData m_ReceivedTiming{};
    uint64_t m_u64ReceivedTimingMs = 0;
    uint64_t m_u64ConstructedUs = 0;
};
}  // namespace Qor_Engine
