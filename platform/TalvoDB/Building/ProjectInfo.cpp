/*
 * Finds a document's project information and stores its two texts, on which visitFields() places
 * no requirement, so a project with neither filled in still passes.
 */
#include "ProjectInfo.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/FieldVisitor.h"

namespace tlv {
namespace {

const ElementFactory<ProjectInfo> projectInfoFactory;

} // namespace

const ProjectInfo* ProjectInfo::of(const ADocument& document)
{
    return document.findFirst<ProjectInfo>();
}

void ProjectInfo::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("buildingName", m_buildingName);
    visit("address", m_address);
}

} // namespace tlv
