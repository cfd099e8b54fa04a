/*
 * Keeps the name and location of the current measurement as one path setup. setup() turns creation
 * time, project, function and prefix into a key, takes an index for that key and fills m_Setup;
 * get() then copies it out and marks it as used. decrMeasIdx() returns the index under the key
 * that setup() remembered. The creation time has to be set before setup() runs, and the series
 * position filled in after it, because setup() resets that field. In resume mode a second setup,
 * parsed from a stored name, answers get() instead.
 */
#include "Core/Recording/SavePath.h"

#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Recording/MeasNameParser.h"
#include "Core/Recording/ResultsIndexHelper.h"
#include "Core/Recording/StorageSelector.h"
#include "Core/RunStatus/StartTime.h"
#include "Core/ThreadAccessors.h"
#include "ValueSets/AcousticsSets.h"
#include "ZelLog.h"
#include "pevent/PeriodicEvent.h"
#include "time/SystemTime.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace Qor_Engine
{
CSavePath SavePathObj;
CMeasSeriesFolderIdx MeasSeriesFolderIdxObj;

namespace
{
// Clears the whole field first and copies at most its size less one, so the text stays terminated;
// a longer string is cut without notice.
void setText(CString::SData& text, const std::string& str)
{
    std::memset(text.String, 0, sizeof(text.String));
    std::memcpy(text.String, str.data(), std::min(str.size(), sizeof(text.String) - 1));
}

// The length is bounded by the field, so a text that fills it without a terminator is still read
// correctly.
std::string textOf(const CString::SData& text)
{
    return std::string(text.String, strnlen(text.String, sizeof(text.String)));
}

// n includes the terminator: "MyProject" with n = 5 arrives as "MyPr". With a null target or n = 0
// nothing is written.
void copyOut(const std::string& str, char* pszDst, unsigned n)
{
    if (pszDst == nullptr || n == 0)
        return;
    const std::size_t length = std::min<std::size_t>(str.size(), n - 1);
    std::memcpy(pszDst, str.data(), length);
    pszDst[length] = '\0';
}

bool isNoiseMonitoringActive()
{
    return GlobalStateA.isSet(CGlobalStateSetA::NM_FOLDER_ACTIVE);
}

// The calendar fields of a time in ms since 1970, in UTC or local time.
tm calendarOf(int64_t i64Ms, bool bUtc)
{
    const time_t t = static_cast<time_t>(i64Ms / 1000);
    tm fields{};
    if (bUtc)
        gmtime_r(&t, &fields);
    else
        localtime_r(&t, &fields);
    return fields;
}

// tm counts years from 1900 and months from 0, hence the two offsets: 0 ms in UTC gives
// "1970-01-01".
std::string dateStampOf(int64_t i64Ms, bool bUtc)
{
    const tm fields = calendarOf(i64Ms, bUtc);
    char szDate[16];
    std::snprintf(szDate, sizeof(szDate), "%04u-%02u-%02u", static_cast<unsigned>(fields.tm_year + 1900),
                  static_cast<unsigned>(fields.tm_mon + 1), static_cast<unsigned>(fields.tm_mday));
    return szDate;
}

// A function number outside the table gives an empty text instead of a read past its end.
const char* functionText(uint32_t u32Function)
{
    return u32Function < CMeasFunction::ENUM_N ? CMeasFunction::m_pi8ReportTextTable[u32Function] : "";
}

std::string storedPrefix()
{
    CString::SData prefix{};
    ParamData.get(CParams::MEASUREMENT_NAME_PREFIX, &prefix, sizeof(prefix));
    return textOf(prefix);
}

int64_t nowMs()
{
    return static_cast<int64_t>(CSystemTime::nowSinceEpoch());
}
}  // namespace

CSavePath::CSavePath()
{
    // Position 0 is a real one, where startMeasSeries() begins, so a zeroed setup has to be marked
    // explicitly as having no position.
    m_Setup.MeasSeriesPos = CRecordingPathSetup::NONE;
    m_ResumeSetup.MeasSeriesPos = CRecordingPathSetup::NONE;
}

// Clears only the inputs of the next setup(); the setup already made keeps its words.
void CSavePath::resetNoiseMonitoringSetup()
{
    m_u32FolderStructure = 0;
    m_u32LogFileFormat = 0;
    m_u32SplitCounter = 0;
    m_u8StateByte = 0;
}

void CSavePath::setSetupInvalid()
{
    // A series keeps its setup from one position to the next. Outside a series only the validity
    // goes; the index is not given back here.
    if (m_bSeriesMode)
        return;
    m_bValid = false;
    logInvalidatedSetup("set Save Path to invalid");
}

std::string CSavePath::indexProject() const
{
    return isNoiseMonitoringActive() ? NOISE_MONITORING_PROJECT : m_strProject;
}

bool CSavePath::isMeasNamePrefixAllowed()
{
    const bool bForced = m_bPrefixForced;
    // Cleared before the switch, because the early returns below would otherwise leave the flag
    // set for a later, unrelated name.
    m_bPrefixForced = false;
    switch (getCurrentMeasFunction())
    {
    case CMeasFunction::SLM:
        if (isNoiseMonitoringActive())
            return false;
        if (ParamData.getValue(CParams::SLM_MEAS_SERIES_ENABLED) == 1)
            return true;
        // Reached with no series enabled: recorded data refuses the prefix unless the save button
        // forced it. What passes still depends on the auto-save mode below, so forcing alone does
        // not allow a prefix.
        if (!bForced && ResultDataManager().isRecordingData())
            return false;
        break;
    case CMeasFunction::REVERBERATION_TIME:
        if (ParamData.getValue(CParams::RT60_MEAS_SERIES_ENABLED) == 1)
            return true;
        if (!bForced && ResultDataManager().isRecordingData())
            return false;
        break;
    case CMeasFunction::SOUND_INSULATION:
        return true;
    default:
        break;
    }
    return ParamData.getValue(CParams::AUTO_SAVE_MODE) == CAutoSaveMode::OFF;
}

// Uses up the forced flag like setup() does, so a call between setting the flag and setup() would
// change the name. The prefix returned is the one in the last setup, not the stored parameter.
std::string CSavePath::getPrefix()
{
    return isMeasNamePrefixAllowed() ? textOf(m_Setup.NamePrefix) : DEFAULT_PREFIX;
}

void CSavePath::setup()
{
    // Noise monitoring counts its days in UTC, other measurements in local time; near midnight the
    // two can give different dates and so different index keys.
    const bool bUtc = isNoiseMonitoringActive();
    const CMeasFunction::Enum eFunction = getCurrentMeasFunction();
    SIndexKey key{indexProject(), dateStampOf(m_i64CreateTime, bUtc), functionText(eFunction), {}};

    // Stays empty for screenshots and for names without an allowed prefix: "#Screens" and
    // "default" only separate the index counts and never reach NamePrefix.
    std::string strPrefixField;
    if (m_bScreenshot)
        key.strPrefix = SCREENSHOT_PREFIX;
    else if (isMeasNamePrefixAllowed())
        key.strPrefix = strPrefixField = storedPrefix();
    else
        key.strPrefix = DEFAULT_PREFIX;

    // Each call takes a new index, so a setup that is to be replaced has to go through
    // decrMeasIdx() first if its index is to be returned.
    const int iIndex = CResultsIndexHelper().IncIndex(key.strProject.c_str(), key.strDate.c_str(),
                                                      key.strFunction.c_str(), key.strPrefix.c_str());

    CRecordingPathSetup::SData& s = m_Setup;
    // Saved across the memset because handleSoundInsulation() sets this field independently of
    // setup(). It is written back below.
    const uint32_t u32SiBase = s.SiBaseMeasurement;
    std::memset(&s, 0, sizeof(s));
    s.CreateTime = m_i64CreateTime;
    s.EventTime = CRecordingPathSetup::NO_EVENT_TIME;
    s.EventCount = CRecordingPathSetup::NONE;
    s.EventFolderIdx = CRecordingPathSetup::NONE;
    s.EventFolderSubIdx = CRecordingPathSetup::NONE;
    setText(s.DrivePath, StorageSelectorObj.getMountPath());
    // DateFolder carries the project name, not a date.
    setText(s.DateFolder, m_strProject);
    setText(s.NamePrefix, strPrefixField);
    s.MeasFunction = eFunction;
    s.MappedMeasFunction = getMappedMeasFunction();
    s.MeasIdx = static_cast<uint32_t>(iIndex);
    s.NameStyle = INDEX_DIGITS;
    // 0 means not handed out yet; get() changes it to 1.
    s.MeasIdxFcn = 0;
    s.MeasSeriesPos = CRecordingPathSetup::NONE;
    s.FolderStructure = m_u32FolderStructure;
    s.LogFileFormat = m_u32LogFileFormat;
    s.SiBaseMeasurement = u32SiBase;
    s.FileSubIndex = m_u32SplitCounter;
    s.UseFileSubIndex = m_u8StateByte;
    s.PushLock = PushLockStateObj.isLockNeeded() ? 1 : 0;
    s.ScreensFolder = m_bScreenshot ? 1 : 0;
    s.SeriesStarted = m_bSeriesMode ? 1 : 0;
    // The screenshot mark holds for one setup only; the next one is a measurement again.
    m_bScreenshot = false;
    // Remembered so that decrMeasIdx() finds the same index row even after project, prefix or date
    // have changed.
    m_Key = key;
    m_bValid = true;
    ZEL_LOG(DEBUG, "SavePath valid: %s/%s_%s_%s_%03d\n", key.strProject.c_str(), key.strPrefix.c_str(),
            key.strDate.c_str(), key.strFunction.c_str(), iIndex);
}

void CSavePath::get(CRecordingPathSetup::SData* pSetup)
{
    // The resume setup needs no valid flag and takes precedence over the current one, which stays
    // untouched.
    if (m_bResumeMode)
    {
        *pSetup = m_ResumeSetup;
        pSetup->MappedMeasFunction = getMappedMeasFunction();
        return;
    }
    if (!m_bValid)
        throw CSavePathException();
    *pSetup = m_Setup;
    // Refreshed in the copy, as the mapped function and the series mode can change after setup()
    // has run.
    pSetup->MappedMeasFunction = getMappedMeasFunction();
    pSetup->SeriesStarted = m_bSeriesMode ? 1 : 0;
    // Set after copying, so the first copy carries 0 and the following ones 1.
    m_Setup.MeasIdxFcn = 1;
}

void CSavePath::peek(CRecordingPathSetup::SData* pSetup)
{
    // get() would mark the setup as used, so the former mark is put back. If get() throws, it has
    // not yet changed the mark.
    const uint32_t u32Used = m_Setup.MeasIdxFcn;
    get(pSetup);
    m_Setup.MeasIdxFcn = u32Used;
}

// Replaces the current setup and its key, so a later decrMeasIdx() returns this index. The copy
// comes from m_Setup even in resume mode and does not count as handed out.
void CSavePath::getNow(CRecordingPathSetup::SData* pSetup)
{
    m_i64CreateTime = nowMs();
    setup();
    *pSetup = m_Setup;
}

void CSavePath::setCreateTimeAtStartup()
{
    // Within a series the earlier creation time and index stay in force.
    if (m_bSeriesMode)
        return;
    m_i64CreateTime = StartTime.get();
    setup();
}

void CSavePath::setCreateTimeAtSaveButton()
{
    // Has to precede setup(), which reads the flag and uses it up.
    m_bPrefixForced = true;
    m_i64CreateTime = nowMs();
    setup();
}

void CSavePath::setCreateTimeToNow()
{
    m_i64CreateTime = nowMs();
    setup();
}

void CSavePath::decrMeasIdx()
{
    // The rules are asked as setup() asks them (the forced flag is used up
    // here too); the index goes back to the key that setup() took it from,
    // even when the prefix or the project changed since.
    isMeasNamePrefixAllowed();
    // An invalid setup has no index left to return, and a series keeps its own.
    if (!m_bValid || m_bSeriesMode)
        return;
    const int iIndex = CResultsIndexHelper().DecIndex(m_Key.strProject.c_str(), m_Key.strDate.c_str(),
                                                      m_Key.strFunction.c_str(), m_Key.strPrefix.c_str());
    // A negative result leaves the old number in place.
    if (iIndex >= 0)
        m_Setup.MeasIdx = static_cast<uint32_t>(iIndex);
    // Keeps a second call from returning the same index twice.
    m_bValid = false;
    logInvalidatedSetup("Decrement index - Save Path is invalid");
}

void CSavePath::decrMeasIdxAtSaveButton()
{
    m_bPrefixForced = true;
    decrMeasIdx();
}

// Only get() sets the mark, so setups copied by peek() or getNow() do not count as in use.
bool CSavePath::isInUse() const
{
    return m_bValid && m_Setup.MeasIdxFcn != 0;
}

void CSavePath::logInvalidatedSetup(const char* pszMessage) const
{
    ZEL_LOG(DEBUG, "%s: %s/%s_%s_%s_%03d\n", pszMessage, m_Key.strProject.c_str(), m_Key.strPrefix.c_str(),
            m_Key.strDate.c_str(), m_Key.strFunction.c_str(), static_cast<int>(m_Setup.MeasIdx));
}

// Takes no index and leaves the setup invalid; get() throws until setup() has run.
void CSavePath::init(const std::string& strProject)
{
    m_strProject = strProject;
    m_i64CreateTime = nowMs();
    setText(m_Setup.NamePrefix, storedPrefix());
    m_Setup.MeasFunction = getCurrentMeasFunction();
    m_bInitialized = true;
}

std::string CSavePath::getProjectName() const
{
    return isNoiseMonitoringActive() ? NOISE_MONITORING_PROJECT : m_strProject;
}

void CSavePath::getProjectName(char* pszDst, unsigned n) const
{
    copyOut(m_strProject, pszDst, n);
}

std::string CSavePath::getCurrentMeasName() const
{
    if (m_bResumeMode)
        return m_strResumeName;
    // Built from the setup's creation time, not the clock, so the date in the name does not move
    // on at midnight.
    const tm fields = calendarOf(m_Setup.CreateTime, false);
    CSystemTime time;
    time.m_u16Year = static_cast<uint16_t>(fields.tm_year + 1900);
    time.m_u16Month = static_cast<uint16_t>(fields.tm_mon + 1);
    time.m_u16Day = static_cast<uint16_t>(fields.tm_mday);
    return time.strIndexedFilename(m_Setup.MeasIdx, CSystemTime::NO_NUMBER, CSystemTime::NO_NUMBER,
                                   CSystemTime::MEAS_INDEX_4_DIGITS, nullptr, functionText(m_Setup.MeasFunction),
                                   nullptr, nullptr, nullptr);
}

void CSavePath::getCurrentMeasName(char* pszDst, unsigned n) const
{
    copyOut(getCurrentMeasName(), pszDst, n);
}

// Call after setup(), which resets the position to NONE. The enabled flag decides here, whereas
// the position itself only counts while the series is active.
void CSavePath::fillMeasSeriesPosition()
{
    activeSetup().MeasSeriesPos = GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ENABLED)
                                      ? MeasSeriesFolderIdxObj.get()
                                      : CRecordingPathSetup::NONE;
}

