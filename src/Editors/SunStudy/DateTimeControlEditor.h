#pragma once

#include "Bedrock/Resources/StdMessage.h"
#include "ShellMFC/Controls/MFCDateTimeControl.h"
#include "ShellMFC/Editing/Editor.h"
#include "TalvoDB/Sun/SunAndShadowSettings.h"

namespace tlv {

/// Opens a date or time picker where a text of a study's annotation was clicked, and writes what is entered when the
/// user presses Enter or clicks elsewhere. Escape leaves the study as it was. It runs in its starter's transaction.
/// This one edits the moment of a still study, which stays between sunrise and sunset.
class DateTimeControlEditor : public Editor {
public:
    DateTimeControlEditor(ADocument* document, ElementId settingsId, const XYZ& position, const XYZ& direction,
                          bool isTime);
    ~DateTimeControlEditor() override;

    ResourceId statusPrompt() const override { return getNoStatusPrompt(); }
    EditorResult onLButtonDown(MouseEvent* event) override;
    EditorResult onChar(unsigned character, MouseEvent* event, bool* handled) override;
    EditorResult onViewChanged() override;
    EditorResult onLoadEditor() override;
    void onAbortEditor() override;

    /// Finished when the edit is over, Continue while the control stays open for another try, NoChange when the
    /// change could not be made.
    EditorResult onUserCommit();

    SunAndShadowSettings* getSettings() const;
    bool isTime() const { return m_control.isTime(); }

protected:
    virtual SunTime getDateTime() const;
    virtual AString getDisplayFormat() const;
    /// May adjust `time`; false, with `message` filled, to refuse it.
    virtual bool validateDateTime(SunTime* time, StdMessage* message);
    /// Whether the study changed.
    virtual bool applyDateTime(SunTime time);

private:
    ElementId m_settingsId;
    XYZ m_position;
    XYZ m_direction;
    SunTime m_shownTime = 0;
    MFCDateTimeControl m_control;
    ADocument* m_document;
};

/// Bound to the start or the end of an animated study.
class SunStudyDateTimeControlEditor : public DateTimeControlEditor {
public:
    SunStudyDateTimeControlEditor(ADocument* document, ElementId settingsId, const XYZ& position, const XYZ& direction,
                                  bool isTime, bool isStart);

    bool isStart() const { return m_isStart; }

protected:
    SunTime getDateTime() const override;

private:
    bool m_isStart;
};

/// Keeps a single day's start before its end, both on one day between sunrise and sunset.
class SingleDateTimeControlEditor final : public SunStudyDateTimeControlEditor {
public:
    using SunStudyDateTimeControlEditor::SunStudyDateTimeControlEditor;

protected:
    bool validateDateTime(SunTime* time, StdMessage* message) override;
    bool applyDateTime(SunTime time) override;
};

/// Refuses a range of less than a day, and times of day outside the start day's daylight or out of order.
class MultiDateTimeControlEditor final : public SunStudyDateTimeControlEditor {
public:
    using SunStudyDateTimeControlEditor::SunStudyDateTimeControlEditor;

protected:
    bool validateDateTime(SunTime* time, StdMessage* message) override;
    bool applyDateTime(SunTime time) override;
};

} // namespace tlv
