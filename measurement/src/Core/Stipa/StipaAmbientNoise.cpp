/*
 * Holds the STIPA ambient-noise spectrum and moves it between the displays, the post-processing
 * and the recording thread. The band levels live in ParamData, while the wide-band level is a
 * figure cached in StipaNoiseWbLAeqHandler, which has to be recalculated after a band changes.
 * Band edits, measurements and imports therefore store first, then calculate and show the level,
 * then set the source, which also stamps the time. Edits and imports finish by sending the
 * spectrum to the post-processing; a measured one has just come from there. Export and import only
 * send requests to the recording thread, whose answers come back as separate messages.
 */
#include "Core/Stipa/StipaAmbientNoise.h"
#include "Core/Stipa/StipaResults.h"

#include "Core/CoreOutbox.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupManager.h"
#include "Core/Recording/SavePath.h"
#include "Core/Recording/StorageSelector.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerMf.h"
#include "Core/ThreadAccessors.h"
#include "DefaultValue.h"
#include "ScreenFocus/BlockingPopup.h"
#include "ZelLog.h"
#include "files/FileName.h"
#include "pevent/PeriodicEvent.h"
#include "threads/MsgPayloadHeap.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <string>

namespace Qor_Engine
{
// The STIPA set-up and ambient-noise objects, built in this order and
// destroyed in the reverse one.
CStipaForwardSetupHandler StipaNoiseAddedSetupHandler;
CStipaMeasAvrgActiveHandler StipaMeasAvrgActiveHandler;
CStipaValidCycleFinishedHandler StipaValidCycleFinishedHandler;
// Stamped by StipaNoiseSourceHandler.set() and turned into text by StipaNoiseSetupTimeHandler
// whenever a display needs it; the text itself is not stored.
CTimeStampParam AmbientNoiseSetupTime(CParams::STIPA_AN_TIME_LOWER, CParams::STIPA_AN_TIME_UPPER,
                                      CTimeStampParam::modeUtc);
CStipaNoiseSetupTimeHandler StipaNoiseSetupTimeHandler;
CStipaNoiseSourceHandler StipaNoiseSourceHandler;
CStipaNoiseWbLAeqHandler StipaNoiseWbLAeqHandler;
CStipaNoiseSpectrumLZeqHandler StipaNoiseSpectrumLZeqHandler;
CStipaNoiseSpectrumHandler StipaNoiseSpectrumHandler;
CStipaNoiseMeasuredDataHandler StipaNoiseMeasuredDataHandler;
CStipaVisibleHandler StipaVisibleHandler;
CStipaUnlockForwardingVisibleHandler StipaUnlockForwardingVisibleHandler;
CStipaDeleteAvrgCyclesHandler StipaDeleteAvrgCyclesHandler;
CStipaMeasSeriesEnableHandler StipaMeasSeriesEnableHandler;
CStipaNoiseCloseWorkingPopupHandler StipaNoiseCloseWorkingPopupHandler;
CStipaANFileNameHandler StipaANFileNameHandler;
CStipaANExportTriggerHandler StipaANExportTriggerHandler;
CStipaANOverwriteRequestHandler StipaANOverwriteRequestHandler;
CStipaANTriggerImportListHandler StipaANTriggerImportListHandler;
CStipaANImportFolderHandler StipaANImportFolderHandler;
CStipaANScrollListHandler StipaANScrollListHandler;
CStipaANSelectedHandler StipaANSelectedHandler;
CStipaANImportErrorPopupHandler StipaANImportErrorPopupHandler;

namespace
{
// Size of the text array with its terminating zero. It also bounds the path, project, file and
// folder texts of the export and import records, so those fields must not be shorter.
constexpr unsigned TEXT_SIZE = sizeof(CString::SData::String);

// Guards the table against an index past its end, which gives UNDEF instead of reading beyond the
// table.
CParams::Enum bandParam(unsigned u32Band)
{
    return u32Band < CMidBandFrequencies1_1::ENUM_N ? CMidBandFrequencies1_1::m_eStipaAmbientNoiseParamTable[u32Band]
                                                     : CParams::UNDEF;
}

// pszDst must have room for TEXT_SIZE bytes. A longer text is cut, and the last byte stays zero
// because strncpy may fill no more than TEXT_SIZE - 1.
void copyText(char* pszDst, const std::string& str)
{
    std::memset(pszDst, 0, TEXT_SIZE);
    std::strncpy(pszDst, str.c_str(), TEXT_SIZE - 1);
}

// A payload holding a copy of the record; an invalid handle when none is free.
template <class TRecord>
hheapobj_t payloadOf(const TRecord& record)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(TRecord));
    // The handle is returned even when the allocation failed, so the caller has to test dataptr()
    // before sending. The byte copy needs a record without pointers or other owned data.
    if (h.dataptr() != nullptr)
        std::memcpy(h.dataptr(), &record, sizeof(TRecord));
    return h;
}

