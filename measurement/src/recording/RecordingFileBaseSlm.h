#pragma once
// The base of every text file of a level-meter measurement (broadband,
// spectrum, noise-locator and state-of-health logs, broadband and spectrum
// reports): the order of the header sections, the hardware and base setup
// rows, and the level-meter setup of the running measurement. Recording
// thread only.

#include "Payloads/RecordingSetup.h"
#include "recording/RecordingFileBase.h"

namespace Qor_Engine
{
class CRecordingFileBaseSlm : public CRecordingFileBase
{
public:
    explicit CRecordingFileBaseSlm(EFileType eType) : CRecordingFileBase(eType) {}

    // The setup of the running measurement, at most 142 signals.
    static void setupRecording(const CRecordingSlmSetup::SData& setup);
    static CRecordingSlmSetup::SData m_SlmSetupData;
    static bool m_bSetupValid;

    using CRecordingFileBase::openFile;
    // Sub-index 2 from the split counter, then the file control's open.
    // Refuses the stored setup while it is not valid.
    virtual bool openFile(const CRecordingSlmSetup::SData& setup, unsigned flags);

    // Title, hardware, setup, time and result header, stopping at the
    // first failure; 1 when all were written.
    int writeRecfileHeader(const CRecordingSlmSetup::SData& setup);

    virtual void invalidateSlmFinalData() = 0;
    virtual void recordingHeaderReset() {}
    using CRecordingFileBase::writeRecfileMainTitle;
    virtual int writeRecfileMainTitle(const CRecordingSlmSetup::SData&) { return 1; }
    virtual int writeRecfileHwCfgSection(const CRecordingSlmSetup::SData& setup);
    virtual int writeRecfileMeSetupSection(const CRecordingSlmSetup::SData& setup);
    virtual int writeRecfileResultSectionHeader(const CRecordingSlmSetup::SData&) { return 1; }

    using CRecordingFileBase::finalizeRecfile;
    virtual int finalizeRecfile(const CRecordingSlmSetup::SData& setup) { return finalizeRecfile(setup.HwSetup); }

    // "hh:mm:ss.t" of a duration in ms, with a comma when asked; into a
    // buffer of at least 16 bytes, no allocation.
    static void formatTenths(char* pszText, std::size_t size, uint32_t u32Ms, bool bComma);
};
}  // namespace Qor_Engine
