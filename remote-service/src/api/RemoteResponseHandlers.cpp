/*
 * Turns the answer messages of the measuring side into reply text for a remote command.
 * initialSetup binds parameter ids to handler methods; a handler checks its message, formats the
 * values, appends the text to remoteOutputBuffer and returns 0, or returns an error number. Three
 * pieces of state reach beyond a single message: the list of requested state-of-health items, the
 * choice of what a reverberation-time answer shows, and a small buffer that gathers ambient-noise
 * bands over several answers. The first two have to be set before the query goes out, and the
 * bands have to arrive in their fixed order. The helpers in the unnamed namespace hold the shared
 * rules for undefined values, short payloads and numbers outside a text table.
 */
#include "api/RemoteResponseHandlers.h"

#include "CompilerQuirks.h"
#include "ParamDataTypes.h"
#include "Payloads/RemoteStreaming.h"
#include "Payloads/Rt60Records.h"
#include "Payloads/SensorEeprom.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ValueSets/TimeZones.h"
#include "ValueSets/SensorSystemSets.h"
#include "ValueSets/Units.h"
#include "ZelLog.h"
#include "api/OutputBuffer.h"
#include "links/AnswerSyncs.h"
#include "mirror/MirrorData.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace Qor_Engine
{
namespace
{
// The bit pattern of -0.0f: the sign bit alone. A measured 0.0 has no bit set and stays a valid
// value.
constexpr uint32_t kUndefinedBits = 0x80000000u;
// A reservation to spare reallocations, not a limit: the string still grows when the text gets
// longer.
constexpr std::size_t kSpectrumTextSize = 3072;
// Room for one formatted number. The largest float printed with "%.3f" takes 39 digits, a point
// and 3 decimals, 44 characters with a sign, so a level fits with its ending zero.
constexpr std::size_t kValueTextSize = 64;
// The most characters taken from a model text when no zero ends it earlier.
constexpr std::size_t kMicModelLength = 115;

// Tests the bits, not the value: an undefined level is -0.0.
bool isUndefined(float f32Value)
{
    // Copying the bits is needed because -0.0f == 0.0f holds in floating point; a plain comparison
    // would report a true zero as undefined.
    uint32_t u32Bits = 0;
    std::memcpy(&u32Bits, &f32Value, sizeof(u32Bits));
    return u32Bits == kUndefinedBits;
}

// The payload as the record, when it is at least that large.
template <class TData>
bool payloadRecord(const CStdMsg& msg, TData& data)
{
    // On false, data keeps what the caller put there. A payload larger than the record passes and
    // its tail is ignored. TData has to be trivially copyable, as it is filled byte by byte.
    if (!msg.hasPayload()) {
        return false;
    }
    const hheapobj_t hPayload = msg.hheapobj();
    const void* pData = hPayload.dataptr();
    if (pData == nullptr || hPayload.getAllocatedSize() < sizeof(TData)) {
        return false;
    }
    // A copy rather than a cast, so the payload needs no particular alignment.
    std::memcpy(&data, pData, sizeof(TData));
    return true;
}

// A unit number outside the table gives an empty text, so a reply keeps its layout with the unit
// left blank.
const char* unitText(uint32_t u32Unit)
{
    return u32Unit < CUnits::ENUM_N ? CUnits::m_pi8RemoteTextTable[u32Unit] : "";
}

// 1 reads LOW and 2 reads OVLD; 0 and any other number read OK. A new violation code therefore
// needs its own case here, or it will be reported as OK.
const char* rangeStatus(uint8_t u8RangeViolation)
{
    switch (u8RangeViolation) {
        case 1:
            return CRemoteResponseHandlers::pszLOW;
        case 2:
            return CRemoteResponseHandlers::pszOVLD;
        default:
            return CRemoteResponseHandlers::pszOK;
    }
}
// The state-of-health record (384 bytes) read at the offsets of its fields.
constexpr std::size_t kSohRecordSize = 384;
// There is no bounds check: offset plus sizeof(T) must stay within kSohRecordSize. The furthest
// read in sohItemText is a float at 352, which ends at 356 of 384. The copy also makes any offset
// usable whatever the alignment of T.
template <class T>
T sohField(const uint8_t* pRecord, std::size_t offset)
{
    T value{};
    std::memcpy(&value, pRecord + offset, sizeof(T));
    return value;
}

// The format has to take exactly one double, since the float is widened for the call. The
// undefined pattern is caught first; otherwise "%.1f" would print it as "-0.0".
std::string floatText(float f32Value, const char* pszFormat)
{
    if (isUndefined(f32Value)) {
        return CResponseHandlerBase::m_pszUndefValue;
    }
    char szText[kValueTextSize] = "";
    std::snprintf(szText, sizeof(szText), pszFormat, static_cast<double>(f32Value));
    return szText;
}

// The text of one item of the record.
std::string sohItemText(const uint8_t* p, uint32_t u32Item)
{
    // The items share this buffer, and snprintf cuts a text that would not fit instead of writing
    // past its end.
    char szText[kValueTextSize] = "";
    switch (u32Item) {
        case 0:
            std::snprintf(szText, sizeof(szText), "%lli", static_cast<long long>(sohField<int64_t>(p, 0)));
            return szText;
        case 1: {
            // The stored time counts milliseconds while time_t counts seconds; the division drops
            // the fraction, so 61999 becomes 61. Item 0 reports the same field undivided.
            const std::time_t t = static_cast<std::time_t>(sohField<int64_t>(p, 0) / 1000);
            std::tm tmLocal{};
            // The variant with a caller-supplied result is used, so no static buffer is shared
            // with other threads. The text is in the local time zone of the process.
            if (::localtime_r(&t, &tmLocal) == nullptr) {
                return CResponseHandlerBase::m_pszUndefValue;
            }
            // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 read as year 2024, month
            // 01.
            std::snprintf(szText, sizeof(szText), "%04u-%02u-%02u %02u:%02u:%02u",
                          static_cast<unsigned>(tmLocal.tm_year + 1900), static_cast<unsigned>(tmLocal.tm_mon + 1),
                          static_cast<unsigned>(tmLocal.tm_mday), static_cast<unsigned>(tmLocal.tm_hour),
                          static_cast<unsigned>(tmLocal.tm_min), static_cast<unsigned>(tmLocal.tm_sec));
            return szText;
        }
        case 2:
            // An id without a time zone is signalled by an exception. It is caught here so that
            // one unknown id costs this item its text and not the whole reply.
            try {
                return TimeZone.getReportText(TimeZone.getEnumFromId(sohField<uint32_t>(p, 8)));
            } catch (const CDataTypeException&) {
                return "unknown";
            }
        case 3: {
            // The field is a signed integer and a negative number stands for no value. It is still
            // printed with one decimal, so 87 reads "87.0".
            const int32_t i32Soc = sohField<int32_t>(p, 20);
            if (i32Soc < 0) {
                return CResponseHandlerBase::m_pszUndefValue;
            }
            std::snprintf(szText, sizeof(szText), "%.1f", static_cast<double>(i32Soc));
            return szText;
        }
        case 4:
            return RunStatusSoh.getReportText(sohField<uint32_t>(p, 36));
        case 5:
            std::snprintf(szText, sizeof(szText), "%u", sohField<uint32_t>(p, 40));
            return szText;
        case 6:
            return floatText(sohField<float>(p, 48), "%.2f");
        case 7:
            return floatText(sohField<float>(p, 56), "%.3f");
        case 8:
            return floatText(sohField<float>(p, 44), "%.3f");
        case 9:
            // With 0 or 1 in this field the two numbers are replaced by two dashes, which keeps
            // two space-separated parts in the reply.
            if (sohField<uint32_t>(p, 64) <= 1) {
                return "- -";
            }
            std::snprintf(szText, sizeof(szText), "%.6lf %.6lf", sohField<double>(p, 72), sohField<double>(p, 80));
            return szText;
        case 10:
            return floatText(sohField<float>(p, 88), "%.1f");
        case 11:
            return floatText(sohField<float>(p, 96), "%.1f");
        case 12: {
            static constexpr const char* kapszPowerSource[] = {"NONE", "USB", "DcIn"};
            const uint32_t u32Source = sohField<uint32_t>(p, 16);
            // The array index is the number in the record: 0 reads NONE, 1 USB, 2 DcIn. The order
            // of the names must follow those numbers; 3 and above read "unknown".
            return u32Source < std::size(kapszPowerSource) ? kapszPowerSource[u32Source] : "unknown";
        }
        case 13: {
            const uint32_t u32Clock = sohField<uint32_t>(p, 104);
            // The bound keeps numbers above 3 away from the text table.
            return u32Clock <= 3 ? SohClockSource.getRemoteText(u32Clock) : "unknown";
        }
        case 14:
            return floatText(sohField<float>(p, 352), "%.1f");
        default:
            // Reached by an item number above 14. The item still yields a text, so the items after
            // it are answered as usual.
            ZEL_LOG(ERROR, "No soh item handler defined!");
            return "-?-";
    }
}
// State 0 is reported as UNDEF instead of by its table text. A state beyond the enumeration is
// logged and reads "-?-", so the table is not asked for an entry it does not have.
std::string errorStateText(uint32_t u32State)
{
    if (u32State >= CResultErrorState::ENUM_N) {
        ZEL_LOG(ERROR, "Passed enum CResultErrorState is out of range (%u)", u32State);
        return "-?-";
    }
    return u32State == 0 ? CRemoteResponseHandlers::pszUNDEF : ResultErrorState.getRemoteText(u32State);
}

// n words of the record from the first, each as text, joined by ",".
template <class TText>
std::string joined(uint32_t u32First, uint32_t u32Count, const TText& text)
{
    // text receives the word's index, not its value, so the caller decides how the word is read.
    // joined(9, 7, text) walks the words 9 to 15 and sets 6 commas; a count of 0 gives an empty
    // string.
    std::string str;
    for (uint32_t u = u32First; u < u32First + u32Count; ++u) {
        if (u > u32First) {
            str += ',';
        }
        str += text(u);
    }
    return str;
}
}  // namespace

// The mirror is held by reference and used later for the number formats and the configuration
// sync, so it has to outlive this object. The handlers are registered by the time the constructor
// returns.
CRemoteResponseHandlers::CRemoteResponseHandlers(CMirrorData& mirror) : m_Mirror(mirror)
{
    initialSetup();
}

// Binds the parameters to their handlers after the setup of the base class. Where several
// parameters share one handler, the handler tells them apart by the message's own parameter, so
// adding one to a list is enough only if that handler can deal with its data type. A repeated call
// also drops the collected noise bands and the requested state-of-health items.
void CRemoteResponseHandlers::initialSetup()
{
    using C = CRemoteResponseHandlers;
    CResponseHandlerBase::initialSetup();
    resetLocalAncBuff();
    registerFn(CParams::REMOTE_SET_RESPONSE, &C::remoteSetResponse);
    registerFn(CParams::SENSOR_CAL_SWITCH_SET_RESPONSE, &C::remoteSetResponse);
    registerFn(CParams::SLM_REM_WB_RESULT, &C::remoteWriteWidebandResult);
    registerFn(CParams::SLM_REM_SPECTRUM_RESULT, &C::remoteWriteSpectrumResult);
    for (const CParams::Enum eParam :
         {CParams::SLM_SPECTRUM_OCTRES, CParams::SLM_SPECTRUM_FWTW, CParams::RUN_STATUS, CParams::PHANTOM_POWER,
          CParams::SLM_GLIDLEQ_1, CParams::SLM_GLIDLEQ_2, CParams::SLM_GLIDLEQ_3, CParams::SLM_GLIDLEQ_4,
          CParams::SLM_RECORDING_FOLDER_STRUCTURE, CParams::SLM_RECORDING_LOGFILE_FORMAT,
          CParams::RT60_OCTAVE_RESOLUTION, CParams::REMOTE_EXTERNAL_POWER_SOURCE, CParams::SLM_TIMER_MODE,
          CParams::STIPA_NOISE_ADDED, CParams::STIPA_AMBIENT_NOISE_SOURCE, CParams::STIPA_EDITION}) {
        registerFn(eParam, &C::remoteWriteGenMTableEnumResponse);
    }
    registerFn(CParams::SLM_TIMER_VAL, &C::remoteWriteTimerValue);
    registerFn(CParams::SENSOR_MODEL_STRING, &C::remoteWriteMicModel);
    registerFn(CParams::SENSOR_SERIAL_NUMBER, &C::remoteWriteMicSerialnumber);
    registerFn(CParams::SENSOR_SENSITIVITY, &C::remoteWriteMicSensitivity);
    registerFn(CParams::SENSOR_VMD_PAGE_RESPONSE, &C::remoteWriteVmdPageResponse);
    registerFn(CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT, &C::remoteSlmSplitTimeSinceMidnight);
    registerFn(CParams::SENSOR_TEMPERATURE_QUERY_RESPONSE, &C::remoteSensorTemperatureQueryResponse);
    registerFn(CParams::RT60_MINIMUM_TRIGGER_LEVEL, &C::remoteWriteRT60MinTriggerLevel);
    registerFn(CParams::SLM_TIMER_SET_SINGLE, &C::remoteWriteUINT32ValueResponse);
    registerFn(CParams::SLM_TIMER_SET_REPEAT, &C::remoteWriteUINT32ValueResponse);
    for (const CParams::Enum eParam :
         {CParams::STIPA_AN_SPEC_8K, CParams::STIPA_AN_SPEC_4K, CParams::STIPA_AN_SPEC_2K, CParams::STIPA_AN_SPEC_1K,
          CParams::STIPA_AN_SPEC_500, CParams::STIPA_AN_SPEC_250, CParams::STIPA_AN_SPEC_125}) {
        registerFn(eParam, &C::remoteWriteStipaANoiseCorrSpecValueResponse);
    }
    registerFn(CParams::STIPA_AN_WIDE_BAND_LAEQ, &C::remoteWriteStipaANoiseWBLaeqValueResponse);
    registerFn(CParams::UNITS_STI, &C::remoteWriteGenMTableUnitEnumResponse);
    registerFn(CParams::REMOTE_STATE_OF_HEALTH_RESPONSE, &C::remoteWriteSystemSohItems);
    registerFn(CParams::STIPA_REMOTE_RESULT, &C::remoteWriteStipaResultResponse);
    m_requestedSohItemsList = {};
    registerFn(CParams::RT60_REM_AVERAGE_RESPONSE, &C::remoteWriteRT60AverageResultResponse);
    registerFn(CParams::SENSOR_VMD_MICSVC_CAPXCHG_INFO_DATA, &C::remoteSensorVmdMicsvcCapsuleXchgMicInfoData);
    registerFn(CParams::SENSOR_VMD_MICSVC_TEDSLIGHT_DATA, &C::remoteSensorVmdMicsvcTedsLightInfoData);
    registerFn(CParams::SENSOR_VMD_MICSVC_VD_ADAPTER_SERIAL_DATA, &C::remoteSensorVmdMicsvcCSAdapterData);
}

// Tells the acknowledgements that belong to no waiting command from those that do. The two
// parameters named here are the ones for which remoteSetResponse leaves bComplete false; the two
// places must be kept in step, or a stray acknowledgement could be taken for a command's answer.
bool CRemoteResponseHandlers::answersNoCommand(const CStdMsg& msg) const
{
    if (msg.getParam() != CParams::REMOTE_SET_RESPONSE) {
        return false;
    }
    CRemoteSetResponse::SData answer{};
    msg.getValue64(&answer);
    // The backup export has a wait of its own (koltsync_backupexport).
    return answer.Param == CParams::REMOTE_HAS_STARTED || answer.Param == CParams::BACKUP_EXPORT;
}

// Translates the error of an acknowledgement into the remote error number. What was set decides
// whether the waiting command is finished: the start-up announcement is swallowed, the backup
// export is handed to its own sync object, and the rest completes the command.
unsigned CRemoteResponseHandlers::remoteSetResponse(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete)
{
    CRemoteSetResponse::SData answer{};
    msg.getValue64(&answer);
    // Set before the switch so that the two early returns leave the command waiting.
    bComplete = false;
    switch (answer.Param) {
        case CParams::REMOTE_HAS_STARTED:
            return 0;
        case CParams::BACKUP_EXPORT:
            koltsync_backupexport.set(translateRemSetRespErrorToAsciiRemoteErrorCode(answer.Error));
            return 0;
        // This case blocks the calling thread until the mirror reports back or
        // MIRROR_UPDATE_TIMEOUT_MS, 10 seconds, has passed.
        case CParams::CONFIG_LOAD_FINISH: {
            // The command is answered only once the mirror shows the loaded
            // configuration.
            configSynchronousMirrorDataSync.reset();
            // The event is reset before the request goes out. In the opposite order a quick reply
            // could set the event and the reset would then wipe it, leaving the wait to run into
            // its timeout.
            CStdMsg sync(CParams::KOLT_SYNCHRONOUS_MIRROR_DATA_SYNC, eReceiver);
            m_Mirror.links().sendToControlWorker(sync);
            if (!configSynchronousMirrorDataSync.wait(MIRROR_UPDATE_TIMEOUT_MS)) {
                // A timeout is logged and nothing more: the command still completes with the error
                // number of the load itself.
                ZEL_LOG(ERROR, "Timeout while waiting for mirror data update finished event");
            }
            break;
        }
        default:
            break;
    }
    bComplete = true;
    return translateRemSetRespErrorToAsciiRemoteErrorCode(answer.Error);
}

// Picks one of four printf formats from the unit's number format and the mirror's decimals. A
// fixed-point 63.27 reads "63.3", or "63.270" when extended; a scientific 0.02 reads "2.000e-02",
// or "2.00000e-02". A unit outside the table falls back to fixed point. The result is a constant
// that needs no release and takes one double.
const char* CRemoteResponseHandlers::levelFormat(uint32_t u32Unit) const
{
    const bool bScientific =
        u32Unit < CUnits::ENUM_N && CUnits::m_eRemoteNumberFormatTable[u32Unit] == CUnits::SCIENTIFIC;
    const bool bExtended = m_Mirror.getMeasureDecimals() != CMirrorData::cmdMeasureDecimalsChdatSeq::LCD;
    if (bScientific) {
        return bExtended ? m_pszFmtScientificExtended : m_pszFmtScientific;
    }
    return bExtended ? m_pszFmtFixedPointExtended : m_pszFmtFixedPoint;
}

// Writes value, unit and status, as in "63.3 unit, OK". The status comes from the range attribute
// unless the value itself is undefined.
unsigned CRemoteResponseHandlers::remoteWriteWidebandResult(const CStdMsg& msg, EThreadXID /*eReceiver*/,
                                                            bool& bComplete)
{
    bComplete = true;
    CRemSlmWbResult::SData result{};
    if (!payloadRecord(msg, result)) {
        return REMOTE_ERR_NO_PAYLOAD;
    }
    char szValue[kValueTextSize] = "";
    const char* pszStatus = rangeStatus(result.Attr.RangeViolation);
    if (isUndefined(result.Value)) {
        std::snprintf(szValue, sizeof(szValue), "%s", m_pszUndefValue);
        // An undefined value overrules the range attribute, so the reply cannot pair a missing
        // level with OK.
        pszStatus = pszUNDEF;
    } else {
        std::snprintf(szValue, sizeof(szValue), levelFormat(result.Unit), static_cast<double>(result.Value));
    }
    remoteOutputBuffer.appendf("%s %s, %s", szValue, unitText(result.Unit), pszStatus);
    return 0;
}

// Writes the bands joined by commas, then one unit and one status for the whole spectrum. The text
// is built aside and handed over in one piece at the end.
unsigned CRemoteResponseHandlers::remoteWriteSpectrumResult(const CStdMsg& msg, EThreadXID /*eReceiver*/,
                                                            bool& bComplete)
{
    bComplete = true;
    CRemSlmSpectrumResult::SData result{};
    if (!payloadRecord(msg, result)) {
        return REMOTE_ERR_NO_PAYLOAD;
    }
    // The count comes from the peer: never beyond the values the record holds.
    const uint32_t u32Count = std::min<uint32_t>(result.NumOfBands, CRemSlmSpectrumResult::MAX_BANDS);
    // One unit applies to the whole spectrum, so the format is chosen once and the bands of a
    // reply share the same decimals even if the mirror changes meanwhile.
    const char* pszFormat = levelFormat(result.Unit);
    std::string strText;
    strText.reserve(kSpectrumTextSize);
    for (uint32_t u = 0; u < u32Count; ++u) {
        char szValue[kValueTextSize] = "";
        // An undefined band keeps its place in the list, so a reader can still count positions. It
        // does not change the common status.
        if (isUndefined(result.Values[u])) {
            std::snprintf(szValue, sizeof(szValue), "%s", m_pszUndefValue);
        } else {
            std::snprintf(szValue, sizeof(szValue), pszFormat, static_cast<double>(result.Values[u]));
        }
        if (u > 0) {
            strText += ',';
        }
        strText += szValue;
    }
    // The range attribute counts only while State is 1; with any other state the whole spectrum is
    // marked UNDEF, whatever the single bands hold.
    const char* pszStatus = result.Attr.State == 1 ? rangeStatus(result.Attr.RangeViolation) : pszUNDEF;
    strText += " ";
    strText += unitText(result.Unit);
    strText += ", ";
    strText += pszStatus;
    remoteOutputBuffer.append(strText.data(), strText.size());
    return 0;
}

// Serves the enumeration parameters registered for it in initialSetup: the parameter selects the
// data type object, and that object turns the number into its keyword. A parameter without such an
// object gives an empty text and still completes with 0.
unsigned CRemoteResponseHandlers::remoteWriteGenMTableEnumResponse(const CStdMsg& msg, EThreadXID /*eReceiver*/,
                                                                   bool& bComplete)
{
    bComplete = true;
    const CDataTypeBase* pType = CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[msg.getParam()]);
    const char* pszKeyword = pType != nullptr ? pType->getRemoteText(msg.getUInt()) : "";
    remoteOutputBuffer.appendToUpper(pszKeyword, std::strlen(pszKeyword));
    return 0;
}