// Shows the level without storing it: it is derived from the bands and kept in
// CAmbientNoiseWbLAeq.
void sendWbLevelToAllUis(float f32Level)
{
    CoreOutbox.sendToAllUis(CParams::STIPA_AN_WIDE_BAND_LAEQ, f32Level);
}

// The spectrum floats of a message, or null without a payload.
const float* spectrumOf(const CStdMsg& msg, unsigned u32Floats)
{
    if (!msg.hasPayload())
        return nullptr;
    const hheapobj_t h = msg.hheapobj();
    // The size is checked against the count the caller will index, for example 28 bytes for seven
    // floats. The returned pointer reaches into the message's payload, so it must be used before
    // the message is given away.
    if (h.dataptr() == nullptr || h.getAllocatedSize() < u32Floats * sizeof(float))
        return nullptr;
    return static_cast<const float*>(h.dataptr());
}
}  // namespace

// ---------------------------------------------------------------------------
// CAmbientNoiseWbLAeq

float CAmbientNoiseWbLAeq::getSpectrumValue(unsigned u32Band)
{
    const CParams::Enum eId = bandParam(u32Band);
    // The parameter memory hands out 32-bit words; the bits are reinterpreted as a float, not
    // converted as a number.
    return std::bit_cast<float>(ParamData.getValue(eId));
}

void CAmbientNoiseWbLAeq::setSpectrumValue(unsigned u32Band, float f32Level)
{
    const CParams::Enum eId = bandParam(u32Band);
    // A band without a parameter is skipped silently, so a bad index changes nothing.
    if (!CParamData::hasValue(eId))
        return;
    ParamData.setValue(eId, &f32Level, sizeof(f32Level));
}

// Adds the bands as energies, not as decibels, and caches the result for get() and set(). Seven
// bands that are each 60 dB after A-weighting give 7 * 10^6, so the level is about 68.5 dB.
float CAmbientNoiseWbLAeq::calculate()
{
    float f32Sum = 0.0f;
    for (unsigned u32Band : m_Bands)
        f32Sum += std::pow(10.0f, (getSpectrumValue(u32Band) +
                                   CMidBandFrequencies1_1::m_f32AWeighting_dB_OffsetTable[u32Band]) /
                                      10.0f);
    // A NaN sum fails the comparison too.
    m_f32Level = f32Sum > 0.0f ? 10.0f * std::log10(f32Sum) : NO_LEVEL_DB;
    return m_f32Level;
}

// Adding the same number of decibels to each band multiplies all energies by one factor, so the
// sum moves by that number and the shape of the spectrum is kept. With a level of 50 dB, a request
// for 53 dB shifts a band from 40 to 43 dB. This relies on m_f32Level matching the stored bands,
// so calculate() must have run since their last change.
float CAmbientNoiseWbLAeq::set(float f32Level)
{
    const float f32Shift = f32Level - m_f32Level;
    for (unsigned u32Band : m_Bands)
        setSpectrumValue(u32Band, getSpectrumValue(u32Band) + f32Shift);
    return calculate();
}

// ---------------------------------------------------------------------------

