#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Resources/ResourceId.h"
#include "TalvoDB/Parameters/ParamStorage.h"
#include "TalvoDB/Parameters/VauntTypeId.h"

#include <limits>

namespace tlv {

class ADocument;
class ARuntimeClass;

/// The headings under which parameters are listed, in the order in which they are shown.
enum class ParamGroup { Constraints, Construction, Graphics, Text, Materials, Dimensions, Extents, Identity, Other };

AString paramGroupName(ParamGroup group);

/// What a stored number means, which decides how it is shown and typed in. Lengths are feet, angles radians.
enum class UnitKind { None, YesNo, Length, Area, Volume, Angle };

struct ParamChoice {
    int value;
    ResourceId name;
};

/// Everything that defines a parameter. Built-in parameters have negative ids.
struct ParamSpec {
    ElementId id;
    ResourceId name;
    StorageType storage = StorageType::None;
    ParamGroup group = ParamGroup::Other;
    UnitKind unit = UnitKind::None;
    bool readOnly = false;
    bool userVisible = true;
    double minimum = std::numeric_limits<double>::lowest();
    double maximum = std::numeric_limits<double>::max();
    Arr<ParamChoice> choices;
    bool takesOtherValues = false;              ///< Besides its choices.
    const ARuntimeClass* choiceClass = nullptr; ///< The class of the elements that the value may name.
    bool browsed = false;                       ///< Edited in a dialog of its own.
    bool allowMultipleElems = true;             ///< False for what must differ between elements, such as a name.
};

/// The definition of a parameter. `getParamDef` finds it by its id for as long as it lives:
///
///     const ParamDef wallHeight({.id = ElementId(-1001300), .name = ..., .storage = StorageType::Double});
class ParamDef {
public:
    explicit ParamDef(ParamSpec spec);
    ~ParamDef();
    ParamDef(const ParamDef&) = delete;
    ParamDef& operator=(const ParamDef&) = delete;

    ElementId getId() const { return m_spec.id; }
    AString getName() const;
    /// The symbolic name of the parameter, that of its text: "IDS_PARAM_HEIGHT".
    AString getSymbolicName() const { return AString(std::string(m_spec.name.name())); }
    /// "talvo.parameter.IDS_PARAM_HEIGHT".
    VauntTypeId getTypeId() const;
    StorageType getStorageType() const { return m_spec.storage; }
    ParamGroup getGroup() const { return m_spec.group; }
    UnitKind getUnitKind() const { return m_spec.unit; }
    bool isReadOnly() const { return m_spec.readOnly; }
    bool isUserVisible() const { return m_spec.userVisible; }
    const Arr<ParamChoice>& getChoices() const { return m_spec.choices; }
    double getMinimum() const { return m_spec.minimum; }
    double getMaximum() const { return m_spec.maximum; }

    const ARuntimeClass* getChoiceClass() const { return m_spec.choiceClass; }
    bool allowMultipleElems() const { return m_spec.allowMultipleElems; }
    bool isBrowsed() const { return m_spec.browsed; }
    bool isDirectlyVisibleAndEditable() const { return !isBrowsed(); }
    /// A parameter without values is an action, and setting it carries that out.
    bool hasValues() const { return m_spec.storage != StorageType::None; }
    bool isYesNo() const { return m_spec.unit == UnitKind::YesNo; }
    bool hasChoiceList() const;
    /// Whether a value can be typed in.
    bool canParse() const;

    /// Numbers that differ only by rounding are equal.
    static bool areValuesEqual(const ParamStorage& a, const ParamStorage& b);

    /// Whether the value is of the right type, finite, within the range and among the choices.
    bool accepts(const ParamStorage& value) const;

private:
    ParamSpec m_spec;
};

/// Null for an id that names no parameter.
const ParamDef* getParamDef(ElementId id);

/// The symbolic name of a built-in parameter; false for an id that names none.
bool getBuiltInParamIdNameFromValue(ElementId id, AString& name);

} // namespace tlv
