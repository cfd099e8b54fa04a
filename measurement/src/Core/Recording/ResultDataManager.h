#pragma once
// The results of a measurement on the core thread: each function that
// produces a final result has a manager that stores it, says whether it is
// valid, whether a final report may be written and whether it already is in
// one, and sends it to the recording thread for the report files.
// CResultDataManager asks the manager of the mapped measurement function.
// Also the two small companions of the managers: the sound-insulation top
// menu kept aside, and the report comment.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/MeasFunction.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CResultDataManagerBase
{
public:
    virtual ~CResultDataManagerBase() = default;

    virtual bool isRecordingData() { return false; }
    virtual bool isFinalReportAllowed() { return false; }
    virtual void sendResultToRecording(bool) {}
    virtual void resetResult() {}
    virtual bool isAlreadyStoredToReport() { return false; }

    // The flag of the sound-insulation slot while sound insulation is the
    // function, else the general one.
    bool isResultValid() const;
    bool* getResultValidObj();
    // Bit 0x8 of GLOBAL_STATE_SET_B tells the displays that no valid result
    // exists.
    void setResultValid();
    void setResultInvalid();

    // For managers that receive a result in several messages.
    uint32_t m_u32StoreState = 0;

private:
    bool m_bResultValid = false;
    bool m_bSiResultValid = false;
};

class CResultDataManager final : public CResultDataManagerItf
{
public:
    CResultDataManager();

    // Into the function's slot while it holds the default object.
    bool registerObject(CResultDataManagerBase* pManager, CMeasFunction::Enum eFunction);
    // The level-meter, reverberation-time and STIPA managers take their
    // slots (those that exist; the wiring names them).
    void init() override;
    static CMeasFunction::Enum getMeasFunction();

    bool isRecordingData() const override;
    bool isFinalReportAllowed();
    void sendResultToRecording(bool bFinal);
    void resetResult() override;
    void resetResult(CMeasFunction::Enum eFunction);
    bool isAlraedyStoredToReport();
    bool isResultValid() const;

    CResultDataManagerBase* manager(CMeasFunction::Enum eFunction) const;
    // A function's slot whoever holds it, the default object for nullptr:
    // for tests that stand a manager of their own in.
    void setFunctionManager(CMeasFunction::Enum eFunction, CResultDataManagerBase* pManager);

private:
    CResultDataManagerBase* current() const { return manager(getMeasFunction()); }

    CResultDataManagerBase* m_apManagers[CMeasFunction::ENUM_N];
};

// The level-meter, reverberation-time and STIPA result managers that exist
// in the program; nullptr for one that does not. Defined in the program's
// wiring file.
CResultDataManagerBase* functionResultDataManager(CMeasFunction::Enum eFunction);

// SI_TOP_MENU_SELECT kept aside while another sub-measurement's entry is
// shown; written into the parameter memory without being sent.
class CTopMenuBuffer
{
public:
    CTopMenuBuffer();
    // The top-menu entry of the base measurement.
    void setNew(CSiBaseMeasurement::Enum eBase);
    void restore();
    uint32_t saved() const { return m_u32Saved; }

private:
    static void write(uint32_t u32Menu);

    uint32_t m_u32Saved;
};

// REPORT_COMMENT: the comment of the next reports.
class CReportComment final : public CCoreParamHandler
{
public:
    static constexpr unsigned MAX_ANSWER = 115;

    bool registerObjectToDispatcher() override { return registerMyParam(CParams::REPORT_COMMENT); }
    // The text of the 116-byte payload, up to its terminator, then to all
    // displays.
    void handleUiParam(CStdMsg& msg) override;
    // The first 115 characters.
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    // At most size - 1 characters, terminated.
    void getString(char* pszDst, unsigned size) const;
    void setString(const std::string& strText) { m_strComment = strText; }
    void clear() { m_strComment.clear(); }

private:
    std::string m_strComment;
};

extern CResultDataManagerBase ResultDataMangerDefaultObj;
extern CResultDataManager ResultDataManagerObj;
extern CReportComment ReportComment;
}  // namespace Qor_Engine
