#pragma once

#include "TalvoDB/Units/AUnits.h"
#include "TalvoUI/Editors/TextControl/TextControlEditor.h"

namespace tlv {

/// A text editor for a number. What cannot be read as one is refused with the parser's reason.
class TextNumberEditor : public TextControlEditor {
protected:
    /// Answers whether it changed the model.
    virtual bool valueSet(CanvasInterface* canvas, double value) = 0;
    virtual ParsedNumber parse(const AString& text) const = 0;

    bool validate(const AString& text, StdMessage* message) override;
    bool textSet(CanvasInterface* canvas, const AString& text) override;
};

/// For a length. One that equals the length it started with counts as unchanged, however it is written.
class TextLengthEditor : public TextNumberEditor {
public:
    explicit TextLengthEditor(AllowedValues allowed) : m_allowedValues(allowed) {}

    /// `text`, if given, is shown in place of the formatted value.
    void create(CanvasInterface* canvas, double value, const AUnits& units, const XYZ& location, TextAlign align,
                const FormatOptions& format, bool selectAll, const AString* text = nullptr);

protected:
    ParsedNumber parse(const AString& text) const override;
    bool textSet(CanvasInterface* canvas, const AString& text) override;

private:
    AllowedValues m_allowedValues;
    std::optional<AUnits> m_units;
    double m_value = 0;
};

/// For an angle, which is radians inside.
class TextAngleEditor : public TextNumberEditor {
public:
    /// `text`, if given, is shown in place of the formatted angle.
    void create(CanvasInterface* canvas, double angle, const XYZ& location, TextAlign align, bool selectAll,
                const AString* text = nullptr);

protected:
    ParsedNumber parse(const AString& text) const override;
};

/// For a plain number, which is shown with two decimals.
class TextDoubleEditor : public TextNumberEditor {
public:
    void create(CanvasInterface* canvas, double value, const XYZ& location, TextAlign align, bool selectAll);

protected:
    ParsedNumber parse(const AString& text) const override;
};

} // namespace tlv