bool CStipaNoiseWbLAeqHandler::registerObjectToDispatcher()
{
    // The cached level starts at NO_LEVEL_DB. It is worked out from the stored bands here, so that
    // the first request and the first shift in set() start from the real level.
    m_WbLAeq.calculate();
    return registerMyParam(CParams::STIPA_AN_WIDE_BAND_LAEQ);
}

void CStipaNoiseWbLAeqHandler::sendSpectrumToUi()
{
    for (unsigned u32Band : CAmbientNoiseWbLAeq::m_Bands)
        CoreOutbox.sendToAllUis(bandParam(u32Band), ParamData.getValue(bandParam(u32Band)));
}

void CStipaNoiseWbLAeqHandler::handleUiParam(CStdMsg& msg)
{
    // This comes first because it rewrites the stored bands, which the steps below send to the
    // displays and to the post-processing.
    m_WbLAeq.set(msg.getFloat());
    CoreOutbox.sendToAllUis(msg);
    StipaNoiseSourceHandler.set(CAmbientNoiseSource::MANUALLY_EDITED);
    sendSpectrumToUi();
    StipaNoiseSpectrumLZeqHandler.sendSpectrumToPostProc();
}

void CStipaNoiseWbLAeqHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    // Answered from the cached level, since no code here writes the wide-band level to the
    // parameter memory.
    CoreOutbox.sendToUi(eId, m_WbLAeq.get(), u32Client);
}

void CStipaNoiseWbLAeqHandler::handleAsciiRemoteRequest(CParams::Enum eId)
{
    // Replaces the base's remote read, which would return the stored value instead of the
    // calculated one.
    CoreOutbox.send(CCoreOutbox::ASCII_REMOTE_CONTROL, eId, m_WbLAeq.get());
}

// ---------------------------------------------------------------------------

bool CStipaNoiseSpectrumLZeqHandler::registerObjectToDispatcher()
{
    // One parameter per entry of m_Bands. They share handleUiParam, which needs no band index
    // because the message carries its own parameter id.
    static constexpr CParams::Enum kaeIds[] = {
        CParams::STIPA_AN_SPEC_125, CParams::STIPA_AN_SPEC_250, CParams::STIPA_AN_SPEC_500, CParams::STIPA_AN_SPEC_1K,
        CParams::STIPA_AN_SPEC_2K,  CParams::STIPA_AN_SPEC_4K,  CParams::STIPA_AN_SPEC_8K,
    };
    return registerMyParams(kaeIds);
}

void CStipaNoiseSpectrumLZeqHandler::handleUiParam(CStdMsg& msg)
{
    // Stored before calculate() runs, since that reads all bands back from the parameter memory.
    storeAndSendToAllUis(msg);
    sendWbLevelToAllUis(StipaNoiseWbLAeqHandler.level().calculate());
    StipaNoiseSourceHandler.set(CAmbientNoiseSource::MANUALLY_EDITED);
    sendSpectrumToPostProc();
}

void CStipaNoiseSpectrumLZeqHandler::getAmbientNoiseSpectrum(CStipaAmbientNoiseSpectrum::SData* pOut)
{
    for (unsigned i = 0; i < STIPA_BANDS_N; ++i)
        pOut->Bands[i] = CAmbientNoiseWbLAeq::getSpectrumValue(CAmbientNoiseWbLAeq::m_Bands[i]);
    // Taken from the cache, so the level must have been recalculated after the last band change or
    // it will not fit the bands beside it.
    pOut->LAeq = StipaNoiseWbLAeqHandler.level().get();
}

void CStipaNoiseSpectrumLZeqHandler::sendSpectrumToPostProc()
{
    CStipaAmbientNoiseSpectrum::SData spectrum{};
    getAmbientNoiseSpectrum(&spectrum);
    const hheapobj_t h = payloadOf(spectrum);
    if (h.dataptr() == nullptr)
        return;
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::STIPA_AN_SET_SPECTRUM, h, 0);
    CoreOutbox.sendToPostProcBypassChecks(msg);
}

// ---------------------------------------------------------------------------

