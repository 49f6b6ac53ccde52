#pragma once

#include "TalvoDB/Document/ModelPath.h"
#include "TalvoDB/Document/ProjectRef.h"

#include <optional>

namespace tlv {

/// What a `DocCommandHandler` works on. Making one without an open document is fatal.
class Controller {
public:
    explicit Controller(ADocument* document);
    explicit Controller(const ProjectRef& project);
    Controller(const Controller&) = default;
    Controller& operator=(const Controller&) = default;
    virtual ~Controller() = default;

    ADocument* getADocument() const { return m_homeProject.get(); }
    ProjectRef& homeProject() { return m_homeProject; }
    /// A second project that the command involves, and the path it works out; both begin empty.
    ProjectRef& otherProject() { return m_otherProject; }
    std::optional<ModelPath>& pathFormation() { return m_pathFormation; }

private:
    ProjectRef m_homeProject;
    ProjectRef m_otherProject;
    std::optional<ModelPath> m_pathFormation;
};

} // namespace tlv
