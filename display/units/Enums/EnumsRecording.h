/*
 * Declares one constant member table per enumeration and ties a class to each of them. The tables
 * are extern here, so including the header creates no data, and a source file has to supply each
 * definition that is used. ENUMS_CLASS makes the tie for plain enumerations, while
 * EnumsE_SI_STANDARD writes it out by hand, passing its table to the EnumsTableClass constructor
 * and adding a query of its own. The header includes nothing itself, so SEnumsTable,
 * EnumsTableClass, ENUMS_CLASS and KIT_CLASS must be known before it is read.
 */
#pragma once
// Recording and weather logging, the sensor, its accessories and the
// microphone check, and the settings and results of reverberation time,
// speech intelligibility and sound insulation. Belongs to the Enums unit:
// included by Enums/Enums.h, whose family shape it uses.

extern const SEnumsTable kEnumsRecordingInterval;
extern const SEnumsTable kEnumsRecordingSpectrum;
extern const SEnumsTable kEnumsRecordingAllSignals;
extern const SEnumsTable kEnumsRecordingAudioMode;
extern const SEnumsTable kEnumsRecordingAudioSampleRate;
extern const SEnumsTable kEnumsRecordingAudioFormat;
extern const SEnumsTable kEnumsRecordingAudioAdpcm0dbfs;
extern const SEnumsTable kEnumsSlmWeatherLogInterval;
extern const SEnumsTable kEnumsWeatherSensorConnectionStatus;
extern const SEnumsTable kEnumsSensitivityStatus;
extern const SEnumsTable kEnumsSensorAccessoryCorrections;
extern const SEnumsTable kEnumsSensorSoundFieldCorrections;
extern const SEnumsTable kEnumsSensorModelSelect;
extern const SEnumsTable kEnumsCicResultStatus;
extern const SEnumsTable kEnumsCicAutoExecWarning;
extern const SEnumsTable kEnumsRt60SpectrumOctres;
extern const SEnumsTable kEnumsRt60TMeas;
extern const SEnumsTable kEnumsStiBarRating;
extern const SEnumsTable kEnumsStiValueRating;
extern const SEnumsTable kEnumsStipaEdition;
extern const SEnumsTable kEnumsAmbientNoiseSource;
extern const SEnumsTable kEnumsStipaAnMeasureTime;
extern const SEnumsTable kEnumsSiTopMenuSelect;
extern const SEnumsTable kEnumsNumOfSpeakerPositions;
extern const SEnumsTable kEnumsSiMeasDuration;
extern const SEnumsTable kEnumsSiRtMode;
extern const SEnumsTable kEnumsSiPartitionType;
extern const SEnumsTable kEnumsSiSpectrumAdaptionTerms;
extern const SEnumsTable kEnumsSiImpactSource;
extern const SEnumsTable kEnumsSiFacadeMethod;
extern const SEnumsTable kEnumsSiStandard;
extern const SEnumsTable kEnumsSiImportDataExisting;
extern const SEnumsTable kEnumsSiImportAction;
extern const SEnumsTable kEnumsSiDelMeasAction;
extern const SEnumsTable kEnumsDotnetsvrNxrCalcStatus;