unsigned CRemoteResponseHandlers::remoteWriteTimerValue(const CStdMsg& msg, EThreadXID /*eReceiver*/,
                                                        bool& bComplete)
{
    bComplete = true;
    // The value arrives in milliseconds: 90500 reads "90.5 sec".
    remoteOutputBuffer.appendf("%.1f sec", static_cast<double>(msg.getUInt()) / 1000.0);
    return 0;
}

// The payload is a text of varying length, so payloadRecord with its fixed minimum size does not
// suit it.
unsigned CRemoteResponseHandlers::remoteWriteMicModel(const CStdMsg& msg, EThreadXID /*eReceiver*/,
                                                      bool& bComplete)
{
    bComplete = true;
    if (!msg.hasPayload() || msg.hheapobj().dataptr() == nullptr) {
        return REMOTE_ERR_NO_PAYLOAD;
    }
    const hheapobj_t hPayload = msg.hheapobj();
    const auto* pText = static_cast<const char*>(hPayload.dataptr());
    // The scan for the ending zero stops at the payload's size or at 115 characters, whichever is
    // smaller, so a text without a zero is not read past its memory.
    const std::size_t room = std::min<std::size_t>(hPayload.getAllocatedSize(), kMicModelLength);
    remoteOutputBuffer.append(pText, strnlen(pText, room));
    return 0;
}

