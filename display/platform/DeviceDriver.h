#pragma once
// A display program's link to its service program as the main loop sees it:
// the socket pair, the receive queue that hands received datagrams from the
// receive thread to the GUI thread (one payload-heap handle each), and the
// applying of one message per pass. Both display programs run this code,
// each with its own paths and queue.

#include "SocketDriver.h"
#include "WireForm.h"

#include <cstdint>

struct SDeviceDriverLink
{
    const char* SendPath;    // bound by the service program
    const char* BindPath;    // bound here
    const char* QueueName;
    long QueueDepth;
};
// Frontis and the measurement program.
extern const SDeviceDriverLink kMeasurementDisplayLink;
// The system display and the system service.
extern const SDeviceDriverLink kSystemDisplayLink;

// Sets up the device object, the queue and the socket pair; the queue's
// descriptor, or -1 when the link could not be made (the GUI then runs
// without it).
int DeviceDriver_Initialize(const SDeviceDriverLink& link = kMeasurementDisplayLink);
void DeviceDriver_Deinitialize();
// A hook of the loop; no work of its own.
int32_t DeviceDriver_ProcessData();
// Takes at most one handle from the queue and applies its message; true
// when one was applied.
bool DeviceDriver_ApplyOneMessage(int iQueue);

// Receive thread: copies the datagram into the heap and queues its handle.
void I_SocketReceiveCallback(const uint8_t* pBytes, int32_t iLength);
// GUI thread: applies one received datagram (a heap buffer starting with its
// SReceivedHead) to the parameter object registered for its id.
bool I_SocketReceive(const void* pReceived);
// Sends a datagram built by a parameter object with the display's client id;
// false when it did not leave whole.
bool I_SocketSend(sUDPSocketPair* pPair, const SParamData* pHandle);

// Requests that left and are not answered yet: their answers are queued
// even behind a backlog. Written by the GUI thread, read by the receive
// thread.
void DeviceDriver_NoteRequested(int32_t iId);
bool DeviceDriver_IsAwaited(int32_t iId);
