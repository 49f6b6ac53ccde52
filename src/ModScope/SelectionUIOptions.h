#pragma once

#include "Bedrock/Objects/ProxyLink.h"
#include "Bedrock/Options/OptionsBundle.h"

#include <bitset>

namespace tlv {

class ADocument;
class Element;

/// What the user lets a click select, kept in the profile's section "Selection".
class SelectionUIOptions final : public OptionsBundle, public ReferenceableClass {
    TLV_RUNTIME_CLASS(SelectionUIOptions, OptionsBundle);

public:
    /// Null only while the library is not loaded.
    static SelectionUIOptions* getSelectionUIOptions();

    /// Whether the element is pinned, itself or through what owns it or the group that it is in.
    static bool elementSelectsAsPinned(ADocument* document, const Element* element);

    bool getSelectFaces() const { return get(Faces); }
    void setSelectFaces(bool on) { set(Faces, on); }
    bool getSelectLinks() const { return get(Links); }
    void setSelectLinks(bool on) { set(Links, on); }
    bool getSelectUnderlay() const { return get(Underlay); }
    void setSelectUnderlay(bool on) { set(Underlay, on); }
    bool getDragOnSelection() const { return get(DragOnSelection); }
    void setDragOnSelection(bool on) { set(DragOnSelection, on); }
    bool getSelectPinned() const { return get(Pinned); }
    void setSelectPinned(bool on) { set(Pinned, on); }
    bool getActivateControlsAndDimensionsOnMultiSelect() const { return get(ControlsOnMultiSelect); }
    void setActivateControlsAndDimensionsOnMultiSelect(bool on) { set(ControlsOnMultiSelect, on); }

private:
    enum Flag { Faces, Links, Underlay, DragOnSelection, Pinned, ControlsOnMultiSelect, FlagCount };

    GUIDvalue getBundleType_() const override;
    void readProfileData_() override;

    bool get(Flag flag) const { return m_flags[flag]; }
    void set(Flag flag, bool on);
    static bool elementSelectsAsPinned_(const ADocument& document, const Element& element);

    std::bitset<FlagCount> m_flags;
};

} // namespace tlv
