#include "Drawer.h"

namespace tlv {

namespace {
bool thinLinesAreOn = false;
}

bool Drawer::getThinLines()
{
    return thinLinesAreOn;
}

void Drawer::setThinLines(bool on)
{
    thinLinesAreOn = on;
}

} // namespace tlv
