#pragma once

#include "SunPathEditor.h"

namespace tlv {

/// Drags the sun of a still study along its day path (Shift) or its analemma (Ctrl), or whichever is nearer. The
/// arrows step 15 minutes and a day.
class SunPathStillEditor final : public SunPathEditor {
public:
    SunPathStillEditor(ADocument* document, ElementId settingsId, int controlTag);

    EditorResult onLButtonDown(MouseEvent* event) override;
    EditorResult onLButtonUp(MouseEvent* event) override;
    EditorResult onMouseMove(MouseEvent* event) override;
    EditorResult onMetaKey(unsigned key, bool down, MouseEvent* event) override;
    int getDraggablePaths() const override;

private:
    void showDragFeedback(const MouseEvent& cursor);
};

/// Drags the sun, the start, the end, the interval or the date of a single-day study. The interval stays between
/// sunrise and sunset. Right and Left step a frame back and on, Up and Down a day.
class SunPathSingleDayEditor final : public SunPathEditor {
public:
    SunPathSingleDayEditor(ADocument* document, ElementId settingsId, int controlTag);

    EditorResult onLButtonUp(MouseEvent* event) override;
    EditorResult onMouseMove(MouseEvent* event) override;
    EditorResult onMetaKey(unsigned key, bool down, MouseEvent* event) override;

private:
    bool hitTestSingleDay(const MouseEvent& cursor, XYZ* point, double* param);
    void showDragFeedback(const MouseEvent& cursor);

    SunTime m_pressTime = 0;
    double m_pressParam = 0;
};

/// Drags the dates, the times or the whole range of a multi-day study, or its sun through the frames. Up and Down
/// step a day's worth of frames.
class SunPathMultiDayEditor final : public SunPathEditor {
public:
    SunPathMultiDayEditor(ADocument* document, ElementId settingsId, int controlTag);

    EditorResult onLButtonDown(MouseEvent* event) override;
    EditorResult onLButtonUp(MouseEvent* event) override;
    EditorResult onMouseMove(MouseEvent* event) override;
    EditorResult onMetaKey(unsigned key, bool down, MouseEvent* event) override;
    bool hitTestSunPaths(const MouseEvent& cursor, XYZ* point, bool* onTimePath, double* param) override;

private:
    void showDragFeedback(const MouseEvent& cursor);

    bool m_editsStart = true;
    bool m_editsDate = true;
};

} // namespace tlv
