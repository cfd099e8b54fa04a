/*
 * Binds parameter ids to the STIPA control, one class per id, with the id fixed at compile time as
 * the argument of the base template. A class overrides handleParam when the parameter arrives with
 * a value or record, and requestParam when somebody asks for it and a reply has to be sent. The
 * global objects declared at the end are the ones the dispatch table hands messages to.
 */
#pragma once
// The STIPA handlers of the post-processing thread: results of the signal
// processing, settings and views from the core, loading of stored results,
// the averaging and the requests of the displays and the remote service,
// each handed to StipaCalcControl. A message without a payload where one is
// expected is ignored; the thread frees every payload after the call.

#include "DSP/PostProc/PostProcParamHandler.h"

namespace Qor_Engine
{
// Result of a running measurement, calculated as INTERMEDIATE; it can open a new cycle while
// averaging is on.
class CStipaPostProcMeasValHandler final : public TPostProcHandlerFor<CParams::STIPA_MEAS_RESULT>
{
public:
    void handleParam(CStdMsg& msg) override;
};
// Ends a measurement: stores the record as the second half, runs the FINAL calculation and then
// unlocks the view choice, the last even without a record.
class CStipaPostProcFinishedMeasValHandler final : public TPostProcHandlerFor<CParams::STIPA_FINISHED_MEAS_RESULT>
{
public:
    void handleParam(CStdMsg& msg) override;
};
// Only stores the record. It takes effect when the finished result is checked against it.
class CStipaPostProcFirstHalfMeasValHandler final : public TPostProcHandlerFor<CParams::STIPA_1ST_HALF_MEAS_RESULT>
{
public:
    void handleParam(CStdMsg& msg) override;
};
// Stores a second half without calculating. The finished result overwrites it with its own record.
class CStipaPostProcSecondHalfMeasValHandler final
    : public TPostProcHandlerFor<CParams::STIPA_2ND_HALF_MEAS_RESULT>
{
public:
    void handleParam(CStdMsg& msg) override;
};
// Answers a request with the modulation table, addressed to the client that asked.
class CStipaPostProcMfTableHandler final : public TPostProcHandlerFor<CParams::STIPA_MF_TABLE_DATA>
{
public:
    void requestParam(unsigned u32ClientId) override;
};
class CStipaPostProcRemoteResultHandler final : public TPostProcHandlerFor<CParams::STIPA_REMOTE_RESULT>
{
public:
    void requestParam(unsigned u32ClientId) override;
};
class CStipaAvrgDataHandler final : public TPostProcHandlerFor<CParams::STIPA_AVERAGE_DATA>
{
public:
    void requestParam(unsigned u32ClientId) override;
};
// Begins the loading sequence: start, one message per stored cycle, then finish. No averages are
// sent until the finish message.
class CStipaReportLoadStartHandler final : public TPostProcHandlerFor<CParams::STIPA_REPORT_LOAD_START>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CStipaReportLoadCycleHandler final : public TPostProcHandlerFor<CParams::STIPA_REPORT_CYCLE>
{
public:
    void handleParam(CStdMsg& msg) override;
};
// Loads one stored measurement outside the cycle sequence; its payload is a whole report cycle
// record, of which the result part is used.
class CStipaSingleMeasurementLoadHandler final : public TPostProcHandlerFor<CParams::STIPA_REPORT_AVERAGE>
{
public:
    void handleParam(CStdMsg& msg) override;
};
// Closes the loading sequence. The value decides the outcome: 0 computes and sends the averages, 1
// discards the cycles.
class CStipaReportFinishLoadHandler final : public TPostProcHandlerFor<CParams::STIPA_REPORT_LOAD_FINISH>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CPostProcStipaEditionHandler final : public TPostProcHandlerFor<CParams::STIPA_EDITION>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CStipaVisibilityNumericalHandler final : public TPostProcHandlerFor<CParams::STIPA_NUMERIC_SCREEN_VISIBLE>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CStipaVisibilityMtfHandler final : public TPostProcHandlerFor<CParams::STIPA_MTF_SCREEN_VISIBLE>
{
public:
    void handleParam(CStdMsg& msg) override;
};
// While this view is shown, incoming results are taken as ambient-noise measurements and leave the
// last speech result untouched.
class CStipaVisibilityAmbientNoiseHandler final
    : public TPostProcHandlerFor<CParams::STIPA_AMBIENT_NOISE_SCREEN_VISIBLE>
{
public:
    void handleParam(CStdMsg& msg) override;
};
// Switches the ambient-noise correction; despite the parameter's name, no noise data comes with
// it. The spectrum arrives through the handler below.
class CStipaPostProcNoiseAddedHandler final : public TPostProcHandlerFor<CParams::STIPA_NOISE_ADDED>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CStipaAmbientNoiseSpectrumHandler final : public TPostProcHandlerFor<CParams::STIPA_AN_SET_SPECTRUM>
{
public:
    void handleParam(CStdMsg& msg) override;
};
// Switching averaging off is more than a flag change: it makes the control send the averaging
// report.
class CStipaAveragingActiveHandler final : public TPostProcHandlerFor<CParams::STIPA_MEAS_AVRG_ACTIVE>
{
public:
    void handleParam(CStdMsg& msg) override;
};
// The payload holds one flag per listed cycle, matched by position.
class CStipaDeleteAverageCyclesHandler final : public TPostProcHandlerFor<CParams::STIPA_DELETE_AVRG_CYCLES>
{
public:
    void handleParam(CStdMsg& msg) override;
};
// Goes to PostProcUnit and not to StipaCalcControl, unlike the other handlers here.
class CStipaPostProcSensorSensitivity final : public TPostProcHandlerFor<CParams::SENSOR_SENSITIVITY>
{
public:
    void handleParam(CStdMsg& msg) override;
};

extern CStipaPostProcMeasValHandler StipaPostProcMeasValHandler;
extern CStipaPostProcFinishedMeasValHandler StipaPostProcFinishedMeasValHandler;
extern CStipaPostProcFirstHalfMeasValHandler StipaPostProcFirstHalfMeasValHandler;
extern CStipaPostProcSecondHalfMeasValHandler StipaPostProcSecondHalfMeasValHandler;
extern CStipaPostProcMfTableHandler StipaPostProcMfTableHandler;
extern CStipaPostProcRemoteResultHandler StipaPostProcRemoteResultHandler;
extern CStipaAvrgDataHandler StipaAvrgDataHandler;
extern CStipaReportLoadStartHandler StipaReportLoadStartHandler;
extern CStipaReportLoadCycleHandler StipaReportLoadCycleHandler;
extern CStipaSingleMeasurementLoadHandler StipaSingleMeasurementLoadHandler;
extern CStipaReportFinishLoadHandler StipaReportFinishLoadHandler;
extern CPostProcStipaEditionHandler PostProcStipaEditionHandler;
extern CStipaVisibilityNumericalHandler StipaVisibilityNumericalHandler;
extern CStipaVisibilityMtfHandler StipaVisibilityMtfHandler;
extern CStipaVisibilityAmbientNoiseHandler StipaVisibilityAmbientNoiseHandler;
extern CStipaPostProcNoiseAddedHandler StipaPostProcNoiseAddedHandler;
extern CStipaAmbientNoiseSpectrumHandler StipaAmbientNoiseSpectrumHandler;
extern CStipaAveragingActiveHandler StipaAveragingActiveHandler;
extern CStipaDeleteAverageCyclesHandler StipaDeleteAverageCyclesHandler;
extern CStipaPostProcSensorSensitivity StipaPostProcSensorSensitivity;
}  // namespace Qor_Engine
