#pragma once
// STAND-INS for the controllers and threads of the measurement program whose
// own issues have not landed yet (see StandInThreads.h). They carry the real
// thread ids, queues and create/start/terminate orders so that the program
// starts and stops as it will with the real ones.

#include "StandIns/StandInThreads.h"

namespace Qor_Engine
{
// The remote service's data, control and configuration pairs.
class CAsciiRemoteControllerStandIn : public CStandInController
{
public:
    CAsciiRemoteControllerStandIn();
    CStandInLink* dataPair() { return &m_DataPair; }
    CStandInLink* controlPair() { return &m_ControlPair; }
    CStandInLink* configPair() { return &m_ConfigPair; }

private:
    CStandInLink m_DataPair{KOLT};
    CStandInLink m_ControlPair{KOLTCTL};
    CStandInLink m_ConfigPair{KOLTCONFIG};
};

// The noise-locator pair and the queue through which it hands the daemon's
// results to the signal processing.
class CNoiseLocControllerStandIn : public CStandInLinkController
{
public:
    CNoiseLocControllerStandIn();

private:
    CMsgQueue m_HandOverQueue;
};

// The sensor interface: sensor-data queue thread, XLR plug and XLR phantom
// detection.
class CSensorItfStandIn : public CStandInController
{
public:
    CSensorItfStandIn();
    CStandInQueueThread* sensorDataThread() { return &m_SensorData; }

private:
    CStandInQueueThread m_SensorData{SENSORDATA};
    CStandInEventThread m_XlrPlugDet;
    CStandInEventThread m_XlrPhanDet;
};

// The recording thread with its accessory explorer, a member of it.
class CThrdRecordingStandIn : public CStandInQueueThread
{
public:
    CThrdRecordingStandIn();
    int createThread() override;
    void start() override;
    int terminate() override;
    CStandInQueueThread* accessoryExplorer() { return &m_AccessoryExplorer; }

private:
    CStandInQueueThread m_AccessoryExplorer{ACCESSEXPL};
};

// The state-of-health ADC thread, which creates and starts the GPS reader.
class CThreadSohAdcDataStandIn : public CStandInQueueThread
{
public:
    CThreadSohAdcDataStandIn();
    int createThread() override;
    void start() override;
    int terminate() override;

private:
    CStandInEventThread m_GpsReader;
};

// The message tracer: trace thread and its console socket thread. Its real
// queue belongs to the tracer, so the stand-in opens none.
}  // namespace Qor_Engine
