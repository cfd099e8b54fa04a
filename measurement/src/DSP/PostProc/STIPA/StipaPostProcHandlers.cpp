/*
 * Turns the messages of the post-processing thread into calls on StipaCalcControl, and on
 * PostProcUnit for the microphone sensitivity. Messages with a record go through payloadOf, which
 * copies the bytes into a local before the control sees them; settings pass their value word
 * directly, the switches as a comparison with 1. The handlers keep no state here, so a result
 * depends on the order in which messages arrive: the first half has to be stored before the
 * finished result, whose calculation compares the two halves.
 */
#include "DSP/PostProc/STIPA/StipaPostProcHandlers.h"

#include "DSP/PostProc/PostProcOutputs.h"
#include "DSP/PostProc/STIPA/StipaCalcControl.h"
#include "ThreadIdsMeasurement.h"
#include "ZelLog.h"
#include "threads/MsgPayloadHeap.h"
#include "threads/StdMsg.h"

#include <cstring>

namespace Qor_Engine
{
namespace
{
// The payload as a record, or false (logged) when there is none or it is short.
template <class TRecord>
bool payloadOf(const CStdMsg& msg, TRecord& record)
{
    // hheapobj() is touched only when the message has a payload, and the size below is read only
    // when the pointer is not null.
    const void* p = msg.hasPayload() ? msg.hheapobj().dataptr() : nullptr;
    // A longer block is accepted and its tail ignored; only a block shorter than the record is
    // refused.
    if (p == nullptr || msg.hheapobj().getAllocatedSize() < sizeof(TRecord))
    {
        ZEL_LOG(ERROR, "%s without its record: ignored", CParams::m_pi8ParamNameTable[msg.getParam()]);
        return false;
    }
    // The copy lets the record outlive the payload and avoids any alignment demand on the heap
    // block. TRecord must be trivially copyable.
    std::memcpy(&record, p, sizeof(TRecord));
    return true;
}

}  // namespace

// The dispatch table refers to these objects by address, so they need static lifetime.
CStipaPostProcMeasValHandler StipaPostProcMeasValHandler;
CStipaPostProcFinishedMeasValHandler StipaPostProcFinishedMeasValHandler;
CStipaPostProcFirstHalfMeasValHandler StipaPostProcFirstHalfMeasValHandler;
CStipaPostProcSecondHalfMeasValHandler StipaPostProcSecondHalfMeasValHandler;
CStipaPostProcMfTableHandler StipaPostProcMfTableHandler;
CStipaPostProcRemoteResultHandler StipaPostProcRemoteResultHandler;
CStipaAvrgDataHandler StipaAvrgDataHandler;
CStipaReportLoadStartHandler StipaReportLoadStartHandler;
CStipaReportLoadCycleHandler StipaReportLoadCycleHandler;
CStipaSingleMeasurementLoadHandler StipaSingleMeasurementLoadHandler;
CStipaReportFinishLoadHandler StipaReportFinishLoadHandler;
CPostProcStipaEditionHandler PostProcStipaEditionHandler;
CStipaVisibilityNumericalHandler StipaVisibilityNumericalHandler;
CStipaVisibilityMtfHandler StipaVisibilityMtfHandler;
CStipaVisibilityAmbientNoiseHandler StipaVisibilityAmbientNoiseHandler;
CStipaPostProcNoiseAddedHandler StipaPostProcNoiseAddedHandler;
CStipaAmbientNoiseSpectrumHandler StipaAmbientNoiseSpectrumHandler;
CStipaAveragingActiveHandler StipaAveragingActiveHandler;
CStipaDeleteAverageCyclesHandler StipaDeleteAverageCyclesHandler;
CStipaPostProcSensorSensitivity StipaPostProcSensorSensitivity;

void CStipaPostProcMeasValHandler::handleParam(CStdMsg& msg)
{
    CStipaMeasResult::SData result;
    if (payloadOf(msg, result))
        StipaCalcControl.doCalculation(result, EStipaResultType::INTERMEDIATE);
}

void CStipaPostProcFinishedMeasValHandler::handleParam(CStdMsg& msg)
{
    CStipaMeasResult::SData result;
    if (payloadOf(msg, result))
    {
        // The finished record doubles as the second half. It has to be stored before the FINAL
        // calculation, which would otherwise compare the first half with the second half of an
        // earlier measurement.
        StipaCalcControl.setSecondHalfResult(result);
        StipaCalcControl.doCalculation(result, EStipaResultType::FINAL);
    }
    // The displays' view choice was locked for the measurement.
    CStdMsg unlock(CParams::STIPA_UNLOCK_VISIBILITY, POSTPROC, 0u);
    unlock.setClient(0);
    // Sent outside the payload check and after the calculation: the views are unlocked even when
    // the record is missing, and the unlock follows the result messages.
    PostProcOutputs().sendToCore(unlock);
}

void CStipaPostProcFirstHalfMeasValHandler::handleParam(CStdMsg& msg)
{
    CStipaMeasResult::SData result;
    if (payloadOf(msg, result))
        StipaCalcControl.setFirstHalfResult(result);
}

void CStipaPostProcSecondHalfMeasValHandler::handleParam(CStdMsg& msg)
{
    CStipaMeasResult::SData result;
    if (payloadOf(msg, result))
        StipaCalcControl.setSecondHalfResult(result);
}

void CStipaPostProcMfTableHandler::requestParam(unsigned u32ClientId)
{
    StipaCalcControl.sendMtfTableToCore(u32ClientId);
}

void CStipaPostProcRemoteResultHandler::requestParam(unsigned u32ClientId)
{
    (void)u32ClientId;
    // The control's method takes no client, so the requester's id is not passed on.
    StipaCalcControl.sendRemoteResultToCore();
}

void CStipaAvrgDataHandler::requestParam(unsigned u32ClientId)
{
    StipaCalcControl.sendAveragesToCore(u32ClientId);
}

void CStipaReportLoadStartHandler::handleParam(CStdMsg& msg)
{
    (void)msg;
    StipaCalcControl.loadStart();
}

void CStipaReportLoadCycleHandler::handleParam(CStdMsg& msg)
{
    CStipaReportCycle::SData cycle;
    // Only the measured result is handed over. The cycle number and the stored index are dropped,
    // because the indices are computed again when loading finishes.
    if (payloadOf(msg, cycle))
        StipaCalcControl.loadNextCycle(cycle.Result);
}

void CStipaSingleMeasurementLoadHandler::handleParam(CStdMsg& msg)
{
    CStipaReportCycle::SData cycle;
    // The single measurement uses the same record type as a cycle, although it arrives under the
    // id of the report's average.
    if (payloadOf(msg, cycle))
        StipaCalcControl.loadSingleMeasurement(cycle.Result);
}

void CStipaReportFinishLoadHandler::handleParam(CStdMsg& msg)
{
    // The word is passed on unconverted: 0 computes the loaded cycles, 1 resets them.
    StipaCalcControl.loadFinish(msg.getUInt());
}

void CPostProcStipaEditionHandler::handleParam(CStdMsg& msg)
{
    StipaCalcControl.setEdition(msg.getUInt());
}

void CStipaVisibilityNumericalHandler::handleParam(CStdMsg& msg)
{
    // Only 1 means visible; any other value, 2 for example, counts as hidden. The other switches
    // below read their word the same way.
    StipaCalcControl.setNumericScreenVisibility(msg.getUInt() == 1);
}

void CStipaVisibilityMtfHandler::handleParam(CStdMsg& msg)
{
    StipaCalcControl.setMtfScreenVisibility(msg.getUInt() == 1);
}

void CStipaVisibilityAmbientNoiseHandler::handleParam(CStdMsg& msg)
{
    StipaCalcControl.setAmbientNoiseScreenVisibility(msg.getUInt() == 1);
}

void CStipaPostProcNoiseAddedHandler::handleParam(CStdMsg& msg)
{
    StipaCalcControl.setAmbientNoiseCorrection(msg.getUInt() == 1);
}

void CStipaAmbientNoiseSpectrumHandler::handleParam(CStdMsg& msg)
{
    CStipaAmbientNoiseSpectrum::SData spectrum;
    if (payloadOf(msg, spectrum))
        StipaCalcControl.setAmbientNoise(spectrum);
}

void CStipaAveragingActiveHandler::handleParam(CStdMsg& msg)
{
    StipaCalcControl.setAveraging(msg.getUInt() == 1);
}

void CStipaDeleteAverageCyclesHandler::handleParam(CStdMsg& msg)
{
    CStipaAvrgCycleDelete::SData flags;
    if (payloadOf(msg, flags))
        StipaCalcControl.deleteAvrgCycles(flags);
}

void CStipaPostProcSensorSensitivity::handleParam(CStdMsg& msg)
{
    // The message carries a float in volts per pascal; it is widened because the unit holder
    // computes its scale in double.
    PostProcUnit.SetSensitivity(static_cast<double>(msg.getFloat()));
}
}  // namespace Qor_Engine
