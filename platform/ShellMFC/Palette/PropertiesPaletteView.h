#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Objects/InstalledInstance.h"

namespace tlv {

class ADocument;

/// Keeps a palette following the selection for as long as it lives.
class IPaletteObserver {
public:
    virtual ~IPaletteObserver() = default;
};

/// The window that shows the properties of the selection. There is no instance without a main window.
class PropertiesPaletteView : public InstalledInstance<PropertiesPaletteView> {
public:
    static void showPropertiesPalette();
    static void hidePropertiesPalette();
    static bool isPropertiesPaletteShown();

    /// With no elements the palette shows the active view's properties. `elements` are distinct.
    virtual void displayElementProperties(ADocument* document, Arr<ElementId> elements) = 0;
    /// Has the values read again when the program is next idle.
    virtual void updatePropertiesPalette() = 0;
    /// Reads the values again at once.
    virtual void refreshNow() = 0;

    /// While it is on, each reading of the values writes every row's name and value into the journal.
    static inline bool s_dumpElemGridDataInJournal = false;

protected:
    virtual bool isShown() const = 0;
    virtual void setShown(bool shown) = 0;
};

} // namespace tlv
