#pragma once
// The dimming the level meter's numerical and spectrum screens share: the
// results fade while SLM_ENABLE_DISABLE_POS_VALUES is OFF, but only while
// measurement series are enabled and no measurement runs.
//
// GUI thread only.

class ApplicationMeasFunctionContentScreen;

void ApplicationSLMFadeWhileSeriesStands(ApplicationMeasFunctionContentScreen& screen);
