#include "web/descriptor_limit.h"

#include <sys/resource.h>

#include <algorithm>
#include <limits>

namespace {

/// Descriptors kept for everything but clients: the standard streams, the listening socket,
/// the event loop's own, the database and its journal files, a PostgreSQL socket.
constexpr int kReservedDescriptors = 32;

}  // namespace

int RaiseDescriptorLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        return 1024;
    }
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) {
            limit = raised;
        }
    }
    return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, std::numeric_limits<int>::max()));
}

int MaxConnectionsFor(int descriptorLimit) {
    return std::max(1, descriptorLimit - kReservedDescriptors);
}