void CSavePath::setMeasSeriesIdx(int32_t i32Position)
{
    activeSetup().MeasSeriesPos = i32Position;
}

// From here on setSetupInvalid(), decrMeasIdx() and setCreateTimeAtStartup() do nothing until
// setSeriesMode(false).
void CSavePath::startMeasSeries()
{
    MeasSeriesFolderIdxObj.set(0);
    m_bSeriesMode = true;
}

uint32_t CSavePath::getCurrentSiBaseMeasurement() const
{
    if (!isMeasFunctionActive(CMeasFunction::SOUND_INSULATION))
        return CSiBaseMeasurement::OFF;
    // A menu value outside the table counts as no base measurement.
    const uint32_t u32Menu = ParamData.getValue(CParams::SI_TOP_MENU_SELECT);
    return u32Menu < CSiTopMenuSelect::ENUM_N ? CSiTopMenuSelect::m_eBaseMeasurementTable[u32Menu]
                                              : CSiBaseMeasurement::OFF;
}

void CSavePath::handleSoundInsulation()
{
    activeSetup().SiBaseMeasurement = getCurrentSiBaseMeasurement();
}

void CSavePath::initResumeMode(const CExplorerLoadToMfAction::SData* pAction)
{
    const std::string strName = textOf(pAction->Name);
    // Takes no index from the results index: the number comes from the stored name. m_bResumeMode
    // is set last, so a name that throws does not switch the mode on.
    const CMeasNameParser parsed(strName.c_str());
    CRecordingPathSetup::SData& s = m_ResumeSetup;
    std::memset(&s, 0, sizeof(s));
    s.CreateTime = parsed.getCreationTime();
    s.EventTime = CRecordingPathSetup::NO_EVENT_TIME;
    s.EventCount = CRecordingPathSetup::NONE;
    s.EventFolderIdx = CRecordingPathSetup::NONE;
    s.EventFolderSubIdx = CRecordingPathSetup::NONE;
    setText(s.DrivePath, StorageSelectorObj.getMountPath());
    s.DateFolder = pAction->SubTitle;
    // The sub-title is copied whole, so its end is forced here in case the action came without a
    // terminator.
    s.DateFolder.String[sizeof(s.DateFolder.String) - 1] = '\0';
    setText(s.NamePrefix, parsed.getPrefix());
    s.MeasFunction = parsed.getMeasFunction();
    s.MappedMeasFunction = parsed.getMeasFunction();
    s.MeasIdx = parsed.getIndex();
    // The digit count follows the stored name instead of INDEX_DIGITS, so that the number keeps
    // its original width.
    s.NameStyle = static_cast<int32_t>(parsed.getNumOfIndexDigits());
    s.MeasIdxFcn = 1;
    s.MeasSeriesPos = CRecordingPathSetup::NONE;
    s.SeriesStarted = 1;
    s.Resumed = 1;
    s.ResumeAction = pAction->Action == 4 ? 1 : 0;
    s.EventRecording = 0;
    m_strResumeName = strName;
    m_bResumeMode = true;
}

