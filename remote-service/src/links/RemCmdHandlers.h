#pragma once
// How a command of the control API reaches ZelNonTA and PavoCore and waits for
// the answer. Commands run one at a time in the server's thread.

#include "CParams.h"
#include "Payloads/StorageExplorer.h"
#include "threads/MsgPayloadHeap.h"
#include "threads/StdMsg.h"
#include "threads/ThreadXID.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
constexpr uint32_t REMOTE_ERR_TEXT_TOO_LONG = 360;
constexpr uint32_t REMOTE_ERR_NO_PAYLOAD_BUFFER = 500;
constexpr uint32_t REMOTE_WARN_CONFIG_ELEMENTS_NOT_HANDLED = 700;

class CRemCmdHandlers
{
public:
    // On the data socket to ZelNonTA; the send's result, -1 (payload freed)
    // when the program has no data socket.
    static int sendToZelApp(CStdMsg& msg);
    // A command whose answer the server waits for once the handler has
    // returned: the answer round opens before the send. The send's result; a
    // message that was not sent owes no answer, and its wait times out.
    static int relayRemoteCmdToMfCore(CStdMsg& msg);

    // One message of the parameter from the sender, then the wait for its
    // answer: the answer's error number, or 300 when none came in time (a
    // message that could not be sent gets no answer, and waits as long).
    // With a 64-bit value and the given time-out (below 100 ms: the default).
    static uint32_t transferRemoteCmdToMfCore(CParams::Enum eId, EThreadXID eSender, uint64_t u64Value,
                                              int64_t i64TimeoutMs);
    // The message as it is (its payload passes); the time-out as above.
    static uint32_t transferRemoteCmdToMfCore(CStdMsg& msg, int64_t i64TimeoutMs);
    // With a payload, whose ownership passes; the default time-out.
    static uint32_t transferRemoteCmdToMfCore(CParams::Enum eId, EThreadXID eSender, hheapobj_t hPayload);
    // With a configuration-load start record as the 64-bit value; the default
    // time-out.
    static uint32_t transferRemoteCmdToMfCore(CParams::Enum eId, EThreadXID eSender,
                                              const CConfigurationLoadStartParam::SData& start);

    // A configuration that loaded with unhandled elements still loaded.
    static bool isAcceptedWarningToLoad(uint32_t u32Error)
    {
        return u32Error == REMOTE_WARN_CONFIG_ELEMENTS_NOT_HANDLED;
    }

private:
    static uint32_t sendAndWait(CStdMsg& msg, int64_t i64TimeoutMs);
};

// Requests to PavoCore on the configuration-setup socket.
class CRemoteCmdSendAndSync
{
public:
    // Waits up to 50000 ms for PavoCore to load a configuration by name.
    static constexpr int64_t CONFIG_LOAD_TIMEOUT_MS = 50000;
    // Then up to 2000 ms for the mirrored measurement function.
    static constexpr int64_t MEAS_FUNC_MIRROR_TIMEOUT_MS = 2000;
    // The longest configuration name; the record holds it with its zero.
    static constexpr std::size_t MAX_CONFIG_NAME_LENGTH = 115;

    // The send's result; the payload is freed in every case.
    static int sendToOsCore(CStdMsg& msg);

    // PavoCore's error number, or 302 when it did not answer in time (a time
    // below 100 ms: koltsync's default, 2500 ms).
    static uint32_t waitForCfgLoadResponseFromOsCore(int64_t i64TimeoutMs);
    static void resetCfgLoadResponseFromOsCore();
    // As above on the measurement-function load; after a 0 also waits up to
    // 2000 ms for the mirror's measurement function: 303 when it did not come.
    static uint32_t waitForMeasFuncLoadResponseFromOsCore(int64_t i64TimeoutMs);
    static void resetMeasFuncLoadResponseFromOsCore();
    // 0, or 303.
    static uint32_t waitForMeasFuncMirrorUpdateSync(int64_t i64TimeoutMs);
    static void resetMeasFuncMirrorUpdateSync();

    // Asks PavoCore to load the configuration of that name: 0 when it loaded
    // and the mirror follows, 360 for a name above 115 bytes, 500 without a
    // payload buffer, 302 when the request could not be sent or PavoCore did
    // not answer in time, PavoCore's own error, or 303.
    static uint32_t load_configuration_by_name(const char* pszName, std::size_t length, EThreadXID eSender);
};
}  // namespace Qor_Engine
