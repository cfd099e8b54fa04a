/*
 * Names the two socket files of each link between the programs and lists the links as pairs. Both
 * ends compile in the same constants, so a path changes for both at once, provided both are
 * rebuilt. An end hands its outgoing path to the socket pair as the TX path and its incoming one
 * as the RX path; the other end passes the same two swapped. kaSocketLinks repeats the constants
 * as pairs, so that a check can walk over the links without naming them.
 */
#pragma once
// Every socket path between the programs, in one place for both ends of each
// link. "FromAToB" is bound by B; A sends to it. The paths are system paths,
// placed under ZEL_ROOT by the socket pair (RuntimeEnv).

namespace Qor_Engine
{
namespace SocketPath
{
// Frontis and ZelNonTA: the measurement screens.
inline constexpr char FromLocalUiToMFCore[] = "/sockets_priv/FromLocalUiToMFCore";
// For example, the MFCore end sends to this path and binds FromLocalUiToMFCore, while the LocalUi
// end binds this one and sends to the other. Passing them in the same order at both ends would
// make both bind one file and send to the other.
inline constexpr char FromMFCoreToLocalUi[] = "/sockets_priv/FromMFCoreToLocalUi";
// Pavo and PavoCore: the system screens.
inline constexpr char FromOSLocalUIToPavoCore[] = "/sockets_priv/FromOSLocalUIToPavoCore";
inline constexpr char FromPavoCoreToOSLocalUI[] = "/sockets_priv/FromPavoCoreToOSLocalUI";
// PavoCore and ZelNonTA.
inline constexpr char FromPavoCoreToMFCore[] = "/sockets_priv/FromPavoCoreToMFCore";
inline constexpr char FromMFCoreToPavoCore[] = "/sockets_priv/FromMFCoreToPavoCore";

// Kolt and ZelNonTA: data, control, configuration, remote core, recording
// stream.
inline constexpr char FromKoltToMFCore[] = "/sockets_unpriv/FromKoltToMFCore";
// The directory is part of the address: moving a link between sockets_priv and sockets_unpriv
// means changing both of its constants together.
inline constexpr char FromMFCoreToKolt[] = "/sockets_unpriv/FromMFCoreToKolt";
inline constexpr char FromKoltCtlToMFCore[] = "/sockets_unpriv/FromKoltCtlToMFCore";
inline constexpr char FromMFCoreToKoltCtl[] = "/sockets_unpriv/FromMFCoreToKoltCtl";
inline constexpr char FromKoltConfigToMFCore[] = "/sockets_unpriv/FromKoltConfigToMFCore";
inline constexpr char FromMFCoreToKoltConfig[] = "/sockets_unpriv/FromMFCoreToKoltConfig";
inline constexpr char FromRemCoreToMfCore[] = "/sockets_unpriv/FromRemCoreToMfCore";
// Spelled MfCore, unlike the MFCore of the other links. File names are case-sensitive, so use the
// constant and do not retype the path.
inline constexpr char FromMfCoreToRemCore[] = "/sockets_unpriv/FromMfCoreToRemCore";
inline constexpr char FromRemStreamToRecording[] = "/sockets_unpriv/FromRemStreamToRecording";
inline constexpr char FromRecordingToRemStream[] = "/sockets_unpriv/FromRecordingToRemStream";
// Kolt and PavoCore: configuration and configuration setup.
inline constexpr char FromKoltConfigToPavoCore[] = "/sockets_unpriv/FromKoltConfigToPavoCore";
// KoltConfig has a separate file for each partner: this one and FromMFCoreToKoltConfig are two
// addresses, and each needs its own bound socket.
inline constexpr char FromPavoCoreToKoltConfig[] = "/sockets_unpriv/FromPavoCoreToKoltConfig";
inline constexpr char FromKoltCfgSetupToPavoCore[] = "/sockets_unpriv/FromKoltCfgSetupToPavoCore";
inline constexpr char FromPavoCoreToKoltCfgSetup[] = "/sockets_unpriv/FromPavoCoreToKoltCfgSetup";

// Outside peers of PavoCore.
inline constexpr char FromRootSvcToMFCore[] = "/sockets_priv/FromRootSvcToMFCore";
// The groups go by peer and not by directory: this link lies in sockets_priv, the next two in
// sockets_unpriv.
inline constexpr char FromMFCoreToRootSvc[] = "/sockets_priv/FromMFCoreToRootSvc";
inline constexpr char FromNWMgrToMFCore[] = "/sockets_unpriv/FromNWMgrToMFCore";
inline constexpr char FromMFCoreToNWMgr[] = "/sockets_unpriv/FromMFCoreToNWMgr";
inline constexpr char FromOSRemoteUIToPavoCore[] = "/sockets_unpriv/FromOSRemoteUIToPavoCore";
inline constexpr char FromPavoCoreToOSRemoteUI[] = "/sockets_unpriv/FromPavoCoreToOSRemoteUI";
// Outside peers of ZelNonTA.
inline constexpr char FromRemoteUiToMFCore[] = "/sockets_unpriv/FromRemoteUiToMFCore";
inline constexpr char FromMFCoreToRemoteUi[] = "/sockets_unpriv/FromMFCoreToRemoteUi";
inline constexpr char FromSWTestToMFCore[] = "/sockets_unpriv/FromSWTestToMFCore";
inline constexpr char FromMFCoreToSWTest[] = "/sockets_unpriv/FromMFCoreToSWTest";
inline constexpr char FromLiveDataSvcToMFCore[] = "/sockets_unpriv/FromLiveDataSvcToMFCore";
inline constexpr char FromMFCoreToLiveDataSvc[] = "/sockets_unpriv/FromMFCoreToLiveDataSvc";
inline constexpr char FromWeatherSensorToMFCore[] = "/sockets_unpriv/FromWeatherSensorToMFCore";
inline constexpr char FromMFCoreToWeatherSensor[] = "/sockets_unpriv/FromMFCoreToWeatherSensor";
inline constexpr char FromNoiseLocDeamonToZelDsp[] = "/sockets_priv/FromNoiseLocDeamonToZelDsp";
inline constexpr char FromZelDspToNoiseLocDeamon[] = "/sockets_priv/FromZelDspToNoiseLocDeamon";
inline constexpr char FromDotNetServerToMFCorePostProc[] = "/sockets_priv/FromDotNetServerToMFCorePostProc";
// At 46 characters this is one of the two longest paths. sun_path holds 107 and a terminator, so a
// root put in front may take up to 61.
inline constexpr char FromMFCorePostProcToDotNetServer[] = "/sockets_priv/FromMFCorePostProcToDotNetServer";
}  // namespace SocketPath

// The two paths of one link, for checks over all of them.
struct SSocketLink
{
    const char* pszOneWay;
    // Neither field means "receive": which of the two an end binds depends on the program, not on
    // the order here.
    const char* pszOtherWay;
};

// Holds 19 links for the 38 constants above, each constant once. Nothing ties the table to the
// constants at compile time, so a new link must be entered here as well or the checks pass it by.
inline constexpr SSocketLink kaSocketLinks[] = {
    {SocketPath::FromLocalUiToMFCore, SocketPath::FromMFCoreToLocalUi},
    {SocketPath::FromOSLocalUIToPavoCore, SocketPath::FromPavoCoreToOSLocalUI},
    {SocketPath::FromPavoCoreToMFCore, SocketPath::FromMFCoreToPavoCore},
    {SocketPath::FromKoltToMFCore, SocketPath::FromMFCoreToKolt},
    {SocketPath::FromKoltCtlToMFCore, SocketPath::FromMFCoreToKoltCtl},
    {SocketPath::FromKoltConfigToMFCore, SocketPath::FromMFCoreToKoltConfig},
    {SocketPath::FromRemCoreToMfCore, SocketPath::FromMfCoreToRemCore},
    {SocketPath::FromRemStreamToRecording, SocketPath::FromRecordingToRemStream},
    {SocketPath::FromKoltConfigToPavoCore, SocketPath::FromPavoCoreToKoltConfig},
    {SocketPath::FromKoltCfgSetupToPavoCore, SocketPath::FromPavoCoreToKoltCfgSetup},
    {SocketPath::FromRootSvcToMFCore, SocketPath::FromMFCoreToRootSvc},
    {SocketPath::FromNWMgrToMFCore, SocketPath::FromMFCoreToNWMgr},
    {SocketPath::FromOSRemoteUIToPavoCore, SocketPath::FromPavoCoreToOSRemoteUI},
    {SocketPath::FromRemoteUiToMFCore, SocketPath::FromMFCoreToRemoteUi},
    {SocketPath::FromSWTestToMFCore, SocketPath::FromMFCoreToSWTest},
    {SocketPath::FromLiveDataSvcToMFCore, SocketPath::FromMFCoreToLiveDataSvc},
    {SocketPath::FromWeatherSensorToMFCore, SocketPath::FromMFCoreToWeatherSensor},
    {SocketPath::FromNoiseLocDeamonToZelDsp, SocketPath::FromZelDspToNoiseLocDeamon},
    {SocketPath::FromDotNetServerToMFCorePostProc, SocketPath::FromMFCorePostProcToDotNetServer},
};
}  // namespace Qor_Engine
