#pragma once

#include "TalvoDB/Selection/ModScopeTransients.h"

namespace tlv {

/// Has the `DMHelper` of each selected element create its controls, and says what is highlighted along with it.
///
/// Several selected elements show controls only when the user has opted for that, and a large selection only on
/// request.
class SelectionTransients final : public ModScopeTransients {
public:
    static constexpr int maxPicksWithControls = 50;

    explicit SelectionTransients(ADocument& document) : m_document(document) {}

    void rebuild(const Selection& selection, const TempElemUpdateContext& context,
                 ExpensiveUpdatesRestriction level) override;
    void clear() override;
    Selection* getSelectionToHilite() override { return &m_hilite; }
    void setSelfDimWholeSel(bool whole) override { m_selectionIsOne = whole; }
    void dropElements(const ElementPredicate& isGone) override;
    void clearAdditionalTransients() override { deleteAll(m_additional); }

private:
    void gatherHilites(const Selection& selection);
    void createOwnControls(const Selection& selection, const TempElemUpdateContext& context);
    void createCommonControls(const Selection& selection, const TempElemUpdateContext& context);
    void deleteAll(Arr<ElementId>& transients);

    ADocument& m_document;
    Arr<ElementId> m_controls;
    Arr<ElementId> m_additional;
    Selection m_hilite;
    bool m_selectionIsOne = false;
};

} // namespace tlv
