/*
 * Keeps two 32-bit state words, sends a word out when it has changed, and applies set-and-clear
 * requests to it. Changes touch only the current word; publish() compares it with the word last
 * sent, so the change and the sending are separate steps and a caller that forgets the second
 * leaves the displays with the old state. The set-and-clear handlers work on the same words
 * through references. At start-up exec() clears two series bits, presets the save button and then
 * lets the listed handlers bring in their stored settings.
 */
#include "Core/GlobalState/GlobalState.h"

#include "Core/CoreOutbox.h"
#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/ParamMemory/ParamData.h"
#include "threads/ParamDispatchTable.h"

#include <cstring>

namespace Qor_Engine
{
// Built in this order: A, B, set/clear A, set/clear B.
CGlobalStateHandlerA GlobalStateA;
CGlobalStateHandlerB GlobalStateB;
// Holds a reference to the word above, so it has to be defined after it.
CGlobalStateSetClearHandlerA GlobalStateSetClearHandlerA(GlobalStateA);
CGlobalStateSetClearHandlerB GlobalStateSetClearHandlerB(GlobalStateB);

template <CParams::Enum eParam, class TBits>
void CGlobalStateHandler<eParam, TBits>::publish()
{
    // Bits set and cleared again before a publish cancel out, and nothing is sent.
    if (m_u32Current == m_u32LastSent)
        return;
    CStdMsg toPavoCore = CCoreOutbox::makeMsg(eParam, m_u32Current, CLIENT_ALL);
    CoreOutbox.sendToPavoCore(toPavoCore);
    CStdMsg toUis = CCoreOutbox::makeMsg(eParam, m_u32Current, CLIENT_ALL);
    CoreOutbox.sendToAllUis(toUis);
    m_u32LastSent = m_u32Current;
}

template <CParams::Enum eParam, class TBits>
void CGlobalStateHandler<eParam, TBits>::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    // Answers with the current word, even if it is not yet published. The last sent word stays as
    // it is, so the next publish still reaches everyone.
    CoreOutbox.sendToUi(eId, m_u32Current, u32Client);
}

template <CParams::Enum eParam, class TBits>
void CGlobalStateHandler<eParam, TBits>::handlePavoCoreRequest(CParams::Enum eId, uint32_t u32Client)
{
    CStdMsg msg = CCoreOutbox::makeMsg(eId, m_u32Current, u32Client);
    CoreOutbox.sendToPavoCore(msg);
}

template <CParams::Enum eParam, class TBits>
void CGlobalStateHandler<eParam, TBits>::handleSwTestRequest(CParams::Enum eId)
{
    CoreOutbox.sendToSwTest(eId, m_u32Current);
}

template <CParams::Enum eParam, class TBits, class TStateHandler>
void CGlobalStateSetClearHandler<eParam, TBits, TStateHandler>::handlePavoCoreParam(CStdMsg& msg)
{
    // With no value in the message both halves stay zero, and the word is left unchanged.
    uint64_t u64SetClear = 0;
    if (const void* pValue = msg.getpValue())
        std::memcpy(&u64SetClear, pValue, sizeof(u64SetClear));
    const auto u32Set = static_cast<uint32_t>(u64SetClear);
    const auto u32Clear = static_cast<uint32_t>(u64SetClear >> 32);
    // Example: current 0110, set 0001, clear 0011 gives 0001 | (0110 & 1100) = 0101.
    m_State.setWord(u32Set | (m_State.getCurrentWord() & ~u32Clear));
    m_State.publish();
}

// The template bodies are in this file only, so each word needs its instantiation here or other
// files will not link.
template class CGlobalStateHandler<CParams::GLOBAL_STATE_SET_A, CGlobalStateSetA>;
template class CGlobalStateHandler<CParams::GLOBAL_STATE_SET_B, CGlobalStateSetB>;
template class CGlobalStateSetClearHandler<CParams::SET_CLEAR_GLOBAL_STATE_A, CGlobalStateSetA, CGlobalStateHandlerA>;
template class CGlobalStateSetClearHandler<CParams::SET_CLEAR_GLOBAL_STATE_B, CGlobalStateSetB, CGlobalStateHandlerB>;

const CParams::Enum CGlobalStateInit::m_StateBInitParamsTable[11] = {
    CParams::SLM_RECORDING_AUDIO_FORMAT,      CParams::AUTO_SAVE_MODE,
    CParams::SLM_MEAS_SERIES_ENABLED,         CParams::RT60_MEAS_SERIES_ENABLED,
    CParams::SI_PARTITION_BUTTON_PRESSED,     CParams::SLM_RECORDING_LOGFILE_FORMAT,
    CParams::SLM_RECORDING_FOLDER_STRUCTURE,  CParams::SLM_RECORDING_INTERVAL_UI,
    CParams::SLM_SPLIT_INTERVAL,              CParams::SLM_MARKER_BUTTON_1_ACTIVE,
    CParams::REMOTE_HAS_STARTED,
};

void CGlobalStateInit::exec()
{
    // A series or partition stays enabled after a restart only if its own
    // stored setting says so (its initGlobalState below).
    GlobalStateA.clearBits(CGlobalStateSetA::MEAS_SERIES_ENABLED);
    GlobalStateA.publish();
    GlobalStateA.clearBits(CGlobalStateSetA::SI_PARTITION_ACTIVE);
    GlobalStateA.publish();

    const uint32_t u32SaveButtonState = CSaveButtonState::SAVE;
    ParamData.setValue(CParams::SAVE_BUTTON_STATE, &u32SaveButtonState, sizeof(u32SaveButtonState));

    for (const CParams::Enum eId : m_StateBInitParamsTable)
    {
        // An entry with no handler, or with one of another type, gives null and is skipped.
        if (auto* pHandler = dynamic_cast<CCoreParamHandler*>(ParamDispatchTabObj.getObj(eId)))
            pHandler->initGlobalState();
    }

    // SAVE was stored before the loop, so this holds only if no handler has put another state in
    // its place.
    if (ParamData.getValue(CParams::SAVE_BUTTON_STATE) == CSaveButtonState::SAVE)
        SaveButtonStatus().setText(CSaveButtonState::SAVE);
}
}  // namespace Qor_Engine
