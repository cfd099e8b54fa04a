#pragma once
// Acoustics result and list records: the reverberation-time result table,
// the sound-insulation rating and import, and the STIPA rating, modulation
// table, averaging and ambient-noise list. Text fields are StructsS_STRING
// objects. Part of Structs/Structs.h, which includes it where the record
// shape is known.

// One reverberation-time quantity over 36 bands (CRt60Result): seconds, NaN
// where not defined, and the state of each band (ids of
// EnumsE_TOPLINE_STATUS).
#define STRUCTS_S_RT60_RESULT_FIELDS(X) \
    X(ARRAY, Data, 36, 4)               \
    X(ARRAY, Status, 36, 4)
class StructsS_RT60_RESULT : public StructsRecord
{
    KIT_CLASS(StructsS_RT60_RESULT, StructsRecord, "Structs::S_RT60_RESULT")
    STRUCTS_RECORD_BODY(StructsS_RT60_RESULT, 288, STRUCTS_S_RT60_RESULT_FIELDS)
    STRUCTS_FLOAT_ROWS(Data)
public:
    int32_t GetInt32Data_Status(int32_t iRow) { return int32At(Status, iRow); }
};

// The four quantities (CRt60ReportData).
#define STRUCTS_S_RT60_REPORT_DATA_FIELDS(X) \
    X(NESTED, T30, StructsS_RT60_RESULT)     \
    X(NESTED, T20, StructsS_RT60_RESULT)     \
    X(NESTED, T15, StructsS_RT60_RESULT)     \
    X(NESTED, EDT, StructsS_RT60_RESULT)
class StructsS_RT60_REPORT_DATA : public StructsRecord
{
    KIT_CLASS(StructsS_RT60_REPORT_DATA, StructsRecord, "Structs::S_RT60_REPORT_DATA")
    STRUCTS_RECORD_BODY(StructsS_RT60_REPORT_DATA, 1152, STRUCTS_S_RT60_REPORT_DATA_FIELDS)
};

// The result table (CRt60ResultTable); NumValidBands stands first.
#define STRUCTS_S_RT60_RESULT_TABLE_FIELDS(X) \
    X(UINT32, NumValidBands, 0)               \
    X(NESTED, Data, StructsS_RT60_REPORT_DATA)
class StructsS_RT60_RESULT_TABLE : public StructsRecord
{
    KIT_CLASS(StructsS_RT60_RESULT_TABLE, StructsRecord, "Structs::S_RT60_RESULT_TABLE")
    STRUCTS_RECORD_BODY(StructsS_RT60_RESULT_TABLE, 1156, STRUCTS_S_RT60_RESULT_TABLE_FIELDS)
};

// The single-number rating of a sound-insulation measurement
// (CSiRatingResult): term i (ids of EnumsE_SI_SPECTRUM_ADAPTION_TERMS) and
// its whole-number value, 0x7FFFFFFF where not defined; ValidValues rows
// hold a term. The rows are those of SpecAdaptTerms.
#define STRUCTS_S_SI_RATING_RESULT_FIELDS(X) \
    X(NESTED, Title, StructsS_STRING)        \
    X(NESTED, ValueStr, StructsS_STRING)     \
    X(ARRAY, SpecAdaptTerms, 8, 4)           \
    X(ARRAY, SpecAdaptValues, 8, 4)          \
    X(UINT32, ValidValues, 0)
class StructsS_SI_RATING_RESULT : public StructsRecord
{
    KIT_CLASS(StructsS_SI_RATING_RESULT, StructsRecord, "Structs::S_SI_RATING_RESULT")
    STRUCTS_RECORD_BODY(StructsS_SI_RATING_RESULT, 300, STRUCTS_S_SI_RATING_RESULT_FIELDS)
    STRUCTS_INT32_ROWS(SpecAdaptTerms)
public:
    int32_t GetNoOfData_SpecAdaptValues() { return rowsOf(SpecAdaptValues); }
    int32_t GetInt32Data_SpecAdaptValues(int32_t iRow) { return int32At(SpecAdaptValues, iRow); }
};

// A stored measurement that can be imported (CSiImportEntry): the two kinds
// of measurement it holds, as codes of the service program's set.
#define STRUCTS_S_SI_IMPORT_ENTRY_FIELDS(X)              \
    X(NESTED, EntryType, EnumsE_EXPLORER_ENTRY_TYPE)     \
    X(ARRAY, AvailableMeas, 2, 4)                        \
    X(NESTED, Name, StructsS_STRING)                     \
    X(NESTED, SubTitle, StructsS_STRING)
