/*
 * Steers the import of earlier sound-insulation data into the active partition, between the
 * displays and the recording. A selection from a display is unpacked, the destination path goes to
 * the recording, and the handler looks for data that the copy would replace. With none the
 * selection is forwarded at once; otherwise a popup asks, and only OK deletes the old data and
 * sends the action. When the recording reports the copied tables, the averages are loaded and the
 * displays are told that the import is done.
 */
#include "Core/SI/SiImport.h"

#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupManager.h"
#include "Core/Recording/SavePath.h"
#include "Core/SI/SiPartition.h"
#include "Payloads/TextTimeNetwork.h"
#include "ZelLog.h"
#include "threads/MsgPayloadHeap.h"

#include <cstring>
#include <exception>

namespace Qor_Engine
{
CSiImportListScrollHandler SiImportListScrollHandler;
CSiImportContentHandler SiImportContentHandler;
CSiImportListRcvSelectHandler SiImportListRcvSelectHandler;
CSiImportListSrcSelectHandler SiImportListSrcSelectHandler;
CSiImportCopiedTablesEvtHandler SiImportCopiedTablesEvtHandler;

// Shared by all import handlers: while one overwrite question is open, scrolling, content requests
// and further selections from either list are ignored.
bool CSiImportHandlerBase::m_PopupIsOpen = false;

// Ties together, for each L1 position, the counter that shows whether it holds data, the
// measurement to delete and the menu entry under which it is the current one.
const CSiImportListSrcSelectHandler::SL1DeleteCheck CSiImportListSrcSelectHandler::m_sL1DeleteCheck[4] = {
    {CParams::SI_NUM_OF_POSITIONS_L1_1, CSiBaseMeasurement::L1_1, CSiTopMenuSelect::L1_1},
    {CParams::SI_NUM_OF_POSITIONS_L1_2, CSiBaseMeasurement::L1_2, CSiTopMenuSelect::L1_2},
    {CParams::SI_NUM_OF_POSITIONS_L1_3, CSiBaseMeasurement::L1_3, CSiTopMenuSelect::L1_3},
    {CParams::SI_NUM_OF_POSITIONS_L1_4, CSiBaseMeasurement::L1_4, CSiTopMenuSelect::L1_4},
};

namespace
{
bool hasPositions(CParams::Enum eId)
{
    return ParamData.getValue(eId) != 0;
}
}  // namespace

bool CSiImportHandlerBase::isImportAllowed()
{
    return !m_PopupIsOpen && GlobalStateA.isSet(CGlobalStateSetA::SI_PARTITION_ACTIVE);
}

bool CSiImportListScrollHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaeIds[] = {CParams::SI_IMPORT_SRC_ROOM_SCROLL_TO_LIST_IDX,
                                               CParams::SI_IMPORT_RCV_ROOM_SCROLL_TO_LIST_IDX};
    return registerMyParams(kaeIds);
}

void CSiImportListScrollHandler::handleUiParam(CStdMsg& msg)
{
    if (isImportAllowed())
        CoreOutbox.sendToRecording(msg);
}

bool CSiImportContentHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaeIds[] = {CParams::SI_IMPORT_RCV_ROOM_CONTENT, CParams::SI_IMPORT_SRC_ROOM_CONTENT};
    return registerMyParams(kaeIds);
}

// Sends two messages to the recording: the current folder, then the request itself with the client
// that asked. If the block cannot be allocated, neither goes out.
void CSiImportContentHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    if (!isImportAllowed())
        return;
    constexpr unsigned TEXT = sizeof(CString::SData);
    const hheapobj_t h = hheapobj_t::alloc(2 * TEXT);
    if (h.dataptr() == nullptr)
        return;
    // Two texts of fixed size lie one behind the other: the measurement name at offset 0, the name
    // prefix at offset TEXT.
    auto* pu8 = static_cast<uint8_t*>(h.dataptr());
    std::memset(pu8, 0, 2 * TEXT);
    SavePathObj.getCurrentMeasName(reinterpret_cast<char*>(pu8), TEXT);
    ParamData.get(CParams::MEASUREMENT_NAME_PREFIX, pu8 + TEXT, TEXT);
    // Ends the second text even if the stored prefix fills its whole field.
    pu8[2 * TEXT - 1] = 0;
    CStdMsg folder = CCoreOutbox::makeMsg(CParams::CURRENT_MEASUREMENT_FOLDER, h, CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToRecording(folder);
    CStdMsg request = CCoreOutbox::makeMsg(CParams::PARAM_REQUEST, static_cast<uint32_t>(eId), u32Client);
    CoreOutbox.sendToRecording(request);
}

