#pragma once

#include "TalvoDB/Document/ADocument.h"

#include <functional>

namespace tlv {

/// A template that comes with the program.
struct ShippedTemplate {
    const char* path; ///< below the templates folder
    DocumentKind kind;
    std::function<void(ADocument&)> build;
};

Arr<ShippedTemplate> shippedTemplates();

} // namespace tlv
