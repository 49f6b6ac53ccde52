/*
 * Holds the drawing switches as process-wide variables, all off at the start; setters only store
 * the value, without locking or telling any view.
 */
#include "Drawer.h"

namespace tlv {

int g_DEBUG_drawVerySmallObjects = 0;

namespace {
bool thinLinesAreOn = false;
bool thinPrehighlighting = false;
bool occlusionCulling = false;
bool sceneDiagnostics = false;
} // namespace

bool Drawer::getThinLines()
{
    return thinLinesAreOn;
}

void Drawer::setThinLines(bool on)
{
    thinLinesAreOn = on;
}

bool Drawer::debug_getThinPrehighlighting()
{
    return thinPrehighlighting;
}

void Drawer::debug_setThinPrehighlighting(bool on)
{
    thinPrehighlighting = on;
}

bool& Drawer::getUseOcclusionCulling()
{
    // The reference lets a caller change the switch directly, without going through the setter.
    return occlusionCulling;
}

void Drawer::setUseOcclusionCulling(bool on)
{
    occlusionCulling = on;
}

bool Drawer::getSceneDiagnostics()
{
    return sceneDiagnostics;
}

void Drawer::setSceneDiagnostics(bool on)
{
    sceneDiagnostics = on;
}

} // namespace tlv