unsigned CRemoteResponseHandlers::remoteWriteMicSerialnumber(const CStdMsg& msg, EThreadXID /*eReceiver*/,
                                                             bool& bComplete)
{
    bComplete = true;
    remoteOutputBuffer.appendf("%u", msg.getUInt());
    return 0;
}

unsigned CRemoteResponseHandlers::remoteWriteMicSensitivity(const CStdMsg& msg, EThreadXID /*eReceiver*/,
                                                            bool& bComplete)
{
    bComplete = true;
    // The status is a fixed text here; no attribute is looked at.
    remoteOutputBuffer.appendf("%.3e V/Pa, OK", static_cast<double>(msg.getFloat()));
    return 0;
}

// Returns a page as upper-case hexadecimal digits without separators, two for a byte. A page that
// carries an error yields the translated error number and no text.
unsigned CRemoteResponseHandlers::remoteWriteVmdPageResponse(const CStdMsg& msg, EThreadXID /*eReceiver*/,
                                                             bool& bComplete)
{
    bComplete = true;
    CVmdPageData::SData page{};
    if (!payloadRecord(msg, page)) {
        return REMOTE_ERR_NO_PAYLOAD;
    }
    if (page.Result != 0) {
        return translateRemSetRespErrorToAsciiRemoteErrorCode(page.Result);
    }
    char szHex[2 * sizeof(page.PageData) + 1] = "";
    // The byte count serves as the element count, so the elements of PageData must stay one byte
    // wide.
    for (std::size_t i = 0; i < sizeof(page.PageData); ++i) {
        // The high half goes first: 0x3F becomes "3" and then "F". binToHex masks its argument,
        // which is why the second call can pass the byte unmasked.
        szHex[2 * i] = binToHex(page.PageData[i] >> 4);
        szHex[2 * i + 1] = binToHex(page.PageData[i]);
    }
    // The length leaves out the extra byte of szHex, which holds the ending zero.
    remoteOutputBuffer.append(szHex, 2 * sizeof(page.PageData));
    return 0;
}

