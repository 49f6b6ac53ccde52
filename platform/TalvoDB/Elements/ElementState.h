#pragma once

#include "TalvoDB/Elements/FieldVisitor.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace tlv {

class Element;

/// The fields of an element as compact bytes: the undo copy, and what a file holds.
using ElementState = std::string;

ElementState captureState(const Element& element);

/// Assigns the fields and tells nobody: for an element outside a document, and for the element table.
void restoreState(Element& element, std::string_view state);

/// The fields as one line of text, exact to the last bit.
AString describeFields(const Element& element);

/// Appends the fields that it visits to a byte string.
class FieldWriter : public FieldVisitor {
public:
    explicit FieldWriter(std::string& bytes) : m_bytes(bytes) {}

protected:
    void visitBool(const char* name, bool& value) override;
    void visitInteger(const char* name, std::int64_t& value) override;
    void visitDouble(const char* name, double& value) override;
    void visitString(const char* name, AString& value) override;
    void visitId(const char* name, ElementId& id, Link link) override;
    void visitCount(std::size_t& count) override;

private:
    void writeUnsigned(std::uint64_t value);

    std::string& m_bytes;
};

/// Thrown for bytes that are not what a `FieldWriter` makes of sound fields.
struct MalformedData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Assigns the fields that it visits from a byte string, which it does not trust.
class FieldReader : public FieldVisitor {
public:
    explicit FieldReader(std::string_view bytes, ModelFormat format = currentModelFormat)
        : m_bytes(bytes), m_format(format)
    {
    }

    bool isLoading() const override { return true; }
    ModelFormat format() const override { return m_format; }
    bool atEnd() const { return m_bytes.empty(); }

    /// Reads a number of items, each of which takes at least a byte of what is left.
    void visitCount(std::size_t& count) override;

protected:
    void visitBool(const char* name, bool& value) override;
    void visitInteger(const char* name, std::int64_t& value) override;
    void visitDouble(const char* name, double& value) override;
    void visitString(const char* name, AString& value) override;
    void visitId(const char* name, ElementId& id, Link link) override;

private:
    std::string_view take(std::size_t size);
    std::uint64_t readUnsigned();

    std::string_view m_bytes;
    ModelFormat m_format;
};

} // namespace tlv
