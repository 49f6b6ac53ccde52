#include "QtApplication.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace tlv {
namespace {

class QtApplicationOwner final : public testing::EmptyTestEventListener {
    void OnTestProgramEnd(const testing::UnitTest&) override { m_application.reset(); }

    char m_name[5] = "test";
    char* m_arguments[2] = {m_name, nullptr};
    int m_count = 1;
    std::optional<QApplication> m_application{std::in_place, m_count, m_arguments};
};

} // namespace

void startQtApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::UnitTest::GetInstance()->listeners().Append(new QtApplicationOwner);
}

} // namespace tlv
