#pragma once

#include "Bedrock/Resources/CoreId.h"
#include "ShellMFC/Controls/CanvasControl.h"

namespace tlv {

/// One line of text to type over. With `selectAll` the first key replaces it.
class MFCTextControl final : public CanvasValueControl {
public:
    MFCTextControl(CanvasInterface& canvas, const AString& text, const XYZ& location, TextAlign align, bool selectAll);

    AString getText() const override;
    bool enterText(const AString& text) override;
};

/// The same with a list of texts to choose from.
class MFCTextComboControl final : public CanvasValueControl {
public:
    MFCTextComboControl(CanvasInterface& canvas, const AString& text, const Arr<AString>& choices, const XYZ& location,
                        TextAlign align, bool selectAll);

    AString getText() const override;
    bool enterText(const AString& text) override;
};

/// A list to choose from.
class MFCComboControl final : public CanvasValueControl {
public:
    MFCComboControl(CanvasInterface& canvas, const Arr<AString>& items, int selectedIndex, const XYZ& location,
                    TextAlign align);

    /// -1 while nothing is chosen.
    int getSelectedIndex() const;
    AString getText() const override;
    bool enterText(const AString& text) override;
};

/// A button that gives a command, which the active editor is the first to see.
class MFCButtonControl final : public CanvasControl {
public:
    MFCButtonControl(CanvasInterface& canvas, const AString& text, CoreId command, const ClientRect& frame);

    void moveTo(const ClientRect& frame);
};

} // namespace tlv