uint32_t CSavePath::getResumeMeasFunction() const
{
    return m_bResumeMode ? m_ResumeSetup.MeasFunction : 0;
}

std::string CSavePath::getResumePrefix() const
{
    return textOf(m_ResumeSetup.NamePrefix);
}

// Always aims at the next day: at 00:00:05 UTC it gives 86415000 ms, not 15 s. The range is 20001
// to 86420000, which fits 32 bits.
uint32_t CSavePath::msUntilNextCleanup(uint64_t u64NowMs)
{
    return static_cast<uint32_t>(DAY_MS + CLEANUP_AFTER_MIDNIGHT_MS - static_cast<int64_t>(u64NowMs % DAY_MS));
}

void CSavePath::cleanUpOutdatedIndices()
{
    const int64_t i64Now = nowMs();
    CResultsIndexHelper().CleanupIndices(dateStampOf(i64Now, true).c_str());
    initializeNextCleanup(static_cast<uint64_t>(i64Now));
}

void CSavePath::initializeNextCleanup(uint64_t u64NowMs)
{
    // One-shot, so every clean-up has to arm the next; computing the delay afresh from the clock
    // keeps late runs from adding up.
    coreTimers()->registerTimer(CParams::MEAS_IDX_CLEAN_UP, msUntilNextCleanup(u64NowMs), ICommQSCore(),
                                CPeriodicEvent::TIMER_ONE_SHOT);
}

void CMeasSeriesFolderIdx::increment()
{
    if (GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ACTIVE))
        ++m_i32Index;
}

void CMeasSeriesFolderIdx::decrement()
{
    if (GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ACTIVE))
        --m_i32Index;
}
}  // namespace Qor_Engine
