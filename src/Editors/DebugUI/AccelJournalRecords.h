#pragma once

#include "Bedrock/Journal/JournalData.h"
#include "DrawKernel/View/Camera.h"

#include <utility>

namespace tlv {

/// The camera of the active view's scene, journaled before a frame whose camera changed. Played, it puts that camera
/// back on the active view, so that the replay draws from where the run drew.
class AccelCameraMatrixJournalData final : public JournalData {
public:
    static const JournalDataClass s_class;

    AccelCameraMatrixJournalData() = default;
    explicit AccelCameraMatrixJournalData(const CameraMatrix& entries) : m_entries(entries) {}

    const CameraMatrix& entries() const { return m_entries; }

    void serialize(JournalEntry& entry) override;
    void executeDirective() override;
    const JournalDataClass& getJournalDataClass() const override { return s_class; }

private:
    CameraMatrix m_entries{};
};

/// The counters of one frame of the active view: journaled as the run draws, and compared during a replay with the
/// record at the same place, first in first out. A counter that differs is a journal error.
class AccelJournalDrawAnalytics final : public JournalData {
public:
    static const JournalDataClass s_class;

    /// A queue of either side holds no more than this.
    static constexpr std::size_t mostWaiting = 10;

    AccelJournalDrawAnalytics() = default;

    /// Names are matched without regard to case.
    void setData(const AString& name, int value);
    const Map<AString, int, LessNoCase>* counters() const { return m_counters.get(); }

    /// Offers a finished record of the current run. The first in the process is dropped.
    void dump() const;
    /// Reports each counter that this, the new record, has with another value than `old`.
    void compare(const AccelJournalDrawAnalytics& old) const;
    /// At the end of a replay: reports when a record was played and the numbers of draws differ, then starts afresh.
    static void overallJournalRunCompare();

    AccelJournalDrawAnalytics(const AccelJournalDrawAnalytics& other);
    AccelJournalDrawAnalytics& operator=(const AccelJournalDrawAnalytics& other);
    AccelJournalDrawAnalytics(AccelJournalDrawAnalytics&&) = default;
    AccelJournalDrawAnalytics& operator=(AccelJournalDrawAnalytics&&) = default;

    void serialize(JournalEntry& entry) override;
    void executeDirective() override;
    const JournalDataClass& getJournalDataClass() const override { return s_class; }

private:
    void dumpImpl() const;

    Owner<Map<AString, int, LessNoCase>> m_counters;
};

/// The reference image of a dump of the active view: its file, relative to the journal's folder, and its size. Played,
/// it compares the view with that file.
class AccelDumpImage final : public JournalData {
public:
    static const JournalDataClass s_class;

    AccelDumpImage() = default;
    AccelDumpImage(AString path, int width, int height) : m_path(std::move(path)), m_width(width), m_height(height) {}

    const AString& path() const { return m_path; }
    void setPath(AString path) { m_path = std::move(path); }
    int width() const { return m_width; }
    int height() const { return m_height; }

    void serialize(JournalEntry& entry) override;
    void executeDirective() override;
    const JournalDataClass& getJournalDataClass() const override { return s_class; }

private:
    AString m_path;
    int m_width = -1;
    int m_height = -1;
};

/// How far an image may stray from its reference: by `tolerance` in any channel, for no more than `fraction` of its
/// pixels.
class ImageComparisonThresholdJournalData final : public JournalData {
public:
    static const JournalDataClass s_class;

    ImageComparisonThresholdJournalData() = default;
    ImageComparisonThresholdJournalData(int tolerance, double fraction) : m_tolerance(tolerance), m_fraction(fraction)
    {
    }

    int tolerance() const { return m_tolerance; }
    double fraction() const { return m_fraction; }

    void serialize(JournalEntry& entry) override;
    const JournalDataClass& getJournalDataClass() const override { return s_class; }

private:
    int m_tolerance = 0;
    double m_fraction = 0.0;
};

/// Asks where the reference image of a dump goes, and puts it into `record` relative to the journal's folder. False
/// when the user chose none.
bool askForDumpImageFile(AccelDumpImage& record);
/// Captures the active view at the record's size and compares it with the record's file, or writes that file. Live,
/// the file is asked for first.
void runImageComparison(AccelDumpImage& record, bool fromDirective);

} // namespace tlv
