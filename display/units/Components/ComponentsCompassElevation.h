#pragma once
// Where a sound comes from, as an accessory reports it: a compass rose with
// a thin needle at the azimuth and a thick bar along it whose length tells
// the intensity, and beside it an elevation scale from 90 at the top to -90
// at the bottom with a marker at the elevation. The owner sets the three
// values; everything out of range is limited here.
//
// GUI thread only.

#include "Components/ComponentsChartLabels.h"
#include "Components/ComponentsGroup.h"

class ComponentsCompassElevation : public ComponentsGroup
{
    KIT_CLASS(ComponentsCompassElevation, ComponentsGroup, "Components::CompassElevation")
public:
    static constexpr int32_t LABEL_COUNT = 13;

    ComponentsCompassElevation();

    void UpdateLayout(KitPoint size) override;
    void initSlot(KitObject* pSender) override;

    // Stored as the needles' rotation, -v within (-360, 360) (90 is -90).
    void OnSetDegreeAzimuth(int32_t iDegrees);
    // Kept within -90 .. 90.
    void OnSetDegreeElevation(int32_t iDegrees);
    // Kept within IntensityMin .. IntensityMax; no number is IntensityMin.
    void OnSetDBIntensity(float fDb);

    void updateNeedle(KitObject* pSender);
    void updateElevation(KitObject* pSender);

    ViewsWarpImage DirectionNeedle;
    ViewsWarpImage CompassRose;
    ViewsWarpImage IntensityBar;
    ViewsWarpImage CentreDot;
    ViewsImage ElevationMarker;
    ComponentsYLabel_FullLine ElevationLabels[LABEL_COUNT];

    int32_t DegreeAzimuth = 0;
    int32_t DegreeElevation = 0;
    float DBIntensity = 15.0f;
    int32_t IntensityMin = 15;
    int32_t IntensityMax = 80;
    int32_t BarWidth = 12;
    int32_t CompassSize = 0;

private:
    int32_t m_iAzimuthSet = 0;
};
