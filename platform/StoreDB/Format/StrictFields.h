#pragma once

#include "TalvoDB/Elements/ElementState.h"

#include <cmath>
#include <string>

namespace tlv {

/// Makes a reader or a writer refuse fields that are not sound.
template <class Visitor>
class Strict : public Visitor {
public:
    using Visitor::Visitor;

    void require(bool condition, const char* what) override
    {
        if (!condition)
            throw MalformedData(std::string("the value \"") + what + "\" is out of range");
    }

protected:
    void visitDouble(const char* name, double& value) override
    {
        Visitor::visitDouble(name, value);
        require(std::isfinite(value), name);
    }
};

} // namespace tlv
