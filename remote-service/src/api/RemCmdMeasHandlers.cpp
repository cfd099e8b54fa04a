// Measurement queries of the control API that ask ZelNonTA for levels: the
// wideband levels and the ambient-noise spectrum item by item (each request
// sent and waited for here, every item an answer of its own), the spectra,
// and the state-of-health items, whose list the answer handler is given
// before the request leaves.

#include "api/RemCmdHandlerTools.h"

#include "ValueSets/AcousticsSets.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/SpectrumSelections.h"
#include "ZelLog.h"
#include "api/OutputBuffer.h"
#include "api/RemoteErrorQueue.h"
#include "api/RemoteResponseHandlers.h"
#include "api/SlmWbSignalHndl.h"
#include "links/AnswerSyncs.h"
#include "links/RemCmdHandlers.h"
#include "mirror/MirrorData.h"
#include "parser/RemoteParser.h"

namespace Qor_Engine
{
namespace
{
using namespace remcmd;

constexpr int64_t kSohTimeoutMs = 10000;

// An item that failed: its error in the queue, an empty answer in its place.
void failItem(uint32_t u32Error)
{
    kolt_errorqueue.push(u32Error);
    remoteOutputBuffer.pushErrorResponse();
}

// The level type that an item names, or its error.
uint32_t wbLevelOf(CParams::Enum eParam, uint32_t u32Item, uint32_t u32InsValue, uint32_t u32InsDecimals,
                   CSlmLevelType::Enum& eLevel)
{
    try
    {
        eLevel = SlmWbSignalHndl.getSignal(u32Item, u32InsValue, u32InsDecimals);
    }
    catch (const mirrordata_exception&)
    {
        return REMOTE_ERR_MIRROR_NOT_INITIALIZED;
    }
    if (eLevel == CSlmWbSignalHndl::NOT_AVAILABLE)
        return REMOTE_ERR_WB_SIGNAL_NOT_AVAILABLE;
    // An interval value exists only for the levels logged per interval.
    if (eParam == CParams::SLM_REM_WB_REQUEST_DT &&
        CSlmLevelType::m_eLogTypeTable[eLevel] != CLogTypes::RUNNING_AND_INTERVAL)
        return REMOTE_ERR_WB_SIGNAL_NOT_AVAILABLE;
    return REMOTE_ERR_NONE;
}

// "LIVE|MIN|MAX|EQ|CAPTure|HOLD3|HOLD5|HOLD10|HLD10|Exposition|§%"
enum ESpectrumItem : uint32_t
{
    SPEC_LIVE = 0,
    SPEC_MIN,
    SPEC_MAX,
    SPEC_EQ,
    SPEC_CAPTURE,
    SPEC_HOLD3,
    SPEC_HOLD5,
    SPEC_HOLD10,
    SPEC_HLD10,
    SPEC_EXPOSITION,
    SPEC_PERCENTILE,
    SPEC_ITEM_N,
};
// "EQ|Exposition"
enum ESpectrumDtItem : uint32_t
{
    SPEC_DT_EQ = 0,
    SPEC_DT_EXPOSITION = 1,
};

uint32_t absoluteSpectrumSignal(const SParsedData& parsed, uint32_t& u32Signal)
{
    uint32_t u32Item = 0;
    bool bInsertion = false;
    uint32_t u32InsValue = 0;
    uint32_t u32InsDecimals = 0;
    const uint32_t u32Err =
        CRemoteParser::doTranslateCmdEnumWithNumInsertion(0, parsed, u32Item, bInsertion, u32InsValue, u32InsDecimals);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    using S = CSlmSpectrumSignalSelect;
    using T = CSlmSpectrumHoldTime;
    switch (u32Item)
    {
    case SPEC_LIVE:
        u32Signal = S::LIVE;
        return REMOTE_ERR_NONE;
    case SPEC_MIN:
        u32Signal = S::MIN;
        return REMOTE_ERR_NONE;
    case SPEC_MAX:
        u32Signal = S::MAX;
        return REMOTE_ERR_NONE;
    case SPEC_EQ:
        u32Signal = S::EQ;
        return REMOTE_ERR_NONE;
    case SPEC_CAPTURE:
        u32Signal = S::CAPTURE;
        return REMOTE_ERR_NONE;
    case SPEC_EXPOSITION:
        u32Signal = S::EXPOSURE;
        return REMOTE_ERR_NONE;
    case SPEC_HOLD3:
    case SPEC_HOLD5:
    case SPEC_HOLD10:
    case SPEC_HLD10:
    {
        // The instrument holds for one time only: the one the client names.
        static constexpr T::Enum kaHold[] = {T::SECONDS_3, T::SECONDS_5, T::SECONDS_10, T::SECONDS_10};
        if (remoteMirrorData.getSpectrumHoldTime() != kaHold[u32Item - SPEC_HOLD3])
            return REMOTE_ERR_SPECTRUM_SIGNAL_NOT_AVAILABLE;
        u32Signal = S::HOLD;
        return REMOTE_ERR_NONE;
    }
    case SPEC_PERCENTILE:
    {
        CSlmLevelType::Enum eLevel = CSlmWbSignalHndl::NOT_AVAILABLE;
        if (!SlmWbSignalHndl.getPercentile(eLevel, u32InsValue, u32InsDecimals))
            return REMOTE_ERR_SPECTRUM_SIGNAL_NOT_AVAILABLE;
        u32Signal = S::PERCENTILE_1 + (eLevel - CSlmLevelType::PERZ1);
        return REMOTE_ERR_NONE;
    }
    default:
        ZEL_LOG(ERROR, "SLM_REM_SPECTRUM_REQUEST_ABS: parsed param not implemented in command handler (%u)", u32Item);
        return REMOTE_ERR_PARAM_NOT_IMPLEMENTED;
    }
}

uint32_t intervalSpectrumSignal(const SParsedData& parsed, uint32_t& u32Signal)
{
    uint32_t u32Item = 0;
    const uint32_t u32Err = CRemoteParser::doTranslateCmdEnum(0, parsed, u32Item);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    switch (u32Item)
    {
    case SPEC_DT_EQ:
        u32Signal = CSlmSpectrumSignalSelect::EQ;
        return REMOTE_ERR_NONE;
    case SPEC_DT_EXPOSITION:
        u32Signal = CSlmSpectrumSignalSelect::EXPOSURE;
        return REMOTE_ERR_NONE;
    default:
        ZEL_LOG(ERROR, "SLM_REM_SPECTRUM_REQUEST_DT: parsed param not implemented in command handler (%u)", u32Item);
        return REMOTE_ERR_PARAM_NOT_IMPLEMENTED;
    }
}

// Sends each band's request in band order, 125 Hz first; stops at the first
// that timed out.
template <class TMakeMsg>
void requestAncBands(const TMakeMsg& makeMsg)
{
    for (uint32_t u = 0; u < CStipaANoiseFSpec::ENUM_N; ++u)
    {
        CStdMsg msg = makeMsg(u);
        // A fresh round for every band: each is answered by itself.
        const uint32_t u32Err = CRemCmdHandlers::transferRemoteCmdToMfCore(msg, 0);
        if (u32Err == REMOTE_ERR_NONE)
            continue;
        failItem(u32Err);
        if (u32Err == REMOTE_ERR_CORE_TIMEOUT)
            break;
    }
}
}  // namespace

uint32_t CRemCmdApiHandlers::doMeasWidebandCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl, EThreadXID eSender,
                                                   CParams::Enum eParam)
{
    if (!hasListType(parsed, PLT_CHARDATA))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    ctl.u8AnsweredLocally = 1;
    for (uint32_t i = 0; i < CParserCmdTypes::MAX_PARAMS; ++i)
    {
        if (!CRemoteParser::parameterExists(i, parsed))
        {
            if (i == 0)
                kolt_errorqueue.push(REMOTE_ERR_FIRST_PARAM_MISSING);
            break;
        }
        if (i > 0)
            remoteOutputBuffer.pushSeparator();
        uint32_t u32Item = 0;
        bool bInsertion = false;
        uint32_t u32InsValue = 0;
        uint32_t u32InsDecimals = 0;
        uint32_t u32Err = CRemoteParser::doTranslateCmdEnumWithNumInsertion(i, parsed, u32Item, bInsertion, u32InsValue,
                                                                            u32InsDecimals);
        if (u32Err != REMOTE_ERR_NONE)
        {
            kolt_errorqueue.push(u32Err);
            continue;
        }
        CSlmLevelType::Enum eLevel = CSlmWbSignalHndl::NOT_AVAILABLE;
        u32Err = wbLevelOf(eParam, u32Item, u32InsValue, u32InsDecimals, eLevel);
        if (u32Err == REMOTE_ERR_NONE)
            u32Err = CRemCmdHandlers::transferRemoteCmdToMfCore(eParam, eSender, static_cast<uint32_t>(eLevel), 0);
        if (u32Err == REMOTE_ERR_NONE)
            continue;
        failItem(u32Err);
        if (u32Err == REMOTE_ERR_CORE_TIMEOUT)
            break;
    }
    return REMOTE_ERR_NONE;
}

