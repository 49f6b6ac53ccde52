/*
 * Keeps a named elevation that other elements find through their level id, and guards level names
 * against blanks and duplicates. Elements read the elevation through elevationOf() and hold no
 * copy of it here.
 */
#include "Level.h"

#include "BuildingParams.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Parameters/ParamTable.h"

namespace tlv {
namespace {

const ElementFactory<Level> levelFactory;

}

Level::Level(const AString& name, double elevation) : m_elevation(elevation)
{
    setCategoryId(CAT_Levels);
    setName(name);
}

double Level::elevationOf(const Element& element)
{
    const Level* level = element.linked<Level>(element.getLevelId());
    return level ? level->getElevation() : 0;
}

const ParamTable& Level::parameters() const
{
    // Does not build on Element::parameters(), so these two entries are the whole table.
    static const ParamTable table{bindParam(Param::elevation, &Level::getElevation, &Level::setElevation),
                                  bindParam(Param::name, &Element::getName, &Element::setName)};
    return table;
}

bool Level::isValidParam(ElementId parameter, const ParamStorage& value) const
{
    return Element::isValidParam(parameter, value) &&
           (parameter != Param::name.getId() || isFreeName(*this, value.as<AString>()));
}

void Level::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visitCoordinate(visit, "elevation", m_elevation);
}

bool isFreeName(const Element& element, const AString& name)
{
    // Trimmed only for this test: a name of nothing but spaces is refused.
    if (name.trimmed().empty())
        return false;
    // Outside a document there are no rivals, so any name that is not blank is free.
    if (const ADocument* document = element.getDocument()) {
        for (const ElementId id : document->elements().ofClass(element.getRuntimeClass())) {
            // Skipping the element itself lets it be given the name it already has.
            if (id != element.getId() && document->getElement(id)->getName() == name)
                return false;
        }
    }
    return true;
}

} // namespace tlv
