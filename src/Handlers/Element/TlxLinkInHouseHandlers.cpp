// The settings of unloading links for the current user alone: one link's, every link's, and that of new links.

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/CommandIds.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Links/TlxLinkSymbolLocallyUnloadData.h"
#include "TalvoDB/Links/TlxLinkTracking.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Handlers/Element/TlxLinkContext.h"

namespace tlv {
namespace {

// The condition under which the commands in this file are visible. It does not look at the link
// itself, so IFC links are not singled out here.
bool localUnloadAvailable(const ADocument* document)
{
    return TlxLinkSymbolLocallyUnloadData::isLocallyUnloadAvailableInCurrentContext(document);
}

// May return null after logging a warning, so callers must test the result before they use it.
TlxLinkTracking* trackingOf(ADocument& document)
{
    TlxLinkTracking* tracking = TlxLinkTracking::getAppInfoFW(document);
    if (!tracking)
        dbgWarn("Where is the TlxLinkTracking?");
    return tracking;
}

/// Has the linked models follow the changed settings at once.
Err reloadLinks(ADocument& document)
{
    TlxLinkTracking* tracking = trackingOf(document);
    if (!tracking)
        return Err::Failure;
    // The call needs somewhere to put its results, but they are not read: a link that fails to
    // load does not change the Success below.
    Map<AString, LinkLoadResult> results;
    tracking->loadLinkedDocuments(&results, nullptr, false);
    return Err::Success;
}

/// Shows through its enabling whether the chosen link is unloaded for the current user; does nothing itself.
class TlxLinkSymbolLocallyUnloadIsSetHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_Element; }
    Ws will() const override { return W_Execute; }

    bool isVisible(const ACommandContext& context) const override
    {
        const TlxLinkContext link(context);
        // Without a link the command remains visible, while isEnabled() turns it off. Nested links
        // hide it.
        return !link || (!link->getIsNestedLink() && localUnloadAvailable(link.document()));
    }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const TlxLinkContext link(context);
        // The enabled state is itself the information here: enabled means that the link's flag is
        // set for the user.
        return link && isVisible(context) && link->shouldLocallyUnload();
    }

    Err execute(const ACommandContext&) const override
    {
        // Reached only if something runs the indicator as though it were an ordinary command; the
        // warning records that, and no state changes.
        dbgWarn("This command does nothing. The state of the button only indicates if the 'Locally Unload' option is "
                "set for the selected Link");
        return Err::Success;
    }
};

// Flips the flag of one link and reloads at once. It can be run in either state of the flag, which
// the indicator command above makes visible.
class TlxLinkSymbolLocallyUnloadToggleHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_Element; }
    Ws will() const override { return W_Execute; }
    // The flag is changed without opening a transaction here, so the one requested by this line is
    // needed.
    Rs request() const override { return R_UndoTransaction; }

    bool isVisible(const ACommandContext& context) const override
    {
        const TlxLinkContext link(context);
        return !link || (!link->getIsNestedLink() && localUnloadAvailable(link.document()));
    }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const TlxLinkContext link(context);
        return link && isVisible(context);
    }

    Err execute(const ACommandContext& context) const override
    {
        const TlxLinkContext link(context);
        if (!link)
            return Err::Failure;
        // The new value is the opposite of the current one: a set flag is cleared and a cleared
        // one is set. No callback is passed, so none is there to ask about shared coordinates.
        link.forWrite()->setShouldLocallyUnload_(!link->shouldLocallyUnload(), nullptr);
        return reloadLinks(*link.document());
    }
};

// Sets or clears the current user's flag on the link types that the tracking lists. Links already
// in the wanted state are set again, which spares a check for each.
class TlxLinkSymbolLocallyUnloadAllLinksHandler final : public ACommandHandler {
public:
    // True unloads the links for the user, false restores them.
    explicit TlxLinkSymbolLocallyUnloadAllLinksHandler(bool unload) : m_variant(unload) {}

    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    Rs request() const override { return R_UndoTransaction; }

    bool isVisible(const ACommandContext& context) const override
    {
        return localUnloadAvailable(context.getADocument());
    }

