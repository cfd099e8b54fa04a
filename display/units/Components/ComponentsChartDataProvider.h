#pragma once
// The numbers behind a chart. A provider is attached to one received record
// and answers four questions: the value at an index of a series, how many
// values there are, how many of them are valid, and a wideband value. The
// drawers and charts ask only these, never the record.
//
// An answer that has nothing to give (no record, no such series, an index
// outside the rows) is the float 2^31, not NaN: NaN is reserved for a value
// missing inside a record, the only value the drawers treat as undefined.
//
// Misuse halts the program (EwThrow): the abstract operations of the base,
// GetWb of the time-line provider, and a record of the wrong class attached.
//
// GUI thread only.

#include "kit/Kit.h"

#include <cstdint>

class StructsS_SPECTRUM_DATA;
class StructsS_SPECTRUM_RESULTS;
class StructsS_SPECTRUM_TOLERANCE;
class StructsS_XT_CHART;
class StructsS_XT_CHART_LINE;

class ComponentsChartDataProvider : public KitObject
{
    KIT_CLASS(ComponentsChartDataProvider, KitObject, "Components::ChartDataProvider")
public:
    // What an operation gives when it has nothing to return.
    static constexpr float NO_VALUE = 2147483648.0f;
    // The rows of a spectrum series; a valid-band count above it is none.
    static constexpr int32_t MAX_BANDS = 144;

    // The slots of the method table, in order.
    virtual float GetFloatData(int32_t iSeries, int32_t iIndex);
    // Attaching: the provider observes the new record and tells its own
    // observers at once; the same record again changes nothing.
    virtual void OnSetData(KitObject* pData);
    virtual int32_t GetNoOfData();
    virtual int32_t NumValidValues();
    virtual float GetWb(int32_t iSeries, int32_t iWhich);
    // Sets every row of the record's series to NaN without sending anything;
    // wideband values and counts stay.
    virtual void ResetData();

    KitObject* OnGetData() { return Data; }
    // Tells the provider's observers (id 0); the sender is not looked at.
    void dataUpdated(KitObject* pSender);

    KitRef<KitObject> Data;

protected:
    // The typed record or a halt with the misuse text.
    template <class T>
    static T* accepted(KitObject* pData)
    {
        T* pTyped = EwCastObject<T>(pData);
        if (!pTyped)
            EwThrow("wrong data attached to the provider");
        return pTyped;
    }
    static float rowOf(StructsS_SPECTRUM_DATA* pSeries, int32_t iIndex);
    static float wbOf(StructsS_SPECTRUM_DATA* pSeries, int32_t iWhich);
    static int32_t validBands(uint32_t u32Count);
    static void clearRows(StructsS_SPECTRUM_DATA* pSeries);
};