unsigned CRemoteResponseHandlers::remoteSlmSplitTimeSinceMidnight(const CStdMsg& msg, EThreadXID /*eReceiver*/,
                                                                  bool& bComplete)
{
    bComplete = true;
    remoteOutputBuffer.appendf("%u", msg.getUInt());
    return 0;
}

unsigned CRemoteResponseHandlers::remoteSensorTemperatureQueryResponse(const CStdMsg& msg, EThreadXID /*eReceiver*/,
                                                                       bool& bComplete)
{
    bComplete = true;
    CRemoteSensorTemperatureResponse::SData answer{};
    if (!payloadRecord(msg, answer)) {
        return REMOTE_ERR_NO_PAYLOAD;
    }
    // The record brings an error of its own, checked before the temperature is looked at. With an
    // error set, nothing is written and the translated number is returned.
    if (answer.Response.Error != 0) {
        return translateRemSetRespErrorToAsciiRemoteErrorCode(answer.Response.Error);
    }
    if (isUndefined(answer.Temperature.Value)) {
        remoteOutputBuffer.appendf("%s DEG_C, OK", m_pszUndefValue);
    } else {
        remoteOutputBuffer.appendf("%.1f DEG_C, OK", static_cast<double>(answer.Temperature.Value));
    }
    return 0;
}

