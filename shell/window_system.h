// Small services of the window system that the toolkit does not offer.
#pragma once

namespace qelvaran {

// Handles every pending event without waiting for new ones.
void ProcessPendingEvents();

// Returns once the window system has carried out every request made so far
// (a move, for example), so that it is on the screen before the next one.
void SyncWithWindowSystem();

} // namespace qelvaran
