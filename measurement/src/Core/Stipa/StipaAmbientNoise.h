#pragma once
// The STIPA ambient-noise spectrum on the core thread: seven octave-band
// levels (125 Hz to 8 kHz) with their A-weighted wide-band level, edited by
// band or as one level by a display, measured by the post-processing,
// exported to and imported from files through the recording thread (with the
// overwrite and import-error windows), with where the spectrum came from and
// when it was set. Every new spectrum goes on to the post-processing, which
// corrects the index with it.
//
// One global object per handler, registered with the core's dispatcher.
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "Core/Time/TimeStampParam.h"
#include "Payloads/StipaRecords.h"
#include "ScreenFocus/PopupManager.h"
#include "ValueSets/MidBandFrequencies.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
// The STIPA handlers that the ASCII remote reads and sets: the core base's
// remote read (the stored value) and remote set (the display path, then
// REMOTE_SET_RESPONSE).
class CStipaParamHandler : public CCoreParamHandler
{
};

// When the spectrum was last set (time-zone mode 0).
extern CTimeStampParam AmbientNoiseSetupTime;

class CAmbientNoiseWbLAeq
{
public:
    // 125 Hz .. 8 kHz of CMidBandFrequencies1_1.
    static constexpr std::array<unsigned, STIPA_BANDS_N> m_Bands = {4, 5, 6, 7, 8, 9, 10};
    static constexpr float NO_LEVEL_DB = -146.0f;

    // The A-weighted sum of the stored bands; -146 when it is not above 0.
    float calculate();
    // Every band moves by x - the current level; returns the new level.
    float set(float f32Level);
    float get() const { return m_f32Level; }

    // The stored level of an octave band (0x7FFFFFFF read as a float for a
    // band without a parameter in the parameter memory).
    static float getSpectrumValue(unsigned u32Band);
    // Into the parameter memory, not to the displays.
    static void setSpectrumValue(unsigned u32Band, float f32Level);

private:
    float m_f32Level = NO_LEVEL_DB;
};

class CStipaNoiseWbLAeqHandler final : public CStipaParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleAsciiRemoteRequest(CParams::Enum eId) override;

    CAmbientNoiseWbLAeq& level() { return m_WbLAeq; }
    // The seven stored band levels, each to all displays.
    void sendSpectrumToUi();

private:
    CAmbientNoiseWbLAeq m_WbLAeq;
};

class CStipaNoiseSpectrumLZeqHandler final : public CStipaParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override;

    // The seven stored levels (125 Hz first) and the wide-band level.
    void getAmbientNoiseSpectrum(CStipaAmbientNoiseSpectrum::SData* pOut);
    // As STIPA_AN_SET_SPECTRUM to the post-processing; nothing without a payload.
    void sendSpectrumToPostProc();
};

class CStipaNoiseSourceHandler final : public CStipaParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STIPA_AMBIENT_NOISE_SOURCE); }
    // Stores and shows the source, stamps the setup time and shows it.
    void set(CAmbientNoiseSource::Enum eSource);
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

class CStipaNoiseSetupTimeHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STIPA_AN_TIME_STRING); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

class CStipaNoiseMeasuredDataHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STIPA_AN_MEASURE_DATA); }
    void handlePostProcParam(CStdMsg& msg) override;
};

class CStipaNoiseSpectrumHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STIPA_AN_SET_SPECTRUM); }
    void handleRecordingParam(CStdMsg& msg) override;
    // Closes the import list popup when it is on top.
    void closeListPopup();
};

class CStipaNoiseCloseWorkingPopupHandler final : public CCoreParamHandler
{
public:
    static constexpr unsigned WORKING_MS = 500;

    bool registerObjectToDispatcher() override
    {
        return registerMyParam(CParams::STIPA_AMBIENT_NOISE_CLOSE_WORKING_POPUP);
    }
    void openWorkingPopup();
    void handlePeriodicParam(CStdMsg& msg) override;
    unsigned getPopupHandle() const { return m_u32PopupHandle; }

private:
    unsigned m_u32PopupHandle = 0xFFFFFFFF;
};

class CStipaANFileNameHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STIPA_AMBIENT_NOISE_FILENAME); }
    void handleUiParam(CStdMsg& msg) override;
};

class CStipaANExportTriggerHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override
    {
        return registerMyParam(CParams::STIPA_AMBIENT_NOISE_EXPORT_CONFIRM);
    }
    void handleUiParam(CStdMsg& msg) override;
    void sendExportDataToRecording(bool bAsk);
};

class CStipaANOverwriteRequestHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STIPA_AN_FILE_OVERWRITE_REQUEST); }
    void handleRecordingParam(CStdMsg& msg) override;
    void onOverwritePopupOpen() {}
    void onOverwritePopupConfirm(CPopupButton::Enum eButton);
};

class CStipaANTriggerImportListHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STIPA_AMBIENT_NOISE_LIST); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    // The storage path and the import folder to the recording thread.
    static void sendImportDataToRecording();
};

class CStipaANImportFolderHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override
    {
        return registerMyParam(CParams::STIPA_AMBIENT_NOISE_IMPORT_FOLDER);
    }
    // A folder that is "." or ".." or holds a "/" or "\" is refused.
    void handlePavoCoreParam(CStdMsg& msg) override;
    static bool isAcceptableFolderName(const char* pszName);
};

class CStipaANScrollListHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override
    {
        return registerMyParam(CParams::STIPA_AMBIENT_NOISE_LIST_SCROLL_IDX);
    }
    void handleUiParam(CStdMsg& msg) override { CoreOutbox.sendToRecording(msg); }
};

class CStipaANSelectedHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STIPA_AMBIENT_NOISE_SELECTED); }
    void handleUiParam(CStdMsg& msg) override { CoreOutbox.sendToRecording(msg); }
};

class CStipaANImportErrorPopupHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override
    {
        return registerMyParam(CParams::STIPA_TRIGGER_IMPORT_ERROR_POPUP);
    }
    void handleRecordingParam(CStdMsg& msg) override;
    void onErrorPopupOpen() {}
    void onErrorPopupConfirm(CPopupButton::Enum eButton);
    bool isQueued() const { return m_bQueued; }

private:
    bool m_bQueued = false;
};

extern CStipaNoiseWbLAeqHandler StipaNoiseWbLAeqHandler;
extern CStipaNoiseSpectrumLZeqHandler StipaNoiseSpectrumLZeqHandler;
extern CStipaNoiseSourceHandler StipaNoiseSourceHandler;
extern CStipaNoiseSetupTimeHandler StipaNoiseSetupTimeHandler;
extern CStipaNoiseMeasuredDataHandler StipaNoiseMeasuredDataHandler;
extern CStipaNoiseSpectrumHandler StipaNoiseSpectrumHandler;
extern CStipaNoiseCloseWorkingPopupHandler StipaNoiseCloseWorkingPopupHandler;
extern CStipaANFileNameHandler StipaANFileNameHandler;
extern CStipaANExportTriggerHandler StipaANExportTriggerHandler;
extern CStipaANOverwriteRequestHandler StipaANOverwriteRequestHandler;
extern CStipaANTriggerImportListHandler StipaANTriggerImportListHandler;
extern CStipaANImportFolderHandler StipaANImportFolderHandler;
extern CStipaANScrollListHandler StipaANScrollListHandler;
extern CStipaANSelectedHandler StipaANSelectedHandler;
extern CStipaANImportErrorPopupHandler StipaANImportErrorPopupHandler;
}  // namespace Qor_Engine
