/*
 * Lets the user interface read and set the graphics style of an element without knowing its class.
 * The public methods forward to protected virtual ones, and the defaults describe an element that
 * offers no such choice.
 */
#pragma once

#include "TalvoDB/Elements/ElementHelperFamily.h"

namespace tlv {

class ElemEdHelper;

/// Whether, and through which parameter, the user chooses the graphics style of an element. By default there is no such
/// choice.
class GStyleParamHelper : public ElementHelperFamily<GStyleParamHelper> {
public:
    static constexpr const char* familyName = "GStyleParamHelper";
    using ElementHelperFamily::ElementHelperFamily;

    bool isGStyleParamSupported() const { return isGStyleParamSupported_(); }
    bool isSubcategoryStyle() const { return isSubcategoryStyle_(); }
    bool isNewSubcategoryCreationSupported() const { return isNewSubcategoryCreationSupported_(); }
    ElementId getGStyleParamId() const { return getGStyleParamId_(); }
    ElementId getGStyleId() const { return getGStyleId_(); }
    void setGStyleId(ElementId style) { setGStyleId_(style); }
    void setGStyleIdDuringEditing(ElementId style, ElemEdHelper* editing);

protected:
    // A class that returns true here should also override the parameter id, the style getter and
    // the setter, since their defaults return empty ids and ignore the new style.
    virtual bool isGStyleParamSupported_() const { return false; }
    virtual bool isSubcategoryStyle_() const { return false; }
    virtual ElementId getGStyleParamId_() const { return {}; }
    virtual ElementId getGStyleId_() const { return {}; }
    virtual void setGStyleId_(ElementId) {}
    // By default a change during editing is the same as an ordinary one, so overriding
    // setGStyleId_ serves both calls. Override this one only if the editing helper has to take
    // part.
    virtual void setGStyleIdDuringEditing_(ElementId style, ElemEdHelper*) { setGStyleId_(style); }
    virtual bool isNewSubcategoryCreationSupported_() const { return false; }
};

} // namespace tlv