uint32_t CRemCmdApiHandlers::doStipaANoiseCorrSpectrumCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                              EThreadXID eSender, CParams::Enum /*eParam*/)
{
    if (!hasListType(parsed, PLT_NUMERIC))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    float af32Levels[CStipaANoiseFSpec::ENUM_N] = {};
    // All seven are checked before the first leaves: a spectrum is set whole.
    for (uint32_t u = 0; u < CStipaANoiseFSpec::ENUM_N; ++u)
    {
        double dLevel = 0.0;
        const uint32_t u32Err = CRemoteParser::doTranslateCmdDouble(u, parsed, dLevel);
        if (u32Err != REMOTE_ERR_NONE)
            return u32Err;
        if (!CParserCmdTypes::checkStdRange_dBSPLValue(dLevel))
            return REMOTE_ERR_PARAM_VALUE;
        af32Levels[u] = static_cast<float>(dLevel);
    }
    ctl.u8AnsweredLocally = 1;
    requestAncBands(
        [&](uint32_t u) { return CStdMsg(CStipaANoiseFSpec::m_eAssociatedPidTable[u], eSender, af32Levels[u]); });
    return REMOTE_ERR_NONE;
}

uint32_t CRemCmdApiHandlers::doStipaANoiseCorrSpectrumQueryHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                                EThreadXID eSender, CParams::Enum /*eParam*/)
{
    if (!hasListType(parsed, PLT_NONE))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    if (CRemoteParser::parameterExists(0, parsed))
        return CParserCmdTypes::ERR_WRONG_TYPE;
    ctl.u8AnsweredLocally = 1;
    // The answer handler collects the bands and answers them as one field.
    requestAncBands([&](uint32_t u) {
        return CStdMsg(CParams::PARAM_REQUEST, eSender,
                       static_cast<unsigned>(CStipaANoiseFSpec::m_eAssociatedPidTable[u]));
    });
    return REMOTE_ERR_NONE;
}