void CStipaNoiseSourceHandler::set(CAmbientNoiseSource::Enum eSource)
{
    storeAndSendToAllUis(CParams::STIPA_AMBIENT_NOISE_SOURCE, static_cast<uint32_t>(eSource));
    // The stamp has to be set before the next line, which builds its text from it. No display
    // asked for that text, so client 0 stands where a request would name its client.
    AmbientNoiseSetupTime.setToNow();
    StipaNoiseSetupTimeHandler.handleUiRequest(CParams::STIPA_AN_TIME_STRING, 0);
}

void CStipaNoiseSourceHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CoreOutbox.sendToUi(eId, ParamData.getValue(eId), u32Client);
}

void CStipaNoiseSetupTimeHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    // Without a free payload the request stays unanswered.
    const hheapobj_t h = hheapobj_t::alloc(TEXT_SIZE);
    auto* pszText = static_cast<char*>(h.dataptr());
    if (pszText == nullptr)
        return;
    std::memset(pszText, 0, TEXT_SIZE);
    AmbientNoiseSetupTime.getTimeStr(pszText, TEXT_SIZE);
    CStdMsg msg = CCoreOutbox::makeMsg(eId, h, u32Client);
    CoreOutbox.sendToUi(msg);
}

// ---------------------------------------------------------------------------

void CStipaNoiseMeasuredDataHandler::handlePostProcParam(CStdMsg& msg)
{
    // The measured payload holds the full octave-band set and is indexed by band number: 125 Hz is
    // read from element 4. The import in handleRecordingParam has only the seven STIPA bands, with
    // 125 Hz at element 0.
    const float* pf32Bands = spectrumOf(msg, CMidBandFrequencies1_1::ENUM_N);
    if (pf32Bands == nullptr)
        return;
    for (unsigned u32Band : CAmbientNoiseWbLAeq::m_Bands)
        storeAndSendToAllUis(bandParam(u32Band), pf32Bands[u32Band]);
    sendWbLevelToAllUis(StipaNoiseWbLAeqHandler.level().calculate());
    StipaNoiseSourceHandler.set(CAmbientNoiseSource::MEASURED);
}

// ---------------------------------------------------------------------------

void CStipaNoiseSpectrumHandler::handleRecordingParam(CStdMsg& msg)
{
    const float* pf32Bands = spectrumOf(msg, STIPA_BANDS_N);
    if (pf32Bands == nullptr)
        return;
    // Element i belongs to band m_Bands[i], the same order in which the export writes its bands.
    for (unsigned i = 0; i < STIPA_BANDS_N; ++i)
        storeAndSendToAllUis(bandParam(CAmbientNoiseWbLAeq::m_Bands[i]), pf32Bands[i]);
    sendWbLevelToAllUis(StipaNoiseWbLAeqHandler.level().calculate());
    StipaNoiseSourceHandler.set(CAmbientNoiseSource::FROM_FILE);
    // Needed here, unlike after a measurement, because this spectrum came from a file and the
    // post-processing has not had it yet.
    StipaNoiseSpectrumLZeqHandler.sendSpectrumToPostProc();
    CoreOutbox.sendToAllUis(CParams::STIPA_AMBIENT_NOISE_IMPORT_DONE, 0u);
    // Closes the list before the working popup opens, because closeListPopup() acts only while the
    // list is the top layer.
    closeListPopup();
    StipaNoiseCloseWorkingPopupHandler.openWorkingPopup();
    // The import is already complete at this point. The timer keeps the working popup up for 500
    // ms, and its message then reaches handlePeriodicParam, which closes it.
    coreTimers()->registerTimer(CParams::STIPA_AMBIENT_NOISE_CLOSE_WORKING_POPUP,
                                CStipaNoiseCloseWorkingPopupHandler::WORKING_MS, ICommQSCore(),
                                CPeriodicEvent::TIMER_ONE_SHOT);
}

void CStipaNoiseSpectrumHandler::closeListPopup()
{
    // When something else is on top, or the list is already gone, nothing is closed.
    if (ScreenFocusSelectManagerMf.getTopLayer().Popup.ID == CPopups::STIPA_AMBIENT_NOISE_IMPORT)
        ScreenFocusSelectManagerMf.handlePopup(CPopups::STIPA_AMBIENT_NOISE_IMPORT,
                                               CScreenFocusSelectManager::POPUP_CLOSE);
}

