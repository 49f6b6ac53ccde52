#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Text/AString.h"
#include "TalvoDB/Document/TalvoEventArgs.h"

namespace tlv {

class DBView;

/// What the placement of a family instance tells its observers, and what they may answer: whether the placement is
/// banned here, and the texts to show for it.
class FamilyInstancePlacingArgs {
public:
    FamilyInstancePlacingArgs() = default;
    FamilyInstancePlacingArgs(const FamilyInstancePlacingArgs& other) = default;
    FamilyInstancePlacingArgs(FamilyInstancePlacingArgs&& other) noexcept = default;
    FamilyInstancePlacingArgs& operator=(const FamilyInstancePlacingArgs& other) = default;
    FamilyInstancePlacingArgs& operator=(FamilyInstancePlacingArgs&& other) noexcept = default;

    /// Borrowed; null for none.
    DBView* getActiveView() { return m_activeView; }
    void setActiveView(DBView* view) { m_activeView = view; }
    bool getIsBanned() const { return m_isBanned; }
    void setIsBanned(bool banned) { m_isBanned = banned; }
    AString getStatusMessage() const;
    void setStatusMessage(AString message);
    AString getTooltipMessage() const;
    void setTooltipMessage(AString message);

private:
    DBView* m_activeView = nullptr;
    bool m_isBanned = false;
    AString m_statusMessage;
    AString m_tooltipMessage;
};

/// How Save As goes about its work.
class UISaveAsOptions {
public:
    UISaveAsOptions() = default;
    UISaveAsOptions(const UISaveAsOptions& other) = default;
    UISaveAsOptions& operator=(const UISaveAsOptions& other) = default;

    bool getShowOverwriteWarning() const { return m_showOverwriteWarning; }
    void setShowOverwriteWarning(bool show) { m_showOverwriteWarning = show; }
    Owner<UISaveAsOptions> copy() const { return std::make_unique<UISaveAsOptions>(*this); }

private:
    bool m_showOverwriteWarning = false;
};

/// The macros of the application have changed. Nothing raises it until there is a macro manager.
class MacroUpdatedEventArgs final : public TalvoAPISingleEventArgs {
    TLV_EVENT_CLASS(MacroUpdatedEventArgs, TalvoAPISingleEventArgs);

public:
    MacroUpdatedEventArgs() : TalvoAPISingleEventArgs(nullptr) {}

    static const char* hasPersistentName(void*) { return nullptr; }
};

} // namespace tlv
