#include "Application/ApplicationContentScreen.h"

#include "Configs/ConfigsPresets.h"

ApplicationContentScreen::ApplicationContentScreen()
{
    OnSetBounds(ConfigsContenSize);
    TouchHandler.MaxStrikeCount = 1000;
    TouchHandler.RetargetCondition = KitRetargetWipeLeft | KitRetargetWipeRight;
    TouchHandler.SetArea(KitRect{{0, 0}, KitRectSize(ConfigsContenSize)});
    Add(&TouchHandler, 0);
}

void ApplicationContentScreen::OnSetBounds(KitRect bounds)
{
    UtilsScreenView::OnSetBounds(KitRect{{bounds.Point1.X, 0}, {bounds.Point2.X, bounds.Point2.Y - bounds.Point1.Y}});
}

void ApplicationContentScreen::UpdateLayout(KitPoint size)
{
    UtilsScreenView::UpdateLayout(size);
    TouchHandler.SetArea(KitRect{{0, 0}, size});
}

void ApplicationContentScreen::onUpdateScreen(KitObject*) {}

ApplicationMeasFunctionContentScreen::ApplicationMeasFunctionContentScreen()
{
    OnSetBounds(KitRect{{0, 0}, {480, 560}});
}
