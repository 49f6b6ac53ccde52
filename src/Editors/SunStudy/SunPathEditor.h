#pragma once

#include "ShapeKit/Plane.h"
#include "ShellMFC/Editing/Editor.h"
#include "TalvoDB/Sun/SunAndShadowSettings.h"
#include "TalvoDB/Transactions/Transaction.h"

namespace tlv {

class SunCurve;
struct MouseEvent;

/// Which paths of the sun a drag may follow.
namespace DraggablePath {
inline constexpr int dayPath = 1;
inline constexpr int timePath = 2; ///< the analemma, or the time path across a multi-day study
inline constexpr int both = dayPath | timePath;
} // namespace DraggablePath

/// The drag of one control of a study's sun path in a 3D view: the cursor becomes a place on the nearest path, and
/// the release changes the study's dates, times or frame. The editor draws its own copies of the paths as temporary
/// graphics while it runs. What it changes is one undo step: each change is a transaction of a group that the editor
/// starts as it loads and gathers as it goes. It ends at the release.
class SunPathEditor : public Editor {
public:
    ~SunPathEditor() override;

    ResourceId statusPrompt() const override { return getNoStatusPrompt(); }
    bool restartOnViewSwitch() const override { return false; }
    EditorResult onLoadEditor() override;
    EditorResult onMouseMove(MouseEvent* event) override;

    /// A set of `DraggablePath` bits: the day path while Shift is held, else the time path while Ctrl is held,
    /// else both.
    virtual int getDraggablePaths() const;
    /// The place on the nearest draggable path under the cursor. False when there is none.
    virtual bool hitTestSunPaths(const MouseEvent& cursor, XYZ* point, bool* onTimePath, double* param);

    // The changes, each one transaction.
    void changeDayTime(double param, bool moveStart, bool moveBoth, bool keepGap);
    void changeDayTimeOnKeyPress(SunTime seconds);
    void changeYearTime(double param, bool moveStart, bool moveBoth);
    SunTime shiftDateRange(SunTime snapDay, SunTime start, SunTime end, bool exactSpan) const;
    /// False when the frame stayed as it was, also when its change was rolled back.
    bool changeFrame(double param, double low, double high, bool raw);
    void changeFrameOnKeyPress(double step, bool byDay);
    /// Right steps a frame back and Left one on; false for any other key.
    bool stepFrameByArrow(unsigned key);

    SunAndShadowSettings* getSettings() const;
    int getControlTag() const { return m_controlTag; }
    double getStartDayFraction() const { return m_startDayFraction; }
    double getEndDayFraction() const { return m_endDayFraction; }

protected:
    SunPathEditor(ADocument* document, ElementId settingsId, int controlTag);

    struct Display {
        bool sunGlyph = false;    ///< draw the editor's own sun
        bool dayPath = false;     ///< draw its own day path, and hit that one
        bool timePath = false;    ///< draw the analemma, or the time path
        bool acrossRange = false; ///< the time path across the study's days rather than the analemma
        bool hideSettingsSun = false;
    };

    void refreshTimePathGraphics();
    void refreshDayPathGraphics();
    const SunCurve* getDayPathCurve() const;
    const SunCurve* getAnalemmaCurve() const;
    /// Where the cursor's line comes nearest to the curve.
    bool closestPointOnCurve(const SunCurve& curve, const MouseEvent& cursor, double* param, double* distance) const;
    /// On the plane of the day path, unless that is seen almost edge-on.
    bool closestPointOnDayPath(const MouseEvent& cursor, double* param, double* distance) const;
    void moveSunGlyph(const XYZ& point);

    /// Shows the editor's own graphics, and `feedback` over them.
    void showGraphics(const GRepPtr& feedback);
    void refreshCanvas();
    void rememberKeys(const MouseEvent& event);
    bool isPressedSince(const MouseEvent& event) const;

    Display m_display;
    int m_dragMode = DraggablePath::dayPath;
    bool m_pressed = false;
    XYZ m_pressPoint;
    bool m_mouseSeen = false;
    bool m_mouseMoved = false;

private:
    /// Opens the transaction of one change, in the editor's group.
    class Change;

    void finishChange(Transaction& transaction, const char* caller, bool touchesDates, bool updatesViews);
    Ray cursorLine(const MouseEvent& cursor) const;

    ADocument* m_document;
    ElementId m_settingsId;
    int m_controlTag;
    double m_startDayFraction = 0;
    double m_endDayFraction = 0;
    TransactionGroup m_transactionGroup;
    unsigned m_keys = 0;
    std::shared_ptr<const SunCurve> m_timePath, m_dayPath;
    mutable std::shared_ptr<const SunCurve> m_settingsPath;
    GNodePtr m_sunArea;
    std::optional<XYZ> m_sunGlyph;
};

} // namespace tlv