uint32_t CRemCmdApiHandlers::doSystemSohItemsQueryCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                          EThreadXID eSender, CParams::Enum eParam)
{
    if (!hasListType(parsed, PLT_CHARDATA))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    CRemoteResponseHandlers::REQ_SOH_ITEMS_t list{};
    for (uint32_t i = 0; i < CParserCmdTypes::MAX_PARAMS && CRemoteParser::parameterExists(i, parsed); ++i)
    {
        uint32_t u32Item = 0;
        const uint32_t u32Err = CRemoteParser::doTranslateCmdEnum(i, parsed, u32Item);
        if (u32Err != REMOTE_ERR_NONE)
        {
            // The item keeps its place in the answer, as an empty field.
            kolt_errorqueue.push(u32Err);
            u32Item = CRemoteResponseHandlers::SOH_ITEM_REJECTED;
        }
        list.au32Items[list.u32Count++] = u32Item;
    }
    CRemoteResponseHandlers* const pAnswers = answerHandlers();
    if (pAnswers == nullptr)
        return REMOTE_ERR_UNSPECIFIED;
    pAnswers->setReqSohItemsList(list);
    return relayBare(eParam, eSender, ctl, kSohTimeoutMs);
}

uint32_t CRemCmdApiHandlers::doMeasSpectrumCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl, EThreadXID eSender,
                                                   CParams::Enum eParam)
{
    if (!hasListType(parsed, PLT_CHARDATA))
        return REMOTE_ERR_PARAM_LIST_TYPE;
    uint32_t u32Signal = 0;
    uint32_t u32Err = REMOTE_ERR_NONE;
    switch (eParam)
    {
    case CParams::SLM_REM_SPECTRUM_REQUEST_ABS:
        u32Err = absoluteSpectrumSignal(parsed, u32Signal);
        break;
    case CParams::SLM_REM_SPECTRUM_REQUEST_DT:
        u32Err = intervalSpectrumSignal(parsed, u32Signal);
        break;
    default:
        return REMOTE_ERR_INVALID_HANDLER_PARAM;
    }
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    return relayValue(eParam, eSender, u32Signal, ctl);
}
}  // namespace Qor_Engine
