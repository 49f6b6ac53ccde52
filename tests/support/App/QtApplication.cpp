/*
 * Starts the toolkit once per test program and hands it to a listener that gtest owns, which
 * destroys the application when the tests end, before static objects go.
 */
#include "QtApplication.h"

#include "TalvoHost/Application/Application.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace tlv {
namespace {

class QtApplicationOwner final : public testing::EmptyTestEventListener {
    void OnTestProgramEnd(const testing::UnitTest&) override { m_application.reset(); }

    Owner<QApplication> m_application = startToolkit(true);
};

} // namespace

void startQtApplication()
{
    if (!QCoreApplication::instance())
        testing::UnitTest::GetInstance()->listeners().Append(new QtApplicationOwner);
}

} // namespace tlv