class StructsS_SI_IMPORT_ENTRY : public StructsRecord
{
    KIT_CLASS(StructsS_SI_IMPORT_ENTRY, StructsRecord, "Structs::S_SI_IMPORT_ENTRY")
    STRUCTS_RECORD_BODY(StructsS_SI_IMPORT_ENTRY, 244, STRUCTS_S_SI_IMPORT_ENTRY_FIELDS)
    STRUCTS_INT32_ROWS(AvailableMeas)
};

// The measurements of a project that can be imported
// (CSiImportExplorerList).
#define STRUCTS_S_SI_IMPORT_EXPLORER_LIST_FIELDS(X)              \
    STRUCTS_PAGED_LIST_FIELDS(X, StructsS_SI_IMPORT_ENTRY, 13)   \
    X(NESTED, Project, StructsS_STRING)
class StructsS_SI_IMPORT_EXPLORER_LIST : public StructsRecord
{
    KIT_CLASS(StructsS_SI_IMPORT_EXPLORER_LIST, StructsRecord, "Structs::S_SI_IMPORT_EXPLORER_LIST")
    STRUCTS_RECORD_BODY(StructsS_SI_IMPORT_EXPLORER_LIST, 3300, STRUCTS_S_SI_IMPORT_EXPLORER_LIST_FIELDS)
    STRUCTS_LIST_ROWS(StructsS_SI_IMPORT_ENTRY)
};

// What to import from an entry, counted over all entries
// (CSiImportActionData).
#define STRUCTS_S_SI_IMPORT_ACTION_DATA_FIELDS(X) \
    X(UINT32, SelectedEntryIndex, 0)              \
    X(NESTED, Action, EnumsE_SI_IMPORT_ACTION)
class StructsS_SI_IMPORT_ACTION_DATA : public StructsRecord
{
    KIT_CLASS(StructsS_SI_IMPORT_ACTION_DATA, StructsRecord, "Structs::S_SI_IMPORT_ACTION_DATA")
    STRUCTS_RECORD_BODY(StructsS_SI_IMPORT_ACTION_DATA, 8, STRUCTS_S_SI_IMPORT_ACTION_DATA_FIELDS)
};

// The rating classes of an STI value (CStiRating).
#define STRUCTS_S_STI_RATING_FIELDS(X)                \
    X(NESTED, ValueRating, EnumsE_STI_VALUE_RATING)   \
    X(NESTED, BarRating, EnumsE_STI_BAR_RATING)
class StructsS_STI_RATING : public StructsRecord
{
    KIT_CLASS(StructsS_STI_RATING, StructsRecord, "Structs::S_STI_RATING")
    STRUCTS_RECORD_BODY(StructsS_STI_RATING, 8, STRUCTS_S_STI_RATING_FIELDS)
};

// The per-band table of a STIPA measurement, row i for band i
// (CStipaMfTable): level in dB, the two modulation values and the state
// (ids of EnumsE_RESULT_ERROR_STATE). The rows are those of LZeq.
#define STRUCTS_S_STIPA_MF_TABLE_FIELDS(X) \
    X(ARRAY, LZeq, 7, 4)                   \
    X(ARRAY, MF1, 7, 4)                    \
    X(ARRAY, MF2, 7, 4)                    \
    X(ARRAY, Status, 7, 4)
class StructsS_STIPA_MF_TABLE : public StructsRecord
{
    KIT_CLASS(StructsS_STIPA_MF_TABLE, StructsRecord, "Structs::S_STIPA_MF_TABLE")
    STRUCTS_RECORD_BODY(StructsS_STIPA_MF_TABLE, 112, STRUCTS_S_STIPA_MF_TABLE_FIELDS)
    STRUCTS_FLOAT_ROWS(LZeq)
public:
    float GetFloatData_MF1(int32_t iRow) { return floatAt(MF1, iRow); }
    float GetFloatData_MF2(int32_t iRow) { return floatAt(MF2, iRow); }
    int32_t GetInt32Data_Status(int32_t iRow) { return int32At(Status, iRow); }
};

