#include "MFCMainFrameAccess.h"

namespace tlv {
namespace {

MFCMainFrameAccess* mainFrame = nullptr;

} // namespace

MFCMainFrameAccess::MFCMainFrameAccess()
{
    mainFrame = this;
}

MFCMainFrameAccess::~MFCMainFrameAccess()
{
    mainFrame = nullptr;
}

MFCMainFrameAccess* talvoGetMainFrmAccess()
{
    return mainFrame;
}

} // namespace tlv