// The first argument is the enumeration's name, the second the table declared above. The pairing
// is made by hand on each line: a wrong table of the same type would still compile, so compare
// both names when adding one. SI_STANDARD is left out of this list because its class needs an
// extra method and is written out below.
ENUMS_CLASS(RECORDING_INTERVAL, kEnumsRecordingInterval);
ENUMS_CLASS(RECORDING_SPECTRUM, kEnumsRecordingSpectrum);
ENUMS_CLASS(RECORDING_ALL_SIGNALS, kEnumsRecordingAllSignals);
ENUMS_CLASS(RECORDING_AUDIO_MODE, kEnumsRecordingAudioMode);
ENUMS_CLASS(RECORDING_AUDIO_SAMPLE_RATE, kEnumsRecordingAudioSampleRate);
ENUMS_CLASS(RECORDING_AUDIO_FORMAT, kEnumsRecordingAudioFormat);
ENUMS_CLASS(RECORDING_AUDIO_ADPCM_0DBFS, kEnumsRecordingAudioAdpcm0dbfs);
ENUMS_CLASS(SLM_WEATHER_LOG_INTERVAL, kEnumsSlmWeatherLogInterval);
ENUMS_CLASS(WEATHER_SENSOR_CONNECTION_STATUS, kEnumsWeatherSensorConnectionStatus);
ENUMS_CLASS(SENSITIVITY_STATUS, kEnumsSensitivityStatus);
ENUMS_CLASS(SENSOR_ACCESSORY_CORRECTIONS, kEnumsSensorAccessoryCorrections);
ENUMS_CLASS(SENSOR_SOUND_FIELD_CORRECTIONS, kEnumsSensorSoundFieldCorrections);
ENUMS_CLASS(SENSOR_MODEL_SELECT, kEnumsSensorModelSelect);
ENUMS_CLASS(CIC_RESULT_STATUS, kEnumsCicResultStatus);
ENUMS_CLASS(CIC_AUTO_EXEC_WARNING, kEnumsCicAutoExecWarning);
ENUMS_CLASS(RT60_SPECTRUM_OCTRES, kEnumsRt60SpectrumOctres);
ENUMS_CLASS(RT60_T_MEAS, kEnumsRt60TMeas);
ENUMS_CLASS(STI_BAR_RATING, kEnumsStiBarRating);
ENUMS_CLASS(STI_VALUE_RATING, kEnumsStiValueRating);
ENUMS_CLASS(STIPA_EDITION, kEnumsStipaEdition);
ENUMS_CLASS(AMBIENT_NOISE_SOURCE, kEnumsAmbientNoiseSource);
ENUMS_CLASS(STIPA_AN_MEASURE_TIME, kEnumsStipaAnMeasureTime);
ENUMS_CLASS(SI_TOP_MENU_SELECT, kEnumsSiTopMenuSelect);
ENUMS_CLASS(NUM_OF_SPEAKER_POSITIONS, kEnumsNumOfSpeakerPositions);
ENUMS_CLASS(SI_MEAS_DURATION, kEnumsSiMeasDuration);
ENUMS_CLASS(SI_RT_MODE, kEnumsSiRtMode);
ENUMS_CLASS(SI_PARTITION_TYPE, kEnumsSiPartitionType);
ENUMS_CLASS(SI_SPECTRUM_ADAPTION_TERMS, kEnumsSiSpectrumAdaptionTerms);
ENUMS_CLASS(SI_IMPACT_SOURCE, kEnumsSiImpactSource);
ENUMS_CLASS(SI_FACADE_METHOD, kEnumsSiFacadeMethod);
ENUMS_CLASS(SI_IMPORT_DATA_EXISTING, kEnumsSiImportDataExisting);
ENUMS_CLASS(SI_IMPORT_ACTION, kEnumsSiImportAction);
ENUMS_CLASS(SI_DEL_MEAS_ACTION, kEnumsSiDelMeasAction);
ENUMS_CLASS(DOTNETSVR_NXR_CALC_STATUS, kEnumsDotnetsvrNxrCalcStatus);

// The sound-insulation standards.
class EnumsE_SI_STANDARD : public EnumsTableClass
{
    // The quoted name differs from the C++ name: the class is EnumsE_SI_STANDARD, the string says
    // Enums::E_SI_STANDARD. Nothing in the language ties the two together, so a rename has to
    // change both.
    KIT_CLASS(EnumsE_SI_STANDARD, EnumsTableClass, "Enums::E_SI_STANDARD")
public:
    // The base class receives the table here, and no id is passed, so a new object starts from
    // whatever EnumsTableClass sets up for that table.
    EnumsE_SI_STANDARD() : EnumsTableClass(kEnumsSiStandard) {}
    // Whether the standard offers a facade measurement; true for an id that
    // is no member.
    bool OnGetFacadeAvailable();
};
