#pragma once
// Measurements of one room taken over from another partition: the
// sending-room levels L1 from a stored source room, the background noise B2
// and the reverberation time T2 from a stored receiving room. The recording
// thread lists the stored rooms and copies their tables; these handlers let
// a display ask only while a partition is active, ask once before data of
// the active partition are replaced, delete what will be replaced and
// reload the averages once the copy is done.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/ScreenSelections.h"

#include <cstdint>

namespace Qor_Engine
{
class CSiImportHandlerBase : public CCoreParamHandler
{
public:
    // No question open and a partition active.
    static bool isImportAllowed();
    // The overwrite question is open: every request waits for its answer.
    static bool m_PopupIsOpen;
};

class CSiImportListScrollHandler final : public CSiImportHandlerBase
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override;
};

class CSiImportContentHandler final : public CSiImportHandlerBase
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// The selection of a room and what to take from it (64-bit value: entry
// index low, CSiImportAction high).
class CSiImportSelectHandlerBase : public CSiImportHandlerBase
{
public:
    static constexpr uint32_t NOTHING_FOUND = 0xFFFFFFFF;

    explicit CSiImportSelectHandlerBase(CParams::Enum eId) : m_eId(eId) {}
    bool registerObjectToDispatcher() override { return registerMyParam(m_eId); }
    void handleUiParam(CStdMsg& msg) override;

    // The kind of data of the active partition that the import replaces
    // (CSiImportAction), or NOTHING_FOUND.
    virtual uint32_t isThereAlreadyData() = 0;
    virtual void handleButtonOk() = 0;

    uint32_t getSelectedIdx() const { return m_u32SelectedIdx; }
    uint32_t getAction() const { return m_u32Action; }
    uint32_t getFound() const { return m_u32Found; }

protected:
    // The kept request, to the recording thread.
    void sendActionToRecording();
    // Queues the overwrite question; throws when it cannot.
    virtual void queueQuestion();

    CParams::Enum m_eId;
    uint32_t m_u32SelectedIdx = 0;
    uint32_t m_u32Action = 0;
    uint32_t m_u32Found = NOTHING_FOUND;

private:
    void onQuestionShown();
    void onQuestionAnswered(CPopupButton::Enum eButton);
};

class CSiImportListSrcSelectHandler final : public CSiImportSelectHandlerBase
{
public:
    struct SL1DeleteCheck
    {
        CParams::Enum ePositions;
        CSiBaseMeasurement::Enum eBase;
        CSiTopMenuSelect::Enum eEntry;
    };
    static const SL1DeleteCheck m_sL1DeleteCheck[4];

    CSiImportListSrcSelectHandler() : CSiImportSelectHandlerBase(CParams::SI_IMPORT_SRC_ROOM_ACTION) {}
    uint32_t isThereAlreadyData() override;
    void handleButtonOk() override;
};

class CSiImportListRcvSelectHandler : public CSiImportSelectHandlerBase
{
public:
    CSiImportListRcvSelectHandler() : CSiImportSelectHandlerBase(CParams::SI_IMPORT_RCV_ROOM_ACTION) {}
    uint32_t isThereAlreadyData() override;
    void handleButtonOk() override;
};

class CSiImportCopiedTablesEvtHandler final : public CSiImportHandlerBase
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SI_COPY_TABLE_FINISHED_EVT); }
    void handleRecordingParam(CStdMsg& msg) override;
};

extern CSiImportListScrollHandler SiImportListScrollHandler;
extern CSiImportContentHandler SiImportContentHandler;
extern CSiImportListRcvSelectHandler SiImportListRcvSelectHandler;
extern CSiImportListSrcSelectHandler SiImportListSrcSelectHandler;
extern CSiImportCopiedTablesEvtHandler SiImportCopiedTablesEvtHandler;
}  // namespace Qor_Engine
