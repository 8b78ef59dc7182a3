#pragma once

namespace qelvaran {

// Sets up the toolkit, shows the first window and runs the event loop until
// no window is loaded. Returns the process's exit code.
int RunSystem(int argc, char** argv);

} // namespace qelvaran