// One cycle of a STIPA averaging (CStipaAveragingCycle); its two values,
// NaN until set, stand first.
#define STRUCTS_S_STIPA_AVERAGING_CYCLE_FIELDS(X)        \
    X(FLOAT, StiValue, 0)                                \
    X(FLOAT, LAeqValue, 0)                               \
    X(NESTED, Status, EnumsE_RESULT_ERROR_STATE)         \
    X(NESTED, Active, EnumsE_BOOLEAN)                    \
    X(NESTED, Deletable, EnumsE_BOOLEAN)
class StructsS_STIPA_AVERAGING_CYCLE : public StructsRecord
{
    KIT_CLASS(StructsS_STIPA_AVERAGING_CYCLE, StructsRecord, "Structs::S_STIPA_AVERAGING_CYCLE")
    STRUCTS_RECORD_BODY(StructsS_STIPA_AVERAGING_CYCLE, 20, STRUCTS_S_STIPA_AVERAGING_CYCLE_FIELDS)
};

// A STIPA averaging (CStipaAveraging): the average, its delta and cycle i in
// row i.
#define STRUCTS_S_STIPA_AVERAGING_FIELDS(X)                                 \
    X(NESTED, AverageValue, StructsS_MEAS_VAL)                              \
    X(NESTED, DeltaValue, StructsS_MEAS_VAL)                                \
    X(ARRAY, Cycles, 8, StructsS_STIPA_AVERAGING_CYCLE::WIRE_SIZE)
class StructsS_STIPA_AVERAGING : public StructsRecord
{
    KIT_CLASS(StructsS_STIPA_AVERAGING, StructsRecord, "Structs::S_STIPA_AVERAGING")
    STRUCTS_RECORD_BODY(StructsS_STIPA_AVERAGING, 176, STRUCTS_S_STIPA_AVERAGING_FIELDS)
    STRUCTS_OBJECT_ROWS(Cycles, StructsS_STIPA_AVERAGING_CYCLE)
};

// The cycles to delete, 1 for each one that goes (CStipaAvrgCycleDelete).
#define STRUCTS_S_STIPA_AVRG_CYCLE_DELETE_FIELDS(X) X(ARRAY, Cycles, 8, 4)
class StructsS_STIPA_AVRG_CYCLE_DELETE : public StructsRecord
{
    KIT_CLASS(StructsS_STIPA_AVRG_CYCLE_DELETE, StructsRecord, "Structs::S_STIPA_AVRG_CYCLE_DELETE")
    STRUCTS_RECORD_BODY(StructsS_STIPA_AVRG_CYCLE_DELETE, 32, STRUCTS_S_STIPA_AVRG_CYCLE_DELETE_FIELDS)
    STRUCTS_INT32_ROWS(Cycles)
};

// A stored ambient-noise file (CStipaAmbientNoiseEntry).
#define STRUCTS_S_STIPA_AMBIENT_NOISE_ENTRY_FIELDS(X) X(NESTED, Name, StructsS_STRING)
class StructsS_STIPA_AMBIENT_NOISE_ENTRY : public StructsRecord
{
    KIT_CLASS(StructsS_STIPA_AMBIENT_NOISE_ENTRY, StructsRecord, "Structs::S_STIPA_AMBIENT_NOISE_ENTRY")
    STRUCTS_RECORD_BODY(StructsS_STIPA_AMBIENT_NOISE_ENTRY, 116, STRUCTS_S_STIPA_AMBIENT_NOISE_ENTRY_FIELDS)
};

// The ambient-noise files available (CStipaAmbientNoiseEntriesList).
#define STRUCTS_S_STIPA_AMBIENT_NOISE_ENTRIES_LIST_FIELDS(X) \
    STRUCTS_PAGED_LIST_FIELDS(X, StructsS_STIPA_AMBIENT_NOISE_ENTRY, 10)
class StructsS_STIPA_AMBIENT_NOISE_ENTRIES_LIST : public StructsRecord
{
    KIT_CLASS(StructsS_STIPA_AMBIENT_NOISE_ENTRIES_LIST, StructsRecord, "Structs::S_STIPA_AMBIENT_NOISE_ENTRIES_LIST")
    STRUCTS_RECORD_BODY(StructsS_STIPA_AMBIENT_NOISE_ENTRIES_LIST, 1172, STRUCTS_S_STIPA_AMBIENT_NOISE_ENTRIES_LIST_FIELDS)
    STRUCTS_LIST_ROWS(StructsS_STIPA_AMBIENT_NOISE_ENTRY)
};