void CStipaNoiseCloseWorkingPopupHandler::openWorkingPopup()
{
    // Kept in a member because the popup is closed later, from the timer's message.
    m_u32PopupHandle = BlockingPopup.open(CWorkingMessage::WORKING);
}

void CStipaNoiseCloseWorkingPopupHandler::handlePeriodicParam(CStdMsg& msg)
{
    (void)msg;
    BlockingPopup.close(m_u32PopupHandle);
    coreTimers()->removeTimer(CParams::STIPA_AMBIENT_NOISE_CLOSE_WORKING_POPUP);
}

// ---------------------------------------------------------------------------

void CStipaANFileNameHandler::handleUiParam(CStdMsg& msg)
{
    if (msg.hasPayload() && msg.hheapobj().dataptr() != nullptr &&
        msg.hheapobj().getAllocatedSize() >= sizeof(CString::SData))
    {
        // The name is cleaned inside the payload, so the same cleaned text is stored and shown to
        // all displays. "hall.txt" becomes "hall".
        auto* pName = static_cast<CString::SData*>(msg.hheapobj().dataptr());
        CFileName::stripForbiddenChars(pName);
        CFileName::removeExt(pName, {"txt", "ans"});
        CFileName::cleanup(pName);
        // Cleaning can leave nothing over, in which case the default name takes its place.
        if (pName->String[0] == '\0')
            CDefaultValue::get(CParams::STIPA_AMBIENT_NOISE_FILENAME, pName->String, TEXT_SIZE);
    }
    storeAndSendToAllUis(msg);
}

void CStipaANExportTriggerHandler::handleUiParam(CStdMsg& msg)
{
    (void)msg;
    sendExportDataToRecording(true);
}

// Collects everything afresh on each call. The repeat after the overwrite question therefore
// exports the path, name and bands as they are by then, not as they were at the first try.
void CStipaANExportTriggerHandler::sendExportDataToRecording(bool bAsk)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CStipaAmbientNoiseExport::SData));
    auto* pExport = static_cast<CStipaAmbientNoiseExport::SData*>(h.dataptr());
    if (pExport == nullptr)
        return;
    std::memset(pExport, 0, sizeof(*pExport));
    copyText(pExport->DrivePath.String, StorageSelectorObj.getMountPath());
    SavePathObj.getProjectName(pExport->ProjectName.String, TEXT_SIZE);
    ParamData.get(CParams::STIPA_AMBIENT_NOISE_FILENAME, pExport->FileName.String, TEXT_SIZE);
    // Ends the text within its field whatever length was stored.
    pExport->FileName.String[TEXT_SIZE - 1] = '\0';
    // Carries the question, not the permission: 1 when the export is first triggered, 0 when it is
    // repeated after the user's OK.
    pExport->Overwrite = bAsk ? 1 : 0;
    for (unsigned i = 0; i < STIPA_BANDS_N; ++i)
        pExport->Bands[i] = CAmbientNoiseWbLAeq::getSpectrumValue(CAmbientNoiseWbLAeq::m_Bands[i]);
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::STIPA_AMBIENT_NOISE_EXPORT, h, 0);
    CoreOutbox.sendToRecording(msg);
}

void CStipaANOverwriteRequestHandler::handleRecordingParam(CStdMsg& msg)
{
    (void)msg;
    // The popup is only queued here and the export waits for its callback. The callbacks are bound
    // to this object, which must outlive them; as a global it does.
    PopupManager.storePopup(
        CPopupWindow::STIPA_AMBIENT_NOISE_EXPORT_OVERWRITE,
        new CTypedEmit<CStipaANOverwriteRequestHandler>(*this, &CStipaANOverwriteRequestHandler::onOverwritePopupOpen),
        new CTypedConfirm<CStipaANOverwriteRequestHandler>(*this,
                                                            &CStipaANOverwriteRequestHandler::onOverwritePopupConfirm));
}

