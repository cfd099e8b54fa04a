#pragma once
// The data socket's answer handlers: what ZelNonTA answers to a command of
// the control API becomes the reply text of the line being executed
// (remoteOutputBuffer) or the command's error number. Every handler but the
// set response's completes the waiting command.

#include "links/ResponseHandlerBase.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
class CMirrorData;

class CRemoteResponseHandlers final : public CResponseHandlerBase
{
public:
    static constexpr unsigned REMOTE_ERR_NO_PAYLOAD = 600;
    static constexpr unsigned REMOTE_ERR_NO_RT60_RESULT = 601;
    static constexpr unsigned REMOTE_ERR_UNSPECIFIED = 750;

    // What an averaged reverberation-time answer shows.
    enum ERT60AverageResultSel : uint32_t
    {
        RT60_AVERAGES = 0,
        RT60_ATTRIBUTES = 1,
    };
    // The wait of a configuration load for the synchronous mirror update.
    static constexpr int64_t MIRROR_UPDATE_TIMEOUT_MS = 10000;
    static constexpr std::size_t LOCAL_ANC_BUFF_SIZE = 128;

    static constexpr const char* pszOK = "OK";
    static constexpr const char* pszUNDEF = "UNDEF";
    static constexpr const char* pszLOW = "LOW";
    static constexpr const char* pszOVLD = "OVLD";
    static constexpr const char* m_pszFmtFixedPoint = "%.1f";
    static constexpr const char* m_pszFmtScientific = "%.3e";
    static constexpr const char* m_pszFmtFixedPointExtended = "%.3f";
    static constexpr const char* m_pszFmtScientificExtended = "%.5e";

    // The decimals of the levels come from the mirror; a configuration load
    // asks the mirror's control worker for a synchronous update.
    explicit CRemoteResponseHandlers(CMirrorData& mirror);

    void initialSetup();
    // ZelNonTA's acknowledgement of the start-up announcement.
    bool answersNoCommand(const CStdMsg& msg) const override;

    unsigned remoteSetResponse(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remoteWriteWidebandResult(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remoteWriteSpectrumResult(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remoteWriteGenMTableEnumResponse(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remoteWriteTimerValue(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remoteWriteMicModel(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remoteWriteMicSerialnumber(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remoteWriteMicSensitivity(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remoteWriteVmdPageResponse(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remoteSlmSplitTimeSinceMidnight(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remoteSensorTemperatureQueryResponse(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remoteWriteRT60MinTriggerLevel(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remoteWriteUINT32ValueResponse(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remoteWriteStipaANoiseCorrSpecValueResponse(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remoteWriteStipaANoiseWBLaeqValueResponse(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remoteWriteGenMTableUnitEnumResponse(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remoteWriteRT60AverageResultResponse(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remoteSensorVmdMicsvcCapsuleXchgMicInfoData(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remoteSensorVmdMicsvcTedsLightInfoData(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remoteSensorVmdMicsvcCSAdapterData(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);

    static constexpr uint32_t SOH_ITEMS_N = 19;
    static constexpr uint32_t SOH_ITEM_REJECTED = 0xFFFFFFFF;
    // The items of one state-of-health query, in the order asked; a
    // rejected item (its keyword did not parse) keeps its place.
    struct REQ_SOH_ITEMS_t
    {
        uint32_t u32Count;
        uint32_t au32Items[SOH_ITEMS_N];  // CSohStreamItem, or SOH_ITEM_REJECTED
    };

    unsigned remoteWriteStipaResultResponse(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned remoteWriteSystemSohItems(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    // Set by the control API before it sends the query.
    void setReqSohItemsList(const REQ_SOH_ITEMS_t& list);

    // Set by the control API before it asks for the averaged times, read
    // when the answer comes: the send orders the two.
    void setRT60AverageResultSel(ERT60AverageResultSel eSelection) { m_eRT60AverageResultSel = eSelection; }

    // The ambient-noise bands of one query, collected until the last.
    void resetLocalAncBuff();
    void appendLocalAncBuff(const char* pText, std::size_t length);
    // "0".."9", "A".."F" of the low four bits.
    static char binToHex(uint32_t u32Value);

private:
    // "%.1f" or "%.3e" by the unit's remote number format, "%.3f" or "%.5e"
    // when the mirror's decimals are extended.
    const char* levelFormat(uint32_t u32Unit) const;

    CMirrorData& m_Mirror;
    REQ_SOH_ITEMS_t m_requestedSohItemsList{};
    std::atomic<ERT60AverageResultSel> m_eRT60AverageResultSel{RT60_AVERAGES};
    char m_szLocalAncBuff[LOCAL_ANC_BUFF_SIZE] = "";
    std::size_t m_nLocalAncBuffLen = 0;
};
}  // namespace Qor_Engine
