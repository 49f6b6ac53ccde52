#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Resources/ResourceId.h"
#include "TalvoDB/Parameters/ParamStorage.h"

#include <limits>

namespace tlv {

class ADocument;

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
    StorageType getStorageType() const { return m_spec.storage; }
    ParamGroup getGroup() const { return m_spec.group; }
    UnitKind getUnitKind() const { return m_spec.unit; }
    bool isReadOnly() const { return m_spec.readOnly; }
    bool isUserVisible() const { return m_spec.userVisible; }
    const Arr<ParamChoice>& getChoices() const { return m_spec.choices; }
    double getMinimum() const { return m_spec.minimum; }
    double getMaximum() const { return m_spec.maximum; }

    /// Whether the value is of the right type, finite, within the range and among the choices.
    bool accepts(const ParamStorage& value) const;

private:
    ParamSpec m_spec;
};

/// Null for an id that names no parameter.
const ParamDef* getParamDef(ElementId id);

} // namespace tlv
