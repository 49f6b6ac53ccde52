/*
 * Both constructors end in one assertion, so no controller exists without a valid home project.
 */
#include "Controller.h"

#include "Bedrock/Diagnostics/DbgWarn.h"

namespace tlv {

Controller::Controller(ADocument* document) : Controller(ProjectRef(document)) {}

Controller::Controller(const ProjectRef& project) : m_homeProject(project)
{
    fatalAssert(m_homeProject.isValidProject());
}

} // namespace tlv