void CSiImportSelectHandlerBase::handleUiParam(CStdMsg& msg)
{
    if (!isImportAllowed())
        return;
    // The low 32 bits are the list index, the high 32 bits the action: 0x0000000200000005 is
    // action 2 on entry 5. Both are kept in members because the answer to the question arrives
    // after this call has returned.
    const uint64_t u64Value = msg.getUInt64();
    m_u32SelectedIdx = static_cast<uint32_t>(u64Value);
    m_u32Action = static_cast<uint32_t>(u64Value >> 32);

    // Where the copy goes.
    CRecordingPathSetup::SData destination{};
    try
    {
        SavePathObj.get(&destination);
    }
    catch (const CSavePathException& ex)
    {
        // Without a destination the import ends here, before anything was sent and with the popup
        // flag still false.
        ZEL_LOG(WARNING, "SI import not started: %s", ex.what());
        return;
    }
    destination.MeasSeriesPos = CRecordingPathSetup::NONE;
    const hheapobj_t h = hheapobj_t::alloc(sizeof(destination));
    if (h.dataptr() != nullptr)
    {
        std::memcpy(h.dataptr(), &destination, sizeof(destination));
        CStdMsg setup = CCoreOutbox::makeMsg(CParams::SI_IMPORT_DST_PATH_SETUP, h, CCoreOutbox::CLIENT_ALL);
        CoreOutbox.sendToRecording(setup);
    }

    // Kept as a member, since the popup callbacks read it later.
    m_u32Found = isThereAlreadyData();
    if (m_u32Found == NOTHING_FOUND)
    {
        CoreOutbox.sendToRecording(msg);
        return;
    }
    // Set before queueing. If it were set afterwards, an answer given during the call would clear
    // the flag first and leave it stuck at true.
    m_PopupIsOpen = true;
    try
    {
        queueQuestion();
    }
    catch (const std::exception& ex)
    {
        // A question that never shows must not block every later import.
        m_PopupIsOpen = false;
        ZEL_LOG(ERROR, "SI import: the overwrite question could not be queued: %s", ex.what());
    }
}

void CSiImportSelectHandlerBase::queueQuestion()
{
    PopupManager.storePopup(
        CPopupWindow::SI_IMPORT_CONTAINS_DATA,
        new CTypedEmit<CSiImportSelectHandlerBase>(*this, &CSiImportSelectHandlerBase::onQuestionShown),
        new CTypedConfirm<CSiImportSelectHandlerBase>(*this, &CSiImportSelectHandlerBase::onQuestionAnswered));
}

// Runs when the popup comes up and publishes what was found, so the value belongs to the question
// being shown and not to the moment it was queued.
void CSiImportSelectHandlerBase::onQuestionShown()
{
    ParamData.setValue(CParams::SI_IMPORT_OVERWRITE_REQUEST, &m_u32Found, sizeof(m_u32Found));
}

// Clears the flag for every button, otherwise a refusal would block later imports. With anything
// but OK the old data stays and no action is sent.
void CSiImportSelectHandlerBase::onQuestionAnswered(CPopupButton::Enum eButton)
{
    m_PopupIsOpen = false;
    if (eButton == CPopupButton::OK)
        handleButtonOk();
}

