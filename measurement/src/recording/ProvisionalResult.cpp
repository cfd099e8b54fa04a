/*
 * Rewrites the files of a running measurement from its latest result and notes each path in one
 * set, from which discard() later deletes them. write() makes the text reports through the shared
 * steps of writeText(), open, header, row, checksum and close, and then the result file; one
 * failure makes the answer false but does not keep the others from being tried.
 */
#include "recording/ProvisionalResult.h"

#include "Core/Recording/ResultFileTableNames.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "recording/ResultFileTriggers.h"
#include "recording/ZelFile.h"

#include <cerrno>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
// With other formats write() makes the result file alone.
bool hasTextReport(uint32_t u32Format)
{
    return u32Format == 0 || u32Format == 2;
}
}  // namespace

template <class TFile, class FRow>
bool CProvisionalResult::writeText(TFile& file, const CSlmResult::SData& result, FRow&& fnRow)
{
    const CRecordingSlmSetup::SData& setup = result.Setup;
    if (!file.openFile(setup, getOvwrtFlag(setup.PathSetup, CFileCtrlBase::FLAG_PROVISIONAL)))
        return false;
    // Noted before anything is written, so discard() also covers a file whose rows fail.
    remember(file.pathname());
    // The file as the report's end writes it: header, the one row, the
    // checksum section.
    if (file.writeRecfileHeader(setup) == 0 || !fnRow() || file.CRecordingFileBase::finalizeRecfile(setup.HwSetup) == 0)
    {
        ZEL_LOG(WARNING, "Provisional report %s not written: %d", file.pathname().c_str(), errno);
        file.abandonProvisional();
        return false;
    }
    file.closeFile();
    return true;
}

bool CProvisionalResult::write(const CSlmResult::SData& result)
{
    const CRecordingSlmSetup::SData& setup = result.Setup;
    bool bOk = true;
    if (hasTextReport(setup.PathSetup.LogFileFormat))
    {
        bOk = writeText(m_Wideband, result,
                        [&] { return m_Wideband.writeDatarow(setup.NumOfSignals, result.WbData, setup); });
        // The call stands left of the &&, so the spectrum report is written even when the wideband
        // one failed.
        if (setup.RecordingSpectra != CRecordingSpectrum::NO)
            bOk = writeText(m_Spectrum, result, [&] { return m_Spectrum.writeDatarow(result); }) && bOk;
    }
    CZelFile zel(TbnZelFileSlm, 0);
    if (zel.writeProvisionalTables(setup.PathSetup, TbnZelFileSlm))
        remember(zel.folderPath() + "/." + zel.fileName());
    else
        bOk = false;
    return bOk;
}

void CProvisionalResult::remember(const std::string& strInstrumentPath)
{
    if (!strInstrumentPath.empty())
        m_Files.insert(strInstrumentPath);
}

void CProvisionalResult::discard()
{
    for (const std::string& strPath : m_Files)
    {
        const std::string strReal = RuntimeEnv::path(strPath);
        // A path already gone is no failure; the suffixed name is a leftover of a write that did
        // not reach its rename.
        if (::unlink(strReal.c_str()) != 0 && errno != ENOENT)
            ZEL_LOG(WARNING, "Provisional file %s not removed: %d", strPath.c_str(), errno);
        ::unlink((strReal + CFileCtrlBase::PROVISIONAL_SUFFIX).c_str());
    }
    m_Files.clear();
}
}  // namespace Qor_Engine
