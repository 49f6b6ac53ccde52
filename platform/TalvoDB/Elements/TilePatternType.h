#pragma once

#include "TalvoDB/Elements/ElementType.h"

namespace tlv {

class TilePattern;

/// A type of tiling that faces of the model can be laid with.
class TilePatternType : public ElementType {
    TLV_RUNTIME_CLASS(TilePatternType, ElementType);

public:
    explicit TilePatternType(const AString& name = {}, const AString& pattern = {});

    /// Null when the type names no pattern that the program knows.
    const TilePattern* getTilePattern() const;
    const AString& getPatternName() const { return m_patternName; }

    void visitFields(FieldVisitor& visit) override;

private:
    AString m_patternName;
};

} // namespace tlv
