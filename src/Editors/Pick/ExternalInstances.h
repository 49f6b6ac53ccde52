#pragma once

#include "TalvoDB/ExternalData/ExternalDataTypeManager.h"

#include <functional>

namespace tlv {

class PickFilter;

/// An element that an external server draws.
struct ExternalInstance {
    IExternalDataTypeServer& server;
    const ExternalDataType& data;
    const Element& element;
};

/// Visits, server by server, the external instances that `view` shows and `filter` allows.
void forEachPickableExternalInstance(const DBView& view, PickFilter* filter,
                                     const std::function<void(const ExternalInstance&)>& visit);

/// A page coordinate as the servers take it.
int wholePixels(double coordinate);

} // namespace tlv
