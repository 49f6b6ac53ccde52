#pragma once

#include "Bedrock/Core/Containers.h"
#include "LinkLoadResult.h"
#include "TalvoDB/Document/TalvoEventArgs.h"
#include "TalvoDB/Resources/ExternalResourceLoadData.h"

namespace tlv {

/// Gathers what came of loading a document's links and other external resources, and is then raised so that the
/// user is told.
class ExternalResourceUINotificationEvent : public DocumentEvent {
    TLV_EVENT_CLASS(ExternalResourceUINotificationEvent, DocumentEvent);

public:
    /// `reportAsMap`: several links were loaded at once, so even a single failure is reported in the list form.
    explicit ExternalResourceUINotificationEvent(ADocument* document, bool reportAsMap = false)
        : DocumentEvent(document), m_reportAsMap(reportAsMap)
    {
    }

    bool reportsAsMap() const { return m_reportAsMap; }

    /// By the name of the link as the user knows it.
    Map<AString, LinkLoadResult>& getLinkLoadResultsMap_() { return m_linkResults; }
    void setLinkLoadResultsMap_(Map<AString, LinkLoadResult> results) { m_linkResults = std::move(results); }

    Set<ExternalResourceLoadData>& getLinkLoadData_() { return m_loads; }
    void addLoadData(ExternalResourceLoadData data) { m_loads.insert(std::move(data)); }

private:
    Map<AString, LinkLoadResult> m_linkResults;
    Set<ExternalResourceLoadData> m_loads;
    bool m_reportAsMap = false;
};

} // namespace tlv
