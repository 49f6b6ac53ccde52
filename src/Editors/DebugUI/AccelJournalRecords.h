#pragma once

#include "Bedrock/Journal/JournalData.h"
#include "DrawKernel/View/Camera.h"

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

} // namespace tlv
