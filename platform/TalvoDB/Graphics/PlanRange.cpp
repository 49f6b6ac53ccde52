#include "PlanRange.h"

namespace tlv {
namespace {

/// Graphics are built on the user-interface thread only.
double loweredBy = 0;

} // namespace

PlanRangeLowering::PlanRangeLowering(double height) : m_height(height)
{
    loweredBy += height;
}

PlanRangeLowering::~PlanRangeLowering()
{
    loweredBy -= m_height;
}

double PlanRangeLowering::current()
{
    return loweredBy;
}

} // namespace tlv
