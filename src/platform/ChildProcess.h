// Processes that Orvane starts for its own work, such as the preview helper.
#pragma once

class QProcess;

namespace platform {

// Makes `process`, once started, end with Orvane however Orvane ends, killed or crashed included:
// a helper stuck on a damaged file must not keep a core busy after Orvane is gone. Where the
// system cannot promise that, the helper ends when it next finds its input closed.
void EndWithOrvane(QProcess& process);

}  // namespace platform
