#include "app/Wiring.h"

#include "debug/BugReporterView.h"
#include "debug/DeveloperRows.h"
#include "platform/Application.h"
#include "platform/Singleton.h"
#include "title/options/OptionListViewer.h"

namespace luminar {

void WireFolders() {
    if (!Application::IsDebugBuild()) return;
    OptionListViewer::addDeveloperRows() = DeveloperRows::AddTo;
    LazyComponent<BugReporterView>("BugReporterView");
}

}  // namespace luminar