unsigned CRemoteResponseHandlers::remoteWriteRT60MinTriggerLevel(const CStdMsg& msg, EThreadXID /*eReceiver*/,
                                                                 bool& bComplete)
{
    bComplete = true;
    remoteOutputBuffer.appendf("%.1f", static_cast<double>(msg.getFloat()));
    return 0;
}

unsigned CRemoteResponseHandlers::remoteWriteUINT32ValueResponse(const CStdMsg& msg, EThreadXID /*eReceiver*/,
                                                                 bool& bComplete)
{
    bComplete = true;
    remoteOutputBuffer.appendf("%u", msg.getUInt());
    return 0;
}

// Handles one band of a query that is answered by several messages. The bands gather in the local
// buffer and the reply text appears with the last one; the answers before it return 0 without any
// text. This relies on the bands arriving in the order of the query.
unsigned CRemoteResponseHandlers::remoteWriteStipaANoiseCorrSpecValueResponse(const CStdMsg& msg,
                                                                              EThreadXID /*eReceiver*/,
                                                                              bool& bComplete)
{
    bComplete = true;
    // The query asks for the bands from 125 Hz up; the 8 kHz band is the last.
    if (msg.getParam() == CParams::STIPA_AN_SPEC_125) {
        // Starting afresh at the first band discards what a query that broke off may have left
        // behind.
        resetLocalAncBuff();
    }
    char szValue[kValueTextSize] = "";
    const int iLength = std::snprintf(szValue, sizeof(szValue), "%.1f", static_cast<double>(msg.getFloat()));
    // snprintf reports the length the text would have had. A float with one decimal stays below
    // the buffer size, so this is also the length really present; a negative result, its sign of
    // failure, counts as 0.
    appendLocalAncBuff(szValue, iLength > 0 ? static_cast<std::size_t>(iLength) : 0);
    if (msg.getParam() == CParams::STIPA_AN_SPEC_8K) {
        remoteOutputBuffer.append(m_szLocalAncBuff, m_nLocalAncBuffLen);
    }
    return 0;
}

