/*
 * Defines the parameters that the building's elements and annotation share, each with its id, name
 * resource, storage, group and limits. The helpers at the top build a ParamSpec: plain() makes the
 * base, measure(), computed() and yesNo() add units and limits, and size() and offset() narrow
 * measure() to lengths. choiceOf(), unique() and longText() take a finished spec and return it
 * with one property changed, so they can be wrapped round the others. Element classes then bind
 * these definitions to their getters and setters.
 */
#include "BuildingParams.h"

#include "ShapeKit/XYZ.h"
#include "TalvoDB/Building/Level.h"

namespace tlv::Param {
namespace {

// The id is the negated number: 1300001 becomes -1300001. Numbers must differ from one another,
// since code tells parameters apart by id, as TextNote::isValidParam() does.
ParamSpec plain(int number, const char* nameId, StorageType storage, ParamGroup group)
{
    return {.id = ElementId(-number), .name = ResourceId(nameId), .storage = storage, .group = group};
}

ParamSpec measure(int number, const char* nameId, ParamGroup group, UnitKind unit, double minimum, double maximum)
{
    ParamSpec spec = plain(number, nameId, StorageType::Double, group);
    spec.unit = unit;
    spec.minimum = minimum;
    spec.maximum = maximum;
    return spec;
}

// Lengths run from 1 mm to 30 km unless `least` says otherwise. Passing 0 for it lets a length be
// absent.
ParamSpec size(int number, const char* nameId, ParamGroup group = ParamGroup::Dimensions, double least = shortestLength)
{
    return measure(number, nameId, group, UnitKind::Length, least, longestLength);
}

// An offset may point either way, so its range is -30 km to 30 km and includes 0.
ParamSpec offset(int number, const char* nameId)
{
    return size(number, nameId, ParamGroup::Constraints, -longestLength);
}

// Read-only and without limits, because the value is worked out from the element and not entered.
ParamSpec computed(int number, const char* nameId, UnitKind unit)
{
    ParamSpec spec = plain(number, nameId, StorageType::Double, ParamGroup::Dimensions);
    spec.unit = unit;
    spec.readOnly = true;
    return spec;
}

// Stored as an integer, with the limits 0 and 1 leaving just the two answers.
ParamSpec yesNo(int number, const char* nameId, ParamGroup group)
{
    ParamSpec spec = plain(number, nameId, StorageType::Integer, group);
    spec.unit = UnitKind::YesNo;
    spec.minimum = 0;
    spec.maximum = 1;
    return spec;
}

// Names the class whose elements can be chosen as the value; `level` uses it to offer levels.
ParamSpec choiceOf(const ARuntimeClass* elementClass, ParamSpec spec)
{
    spec.choiceClass = elementClass;
    return spec;
}

// For values that belong to one element, such as a sheet number, and so are not to be set on
// several at once.
ParamSpec unique(ParamSpec spec)
{
    spec.allowMultipleElems = false;
    return spec;
}

ParamSpec longText(ParamSpec spec)
{
    spec.browsed = true;
    return spec;
}

} // namespace

const ParamDef name(unique(plain(1300001, "IDS_PARAM_ELEMENT_NAME", StorageType::String, ParamGroup::Identity)));
const ParamDef level(choiceOf(Level::s_GetARunTimeClass(),
                              plain(1300002, "IDS_PARAM_LEVEL", StorageType::ElementId, ParamGroup::Constraints)));
// Elevation, base offset and sill height are offsets and not sizes, so they accept negative values
// and 0.
const ParamDef elevation(offset(1300003, "IDS_PARAM_ELEVATION"));
const ParamDef baseOffset(offset(1300004, "IDS_PARAM_BASE_OFFSET"));
const ParamDef sillHeight(offset(1300005, "IDS_PARAM_SILL_HEIGHT"));
const ParamDef flipHand(yesNo(1300006, "IDS_PARAM_FLIP_HAND", ParamGroup::Construction));
const ParamDef flipFacing(yesNo(1300007, "IDS_PARAM_FLIP_FACING", ParamGroup::Construction));

const ParamDef length(size(1300101, "IDS_PARAM_LENGTH"));
const ParamDef width(size(1300102, "IDS_PARAM_WIDTH"));
const ParamDef depth(size(1300103, "IDS_PARAM_DEPTH"));
const ParamDef height(size(1300104, "IDS_PARAM_HEIGHT"));
const ParamDef thickness(size(1300105, "IDS_PARAM_THICKNESS"));
// The least value is 0 here, so a gable may have no height, where the default would demand 1 mm.
const ParamDef gableHeight(size(1300106, "IDS_PARAM_GABLE_HEIGHT", ParamGroup::Dimensions, 0));
const ParamDef span(size(1300107, "IDS_PARAM_SPAN"));
// Stopping at 80 degrees keeps the slope well short of vertical, where its tangent would grow
// without bound.
const ParamDef slope(measure(1300108, "IDS_PARAM_SLOPE", ParamGroup::Dimensions, UnitKind::Angle, 0, radians(80)));
// Accepts up to one full turn in either direction.
const ParamDef rotation(measure(1300109, "IDS_PARAM_ROTATION", ParamGroup::Constraints, UnitKind::Angle, -2 * pi,
                                2 * pi));
const ParamDef area(computed(1300110, "IDS_PARAM_AREA", UnitKind::Area));
const ParamDef volume(computed(1300111, "IDS_PARAM_VOLUME", UnitKind::Volume));
// A spacing of 0 is allowed too, so code that divides by it has to handle that value first.
const ParamDef jointSpacing(size(1300112, "IDS_PARAM_JOINT_SPACING", ParamGroup::Materials, 0));

const ParamDef text(longText(plain(1300201, "IDS_PARAM_TEXT", StorageType::String, ParamGroup::Text)));
const ParamDef textSize(size(1300202, "IDS_PARAM_TEXT_SIZE", ParamGroup::Text));
const ParamDef leader(yesNo(1300203, "IDS_PARAM_LEADER", ParamGroup::Graphics));
const ParamDef showLabel(yesNo(1300204, "IDS_PARAM_SHOW_LABEL", ParamGroup::Graphics));
const ParamDef cutHeight(size(1300205, "IDS_PARAM_CUT_HEIGHT", ParamGroup::Extents));
const ParamDef sheetNumber(unique(plain(1300206, "IDS_PARAM_SHEET_NUMBER", StorageType::String, ParamGroup::Identity)));
const ParamDef
    detailNumber(unique(plain(1300207, "IDS_PARAM_DETAIL_NUMBER", StorageType::String, ParamGroup::Identity)));

// The limits are set by hand because measure() would make this a Double; it is an Integer from 0
// to 5, both included.
const ParamDef viewAnchor([] {
    ParamSpec spec = unique(plain(1013203, "IDS_PARAM_VIEW_ANCHOR", StorageType::Integer, ParamGroup::Graphics));
    spec.minimum = 0;
    spec.maximum = 5;
    return spec;
}());
// Leads from a viewport to its view: TagParamControlViewport answers this id as its control
// parameter, and getParamElem() reads the view's id through it. Hidden and read-only, so it serves
// code and not the user.
const ParamDef viewportView([] {
    ParamSpec spec = plain(1300208, "IDS_PARAM_VIEWPORT_VIEW", StorageType::ElementId, ParamGroup::Identity);
    spec.readOnly = true;
    spec.userVisible = false;
    return spec;
}());

} // namespace tlv::Param
