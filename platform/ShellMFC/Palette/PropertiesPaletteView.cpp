/*
 * Passes static requests to show, hide or query the palette on to its current instance; without
 * one, showing and hiding do nothing and the query answers false.
 */
#include "PropertiesPaletteView.h"

namespace tlv {

void PropertiesPaletteView::showPropertiesPalette()
{
    if (PropertiesPaletteView* palette = getInstance())
        palette->setShown(true);
}

void PropertiesPaletteView::hidePropertiesPalette()
{
    if (PropertiesPaletteView* palette = getInstance())
        palette->setShown(false);
}

bool PropertiesPaletteView::isPropertiesPaletteShown()
{
    const PropertiesPaletteView* palette = getInstance();
    return palette && palette->isShown();
}

} // namespace tlv