unsigned CRemoteResponseHandlers::remoteWriteStipaANoiseWBLaeqValueResponse(const CStdMsg& msg,
                                                                            EThreadXID /*eReceiver*/,
                                                                            bool& bComplete)
{
    bComplete = true;
    remoteOutputBuffer.appendf("%.1f", static_cast<double>(msg.getFloat()));
    return 0;
}

// Needs two lookups: the message holds an index into the unit set of its parameter, the set turns
// it into a general unit number, and unitText gives that number's text.
unsigned CRemoteResponseHandlers::remoteWriteGenMTableUnitEnumResponse(const CStdMsg& msg, EThreadXID /*eReceiver*/,
                                                                       bool& bComplete)
{
    bComplete = true;
    // The dynamic cast gives null both for a missing type object and for one that is not a unit
    // set; either way the reply is an empty text.
    const auto* pSet = dynamic_cast<const CDataTypeUnitSet*>(
        CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[msg.getParam()]));
    const char* pszUnit = pSet != nullptr && msg.getUInt() < pSet->getNumOfMembers()
                              ? unitText(pSet->getCurrentUnit(msg.getUInt()))
                              : "";
    remoteOutputBuffer.appendToUpper(pszUnit, std::strlen(pszUnit));
    return 0;
}

// Writes the averaged times or one status letter a band, depending on the selection made before
// the query. Text reaches the output buffer at the very end, so an error return leaves nothing
// half written.
unsigned CRemoteResponseHandlers::remoteWriteRT60AverageResultResponse(const CStdMsg& msg, EThreadXID /*eReceiver*/,
                                                                       bool& bComplete)
{
    bComplete = true;
    CRt60RemoteResult::SData result{};
    if (!payloadRecord(msg, result)) {
        return REMOTE_ERR_NO_PAYLOAD;
    }
    // The bands of the resolution: octaves 3 to 10, third octaves 9 to 32.
    uint32_t u32First = 0;
    uint32_t u32Last = 0;
    // Both limits are inclusive: 3 to 10 gives 8 values and 9 to 32 gives 24. The resolution is
    // checked before TMeas, so an unsupported one returns 750 even when there is no result.
    switch (result.Resolution) {
        case 0:
            u32First = 3;
            u32Last = 10;
            break;
        case 1:
            u32First = 9;
            u32Last = 32;
            break;
        default:
            ZEL_LOG(ERROR, "Averaged reverberation times of resolution %u cannot be shown", result.Resolution);
            return REMOTE_ERR_UNSPECIFIED;
    }
    if (result.TMeas == 0) {
        return REMOTE_ERR_NO_RT60_RESULT;
    }
    std::string strText;
    // Read once, so a selection changed from another thread during the loop cannot mix times and
    // letters in one reply.
    const ERT60AverageResultSel eSelection = m_eRT60AverageResultSel.load();
    for (uint32_t u = u32First; u <= u32Last; ++u) {
        if (u > u32First) {
            strText += ',';
        }
        if (eSelection == RT60_AVERAGES) {
            // This placeholder stays when the band is undefined; it differs from the undefined
            // text used by the level handlers.
            char szValue[kValueTextSize] = "-.--";
            if (!isUndefined(result.Result.Data[u])) {
                std::snprintf(szValue, sizeof(szValue), "%.2f", static_cast<double>(result.Result.Data[u]));
            }
            strText += szValue;
        } else if (eSelection == RT60_ATTRIBUTES) {
            const char* pszStatus = result.Result.Status[u] < CToplineStatus::ENUM_N
                                        ? ToplineStatus.getRemoteText(result.Result.Status[u])
                                        : "";
            // The first letter of the status text stands for the band. A space takes its place
            // when there is no text, so the commas still count the bands.
            strText += pszStatus[0] != '\0' ? pszStatus[0] : ' ';
        } else {
            ZEL_LOG(ERROR, "Averaged reverberation times: selection %u unknown", static_cast<unsigned>(eSelection));
            return REMOTE_ERR_UNSPECIFIED;
        }
    }
    // The status letters go out bare; unit and overload status follow the times alone, as in
    // "0.52,0.48 sec, OK".
    if (eSelection == RT60_AVERAGES) {
        strText += " sec, ";
        strText += result.Overload != 0 ? pszOVLD : pszOK;
    }
    remoteOutputBuffer.append(strText.data(), strText.size());
    return 0;
}

