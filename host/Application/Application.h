#pragma once

#include "Bedrock/Core/Containers.h"
#include "ShellMFC/Application/Idle.h"

class QApplication;

namespace tlv {

class MainWindow;

/// Starts Qt with the program's look.
Owner<QApplication> startToolkit(bool offscreen);

/// The running application: its main window and its idle processing. Its end closes the documents, saved or not.
class Application : NonCopyable {
public:
    /// The toolkit must be running. The window is not shown yet.
    Application();
    ~Application();

    MainWindow& mainWindow() const { return *m_mainWindow; }

private:
    MainThreadQueueServer m_queueServer;
    Owner<MainWindow> m_mainWindow;
};

} // namespace tlv
