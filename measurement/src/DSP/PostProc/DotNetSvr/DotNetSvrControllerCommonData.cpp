/*
 * Holds the set-up, the measurement data and the results of the calculation and converts between
 * them and the display and report records. The set-up comes first: its band range decides which
 * bands of the averages are packed into the request and where the result bands land in a display
 * spectrum. Averages fill the slots one after another, and replies replace the stored results. The
 * fill methods then look a result up by the selected rating and fall back to undefined values or
 * dashes when there is none.
 */
#include "DSP/PostProc/DotNetSvr/DotNetSvrControllerCommonData.h"

#include "DSP/PostProc/DotNetSvr/DotNetSvrSettings.h"
#include "DSP/PostProc/PostProcClock.h"
#include "DSP/PostProc/PostProcParam.h"
#include "ZelLog.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace Qor_Engine
{
namespace
{
constexpr float UNDEFINED = -0.0f;
constexpr uint32_t UNDEFINED_BITS = 0x80000000u;

// Compares bits because -0.0f == 0.0f is true in floating point: an ordinary comparison would take
// a measured 0.0 for a missing value.
bool isUndefined(float f)
{
    return std::bit_cast<uint32_t>(f) == UNDEFINED_BITS;
}

// A selection beyond the table falls back to group 0, so the result can index the title tables
// directly.
uint32_t groupOf(uint32_t u32Selection)
{
    return u32Selection < CSiTopMenuSelect::ENUM_N ? CSiTopMenuSelect::m_eResultGroupTable[u32Selection] : 0;
}

// Copies the smallest of the given byte count, the text's own length and the room less one. The
// field is zeroed first, so the text ends in a zero even when it is cut.
void copyText(char* pszDst, std::size_t size, const char* pszSrc, std::size_t u32Bytes)
{
    std::memset(pszDst, 0, size);
    std::memcpy(pszDst, pszSrc, std::min({u32Bytes, size - 1, std::strlen(pszSrc)}));
}

// Counts the terminating zero too: "NIC" gives 4.
constexpr uint32_t textBytes(const char* psz)
{
    uint32_t n = 0;
    while (psz[n] != '\0')
        ++n;
    return n + 1;
}
}  // namespace

// The three tables run in parallel by result group. Groups 19 and 20 name a parameter, so their
// text is used as a printf format with one floating-point value; the other texts are copied as
// they stand. A change to one table must be matched in the other two.
const CParams::Enum CDotNetSvrControllerCommonData::Rating_string_param_table[RESULT_GROUPS_N] = {
    CParams::UNDEF, CParams::UNDEF, CParams::UNDEF, CParams::UNDEF, CParams::UNDEF, CParams::UNDEF,
    CParams::UNDEF, CParams::UNDEF, CParams::UNDEF, CParams::UNDEF, CParams::UNDEF, CParams::UNDEF,
    CParams::UNDEF, CParams::UNDEF, CParams::UNDEF, CParams::UNDEF, CParams::UNDEF, CParams::UNDEF,
    CParams::UNDEF, CParams::SI_ANGLE_OF_INCIDENCE, CParams::SI_ANGLE_OF_INCIDENCE,
};
const char* const CDotNetSvrControllerCommonData::Rating_string_table[RESULT_GROUPS_N] = {
    "Dw(C;Ctr)",       "Dn,w(C;Ctr)", "DnT,w(C;Ctr)",      "R',w(C;Ctr)",        "Dls,2m,w(C;Ctr)",
    "Dls,2m,n,w(C;Ctr)", "Dls,2m,nT,w(C;Ctr)", "Dw(C;Ctr)", "R'45,w(C;Ctr)",   "L'n,w(Cl)",
    "L'nT,w(Cl)",      "L'iA,Fmax",   "L'iA,Fmax,V,T",     "NIC",                "NNIC",
    "ASTC",            "ISR",         "AIIC",              "NISR",               "AOITC(%.0f°)",
    "OINIC(%.0f°)",
};
// For the copied texts this is the length with its zero. For the two formats it is the snprintf
// limit: in UTF-8 "AOITC(45°)" takes 11 bytes and its zero, so 13 leaves room for one more digit.
const uint32_t CDotNetSvrControllerCommonData::Rating_stringlen_table[RESULT_GROUPS_N] = {
    textBytes("Dw(C;Ctr)"),     textBytes("Dn,w(C;Ctr)"),       textBytes("DnT,w(C;Ctr)"),
    textBytes("R',w(C;Ctr)"),   textBytes("Dls,2m,w(C;Ctr)"),   textBytes("Dls,2m,n,w(C;Ctr)"),
    textBytes("Dls,2m,nT,w(C;Ctr)"), textBytes("Dw(C;Ctr)"),    textBytes("R'45,w(C;Ctr)"),
    textBytes("L'n,w(Cl)"),     textBytes("L'nT,w(Cl)"),        textBytes("L'iA,Fmax"),
    textBytes("L'iA,Fmax,V,T"), textBytes("NIC"),               textBytes("NNIC"),
    textBytes("ASTC"),          textBytes("ISR"),               textBytes("AIIC"),
    textBytes("NISR"),          13,                             13,
};

CDotNetSvrControllerCommonData::CDotNetSvrControllerCommonData()
{
    copyText(m_ServerStatusText.String, sizeof(m_ServerStatusText.String), "OFFLINE", 7);
    m_LocalTiming.Init();
    Clear();
    m_u64ConstructedUs = CPostProcClock::UptimeMs() * 1000;
}

// Leaves the request flags, the announcement, the server status, its text and the version as they
// are; the calculation status goes back to READY with the results.
void CDotNetSvrControllerCommonData::Clear()
{
    ClearNXRCalcSetup();
    ClearNXRMeasData();
    ClearNXRCalcResults();
    ClearNXRStatusString();
}

void CDotNetSvrControllerCommonData::ClearNXRCalcSetup()
{
    m_Setup = {};
}

// Setting the rating to NO_RESULT is what takes the result out of the lookup by selection.
// Reference, Terms and NumOfTerms keep their contents.
void CDotNetSvrControllerCommonData::ClearNXRCalcResult(CDotNetSvrNXRCalcResult::SData& result)
{
    std::fill(std::begin(result.Values), std::end(result.Values), 0.0f);
    result.SingleNumber = 0.0f;
    std::fill(std::begin(result.TermValues), std::end(result.TermValues), 0);
    result.Rating = NO_RESULT;
}

void CDotNetSvrControllerCommonData::ClearNXRCalcResults()
{
    for (CDotNetSvrNXRCalcResult::SData& r : m_Results.Results)
        ClearNXRCalcResult(r);
    // With READY the state machine's UpdateUI() sends nothing until a new calculation status
    // arrives.
    m_u32CalcStatus = CDotNetSvrNXRCalcStatus::READY;
}

void CDotNetSvrControllerCommonData::ClearNXRMeasData()
{
    m_MeasData = {};
    // The count goes back together with the data, or the next averages would be packed behind
    // empty slots.
    m_u32FilledSlots = 0;
}

void CDotNetSvrControllerCommonData::ClearNXRStatusString()
{
    // The last byte is left out: it starts as zero, and the code that stores a text here keeps it
    // zero.
    std::memset(m_CalcText.String, 0, sizeof(m_CalcText.String) - 1);
}

void CDotNetSvrControllerCommonData::SetNXRCalcResults(const CDotNetSvrNXRCalcResults::SData& results)
{
    // The copy is taken first, and the term counts are then limited in the copy. With counts of 0,
    // 12 and 3 in the first three results, the second is cut to 8 and its eight terms go to the
    // report.
    m_Results = results;
    for (unsigned r = 0; r < CDotNetSvrNXRCalcResults::RESULTS_N; ++r)
    {
        CDotNetSvrNXRCalcResult::SData& result = m_Results.Results[r];
        if (result.NumOfTerms <= CDotNetSvrNXRCalcResult::TERMS_N)
            continue;
        // The records hold eight terms; more would be read past them.
        ZEL_LOG(WARNING, "DotNetSvr result %u names %u adaptation terms: the first %u are taken", r,
                result.NumOfTerms, CDotNetSvrNXRCalcResult::TERMS_N);
        result.NumOfTerms = CDotNetSvrNXRCalcResult::TERMS_N;
    }
    // The terms of the calculation are those of its first result that has
    // any; the report shows their columns.
    for (const CDotNetSvrNXRCalcResult::SData& result : m_Results.Results)
    {
        if (result.NumOfTerms == 0)
            continue;
        PostProcParam.SetSiAdaptionTerms(result.Terms, result.NumOfTerms);
        return;
    }
    // No result has terms, so the columns of an earlier calculation are withdrawn.
    PostProcParam.SetSiAdaptionTerms(nullptr, 0);
}

// Reads the settings word by word into the set-up. It has to run before averages are packed or
// results are shown, since both use the band range stored here.
void CDotNetSvrControllerCommonData::RefreshNXRCalcSetup(CDotNetSvrSettingsItf& settings)
{
    constexpr uint32_t UNREADABLE = CDotNetSvrSettingsItf::UNREADABLE;
    CDotNetSvrNXRCalcSetup::SData& s = m_Setup;
    s.Standard = settings.readWord(CParams::SI_STANDARD);
    s.PartitionType = settings.readWord(CParams::SI_PARTITION_TYPE);
    s.ImpactSource = settings.readWord(CParams::SI_IMPACT_SOURCE);
    s.FacadeMethod = settings.readWord(CParams::SI_FACADE_METHOD);
    const uint32_t u32Res = settings.readWord(CParams::SI_OCTAVE_RESOLUTION);
    // The settings hold an index; the server gets the mapped value. An index outside the table, as
    // with the measurement mode below, is passed on as UNREADABLE instead of reading past the
    // table.
    s.OctaveResolution = u32Res < CRt60SpectrumOctRes::ENUM_N ? static_cast<uint32_t>(CRt60SpectrumOctRes::m_eTwelfthOctMapTable[u32Res])
                                                               : UNREADABLE;
    const uint32_t u32Mode = settings.readWord(CParams::SI_RT_MODE);
    s.RtMode = u32Mode < CSiRtMode::ENUM_N ? static_cast<uint32_t>(CSiRtMode::m_eRt60MeasModeTable[u32Mode]) : UNREADABLE;
    // For an ASTM facade the field of the sending room volume carries the angle of incidence
    // instead.
    const bool bAstmFacade = s.Standard == CSiStandard::ASTM && s.PartitionType == CSiPartitionType::FACADE;
    // The settings word holds the bits of a float, so it is reinterpreted and not converted.
    s.SendingRoomVolume = std::bit_cast<float>(
        settings.readWord(bAstmFacade ? CParams::SI_ANGLE_OF_INCIDENCE : CParams::SI_SENDING_ROOM_VOLUME));
    s.ReceivingRoomVolume = std::bit_cast<float>(settings.readWord(CParams::SI_RECEIVING_ROOM_VOLUME));
    s.PartitionArea = std::bit_cast<float>(settings.readWord(CParams::SI_PARTITION_AREA_SIZE));
    // The band range indexes 144-band spectra and 21-band records: kept
    // inside both, whatever the zoom says.
    const uint32_t u32Start = std::min(settings.readWord(CParams::SI_SPECTRUM_ZOOM_X_START_IDX), LAST_BAND);
    uint32_t u32Stop = settings.readWord(CParams::SI_SPECTRUM_ZOOM_X_STOP_IDX);
    // The stop lies between the start and 20 bands above it, and not beyond band 143. Start 60
    // with stop 100 gives 80, which is 21 bands; a stop below the start gives a single band. The
    // start is already limited, so the lower bound cannot exceed the upper one.
    u32Stop = std::clamp(u32Stop, u32Start, std::min(LAST_BAND, u32Start + CALC_SERVER_BANDS_N - 1));
    s.ZoomStartIdx = u32Start;
    s.ZoomStopIdx = u32Stop;
    s.NumOfSpeakerPositions = settings.readWord(CParams::SI_NUM_OF_SPEAKER_POSITIONS);
}

// Packs one averaged spectrum into the next free slot. A present spectrum uses up the slot even if
// its bands are all undefined; the return value tells the two cases apart.
bool CDotNetSvrControllerCommonData::UpdateNXRMeasData(const CSiSpectrumData::SData& spectrum,
                                                       CSiBaseMeasurement::Enum eBase)
{
    if (m_u32FilledSlots >= CDotNetSvrNXRMeasData::ENTRIES_N)
        return false;
    CDotNetSvrNXRMeasAverage::SData& slot = m_MeasData.Entries[m_u32FilledSlots];
    if (!CSiSpectrumData::isPresent(spectrum))
    {
        // The slot is marked off but not counted, so the next record that has data takes the same
        // slot and no gaps arise.
        slot.BaseMeasurement = CSiBaseMeasurement::OFF;
        return false;
    }
    ++m_u32FilledSlots;
    slot = {};
    slot.BaseMeasurement = eBase;
    bool bDefined = false;
    // b walks the spectrum and k the slot: with a range of 60 to 80, band 60 goes to Values[0] and
    // band 80 to Values[20]. Values behind the range stay at 0 from the reset above.
    for (uint32_t b = m_Setup.ZoomStartIdx, k = 0; b <= m_Setup.ZoomStopIdx && k < CALC_SERVER_BANDS_N; ++b, ++k)
    {
        slot.Values[k] = spectrum.Spectrum.Band[b];
        bDefined = bDefined || !isUndefined(slot.Values[k]);
    }
    return bDefined;
}

bool CDotNetSvrControllerCommonData::UpdateNXRMeasData(const CSiRt60Data::SData& rt60, CSiBaseMeasurement::Enum eBase)
{
    if (m_u32FilledSlots >= CDotNetSvrNXRMeasData::ENTRIES_N)
        return false;
    CDotNetSvrNXRMeasAverage::SData& slot = m_MeasData.Entries[m_u32FilledSlots];
    // A reverberation time without averages counts as missing even when it is marked valid.
    if (rt60.Valid == 0 || rt60.NumOfAverages == 0)
    {
        slot.BaseMeasurement = CSiBaseMeasurement::OFF;
        return false;
    }
    ++m_u32FilledSlots;
    slot = {};
    slot.BaseMeasurement = eBase;
    bool bDefined = false;
    for (uint32_t b = m_Setup.ZoomStartIdx, k = 0; b <= m_Setup.ZoomStopIdx && k < CALC_SERVER_BANDS_N; ++b, ++k)
    {
        // The reverberation result has fewer bands than a spectrum.
        slot.Values[k] = b < CRt60Result::BANDS_N ? rt60.Rt60.Data[b] : UNDEFINED;
        bDefined = bDefined || !isUndefined(slot.Values[k]);
    }
    return bDefined;
}

void CDotNetSvrControllerCommonData::UpdateNXRMeasData(const CSiMeasAverages::SData& averages)
{
    // The slots are packed anew for each set of averages, so a spectrum that has disappeared does
    // not linger.
    ClearNXRMeasData();
    bool bAnyDefined = false;
    // The call stands to the left of the ||. The other way round, the first defined spectrum would
    // keep the following ones from being packed. The base measurement is the index plus one:
    // Spectra[0] is sent as 1.
    for (unsigned k = 0; k < CSiMeasAverages::SPECTRA_N; ++k)
        bAnyDefined = UpdateNXRMeasData(averages.Spectra[k], static_cast<CSiBaseMeasurement::Enum>(k + 1)) || bAnyDefined;
    bAnyDefined = UpdateNXRMeasData(averages.T2, CSiBaseMeasurement::T2) || bAnyDefined;
    if (bAnyDefined)
    {
        ZEL_LOG(DEBUG, "measurement data valid");
        return;
    }
    ZEL_LOG(DEBUG, "clear NXR measurement data");
    // Nothing defined was measured, so results of earlier data must not stay on display either.
    ClearNXRMeasData();
    ClearNXRCalcResults();
}

// Returns the first result whose rating matches, or null. The pointer leads into m_Results, whose
// contents change with the next reply or clearing.
const CDotNetSvrNXRCalcResult::SData* CDotNetSvrControllerCommonData::getVisibleNXRCalcResult(
    uint32_t u32Selection) const
{
    for (const CDotNetSvrNXRCalcResult::SData& r : m_Results.Results)
        if (r.Rating == u32Selection)
            return &r;
    return nullptr;
}

void CDotNetSvrControllerCommonData::initDefaultUiData(CSiRatingResult::SData* pUi)
{
    std::memset(pUi, 0, sizeof(*pUi));
    std::memset(pUi->Title.String, ' ', 9);
    // Ten characters without their zero; the cleared record supplies it.
    std::memcpy(pUi->ValueStr.String, "--`(-;-)dB", 10);
}

void CDotNetSvrControllerCommonData::writeTitleToUiData(CSiRatingResult::SData* pUi, uint32_t u32Group) const
{
    // A group outside the tables gets the title of group 0.
    if (u32Group >= RESULT_GROUPS_N)
        u32Group = 0;
    char* pszTitle = pUi->Title.String;
    const std::size_t size = sizeof(pUi->Title.String);
    const CParams::Enum eParam = Rating_string_param_table[u32Group];
    if (eParam == CParams::UNDEF)
    {
        copyText(pszTitle, size, Rating_string_table[u32Group], Rating_stringlen_table[u32Group]);
        return;
    }
    const uint32_t u32Word = DotNetSvrSettings().readWord(eParam);
    // An unreadable angle is printed as "nan" instead of as a number made from the marker's bits.
    // A readable 45.0 gives "AOITC(45°)" for group 19.
    const float f32Value = u32Word == CDotNetSvrSettingsItf::UNREADABLE ? NAN : std::bit_cast<float>(u32Word);
    std::memset(pszTitle, 0, size);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(pszTitle, std::min<std::size_t>(Rating_stringlen_table[u32Group], size), Rating_string_table[u32Group],
                  static_cast<double>(f32Value));
#pragma GCC diagnostic pop
}

void CDotNetSvrControllerCommonData::writeSpectrumAdaptionTermsToUiData(CSiRatingResult::SData* pUi,
                                                                        const CDotNetSvrNXRCalcResult::SData& result)
{
    // The count is limited here again because the arrays hold eight entries and this static method
    // takes whatever result it is given.
    const uint32_t n = std::min(result.NumOfTerms, CDotNetSvrNXRCalcResult::TERMS_N);
    for (uint32_t i = 0; i < n; ++i)
    {
        pUi->SpecAdaptTerms[i] = result.Terms[i];
        pUi->SpecAdaptValues[i] = result.TermValues[i];
    }
    pUi->ValidValues = n;
}

void CDotNetSvrControllerCommonData::writeRatingResultStringToUiData(CSiRatingResult::SData* pUi,
                                                                     const CDotNetSvrNXRCalcResult::SData& result)
{
    const uint32_t n = std::min(result.NumOfTerms, CDotNetSvrNXRCalcResult::TERMS_N);
    // The fraction is cut off, not rounded: 52.9 shows as 52. The caller must have ruled out NaN,
    // whose conversion to int is undefined.
    const int iRating = static_cast<int>(result.SingleNumber);
    char* pszValue = pUi->ValueStr.String;
    const std::size_t size = sizeof(pUi->ValueStr.String);
    std::memset(pszValue, 0, size);
    // Two terms show both values, for example 52`(-1;-5)dB; eight terms show the first and the
    // fifth. Other counts show the rating alone, as 52 `dB.
    if (n == 2 || n == 8)
        std::snprintf(pszValue, size, "%d`(%d;%d)dB", iRating, result.TermValues[0],
                      n == 2 ? result.TermValues[1] : result.TermValues[4]);
    else
        std::snprintf(pszValue, size, "%d `dB", iRating);
    writeSpectrumAdaptionTermsToUiData(pUi, result);
}

void CDotNetSvrControllerCommonData::FillRatingResults(CSiRatingResult::SData* pUi, uint32_t u32Selection) const
{
    // Defaults and title come first, so without a usable result the display still names the rating
    // and shows dashes as its value.
    initDefaultUiData(pUi);
    writeTitleToUiData(pUi, groupOf(u32Selection));
    const CDotNetSvrNXRCalcResult::SData* pResult = getVisibleNXRCalcResult(u32Selection);
    if (pResult == nullptr || std::isnan(pResult->SingleNumber))
        return;
    writeRatingResultStringToUiData(pUi, *pResult);
}

void CDotNetSvrControllerCommonData::FillSpectrumResults(CSpectrumResults::SData* pUi, uint32_t u32Selection,
                                                         uint32_t /*u32Group*/) const
{
    // The three curves start undefined; a result fills bars and dashes, and the line stays
    // undefined.
    for (CSpectrumData::SData* p : {&pUi->DataBar, &pUi->DataDash, &pUi->DataLine})
    {
        std::fill(std::begin(p->Band), std::end(p->Band), UNDEFINED);
        p->Wb1 = UNDEFINED;
        p->Wb2 = UNDEFINED;
    }
    pUi->TopStatus = {};
    pUi->RangeViolation = 0;
    pUi->NumValidBands = 4;
    const CDotNetSvrNXRCalcResult::SData* pResult = getVisibleNXRCalcResult(u32Selection);
    if (pResult == nullptr)
        return;
    // Result band k belongs to display band ZoomStartIdx + k. The second condition cuts the copy
    // at the end of the display spectrum: from band 140 the last band copied is 143.
    for (uint32_t k = 0; k < CALC_SERVER_BANDS_N && m_Setup.ZoomStartIdx + k < CSpectrumData::BANDS_N; ++k)
    {
        pUi->DataBar.Band[m_Setup.ZoomStartIdx + k] = pResult->Values[k];
        pUi->DataDash.Band[m_Setup.ZoomStartIdx + k] = pResult->Reference[k];
    }
}

void CDotNetSvrControllerCommonData::FillSpectrumCursorResults(std::pair<float, float>& values, uint32_t u32Cursor,
                                                               uint32_t u32Selection, uint32_t /*u32Group*/) const
{
    values = {UNDEFINED, UNDEFINED};
    // Must precede the subtraction, which is unsigned and would wrap for a cursor below the range.
    // Within it, cursor 65 with start 60 reads result band 5.
    if (u32Cursor < m_Setup.ZoomStartIdx || u32Cursor > m_Setup.ZoomStopIdx)
        return;
    const uint32_t k = u32Cursor - m_Setup.ZoomStartIdx;
    const CDotNetSvrNXRCalcResult::SData* pResult = getVisibleNXRCalcResult(u32Selection);
    if (pResult == nullptr || k >= CALC_SERVER_BANDS_N)
        return;
    values = {pResult->Values[k], pResult->Reference[k]};
}

void CDotNetSvrControllerCommonData::FillFinalResults(CSiFinalResult::SData& final) const
{
    CSiFinalResult::fromCalcResults(m_Results, m_Setup.ZoomStartIdx, final);
}
}  // namespace Qor_Engine