unsigned CRemoteResponseHandlers::remoteSensorVmdMicsvcCapsuleXchgMicInfoData(const CStdMsg& msg,
                                                                              EThreadXID /*eReceiver*/,
                                                                              bool& bComplete)
{
    bComplete = true;
    CVmdMicsvcMicInfoData::SData info{};
    if (!payloadRecord(msg, info)) {
        return REMOTE_ERR_NO_PAYLOAD;
    }
    // A status outside the enumeration leaves the third field empty, so the reply then ends after
    // the second comma.
    const char* pszStatus = info.CapsuleXchgStatus < CSensorCapsuleXchgStatus::ENUM_N
                                ? SensorCapsuleXchgStatus.getRemoteText(info.CapsuleXchgStatus)
                                : "";
    remoteOutputBuffer.appendf("%u, %u, %s", info.SerialNumber, info.ModelNumber, pszStatus);
    return 0;
}

unsigned CRemoteResponseHandlers::remoteSensorVmdMicsvcTedsLightInfoData(const CStdMsg& msg, EThreadXID /*eReceiver*/,
                                                                         bool& bComplete)
{
    bComplete = true;
    CVmdMicsvcTedsLightData::SData data{};
    if (!payloadRecord(msg, data)) {
        return REMOTE_ERR_NO_PAYLOAD;
    }
    char szDate[16] = "";
    // Zero padding keeps the parts at a fixed width: month 3 and day 7 read "03" and "07".
    std::snprintf(szDate, sizeof(szDate), "%04u-%02u-%02u", static_cast<unsigned>(data.CalYear),
                  static_cast<unsigned>(data.CalMonth), static_cast<unsigned>(data.CalDay));
    // The four characters need not end in a zero.
    const std::string strInitials(data.Initials, strnlen(data.Initials, sizeof(data.Initials)));
    const char* pszVisibility = data.CalDateVisibility < CSensorTedsLightCaldateVisibility::ENUM_N
                                    ? SensorTedsLightCaldateVisibility.getRemoteText(data.CalDateVisibility)
                                    : "";
    // The initials stand in quotation marks, so an empty entry remains visible as a field of its
    // own.
    remoteOutputBuffer.appendf("%u, %.1f, %s, \"%s\", %s", data.ModelNumber, static_cast<double>(data.Sensitivity),
                               szDate, strInitials.c_str(), pszVisibility);
    return 0;
}

unsigned CRemoteResponseHandlers::remoteSensorVmdMicsvcCSAdapterData(const CStdMsg& msg, EThreadXID /*eReceiver*/,
                                                                     bool& bComplete)
{
    bComplete = true;
    CVmdMicsvcAdapterSerialData::SData data{};
    if (!payloadRecord(msg, data)) {
        return REMOTE_ERR_NO_PAYLOAD;
    }
    // The number 1 alone reads TRUE; other nonzero numbers read FALSE as well.
    remoteOutputBuffer.appendf("%u, %u, %s", data.AdapterModelNumber, data.AdapterSerialNumber,
                               data.SerialWrite == 1 ? "TRUE" : "FALSE");
    return 0;
}

