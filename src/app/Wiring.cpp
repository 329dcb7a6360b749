/*
 * Plugs the developers' option rows and the bug reporter's view into the game, except in the
 * release environment.
 */
#include "app/Wiring.h"

#include "core/Constants.h"
#include "debug/BugReporterView.h"
#include "debug/DeveloperRows.h"
#include "platform/Singleton.h"
#include "title/options/OptionListViewer.h"

namespace luminar {

void WireFolders() {
    if (Constants::CONNECT_VIEW_STR() == Constants::RELEASE_ENVIRONMENT) return;
    OptionListViewer::addDeveloperRows() = DeveloperRows::AddTo;
    // Called only to create the component; the result is not needed.
    LazyComponent<BugReporterView>("BugReporterView");
}

}  // namespace luminar
