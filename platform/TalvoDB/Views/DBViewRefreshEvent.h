#pragma once

#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Events/EventArgs.h"

namespace tlv {

/// All the graphics of a view are being made anew.
class DBViewRefreshEvent : public EventArgs {
    TLV_EVENT_CLASS(DBViewRefreshEvent, EventArgs);

public:
    explicit DBViewRefreshEvent(ElementId view) : m_view(view) {}
    ElementId getDBViewId() const { return m_view; }

private:
    ElementId m_view;
};

} // namespace tlv