    Expected<bool> isEnabled(const ACommandContext& context) const override { return isVisible(context); }

    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        // Looked up before the loop, so a missing tracking fails the command before any link has
        // been altered.
        TlxLinkTracking* tracking = trackingOf(document);
        if (!tracking)
            return Err::Failure;
        // An id that does not lead to a link type is logged and passed over, and the remaining
        // links are still processed.
        for (const ElementId id : tracking->getLinkTypeIds()) {
            if (auto* link = document.getElement<TlxLinkSymbol>(id))
                link->setShouldLocallyUnload_(m_variant, nullptr);
            else
                dbgWarn("Where is the TlxLinkSymbol?");
        }
        // One reload after the loop covers the whole batch, so the models are loaded with the
        // flags in their final state.
        return reloadLinks(document);
    }

private:
    bool m_variant;
};

// Shows through its enabling whether new links are to be unloaded for the current user, in the
// same way as the indicator for a single link.
class TlxLinkSymbolLocallyUnloadNewLinksIsSetHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }

    bool isVisible(const ACommandContext& context) const override
    {
        return localUnloadAvailable(context.getADocument());
    }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // The user's data is read only where the feature is available.
        if (!isVisible(context))
            return false;
        // Only looks the data up and does not create it, since a query must not change the
        // document. A user without data counts as having the option off.
        const auto* data = TlxLinkSymbolLocallyUnloadData::getDataForCurrentUser_(*context.getADocument());
        return data && data->getLocallyUnloadNewTlxLinkSymbols();
    }

    Err execute(const ACommandContext&) const override
    {
        dbgWarn("This command does nothing. The state of the button only indicates if the 'Locally Unload New Links' "
                "option is set for this file");
        return Err::Success;
    }
};

// Flips the current user's option for new links. It works on the document alone and needs no
// selected link.
class TlxLinkSymbolLocallyUnloadNewLinksToggleHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    Rs request() const override { return R_UndoTransaction; }

    bool isVisible(const ACommandContext& context) const override
    {
        return localUnloadAvailable(context.getADocument());
    }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        if (!isVisible(context))
            return false;
        // A missing tracking is reported as an error and not as a plain false, which keeps it
        // distinct from a command that is merely unavailable.
        if (!TlxLinkTracking::getAppInfo(*context.getADocument())) {
            dbgWarn("Where is the TlxLinkTracking?");
            return Unexpected(Err::Failure);
        }
        return true;
    }

    Err execute(const ACommandContext& context) const override
    {
        // The data may not exist before the first toggle, so it is created here; this and the
        // change below rely on the transaction asked for in request().
        auto* data = TlxLinkSymbolLocallyUnloadData::getOrCreateDataForCurrentUser(context.getADocument());
        if (!data) {
            dbgWarn("Where is the TlxLinkSymbolLocallyUnloadData?");
            return Err::Failure;
        }
        // The option concerns links added later, so the existing ones are not reloaded, unlike
        // after the other toggles.
        data->setLocallyUnloadNewTlxLinkSymbols(!data->getLocallyUnloadNewTlxLinkSymbols());
        return Err::Success;
    }
};

// Covers the two commands that need a link. The commands for the whole document are registered
// below without an element class.
template <class ElementClass>
struct TlxLinkInHouseElementHandlers {
    RegisteredHandler<TlxLinkSymbolLocallyUnloadIsSetHandler, ElementClass> isSet{Cmd::LinkLocallyUnloadIsSet};
    RegisteredHandler<TlxLinkSymbolLocallyUnloadToggleHandler, ElementClass> toggle{Cmd::LinkLocallyUnloadToggle};
};

// Registering for types and instances lets the commands work from either kind of element, as
// TlxLinkContext finds the type for both.
const TlxLinkInHouseElementHandlers<TlxLinkSymbol> inHouseOnLinkTypes;
const TlxLinkInHouseElementHandlers<TlxLinkInstance> inHouseOnLinkInstances;
// The same handler class under two ids; the flag is the value written to each link, true to unload
// and false to restore.
const RegisteredHandler<TlxLinkSymbolLocallyUnloadAllLinksHandler> unloadAll{Cmd::LocallyUnloadAllLinks, true};
const RegisteredHandler<TlxLinkSymbolLocallyUnloadAllLinksHandler> restoreAll{Cmd::RestoreAllLinks, false};
const RegisteredHandler<TlxLinkSymbolLocallyUnloadNewLinksIsSetHandler> newLinksIsSet{Cmd::LocallyUnloadNewLinksIsSet};
const RegisteredHandler<TlxLinkSymbolLocallyUnloadNewLinksToggleHandler> newLinksToggle{
    Cmd::LocallyUnloadNewLinksToggle};

} // namespace
} // namespace tlv