// Builds the full speech-intelligibility reply: nine leading fields joined by commas, then four
// groups of seven band values, each group introduced by "|". The record is copied into an array of
// words so that the groups can be walked by index; a word is then read as a number or as a float,
// depending on its position.
ZEL_GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
unsigned CRemoteResponseHandlers::remoteWriteStipaResultResponse(const CStdMsg& msg, EThreadXID /*eReceiver*/,
                                                                 bool& bComplete)
{
    bComplete = true;
    CRemoteStipaResult::SData result{};
    if (!payloadRecord(msg, result)) {
        return REMOTE_ERR_NO_PAYLOAD;
    }
    // The record as 37 words: results, unit, state, ratings, run status and
    // the band tables of the seven octaves.
    uint32_t au32Words[sizeof(result) / 4];
    // The indexes below are fixed positions, the last one being 30 + 7 - 1 = 36, so 37 words of 4
    // bytes are needed. A record of another size stops the build here instead of shifting the
    // fields unnoticed.
    static_assert(sizeof(au32Words) == 148);
    std::memcpy(au32Words, &result, sizeof(au32Words));
    auto word = [&](uint32_t u) { return au32Words[u]; };
    // Takes the word's bits as a float; converting its integer value would give a different
    // number. Through floatText an undefined entry reads as the undefined text.
    auto number = [&](uint32_t u, const char* pszFormat) {
        float f = 0.0f;
        std::memcpy(&f, &au32Words[u], sizeof(f));
        return floatText(f, pszFormat);
    };
    const auto* pStiSet = static_cast<const CDataTypeUnitSet*>(&UnitSetSti);
    // Word 4 is an index into the unit set, not a general unit number, hence the detour over
    // getCurrentUnit.
    const char* pszUnit = word(4) < CUnitSetSti::ENUM_N ? unitText(pStiSet->getCurrentUnit(word(4))) : "";
    // The order of the reply is not that of the record: words 0, 1, 4, 5, 7, 6, 2, 3, 8. Word 7
    // with the bar rating comes before word 6 with the value rating.
    std::string strText = number(0, "%.2f") + "," + number(1, "%.2f") + "," + pszUnit + "," + errorStateText(word(5)) +
                          "," + StiBarRating.getRemoteText(word(7)) + "," + StiValueRating.getRemoteText(word(6)) +
                          "," + number(2, "%.1f") + "," + number(3, "%.1f") + "," + RunStatus.getRemoteText(word(8));
    // The groups cover the words 9 to 15, 16 to 22, 23 to 29 and 30 to 36. The first has one
    // decimal, the next two have two, and the last holds error states as text.
    strText += "|" + joined(9, 7, [&](uint32_t u) { return number(u, "%.1f"); });
    strText += "|" + joined(16, 7, [&](uint32_t u) { return number(u, "%.2f"); });
    strText += "|" + joined(23, 7, [&](uint32_t u) { return number(u, "%.2f"); });
    strText += "|" + joined(30, 7, [&](uint32_t u) { return errorStateText(word(u)); });
    // The whole reply is converted to upper case, including the units and the rating texts.
    remoteOutputBuffer.appendToUpper(strText.data(), strText.size());
    return 0;
}
ZEL_GCC12_RESTRICT_FALSE_POSITIVE_END

void CRemoteResponseHandlers::setReqSohItemsList(const REQ_SOH_ITEMS_t& list)
{
    // Replaces the list of the previous query; nothing is added to it.
    m_requestedSohItemsList = list;
    // The count is capped at the array's size, so a count of 25 becomes 19 and the loop over the
    // items stays inside au32Items.
    m_requestedSohItemsList.u32Count = std::min(list.u32Count, SOH_ITEMS_N);
}

// Answers the items asked for, in the order of the list stored by setReqSohItemsList. The record
// holds the whole state of health, and the list picks the parts that are reported.
unsigned CRemoteResponseHandlers::remoteWriteSystemSohItems(const CStdMsg& msg, EThreadXID /*eReceiver*/,
                                                            bool& bComplete)
{
    bComplete = true;
    const REQ_SOH_ITEMS_t list = m_requestedSohItemsList;
    // The list serves one answer. A further answer without a new request finds a count of 0 and
    // writes nothing.
    m_requestedSohItemsList = {};
    uint8_t au8Record[kSohRecordSize];
    const hheapobj_t hPayload = msg.hheapobj();
    if (!msg.hasPayload() || hPayload.dataptr() == nullptr || hPayload.getAllocatedSize() < sizeof(au8Record)) {
        // A missing or short record completes the command with 0 and no text, unlike the other
        // payload handlers, which return REMOTE_ERR_NO_PAYLOAD. The list has been used up by then.
        return 0;
    }
    std::memcpy(au8Record, hPayload.dataptr(), sizeof(au8Record));
    for (uint32_t u = 0; u < std::min(list.u32Count, SOH_ITEMS_N); ++u) {
        // A rejected item gets an error response in its own position, so the answers around it
        // still match the order of the query.
        if (list.au32Items[u] == SOH_ITEM_REJECTED) {
            remoteOutputBuffer.pushErrorResponse();
            continue;
        }
        const std::string strText = sohItemText(au8Record, list.au32Items[u]);
        remoteOutputBuffer.append(strText.data(), strText.size());
    }
    return 0;
}

// The length decides where the next band goes; the zero at the front keeps the buffer a valid
// empty string as well.
void CRemoteResponseHandlers::resetLocalAncBuff()
{
    m_szLocalAncBuff[0] = '\0';
    m_nLocalAncBuffLen = 0;
}

// Appends one text with a comma before it unless the buffer is empty. The text needs no ending
// zero, since its length is given.
void CRemoteResponseHandlers::appendLocalAncBuff(const char* pText, std::size_t length)
{
    const std::size_t separator = m_nLocalAncBuffLen > 0 ? 1 : 0;
    // What does not fit is left out whole, never cut into another number.
    if (m_nLocalAncBuffLen + separator + length >= sizeof(m_szLocalAncBuff)) {
        return;
    }
    if (separator != 0) {
        m_szLocalAncBuff[m_nLocalAncBuffLen++] = ',';
    }
    std::memcpy(m_szLocalAncBuff + m_nLocalAncBuffLen, pText, length);
    m_nLocalAncBuffLen += length;
    m_szLocalAncBuff[m_nLocalAncBuffLen] = '\0';
}

// The mask makes any argument a valid index: 0xA7 gives "7", and shifted right by four it gives
// "A".
char CRemoteResponseHandlers::binToHex(uint32_t u32Value)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return kDigits[u32Value & 0xF];
}
}  // namespace Qor_Engine
