#include "ParamDataTypes.h"

#include "BasicDataTypes.h"
#include "CParams.h"
#include "Payloads/AccessoryIo.h"
#include "Payloads/HealthBattery.h"
#include "Payloads/RemoteStreaming.h"
#include "Payloads/SensorEeprom.h"
#include "Payloads/StorageExplorer.h"
#include "Payloads/WeatherRecords.h"
#include "Payloads/CalcServerRecords.h"
#include "Payloads/RecordingSetup.h"
#include "Payloads/Rt60Records.h"
#include "Payloads/SiRecords.h"
#include "Payloads/SlmResults.h"
#include "Payloads/StipaRecords.h"
#include "Payloads/LevelSpectrum.h"
#include "Payloads/NoiseLocLiveData.h"
#include "Payloads/ScreenFocus.h"
#include "Payloads/TextTimeNetwork.h"
#include "Payloads/UiPopupChartMarker.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/MeasFunction.h"
#include "ValueSets/MidBandFrequencies.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ValueSets/RecordingSelections.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ValueSets/ScreenSelections.h"
#include "ValueSets/SensorSystemSets.h"
#include "ValueSets/SpectrumSelections.h"
#include "ValueSets/TimeZones.h"
#include "ValueSets/Units.h"
#include "ValueSets/WeatherAccessoryIo.h"