void CSiImportSelectHandlerBase::sendActionToRecording()
{
    // Rebuilds the word that handleUiParam took apart. The cast has to come before the shift, as
    // shifting a 32-bit value by 32 bits is undefined.
    const uint64_t u64Value = (static_cast<uint64_t>(m_u32Action) << 32) | m_u32SelectedIdx;
    CStdMsg msg = CCoreOutbox::makeMsg(m_eId, u64Value, CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToRecording(msg);
}

// One filled position is enough, because the answer names L1 as a whole and not the single
// position.
uint32_t CSiImportListSrcSelectHandler::isThereAlreadyData()
{
    for (const SL1DeleteCheck& row : m_sL1DeleteCheck)
        if (hasPositions(row.ePositions))
            return CSiImportAction::L1;
    return NOTHING_FOUND;
}

// Deletes every L1 position that holds data, not just the first one found, and sends the action
// last so that the deletions precede the copy.
void CSiImportListSrcSelectHandler::handleButtonOk()
{
    for (const SL1DeleteCheck& row : m_sL1DeleteCheck)
    {
        if (!hasPositions(row.ePositions))
            continue;
        SiTopMenu::sendDeleteMeasurement(row.eBase);
        // The signal processing is reset only when the deleted position is the one currently
        // selected; a series of another entry is left alone.
        if (SiTopMenu::current() == row.eEntry)
            CoreOutbox.sendToDspBypassChecks(CParams::SLM_MEAS_SERIES_RESET, 0u);
    }
    sendActionToRecording();
}

// Returns the part of the requested action that meets existing data. B2_AND_T2 with only T2 filled
// gives T2; B2 with only T2 filled gives NOTHING_FOUND, so no question is asked.
uint32_t CSiImportListRcvSelectHandler::isThereAlreadyData()
{
    const bool bB2 = hasPositions(CParams::SI_NUM_OF_POSITIONS_B2);
    const bool bT2 = hasPositions(CParams::SI_NUM_OF_POSITIONS_T2);
    switch (m_u32Action)
    {
    case CSiImportAction::B2:
        return bB2 ? static_cast<uint32_t>(CSiImportAction::B2) : NOTHING_FOUND;
    case CSiImportAction::T2:
        return bT2 ? static_cast<uint32_t>(CSiImportAction::T2) : NOTHING_FOUND;
    case CSiImportAction::B2_AND_T2:
        if (bB2 && bT2)
            return CSiImportAction::B2_AND_T2;
        if (bB2)
            return CSiImportAction::B2;
        return bT2 ? static_cast<uint32_t>(CSiImportAction::T2) : NOTHING_FOUND;
    default:
        return NOTHING_FOUND;
    }
}

// Deletes by what was found, not by what was requested: for B2_AND_T2 with only T2 filled, T2
// alone is deleted, yet the full action still goes to the recording. The series reset for B2 goes
// to the signal processing, the one for T2 to the post-processing.
void CSiImportListRcvSelectHandler::handleButtonOk()
{
    if (m_u32Found == CSiImportAction::B2 || m_u32Found == CSiImportAction::B2_AND_T2)
    {
        SiTopMenu::sendDeleteMeasurement(CSiBaseMeasurement::B2);
        if (SiTopMenu::current() == CSiTopMenuSelect::B2)
            CoreOutbox.sendToDspBypassChecks(CParams::SLM_MEAS_SERIES_RESET, 0u);
    }
    if (m_u32Found == CSiImportAction::T2 || m_u32Found == CSiImportAction::B2_AND_T2)
    {
        SiTopMenu::sendDeleteMeasurement(CSiBaseMeasurement::T2);
        if (SiTopMenu::current() == CSiTopMenuSelect::T2)
            CoreOutbox.sendToPostProcBypassChecks(CParams::RT60_MEAS_SERIES_RESET, 0u);
    }
    sendActionToRecording();
}

void CSiImportCopiedTablesEvtHandler::handleRecordingParam(CStdMsg& msg)
{
    if (msg.hasPayload())
    {
        const hheapobj_t h = msg.hheapobj();
        const auto* pu32 = static_cast<const uint32_t*>(h.dataptr());
        // Takes at most four whole words and ignores a remainder: 10 bytes give 2 entries, a null
        // pointer gives none.
        const unsigned n = pu32 != nullptr ? std::min<unsigned>(4, h.getAllocatedSize() / 4) : 0;
        const CSiBaseMeasurement::Enum eSelected = SiTopMenu::baseMeasurementOf(SiTopMenu::current());
        for (unsigned i = 0; i < n; ++i)
        {
            const uint32_t u32Base = pu32[i];
            // The value comes from a message and is cast to the enumeration below, so OFF and
            // anything beyond the last member are skipped first.
            if (u32Base == CSiBaseMeasurement::OFF || u32Base >= CSiBaseMeasurement::ENUM_N)
                continue;
            if (u32Base == CSiBaseMeasurement::T2)
                SiSeriesStores().loadRt60SiAverage();
            else
                SiSeriesStores().loadSlmSiAverage(static_cast<CSiBaseMeasurement::Enum>(u32Base));
            // The averages are loaded for every copied table, but a series is finished only for
            // the measurement currently selected.
            if (u32Base != eSelected)
                continue;
            if (isMappedMeasFunctionActive(CMeasFunction::SLM))
                CoreOutbox.sendToDspBypassChecks(CParams::SLM_MEAS_SERIES_FINISH, 0u);
            else
                CoreOutbox.sendToPostProcBypassChecks(CParams::RT60_MEAS_SERIES_FINISH, 0u);
        }
    }
    // Sent even if the report had no payload or no usable entry, so the displays learn of the end
    // in those cases too.
    CoreOutbox.sendToAllUis(CParams::SI_IMPORT_DONE, 0u);
}
}  // namespace Qor_Engine