void CStipaANOverwriteRequestHandler::onOverwritePopupConfirm(CPopupButton::Enum eButton)
{
    // With another button nothing is sent, and the export ends there.
    if (eButton == CPopupButton::OK)
        StipaANExportTriggerHandler.sendExportDataToRecording(false);
}

void CStipaANTriggerImportListHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    (void)eId;
    (void)u32Client;
    // The display gets no direct answer. The request becomes an import request to the recording
    // thread, and the client number is not passed on.
    sendImportDataToRecording();
}

void CStipaANTriggerImportListHandler::sendImportDataToRecording()
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CStipaAmbientNoiseImport::SData));
    auto* pImport = static_cast<CStipaAmbientNoiseImport::SData*>(h.dataptr());
    if (pImport == nullptr)
        return;
    std::memset(pImport, 0, sizeof(*pImport));
    copyText(pImport->DrivePath.String, StorageSelectorObj.getMountPath());
    // Reads the folder from the parameter memory, so a newly chosen one must be stored before this
    // is called.
    ParamData.get(CParams::STIPA_AMBIENT_NOISE_IMPORT_FOLDER, pImport->ImportFolder.String, TEXT_SIZE);
    pImport->ImportFolder.String[TEXT_SIZE - 1] = '\0';
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::STIPA_AMBIENT_NOISE_IMPORT, h, 0);
    CoreOutbox.sendToRecording(msg);
}

bool CStipaANImportFolderHandler::isAcceptableFolderName(const char* pszName)
{
    const std::string str(pszName);
    // The dot names are compared as a whole, while a separator is refused anywhere: "a..b" passes,
    // "a/b" does not.
    return str != "." && str != ".." && str.find('/') == std::string::npos && str.find('\\') == std::string::npos;
}

void CStipaANImportFolderHandler::handlePavoCoreParam(CStdMsg& msg)
{
    const hheapobj_t h = msg.hheapobj();
    if (!msg.hasPayload() || h.dataptr() == nullptr || h.getAllocatedSize() < sizeof(CString::SData))
        return;
    auto* pFolder = static_cast<CString::SData*>(h.dataptr());
    // Ends the text inside the payload before it is read as a C string below.
    pFolder->String[TEXT_SIZE - 1] = '\0';
    // The name becomes a folder of a path on the medium: it must name one
    // folder of the projects folder and nothing outside it.
    if (!isAcceptableFolderName(pFolder->String))
    {
        ZEL_LOG(WARNING, "STIPA ambient-noise import folder \"%s\" refused: not a plain folder name",
                pFolder->String);
        // A refused message goes no further, so its payload is released here, after the log line
        // has used the name in it.
        msg.freePayload();
        return;
    }
    // Must precede the import request, which takes the folder from the parameter memory.
    storeAndSendToAllUis(msg);
    CStipaANTriggerImportListHandler::sendImportDataToRecording();
    CoreOutbox.sendToAllUis(CParams::STIPA_AN_FOLDER_SELECT_DONE, 0u);
}

void CStipaANImportErrorPopupHandler::handleRecordingParam(CStdMsg& msg)
{
    (void)msg;
    // Errors that arrive while a window is still waiting for its confirmation are dropped, so they
    // do not pile up as a row of identical windows.
    if (m_bQueued)
        return;
    PopupManager.storePopup(
        CPopupWindow::STIPA_AMBIENT_NOISE_IMPORT_ERROR,
        new CTypedEmit<CStipaANImportErrorPopupHandler>(*this, &CStipaANImportErrorPopupHandler::onErrorPopupOpen),
        new CTypedConfirm<CStipaANImportErrorPopupHandler>(*this,
                                                            &CStipaANImportErrorPopupHandler::onErrorPopupConfirm));
    m_bQueued = true;
}

void CStipaANImportErrorPopupHandler::onErrorPopupConfirm(CPopupButton::Enum eButton)
{
    (void)eButton;
    // Whichever button was pressed, the next error may open a window again.
    m_bQueued = false;
}
}  // namespace Qor_Engine