namespace Qor_Engine
{
void CPendingDataType::throwPending() const
{
    throw CDataTypeException(std::string(m_pszClassName) + ": data type not available yet");
}

unsigned int CPendingDataType::getEnumFromId(unsigned int) const
{
    throwPending();
}

void CPendingDataType::getEnumFromId(void*, unsigned int) const
{
    throwPending();
}

unsigned int CPendingDataType::getIdFromEnum(unsigned int) const
{
    throwPending();
}

void CPendingDataType::getIdFromEnum(void*, unsigned int) const
{
    throwPending();
}

void CPendingDataType::convertFloatUndefToNan(void*, unsigned int) const
{
    throwPending();
}

std::vector<std::string> CParamDataTypes::pendingDataTypeNames()
{
    std::vector<std::string> names;
    for (const CDataTypeBase* pType : m_pDataTypeTable)
        if (const auto* pPending = dynamic_cast<const CPendingDataType*>(pType))
            names.emplace_back(pPending->getClassName());
    return names;
}

// Stand-ins for the data types that are not built yet: the class each stands
// for and its value size (the record size for a payload structure). When a
// type lands, its table entry below changes from &pending::Name to &Name and
// its line here can go.
namespace pending
{
}  // namespace pending

// Data types by index. Reserved indices point at Uint32.
constinit const std::array<const CDataTypeBase*, CParamDataTypes::ENUM_N> CParamDataTypes::m_pDataTypeTable = {
    &Uint32,                                    // 0
    &Int32,                                     // 1
    &Float64,                                   // 2
    &Float32,                                   // 3
    &Int64,                                     // 4
    &Params,                                    // 5
    &Units,                                       // 6
    &SlmSpectrumOctRes,                           // 7
    &MeasFunction,                                // 8
    &RemoteMeasFunction,                          // 9
    &MarkerShortTimeDuration,                     // 10
    &MarkerLongTimeDuration,                      // 11
    &LegacyEvtStartTrigger,                       // 12
    &MarkerThrsLvlOperation,                      // 13
    &MarkerStopTrigger,                           // 14
    &MarkerLevelEvaluation,                       // 15
    &TimerMode,                                   // 16
    &TimerSetRepeat,                              // 17
    &TimerSetSingle,                              // 18
    &LogTypes,                                    // 19
    &KValueAdd,                                   // 20
    &SlmLevelType,                                // 21
    &GlidingTime,                                 // 22
    &ChargingStatus,                              // 23
    &BatteryTemperatureException,                 // 24
    &StateOfChargeInfo,                           // 25
    &BatteryExceptions,                           // 26
    &PowerSource,                                 // 27
    &OffOn,                                       // 28
    &SlmPanel,                                    // 29
    &SlmPanelLayout,                              // 30
    &SlmMarkerPreRecTimeUI,                       // 31
    &SlmMarkerButtonSource,                       // 32
    &SlmMarkerButtonMode,                         // 33
    &RangeViolation,                              // 34
    &LimitViolation,                              // 35
    &UnitScale,                                   // 36
    &Boolean,                                   // 37
    &SlmSpectrumHoldTime,                         // 38
    &SlmSpectrumSignalSelect,                     // 39
    &SlmRecordingSpectrumSignals,                 // 40
    &SlmSpectrumSignalUi,                         // 41
    &RunStatusSoh,                                // 42
    &RunStatus,                                   // 43
    &OnUiRunstatEvent,                            // 44
    &SlmSpectrumFwtwVisualize,                    // 45
    &SlmSpectrumFwtw,                             // 46
    &SlmWBPercentileSourceSelection,              // 47
    &CursorMode,                                  // 48
    &SensitivitySource,                           // 49
    &SensorCalibStat,                             // 50
    &SensitivityStatus,                           // 51
    &NMActiveConnectionState,                     // 52
    &NMState,                                     // 53
    &WIFISignalStrength,                          // 54
    &SensorAccessoryCorrections,                  // 55
    &SensorSoundFieldCorrections,                 // 56
    &SensorCorrectionSet,                         // 57
    &KSetMeasTime,                                // 58
    &KSetLocation,                                // 59
    &KSetValueStatus,                             // 60
    &KSetK2Select,                                // 61
    &KSetLocationRunButton,                       // 62
    &HwKey,                                       // 63
    &PopupButton,                                 // 64
    &PopupWindow,                                 // 65
    &SensorModelSelect,                           // 66
    &LedTriggerSource,                            // 67
    &PowerLedState,                               // 68
    &DisplayBrightness,                           // 69
    &ShutDownAction,                              // 70
    &DisplayOffTimes,                             // 71
    &UiPopupCommand,                              // 72
    &PersistDb,                                   // 73
    &PhantomPwrAtStartup,                         // 74
    &StorageDeviceType,                           // 75
    &WIFISecurity,                                // 76
    &XtChartResolution,                           // 77
    &RecordingInterval,                           // 78
    &RecordingSpectrum,                           // 79
    &RecordingAllSignals,                         // 80
    &RecordingAudioMode,                          // 81
    &RecordingAudioSampleRate,                    // 82
    &RecordingAudioFormat,                        // 83
    &RecordingAudioAdpcm0dBFS,                    // 84
    &DecimalSeparator,                            // 85
    &MeasurementOverload,                         // 86
    &TimeZone,                                    // 87
    &ApperanceColorScheme,                        // 88
    &ApperanceLanguage,                           // 89
    &RemoteResponseError,                         // 90
    &SaveButtonSubtitleState,                     // 91
    &SaveButtonState,                             // 92
    &AutoSaveMode,                                // 93
    &ScreenTypes,                                 // 94
    &Screens,                                     // 95
    &Popups,                                      // 96
    &InputControlStatus,                          // 97
    &ScreenHandling,                              // 98
    &CoreStartupAction,                           // 99
    &ExplorerEntryType,                           // 100
    &ExplorerEntrySortType,                       // 101
    &ExplorerEntryAction,                         // 102
    &VmdEepromDevice,                             // 103
    &Uint32,  // 104 reserved
    &Uint32,  // 105 reserved
    &Uint32,  // 106 reserved
    &Uint32,  // 107 reserved
    &Uint32,  // 108 reserved
    &MidBandFrequencies1_3,                       // 109
    &MidBandFrequencies1_1,                       // 110
    &MidBandFrequencies1_6,                       // 111
    &MidBandFrequencies1_12,                      // 112
    &TwelfthSpectrumOctRes,                       // 113
    &Rt60SpectrumOctRes,                          // 114
    &ZoomResolution,                              // 115
    &EepromActionResponse,                        // 116
    &HPJackStatus,                                // 117
    &DiskDeviceState,                             // 118
    &DailySplitTime,                              // 119
    &WorkingMessage,                              // 120
    &SensorCalSwitchSetting,                      // 121
    &RecordingFolderStructure,                    // 122
    &RecordingLogFileFormat,                      // 123
    &ConfigLoadSetupMode,                         // 124
    &StreamingChannelId,                          // 125
    &StreamingSocketId,                           // 126
    &InternetStatusEnum,                          // 127
    &QorConnectStatusEnum,                        // 128
    &ToplineStatus,                               // 129
    &RT60TMeas,                                   // 130
    &RT60RemoteTSelect,                           // 131
    &DataStreamSignalType,                        // 132
    &StreamMode,                                  // 133
    &DataStreamSignal,                            // 134
    &SensorCapsuleXchgStatus,                     // 135
    &SensorTedsLightCaldateVisibility,            // 136
    &FirmwareUpdateStatusUI,                      // 137
    &FirmwareUpdateStatus,                        // 138
    &FirmwareUpdateButtonStatus,                  // 139
    &NumOfSpeakerPositions,                       // 140
    &SiBaseMeasurement,                           // 141
    &SiTopMenuSelect,                             // 142
    &SiMeasDuration,                              // 143
    &SiRtMode,                                    // 144
    &SiPartitionType,                             // 145
    &SiSpectrumAdaptionTerms,                     // 146
    &SiImpactSource,                              // 147
    &SiFacadeMethod,                              // 148
    &StreamingContentId,                          // 149
    &UnitSystem,                                  // 150
    &WeatherSensorInterface,                      // 151
    &SiStandard,                                  // 152
    &KoltWeatherSyncId,                           // 153
    &KoltWeatherSyncOpCode,                       // 154
    &KoltWeatherScanAttrib,                       // 155
    &KoltWeatherRemsecNum,                        // 156
    &SlmWeatherLogInterval,                       // 157
    &WeatherSensorManufacturer,                   // 158
    &WeatherSensorType,                           // 159
    &WeatherSensorSignal,                         // 160
    &WeatherSensorConnectionStatus,               // 161
    &DotNetSvrStatus,                             // 162
    &DotNetSvrNXRCalcStatus,                      // 163
    &CloudFileSyncStatus,                         // 164
    &MeasSplitInterval,                           // 165
    &XtChartScale,                                // 166
    &SohStreamItem,                               // 167
    &FwUpdateLockStatus,                          // 168
    &StreamPackagingMode,                         // 169
    &ConfigLoadSource,                            // 170
    &GpsFixStatus,                                // 171
    &GpsStatusUI,                                 // 172
    &ProgramLostState,                            // 173
    &KeyboardLayout,                              // 174
    &SohClockSource,                              // 175
    &SiImportAvailableMeas,                       // 176
    &SiImportDataExisting,                        // 177
    &SiImportAction,                              // 178
    &SiDelMeasAction,                             // 179
    &LumexLiveDataError,                          // 180
    &StiBarRating,                                // 181
    &StiValueRating,                              // 182
    &StipaEdition,                                // 183
    &AmbientNoiseSource,                          // 184
    &ResultErrorState,                            // 185
    &StipaAnMeasureTime,                          // 186
    &M8DigiIoPin2,                                // 187
    &M8Pin4,                                      // 188
    &M8DigiIoPin4,                                // 189
    &AsyncScanResult,                             // 190
    &SystemSetDateTimeResult,                     // 191
    &AnlgOutInterfaceType,                        // 192
    &AnlgOutXlrinScaleSlct,                       // 193
    &AnlgOutXlrinFilter,                          // 194
    &NetworkConfigMode,                           // 195
    &NoiseLocResponseInterval,                    // 196
    &NoiseLocResponseContent,                     // 197
    &NoiseLocErrorCode,                           // 198
    &NoiseLocType,                                // 199
    &NoiseLocRunStatus,                           // 200
    &SensorCalibType,                             // 201
    &SlmSchedulerMode,                            // 202
    &StipaANoiseFSpec,                            // 203
    &AccessoryDeviceType,                         // 204
    &AccessoryDevice,                             // 205
    &AccessoryInterfaceType,                      // 206
    &AccessoryExplorerEntryAction,                // 207
    &RainScoreValue,                              // 208
    &AccessoryDetailedViewItem,                   // 209
    &AccessoryKeypadStatus,                       // 210
    &RecordingWaveType,                           // 211
    &VoicenotePlaynextReqCmd,                     // 212
    &CicResultStatus,                             // 213
    &CicAutoExecWarning,                          // 214
    &SensorCicAction,                             // 215
    &PowerDownReason,                             // 216
    &NoiseLocOperationResult,                     // 217
    &NoiseCurvesStandard,                         // 218
    &NoiseCurvesResult,                           // 219
    &NoiseCurvesMeasure,                          // 220
    &LoadType,                                    // 221
    &OnCoreRunstatEvent,                          // 222
    &OnDspRunstatEvent,                           // 223
    &OnRt60DspRunstatEvent,                       // 224
    &RT60RunStateException,                       // 225
    &OnRt60PostProcRunstatEvent,                  // 226
    &OnFileRunstatEvent,                          // 227
    &OnCoreSensorCalstatEvent,                    // 228
    &CalibResultStatus,                           // 229
    &FileError,                                   // 230
    &MeasIdxFcn,                                  // 231
    &EventSwitch,                                 // 232
    &ConfigErrorPopupMode,                        // 233
    &SlmResultReportStatus,                       // 234
    &MeasSeriesLastPositionAction,                // 235
    &RT60SignalSmoothing,                         // 236
    &MeasSplitType,                               // 237
    &CoreSettingsLoadResponse,                    // 238
    &StipaMeasureMode,                            // 239
    &LoadFinishState,                             // 240
    &CicValueRequest,                             // 241
    &UnitSetSpl,                                  // 242
    &UnitSetLevelSpectrum,                        // 243
    &UnitSetTemperature,                          // 244
    &UnitSetNone,                                 // 245
    &UnitSetLevel,                                // 246
    &UnitSetDb,                                   // 247
    &UnitSetProminence,                           // 248
    &UnitSetPercentile,                           // 249
    &UnitSetSti,                                  // 250
    &UnitSetThd,                                  // 251
    &UnitSetFrequency,                            // 252
    &UnitSetSensitivity,                          // 253
    &UnitSetCalibratorLevel,                      // 254
    &UnitSetTime,                                 // 255
    &UnitSetArea,                                 // 256
    &UnitSetVolume,                               // 257
    &UnitSetWindSpeed,                            // 258
    &UnitSetWindDirection,                        // 259
    &UnitSetAirPressure,                          // 260
    &UnitSetRainIntensity,                        // 261
    &UnitSetHailIntensity,                        // 262
    &UnitSetRainScore,                            // 263
    &UnitSetRelHumidity,                          // 264
    &UnitSetDBTrigger,                            // 265
    &UnitSetAngleOfIncidence,                     // 266
    &SpectrumData,                                // 267
    &SpectrumStatus,                              // 268
    &SpectrumResults,                             // 269
    &SpectrumTolerance,                           // 270
    &RoundTripTiming,                             // 271
    &MeasAttr,                                    // 272
    &MeasVal,                                     // 273
    &XtChartLine,                                 // 274
    &XtChart,                                     // 275
    &SlmUnderload,                                // 276
    &String,                                      // 277
    &WIFIConnectionItem,                          // 278
    &Timer,                                       // 279
    &Date,                                        // 280
    &PopupWindowStruct,                           // 281
    &PopupConfirm,                                // 282
    &PowerLedSetup,                               // 283
    &SpectrumZoomXResponse,                       // 284
    &SpectrumZoomYResponse,                       // 285
    &Popup,                                       // 286
    &ScreenFocusSelectPopup,                      // 287
    &CurrentStorageInfo,                          // 288
    &StorageDeviceItem,                           // 289
    &StorageDeviceList,                           // 290
    &WIFIHiddenNetwork,                           // 291
    &RecordingSelectedSignals,                    // 292
    &RemoteSetResponse,                           // 293
    &RemSlmWbResult,                              // 294
    &RemSlmSpectrumResult,                        // 295
    &DriveSpace,                                  // 296
    &MeasConfiguration,                           // 297
    &MeasConfigFavourites,                        // 298
    &WifiConnectionState,                         // 299
    &HardwareLevel,                               // 300
    &ExplorerEntrys,                              // 301
    &ExplorerEntryList,                           // 302
    &ExplorerEntryActionStruct,                   // 303
    &ExplorerMeasInfo,                            // 304
    &ExplorerDeletedInfo,                         // 305
    &ExplorerLoadToMfAction,                      // 306
    &LoadSuccessInfo,                             // 307
    &VmdPageRequest,                              // 308
    &VmdPageData,                                 // 309
    &GlobalStateSetClear,                         // 310
    &Uint32,  // 311 reserved
    &Uint32,  // 312 reserved
    &Uint32,  // 313 reserved
    &EepromReadRequest,                           // 314
    &EepromWriteResponse,                         // 315
    &EepromData,                                  // 316
    &WifiEntriesList,                             // 317
    &ConfigEntry,                                 // 318
    &ConfigEntryList,                             // 319
    &Uint32,  // 320 reserved
    &ConfigLoadData,                              // 321
    &ConfigLoadResponse,                          // 322
    &BatteryStatus,                               // 323
    &ProjectEntry,                                // 324
    &ProjectEntryList,                            // 325
    &FileHistoryEntry,                            // 326
    &FileHistoryEntryList,                        // 327
    &RemoteSensorTemperatureResponse,             // 328
    &ConfigurationLoadStartParam,                 // 329
    &StreamingActivation,                         // 330
    &StreamingData,                               // 331
    &StreamingAcknowledge,                        // 332
    &DataStreamSignalDescriptor,                  // 333
    &DataStreamSignalSelect,                      // 334
    &StreamingQueryHeader,                        // 335
    &DataStreamingQueryData,                      // 336
    &Rt60Result,                                  // 337
    &Rt60ReportData,                              // 338
    &Rt60ResultTable,                             // 339
    &Rt60RemoteResult,                            // 340
    &VmdMicsvcMicInfoData,                        // 341
    &VmdMicsvcCapsuleXchgData,                    // 342
    &VmdMicsvcTedsLightData,                      // 343
    &VmdMicsvcAdapterSerialData,                  // 344
    &AudioCaptureTiming,                          // 345
    &StreamingCloseChannelData,                   // 346
    &SiRatingResult,                              // 347
    &WeatherWindDataValues,                       // 348
    &WeatherWindUnits,                            // 349
    &WeatherWindData,                             // 350
    &WeatherPtuDataValues,                        // 351
    &WeatherPtuUnits,                             // 352
    &WeatherPtuData,                              // 353
    &WeatherPrecipitationDataValues,              // 354
    &WeatherPrecipitationUnits,                   // 355
    &WeatherPrecipitationData,                    // 356
    &WeatherRainScoreDataValues,                  // 357
    &WeatherRainScoreUnits,                       // 358
    &WeatherRainScoreData,                        // 359
    &WeatherExtCapData,                           // 360
    &WeatherSensorDescr,                          // 361
    &SensorWeatherData,                           // 362
    &KoltWeatherLoopSyncData,                     // 363
    &KoltWeatherStartData,                        // 364
    &KoltWeatherScanReqData,                      // 365
    &WeatherAccessoryScanData,                    // 366
    &WeatherSensorDataUnits,                      // 367
    &WeatherSensorListEntry,                      // 368
    &WeatherSensorsList,                          // 369
    &WeatherData,                                 // 370
    &WeatherListAndData,                          // 371
    &WeatherStationConnectionStatus,              // 372
    &WeatherConnectionStatus,                     // 373
    &KoltWeatherSDI12AccessoryStart,              // 374
    &DotNetSvrNXRCalcSetup,                       // 375
    &DotNetSvrNXRMeasAverage,                     // 376
    &DotNetSvrNXRMeasData,                        // 377
    &DotNetSvrNXRCalcResult,                      // 378
    &DotNetSvrNXRCalcResults,                     // 379
    &LongString,                                  // 380
    &StateOfHealthGpsLocData,                     // 381
    &BatteryManagerCommand,                       // 382
    &SiImportEntry,                               // 383
    &SiImportExplorerList,                        // 384
    &SiImportActionData,                          // 385
    &LiveCommonSignalAttributes,                  // 386
    &LiveSpectrumData,                            // 387
    &LiveWbPanelData,                             // 388
    &LiveWbPanels,                                // 389
    &LumexLiveData,                               // 390
    &StiRating,                                   // 391
    &StipaAveragingCycle,                         // 392
    &StipaAveraging,                              // 393
    &StipaAvrgCycleDelete,                        // 394
    &StipaMfTable,                                // 395
    &StipaAmbientNoiseEntry,                      // 396
    &StipaAmbientNoiseEntriesList,                // 397
    &SystemSetDateTimeData,                       // 398
    &NoiseLocStreamParams,                        // 399
    &NoiseLocDirection,                           // 400
    &NoiseLocOctaveDirection,                     // 401
    &NoiseLocOctaveLevel,                         // 402
    &NoiseLocOctaveResults,                       // 403
    &NoiseLocBroadbandResults,                    // 404
    &NoiseLocResults,                             // 405
    &NoiseLocInformation,                         // 406
    &EnabledDisabledPosCount,                     // 407
    &PushServiceFileNotify,                       // 408
    &M8DigiIoEvents,                              // 409
    &MarkerUiButtonTriggerData,                   // 410
    &MarkerUiButtonSummaryInfo,                   // 411
    &M8DigiIoLedActivation,                       // 412
    &M8DigiIoLedUpdateMask,                       // 413
    &M8DigiIoLedOut,                              // 414
    &SlmMarkerLabels,                             // 415
    &RtcLocalWakeUpTime,                          // 416
    &RemoteStipaResult,                           // 417
    &AccessorySensorListEntry,                    // 418
    &AccessoryDevicesList,                        // 419
    &AccessoryExplorerEntry,                      // 420
    &AccessoryExplorerEntriesList,                // 421
    &AccessoryExplorerListEntryAction,            // 422
    &AccessoryDetailedInfoRow,                    // 423
    &AccessoryDigiIoInputStatus,                  // 424
    &AccessoryDetailedDeviceInfo,                 // 425
    &AccessoryM8DigiInputStatus,                  // 426
    &AccessoryM8DigiOutputStatus,                 // 427
    &CicSohResult,                                // 428
    &RecordingStateOfHealthData,                  // 429
    &VoiceNotePlayDebugBlockStatus,               // 430
    &NoiseLocCalData,                             // 431
    &NoiseLocCalDataResp,                         // 432
    &KoltNoiseLocStatusResp,                      // 433
    &UiNoiseRatingCurves,                         // 434
    &CicResult,                                   // 435
    &SensorCicReference,                          // 436
    &SensorData,                                  // 437
    &SensorUsrCalibData,                          // 438
    &DspSetupData,                                // 439
    &KSetResults,                                 // 440
    &SensorNewSensitivity,                        // 441
    &NewTimerDelay,                               // 442
    &RecordingPathSetup,                          // 443
    &RecordingHwsetup,                            // 444
    &RecordingGeneralSetup,                       // 445
    &RecordingMarkerSetup,                        // 446
    &RecordingSlmSetup,                           // 447
    &RecordingSlmWbData,                          // 448
    &RecordingSlmSpectrumData,                    // 449
    &FileRunstatEvent,                            // 450
    &SlmResultSpectrumData,                       // 451
    &SlmResult,                                   // 452
    &RecordingAudioData,                          // 453
    &RecordingAudioSetup,                         // 454
    &SpectrumStatusData,                          // 455
    &Rt60ReportSetup,                             // 456
    &Rt60ReportCycle,                             // 457
    &Rt60MeasSeriesPosition,                      // 458
    &SiSpectrumData,                              // 459
    &SiRt60Data,                                  // 460
    &SiMeasAverages,                              // 461
    &SiReportSetup,                               // 462
    &SiReportingSetup,                            // 463
    &SiReportData,                                // 464
    &SiReportResultLine,                          // 465
    &SiFinalResult,                               // 466
    &SiT2CyclesOfPosReportTrigger,                // 467
    &RecordingWeatherData,                        // 468
    &RecordingWeatherStartData,                   // 469
    &SohAdcData,                                  // 470
    &SohPandTData,                                // 471
    &SiCopyTableFinishedEvt,                      // 472
    &CurrentMeasFolder,                           // 473
    &StipaMeasResult,                             // 474
    &StipaAmbientNoiseSpectrum,                   // 475
    &StipaReportCycle,                            // 476
    &StipaReportSetup,                            // 477
    &StipaAmbientNoiseExport,                     // 478
    &StipaAmbientNoiseImport,                     // 479
    &KoltWeatherSdi12InitData,                    // 480
    &SensorCalibHistoryData,                      // 481
    &VoiceNotePlaynextReqData,                    // 482
    &SensorCicHistoryData,                        // 483
};
}  // namespace Qor_Engine
